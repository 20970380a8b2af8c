/*
 * Drives runCli in this process against the simulator to test --log. A run without the option
 * creates no log file. A run with it writes one tab-separated line per request the simulator
 * received, in the same order. A log path that cannot be opened is reported on stderr, yet the
 * command still ends with 0. A bare --log ends with exit code 2.
 */
#include "cli/cli_main.h"
#include "simulator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Splits the file on '\n' and drops empty entries, so a trailing newline adds no line. An
// unreadable file gives an empty list, which then fails the size comparison below.
QByteArrayList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList result = file.readAll().split('\n');
    result.removeAll(QByteArray());
    return result;
}

} // namespace

class LogCliTest : public QObject {
    Q_OBJECT
private slots:
    // --log FILE writes every exchange of the run; without it nothing is logged.
    void logOptionWritesEveryExchange()
    {
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        QTemporaryDir dir;
        const QString log = dir.filePath("run.log");
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        CliEnvironment environment;
        // Settings go to a file in the temporary directory, so the runs never use the user's own
        // settings.
        environment.settingsFile = dir.filePath("zadud.ini");
        environment.linkTiming = Transceiver::Timing{40, 80};

        QCOMPARE(runCli({"--port", simulator.devicePath(), "settings"}, outStream, errorStream,
                        false, environment),
                 0);
        QVERIFY(!QFile::exists(log));
        // Counted on the unlogged run. More than three requests means the line-by-line check below
        // covers several exchanges.
        const qsizetype exchanges = simulator.requests().size();
        QVERIFY(exchanges > 3);

        // Cleared so that the simulator's requests are exactly those of the logged run and can be
        // paired with the log lines by index.
        simulator.clearRequests();
        QCOMPARE(runCli({"--port", simulator.devicePath(), "--log", log, "settings"}, outStream,
                        errorStream, false, environment),
                 0);
        const QByteArrayList logged = lines(log);
        QCOMPARE(logged.size(), simulator.requests().size());
        for (qsizetype i = 0; i < logged.size(); ++i) {
            // Field 2 must read "acknowledged". Field 3 holds the request as sent, with its line
            // end written as the escape text \r\n.
            const QByteArrayList fields = logged[i].split('\t');
            QCOMPARE(fields.size(), 5);
            QCOMPARE(fields[2], QByteArray("acknowledged"));
            QCOMPARE(fields[3], simulator.requests()[i].trimmed() + "\\r\\n");
        }

        // A log that cannot be opened is reported, and the command still runs.
        QCOMPARE(runCli({"--lang", "en", "--port", simulator.devicePath(), "--log",
                         dir.filePath("no/dir/x.log"), "settings"},
                        outStream, errorStream, false, environment),
                 0);
        QVERIFY2(errors.contains("cannot write the telegram log"), qPrintable(errors));
        // A --log with no file name after it is refused with exit code 2.
        QCOMPARE(runCli({"--log"}, outStream, errorStream, false, environment), 2);
    }
};

QTEST_GUILESS_MAIN(LogCliTest)
#include "tst_log_cli.moc"

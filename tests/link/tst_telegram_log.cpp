/*
 * Exercises the telegram log through the simulated instrument: each transmission attempt becomes
 * one tab-separated line with time stamp, attempt number, result word, escaped request and escaped
 * answer. LoggedLink starts the simulator, fixes the clock and opens the log in a temporary
 * folder; logLines reads the file back as lines of fields. Lines may reach the disk only later, so
 * tests either call flush() before reading or poll with QTRY. Further cases cover how each attempt
 * is classified, byte escaping, rotation to FILE.1 at a size limit, switching off when writes
 * fail, and starting from the settings.
 */
#include "link/telegram.h"
#include "link/telegram_log.h"
#include "simulated_instrument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns an empty list when the file cannot be opened, so polling before the first write just
// sees zero lines; empty lines, such as the one after the final newline, are dropped.
QList<QByteArrayList> logLines(const QString& path)
{
    QFile file(path);
    QList<QByteArrayList> lines;
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines.append(line.split('\t'));
    return lines;
}

// The simulated instrument with the log on a file of a temporary folder.
struct LoggedLink : SimulatedInstrument {
    QTemporaryDir dir;
    QString path = dir.filePath("telegrams.log");

    bool startLogged(qint64 limit = TelegramLog::DefaultLimitBytes)
    {
        if (!start())
            return false;
        link().setTiming({30, 60});
        // The fixed clock makes the first line's time stamp, milliseconds included, exactly
        // predictable.
        clock.set(QDateTime(QDate(2026, 12, 12), QTime(9, 30, 5, 42)));
        // Returns whether the log opened; the link has already started by then.
        return context->telegramLog.start(path, limit);
    }
};

} // namespace

class TelegramLogTest : public QObject {
    Q_OBJECT
private slots:
    // Each attempt is one line: time with milliseconds, attempt, result, request, answer.
    void everyAttemptIsLogged()
    {
        LoggedLink f;
        QVERIFY(f.startLogged());
        QVERIFY(f.link().sendTelegram("T0", 31, 0));
        // One error line before the acknowledge: this exchange logs an error-answer attempt, then
        // an acknowledged second attempt.
        f.simulator.faults().errorLines = 1;
        QVERIFY(f.link().sendTelegram("A3", 0, 0));
        // Silence makes every attempt time out, so the third exchange adds Transceiver::Attempts
        // lines.
        f.simulator.faults().silent = true;
        QVERIFY(!f.link().sendTelegram("A3", 0, 0));
        QVERIFY(f.prompter.asked.isEmpty());
        // One line for the first exchange, two for the second and one per attempt for the third.
        QTRY_COMPARE_WITH_TIMEOUT(logLines(f.path).size(), 1 + 2 + Transceiver::Attempts, 5000);

        const QList<QByteArrayList> lines = logLines(f.path);
        for (const QByteArrayList& line : lines)
            QCOMPARE(line.size(), 5);
        QCOMPARE(lines[0][0], QByteArray("2026-12-12 09:30:05.042"));
        QCOMPARE(lines[0][1], QByteArray("1"));
        QCOMPARE(lines[0][2], QByteArray("acknowledged"));
        // The request field is the escaped frame, so CR LF appears as the characters \r\n.
        QCOMPARE(lines[0][3], TelegramLog::escaped(telegram::frame("T0", 31)));
        QVERIFY(lines[0][3].endsWith("\\r\\n"));
        // The answer field only has to end with the escaped acknowledge line.
        QVERIFY(
            lines[0][4].endsWith(TelegramLog::escaped(telegram::AcknowledgeLine.toByteArray())));
        QCOMPARE(lines[1][2], QByteArray("error-answer"));
        QCOMPARE(lines[2][1], QByteArray("2"));
        QCOMPARE(lines[2][2], QByteArray("acknowledged"));
        QCOMPARE(lines.last()[1], QByteArray::number(Transceiver::Attempts));
        QCOMPARE(lines.last()[2], QByteArray("timeout"));
        // A time-out logs an empty answer field.
        QCOMPARE(lines.last()[4], QByteArray());
    }

    // The first attempt's line says what arrived: an error line where a data line was due is
    // the instrument's error, bytes that formed no answer are kept with their words and bytes,
    // and only silence is a time-out.
    void eachAttemptIsLoggedByWhatArrived_data()
    {
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QByteArray>("result");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("error line for a data line")
            << QByteArray("T2") << "error" << QByteArray("error-answer")
            << TelegramLog::escaped(telegram::ErrorLine.toByteArray());
        QTest::newRow("error line for a plain telegram")
            << QByteArray("T0") << "error" << QByteArray("error-answer")
            << TelegramLog::escaped(telegram::ErrorLine.toByteArray());
        // The answer arrives without its first character; it is logged as unknown-answer together
        // with the bytes that did arrive.
        QTest::newRow("answer without its start")
            << QByteArray("T0") << "drop first" << QByteArray("unknown-answer")
            << QByteArray("RETORE2F\\r\\n");
        // For a corrupt data line the answer bytes are not pinned; the check is only that some
        // answer was logged.
        QTest::newRow("corrupt data line")
            << QByteArray("T2") << "corrupt" << QByteArray("bad-checksum") << QByteArray();
        QTest::newRow("silence") << QByteArray("T0") << "silent" << QByteArray("timeout")
                                 << QByteArray();
    }
    void eachAttemptIsLoggedByWhatArrived()
    {
        QFETCH(QByteArray, code);
        QFETCH(QString, fault);
        QFETCH(QByteArray, result);
        QFETCH(QByteArray, answer);
        LoggedLink f;
        QVERIFY(f.startLogged());
        sim::Faults& faults = f.simulator.faults();
        if (fault == "error")
            faults.errorLines = 1;
        else if (fault == "drop first")
            faults.dropCharacterAt = 0;
        else if (fault == "corrupt")
            faults.corruptCharacterAt = 3;
        else
            faults.silent = true;
        f.link().sendTelegram(code, 1, 0);
        // Flush before reading, or the line may not be on disk yet.
        f.context->telegramLog.flush();
        const QList<QByteArrayList> lines = logLines(f.path);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines[0][2], result);
        if (result == "timeout")
            QCOMPARE(lines[0][4], QByteArray());
        else if (answer.isEmpty())
            QVERIFY(!lines[0][4].isEmpty());
        else
            QCOMPARE(lines[0][4], answer);
    }

    void answersAreLoggedAsReceived()
    {
        // Bytes outside printable ASCII become \x with two lower-case hex digits, a backslash is
        // doubled, and CR and LF become \r and \n; the explicit length 8 keeps all raw bytes.
        QCOMPARE(TelegramLog::escaped(QByteArray(":RE\x01\xff\\\r\n", 8)),
                 QByteArray(":RE\\x01\\xff\\\\\\r\\n"));
    }

    // At the limit the file becomes FILE.1 and a new one begins; no line is lost or split.
    void rotatesAtTheSizeLimit()
    {
        LoggedLink f;
        QVERIFY(f.startLogged(1024));
        int exchanges = 0;
        // Exchanges go on until the first rotation has happened, capped at 100 so a log that never
        // rotates fails the test instead of looping.
        while (!QFile::exists(f.path + ".1") && exchanges < 100) {
            QVERIFY(f.link().sendTelegram("T0", 31, 0));
            f.context->telegramLog.flush();
            ++exchanges;
        }
        QVERIFY(QFile::exists(f.path + ".1"));
        // Thirty more exchanges after the rotation check that the new file is also kept under the
        // limit.
        for (int i = 0; i < 30; ++i)
            QVERIFY(f.link().sendTelegram("T0", 31, 0));
        f.context->telegramLog.flush();
        QVERIFY(QFileInfo(f.path + ".1").size() <= 1024);
        QVERIFY(QFileInfo(f.path).size() <= 1024);
        // The previous file was filled up to its last whole line before it was set aside.
        QVERIFY(QFileInfo(f.path + ".1").size() > 1024 - 100);
        QVERIFY(!logLines(f.path).isEmpty());
        // Every line in both files still has its five fields, so rotation did not cut a line in
        // two.
        for (const QByteArrayList& line : logLines(f.path) + logLines(f.path + ".1"))
            QCOMPARE(line.size(), 5);
    }

    // A full disk switches the log off, says so once, and the link goes on.
    void unwritableLogSwitchesItselfOff()
    {
        LoggedLink f;
        QVERIFY(f.startLogged());
        QStringList told;
        QObject::connect(&f.context->telegramLog, &TelegramLog::switchedOff,
                         [&](const QString& reason) { told.append(reason); });
        // Replaces the file writer with one that always reports failure.
        f.context->telegramLog.setWriter([](QFile&, const QByteArray&) { return false; });
        for (int i = 0; i < 5; ++i) {
            QVERIFY(f.link().sendTelegram("T0", 31, 0));
            f.context->telegramLog.flush();
        }
        // Five failing writes produce exactly one switchedOff signal, while every exchange still
        // succeeds and no box is shown.
        QCOMPARE(told.size(), 1);
        QVERIFY(!f.context->telegramLog.isActive());
        QVERIFY(!f.context->telegramLog.error().isEmpty());
        QVERIFY(f.prompter.asked.isEmpty());
    }

    void offByDefaultAndStartedFromTheSettings()
    {
        LoggedLink f;
        QVERIFY(f.start());
        QVERIFY(!f.context->telegramLog.isActive());
        // Storing a file path under TelegramLog/File is enough for startTelegramLogFromSettings to
        // start the log.
        f.context->settings.save("TelegramLog", "File", f.path);
        QVERIFY(f.context->startTelegramLogFromSettings());
        QVERIFY(f.context->telegramLog.isActive());
        QVERIFY(f.link().sendTelegram("T0", 31, 0));
        QTRY_COMPARE_WITH_TIMEOUT(logLines(f.path).size(), 1, 5000);

        // A path in a missing folder fails to start and sets error(), and the next exchange still
        // succeeds.
        QVERIFY(!f.context->telegramLog.start(f.dir.filePath("no/such/folder/x.log")));
        QVERIFY(!f.context->telegramLog.error().isEmpty());
        QVERIFY(f.link().sendTelegram("T0", 31, 0));
    }
};

QTEST_GUILESS_MAIN(TelegramLogTest)
#include "tst_telegram_log.moc"

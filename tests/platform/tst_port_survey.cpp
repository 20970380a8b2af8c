/*
 * Checks PortSurvey, which resolves COM numbers through PortDirectory to device paths and reports
 * each port's presence and description, and the CLI ports command built on top of it. A survey is
 * built from device/description pairs and a presence probe; with no arguments, it probes the real
 * file system instead. TempSettings provides a settings store in a temporary directory, whose
 * Ports entries override the device for a given number.
 */
#include "cli/cli_main.h"
#include "platform/port_directory.h"
#include "platform/port_survey.h"
#include "temp_settings.h"

#include <QFile>
#include <QTest>
#include <QTextStream>

using Presence = PortInfo::Presence;

class PortSurveyTest : public QObject {
    Q_OBJECT
private slots:
    void describesEachNumber_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("presence");
        QTest::addColumn<QString>("description");
        // COM5, COM1 and COM13 use the directory's default devices listed in the device column;
        // COM2 comes from the saved Ports/COM2 entry.
        QTest::newRow("USB adapter") << 5 << "/dev/ttyUSB0"
                                     << "present"
                                     << "FTDI FT232R USB UART";
        // A device that is not in the description list gets an empty description.
        QTest::newRow("built-in, not permitted") << 1 << "/dev/ttyS0"
                                                 << "no-permission"
                                                 << "";
        QTest::newRow("nothing there") << 13 << "/dev/ttyACM0"
                                       << "missing"
                                       << "";
        QTest::newRow("pointed elsewhere") << 2 << "/opt/bench/tty7"
                                           << "present"
                                           << "Bench rig";
    }
    void describesEachNumber()
    {
        QFETCH(int, number);
        TempSettings temp;
        temp.store.save("Ports", "COM2", "/opt/bench/tty7");
        const PortDirectory directory(temp.store);
        const PortSurvey survey(
            {{"/dev/ttyUSB0", "FTDI FT232R USB UART"}, {"/opt/bench/tty7", "Bench rig"}},
            [](const QString& device) {
                if (device == "/dev/ttyS0")
                    return Presence::NoPermission;
                return device == "/dev/ttyUSB0" || device == "/opt/bench/tty7" ? Presence::Present
                                                                               : Presence::Missing;
            });
        const PortInfo port = survey.describe(directory, number);
        QCOMPARE(port.number, number);
        QCOMPARE(port.name, QStringLiteral("COM%1").arg(number));
        QTEST(port.device, "device");
        QTEST(PortSurvey::presenceWord(port.presence), "presence");
        QTEST(port.description, "description");
        // The survey always lists 15 numbers, whichever one was described.
        QCOMPARE(survey.survey(directory).size(), 15);
    }

    // A stable link (as /dev/serial/by-id/...) is described by the device it points at.
    void aLinkIsDescribedByItsDevice()
    {
        TempSettings temp;
        const QString device = temp.dir.filePath("ttyREAL");
        QFile(device).open(QIODevice::WriteOnly);
        const QString link = temp.dir.filePath("by-id-link");
        QVERIFY(QFile::link(device, link));
        temp.store.save("Ports", "COM3", link);
        // The description list is keyed by the canonical path, while port.device keeps the link
        // exactly as it was configured.
        const PortSurvey survey({{QFileInfo(device).canonicalFilePath(), "Prolific PL2303"}},
                                [](const QString&) { return Presence::Present; });
        const PortInfo port = survey.describe(PortDirectory(temp.store), 3);
        QCOMPARE(port.device, link);
        QCOMPARE(port.description, QStringLiteral("Prolific PL2303"));
    }

    void theSystemProbeLooksAtTheFileSystem()
    {
        TempSettings temp;
        const QString device = temp.dir.filePath("ttyHERE");
        QFile(device).open(QIODevice::WriteOnly);
        temp.store.save("Ports", "COM1", device);
        temp.store.save("Ports", "COM2", temp.dir.filePath("ttyGONE"));
        const PortDirectory directory(temp.store);
        const PortSurvey system;
        QCOMPARE(system.describe(directory, 1).presence, Presence::Present);
        QCOMPARE(system.describe(directory, 2).presence, Presence::Missing);
        // owningGroup returns an empty result for a path that does not exist.
        QVERIFY(!PortSurvey::owningGroup(device).isEmpty());
        QVERIFY(PortSurvey::owningGroup(temp.dir.filePath("ttyGONE")).isEmpty());
    }

    // zadud-cli ports: one port a line, tab-separated, over the same survey.
    void portsCommandPrintsTheTable()
    {
        TempSettings temp;
        const QString device = temp.dir.filePath("ttyHERE");
        QFile(device).open(QIODevice::WriteOnly);
        temp.store.save("Ports", "COM2", device);
        temp.store.save("Ports", "COM3", "/nonexistent/ttyZ3");
        // sync writes the entries to the file, so the CLI can read them through
        // environment.settingsFile.
        QVERIFY(temp.store.sync());
        QString out;
        QString errors;
        QTextStream outStream(&out);
        QTextStream errorStream(&errors);
        CliEnvironment environment;
        environment.settingsFile = temp.path();
        QCOMPARE(runCli({"ports"}, outStream, errorStream, false, environment), 0);
        const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 15);
        // lines[1] is COM2, so the output runs in number order from COM1. The trailing tab marks
        // an empty description.
        QCOMPARE(lines[1], QStringLiteral("COM2\t%1\tpresent\t").arg(device));
        QCOMPARE(lines[2], QStringLiteral("COM3\t/nonexistent/ttyZ3\tmissing\t"));
        for (const QString& line : lines) {
            const QStringList fields = line.split('\t');
            QCOMPARE(fields.size(), 4);
            QVERIFY(QStringList({"present", "missing", "no-permission"}).contains(fields[2]));
        }
        QVERIFY(errors.isEmpty());
    }
};

QTEST_MAIN(PortSurveyTest)
#include "tst_port_survey.moc"

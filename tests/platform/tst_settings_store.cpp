/*
 * Tests SettingsStore through TempSettings, a store backed by a temporary file. Values written
 * with save() and flushed with sync() must read back unchanged from a second store opened on the
 * same file. Missing keys give the caller's default or a null string, and a file written by hand
 * is read as plain text. PortDirectory maps port numbers to device paths, and an entry in the
 * Ports section overrides the platform default.
 */
#include "platform/port_directory.h"
#include "platform/settings_store.h"
#include "temp_settings.h"

#include <QFile>
#include <QTest>

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    // Each value must come back as the same text: a comma, a leading minus, blanks, backslashes, a
    // semicolon and an empty value must not be turned into a number or a list.
    void textsSurviveAReopen_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("umlaut key") << "Position" << QString::fromUtf8("Höhe") << "10000";
        QTest::newRow("decimal comma") << "EEPROM"
                                       << "9001"
                                       << "1,5";
        QTest::newRow("negative word") << "EEPROM"
                                       << "31"
                                       << "-1";
        QTest::newRow("section with blank") << "Previous Filename"
                                            << "Path"
                                            << "C:\\Prüf ordner\\a;b";
        QTest::newRow("empty text") << "Previous Filename"
                                    << "Filename"
                                    << "";
    }
    void textsSurviveAReopen()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        TempSettings temp;
        temp.store.save(section, key, value);
        // Without a successful sync() the reopened store could read the file before the write
        // reached it.
        QVERIFY(temp.store.sync());
        const SettingsStore reopened = SettingsStore::atFile(temp.path());
        // The default "missing" differs from every row's value, so an absent key cannot pass, not
        // even in the empty-text row.
        QCOMPARE(reopened.get(section, key, QStringLiteral("missing")), value);
    }

    void missingKeyGivesTheDefault()
    {
        TempSettings temp;
        QCOMPARE(temp.store.get("Optionen", "COMMPORT", "1"), QStringLiteral("1"));
        // Without a default argument, a missing key reads as a null QString.
        QCOMPARE(temp.store.get("Position", "X"), QString());
    }

    void handEditedListReadsAsWritten()
    {
        TempSettings temp;
        QFile file(temp.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The line is written unquoted, as a hand edit would be; the comma must still read back as
        // one text.
        file.write("[EEPROM]\n9001=1,5\n");
        file.close();
        const SettingsStore store = SettingsStore::atFile(temp.path());
        QCOMPARE(store.get("EEPROM", "9001"), QStringLiteral("1,5"));
    }

    void portNumbersMapToDevices()
    {
        TempSettings temp;
        PortDirectory directory(temp.store);
#ifdef Q_OS_WIN
        QCOMPARE(directory.devicePath(3), QStringLiteral("COM3"));
#else
        QCOMPARE(directory.devicePath(1), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(directory.devicePath(5), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(directory.devicePath(15), QStringLiteral("/dev/ttyACM2"));
#endif
        // The directory reads the store at each lookup: a value saved after the directory was
        // built takes effect for port 1, while port 2 keeps its default path.
        temp.store.save("Ports", "COM1", "/dev/pts/7");
        QCOMPARE(directory.devicePath(1), QStringLiteral("/dev/pts/7"));
        QCOMPARE(directory.devicePath(2), PortDirectory::defaultDevicePath(2));
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settings_store.moc"

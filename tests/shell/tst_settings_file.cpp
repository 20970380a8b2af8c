/*
 * Checks how settings are read from the settings file: defaults when keys are missing, and a
 * key-by-key fallback when values are damaged, with unrelated keys surviving the write on close.
 * TempSettings provides a temporary store queried through the settings_catalogue entries.
 * MainOnFakePorts takes a file written by the test, launches MainWindow on fake serial ports and
 * reads back stored values through stored().
 */
#include "context/settings_catalogue.h"
#include "main_window_fixture.h"

#include <QFile>
#include <QTest>

namespace {
// Keys that a damaged neighbour must not take with it.
const QByteArray OtherKeys = "[EEPROM]\n31=7\n"
                             "[Previous Filename]\nPath=C:\\\\daten\n"
                             "[DUZ_Remote]\nSTROM=75\n";
} // namespace

class SettingsFileTest : public QObject {
    Q_OBJECT
private slots:
    void missingKeysReadAsTheirDefaults()
    {
        TempSettings temp;
        using namespace settings_catalogue;
        // An empty store yields port 1 and language 1, the presets 50 to 190 for slots 0 to 5, and
        // immediate start on for every slot.
        QCOMPARE(number(temp.store, comPort()), 1);
        QCOMPARE(number(temp.store, settings_catalogue::language()), 1);
        const int presets[] = {50, 80, 100, 120, 150, 190};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(number(temp.store, presetCurrent(i)), presets[i]);
            QCOMPARE(number(temp.store, immediateStart(i)), 1);
        }
        QCOMPARE(number(temp.store, memoryMirror(31)), 0);
        QCOMPARE(text(temp.store, positionX()), QString());
        QCOMPARE(text(temp.store, previousPath()), QString());
        // The first preset uses the bare key and later ones add their index, so slot 5 is
        // "STROM5".
        QCOMPARE(presetCurrent(0).key, QStringLiteral("STROM"));
        QCOMPARE(presetCurrent(5).key, QStringLiteral("STROM5"));
        QCOMPARE(text(temp.store, telegramLogFile()), QString()); // the log is off
        QCOMPARE(number(temp.store, telegramLogLimitKib()), 1024);
        // The expected catalogue size is 39, the sum of the groups, so adding or removing an entry
        // fails here until it is counted.
        QCOMPARE(all().size(), 6 + 12 + 3 + 2 + 1 + 15);
    }

    // A hand-edited or damaged file: each unusable value falls back to its own default, the
    // program starts, and the other keys survive the shutdown's writing.
    void damagedFileFallsBackKeyByKey_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("comPort");
        QTest::addColumn<int>("language");
        QTest::addColumn<QRect>("geometry"); // twips; null: not checked
        QTest::newRow("port not a number")
            << QByteArray("[Optionen]\nCOMMPORT=abc\nSprache=2\n") << 1 << 2 << QRect();
        QTest::newRow("port out of range")
            << QByteArray("[Optionen]\nCOMMPORT=99\nSprache=2\n") << 1 << 2 << QRect();
        QTest::newRow("language out of range")
            << QByteArray("[Optionen]\nCOMMPORT=1\nSprache=9\n") << 1 << 1 << QRect();
        QTest::newRow("language a list")
            << QByteArray("[Optionen]\nCOMMPORT=1\nSprache=1, 2\n") << 1 << 1 << QRect();
        QTest::newRow("wrong types")
            << QByteArray("[Optionen]\nCOMMPORT=@Rect(1 2 3 4)\nSprache=@Invalid()\n") << 1 << 1
            << QRect();
        QTest::newRow("port blank-padded")
            << QByteArray("[Optionen]\nCOMMPORT=\" 1 \"\n") << 1 << 1 << QRect();
        // X and Y are unusable and fall back to 0, the overflowing width falls back to 12500, and
        // the height of -3 falls back to 10000. QSettings stores the non-ASCII key "Höhe"
        // percent-encoded in the file, as written here.
        QTest::newRow("geometry garbage")
            << QByteArray("[Position]\nX=left\nY=@Point(5 5)\nBreite=1e400\nH%C3%B6he=-3\n") << 1
            << 1 << QRect(0, 0, 12500, 10000);
        QTest::newRow("unreadable lines")
            << QByteArray("\x01\x02garbage ][\n[Optionen\nCOMMPORT\n=\n[Optionen]\nSprache=2\n")
            << 1 << 2 << QRect();
    }
    void damagedFileFallsBackKeyByKey()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, comPort);
        QFETCH(int, language);
        QFETCH(QRect, geometry);
        MainOnFakePorts app;
        {
            QFile file(app.temp.path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The damaged content comes before OtherKeys in one file; the block closes the QFile
            // before launch reads it.
            file.write(content + OtherKeys);
        }
        // Only port 1 is offered, so the port every row expects is one the fake ports list.
        app.port->available = {1};
        MainWindow& window = app.launch();
        QCOMPARE(app.context->state.comPort, comPort);
        QCOMPARE(app.context->state.language, language);
        if (!geometry.isNull()) {
            // Corrected as any stored geometry is: the minimum size, at most 95 % of the screen.
            const QSize screen = window.screenTwips();
            QCOMPARE(app.stored("Position", "X"), QString::number(geometry.x()));
            QCOMPARE(app.stored("Position", "Y"), QString::number(geometry.y()));
            QCOMPARE(app.stored("Position", "Breite"),
                     QString::number(qMin(geometry.width(), qRound(0.95 * screen.width()))));
            QCOMPARE(app.stored("Position", QString::fromUtf8("Höhe")),
                     QString::number(qMin(geometry.height(), qRound(0.95 * screen.height()))));
        }
        // Closing writes the corrected values back, which is why the checks below read the file
        // after this call.
        window.close();
        QCOMPARE(app.stored("Optionen", "COMMPORT"), QString::number(comPort));
        QCOMPARE(app.stored("Optionen", "Sprache"), QString::number(language));
        QCOMPARE(app.stored("EEPROM", "31"), QStringLiteral("7"));
        // The file holds the path with doubled backslashes, which read back as the single
        // backslash in C:\daten.
        QCOMPARE(app.stored("Previous Filename", "Path"), QStringLiteral("C:\\daten"));
        QCOMPARE(app.stored("DUZ_Remote", "STROM"), QStringLiteral("75"));
    }
};

QTEST_MAIN(SettingsFileTest)
#include "tst_settings_file.moc"

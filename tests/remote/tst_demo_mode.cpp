/*
 * Checks the window's demo mode: opened with demo on, it keeps a simulated current and resistance
 * in two clamped entry fields. A Start click runs a timed cycle that stores a record in the
 * settings under the EEPROM section and sends no request, and the next demo opening seeds its
 * values from that record. Each test builds its own RemoteWindowFixture and reaches controls by
 * object name. The helper shrinks the cycle timer so runs end quickly, and one test switches the
 * default locale to German and puts it back at its end.
 */
#include "remote/lamp.h"
#include "remote_window_fixture.h"

#include <QFile>
#include <QLabel>

namespace {
// Demo runs take a tenth of their real 6 s.
bool openFastDemo(RemoteWindowFixture& f)
{
    // open(true) opens the window in demo mode, as the reopening in
    // demoRunStoresASimulatedRecordAndSendsNothing shows; the timer scale can only be set once the
    // window and its session exist.
    if (!f.open(true))
        return false;
    f.window->session().cycle().setTimerScale(0.1);
    return true;
}
} // namespace

class DemoModeTest : public QObject {
    Q_OBJECT
private slots:
    // With no stored record a demo opening falls back to 200 and 0.3, and the resistance field
    // shows four decimals.
    void emptyMirrorSeedsTheDefaults()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open(true));
        QCOMPARE(f.window->session().demoCurrent(), 200);
        QCOMPARE(f.window->session().demoResistance(), 0.3);
        QCOMPARE(f.text("Txt_DemoMessstrom"), QStringLiteral("200"));
        QCOMPARE(f.text("Txt_DemoWiderstand"), QStringLiteral("0.3000"));
    }

    // Each row types into one field and names what that field must then show. For letters, 302
    // matches the midpoint (5 + 600) / 2 = 302.5 rounded half to even, the rule the 100.5 row pins
    // down, and 499.95 is half of 999.9.
    void demoEntriesAreLimited_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("current above") << "Txt_DemoMessstrom"
                                       << "700"
                                       << "600";
        QTest::newRow("current below") << "Txt_DemoMessstrom"
                                       << "2"
                                       << "5";
        QTest::newRow("current letters") << "Txt_DemoMessstrom"
                                         << "abc"
                                         << "302";
        QTest::newRow("current half to even") << "Txt_DemoMessstrom"
                                              << "100.5"
                                              << "100";
        QTest::newRow("resistance above") << "Txt_DemoWiderstand"
                                          << "1200"
                                          << "999.9000";
        QTest::newRow("resistance letters") << "Txt_DemoWiderstand"
                                            << "x"
                                            << "499.9500";
        QTest::newRow("resistance small") << "Txt_DemoWiderstand"
                                          << "0.5"
                                          << "0.5000";
    }
    void demoEntriesAreLimited()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        RemoteWindowFixture f;
        QVERIFY(f.open(true));
        f.enter(qPrintable(field), typed);
        QCOMPARE(f.text(qPrintable(field)), shown);
        // The current entry is mirrored into Txt_Actual, so the clamped value must appear there as
        // well.
        if (field == "Txt_DemoMessstrom")
            QCOMPARE(f.text("Txt_Actual"), shown);
    }

    void demoRunStoresASimulatedRecordAndSendsNothing()
    {
        RemoteWindowFixture f;
        QVERIFY(openFastDemo(f));
        // Both values are entered before Start so the stored record can be traced back to them:
        // resistance 0.5 comes back as 500 with the unit uOhm, and current 150 unchanged.
        f.enter("Txt_DemoWiderstand", "0.5");
        f.enter("Txt_DemoMessstrom", "150");
        bool microohmLit = false;
        // The lamp is only lit while the run goes on, so it is sampled at each status poll and
        // latched once seen green.
        connect(&f.window->session().cycle(), &MeasurementCycle::statusPolled, this, [&] {
            microohmLit = microohmLit || f.control<Lamp>("Shp_uOhm")->color() == Lamp::Green;
        });
        // The checks below expect the record to be in the settings as soon as the click returns.
        f.click("But_Start");
        SettingsStore& settings = f.context->settings;
        QCOMPARE(settings.get("EEPROM", "31"), QStringLiteral("1"));
        QCOMPARE(settings.get("EEPROM", "9000"), QStringLiteral("500"));
        QCOMPARE(settings.get("EEPROM", "9001"), QStringLiteral("uOhm"));
        QCOMPARE(settings.get("EEPROM", "9002"), QStringLiteral("150"));
        QCOMPARE(settings.get("EEPROM", "9004"), QStringLiteral("9"));  // hour of the fixed clock
        QCOMPARE(settings.get("EEPROM", "9007"), QStringLiteral("26")); // 2026
        QVERIFY(microohmLit);
        QCOMPARE(f.text("Txt_Messwert"), QStringLiteral("500.0"));
        // The range lamps go dark after the run: the unit stays beside the value.
        QCOMPARE(f.control<QLabel>("Lbl_Unit")->text(), QStringLiteral("µΩ"));
        QCOMPARE(f.text("Txt_Messstrom"), QStringLiteral("150"));
        // In demo mode no request may reach the fixture.
        QVERIFY(f.takeRequests().isEmpty());

        // The next opening in demo mode starts from this record.
        f.window->close();
        QVERIFY(f.open(true));
        QCOMPARE(f.window->session().demoResistance(), 0.5);
        QCOMPARE(f.window->session().demoCurrent(), 150);
    }

    void decimalCommaRoundTripsThroughTheMirror()
    {
        // A default-constructed QLocale copies the current default, so it can be put back at the
        // end.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        RemoteWindowFixture f;
        QVERIFY(openFastDemo(f));
        // With the German default locale the comma is the decimal separator, so 1,675 is read as
        // 1.675 and shown with four decimals.
        f.enter("Txt_DemoWiderstand", "1,675");
        QCOMPARE(f.text("Txt_DemoWiderstand"), QStringLiteral("1,6750"));
        f.click("But_Start");
        QCOMPARE(f.text("Txt_Messwert"), QStringLiteral("1,675"));
        f.window->close();
        // sync writes the store to its file before that file is read as raw text.
        f.context->settings.sync();
        // Another reader of the file sees one text, not a list of numbers.
        const SettingsStore reopened = SettingsStore::atFile(f.temp.path());
        QCOMPARE(reopened.get("EEPROM", "9000"), QStringLiteral("1,675"));
        QFile ini(f.temp.path());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // In INI syntax an unquoted comma separates list items, so the raw line must not hold the
        // bare value.
        QVERIFY(!ini.readAll().contains("9000=1,675"));
        QVERIFY(f.open(true));
        QCOMPARE(f.window->session().demoResistance(), 1.675);
        QLocale::setDefault(previous);
    }
};

QTEST_MAIN(DemoModeTest)
#include "tst_demo_mode.moc"

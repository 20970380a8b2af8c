/*
 * Checks the instrument-settings side of the remote-control window. It covers what opening reads
 * and shows, how entries are limited before anything is written, and which requests a click sends
 * and in what order. It also covers how demo mode locks controls and what happens when the
 * instrument does not answer. Tests prepare the simulated instrument between f.start() and
 * f.open(), then compare the drained request list or the instrument's stored words with what the
 * window shows. In the data-driven tests each row pairs a typed entry with the text shown
 * afterwards, so every row documents one limiting rule.
 */
#include "remote_window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

class SettingsPanelTest : public QObject {
    Q_OBJECT
private slots:
    void openingReadsTheInstrument()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        f.instrument().setFirmware(412);
        f.instrument().setWord(1, 0x0010 | 0x0002 | 0x0008 | 0x0200);
        f.instrument().setWord(29, 1);
        f.instrument().setWord(30, 1250);
        f.instrument().setWord(18, 120);
        QVERIFY(f.open());
        // Opening sends these three requests first and in this order. The extra parentheses keep
        // the braced list as one macro argument.
        QCOMPARE(f.takeRequests().mid(0, 3), (QStringList{":A30000CC", ":T70000B5", ":T90001B2"}));
        QVERIFY(f.control<QCheckBox>("Chk_12h")->isChecked());
        QVERIFY(!f.control<QCheckBox>("Chk_US")->isChecked());
        QVERIFY(f.control<QCheckBox>("Chk_Piepser")->isChecked());
        QVERIFY(f.control<QCheckBox>("Chk_Druck_erweitert")->isChecked());
        QVERIFY(!f.control<QCheckBox>("Chk_Dauerbetrieb")->isChecked());
        QVERIFY(f.control<QCheckBox>("Chk_Clamp")->isChecked());
        // Word 30 is shown in hundredths: 1250 becomes 12.50.
        QCOMPARE(f.text("Txt_Clampsens"), QStringLiteral("12.50"));
        QCOMPARE(f.text("Txt_Actual"), QStringLiteral("120"));
        // Firmware 412 is shown as 412 / 100 with two decimals.
        QCOMPARE(f.control<QLabel>("Lbl_firmware")->text(), QStringLiteral("4.12"));
        // A braced std::array inside QCOMPARE also needs its own parentheses to count as one macro
        // argument.
        QCOMPARE(f.window->session().panel().rampTimes, (std::array<int, 3>{1000, 3000, 1000}));
        QVERIFY(f.control("But_Start")->isEnabled());
        // The program's own setting of the boxes wrote nothing back.
        QVERIFY(f.instrument().writes().isEmpty());
    }

    // The rows sit on either side of the boundary: 399 hides the label and its two neighbours, 400
    // shows them. The decimal separator comes from the default locale.
    void firmwareLabel_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<bool>("german");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("label");
        QTest::newRow("399 hides") << 399 << false << false << "";
        QTest::newRow("400 shows") << 400 << false << true << "4.00";
        QTest::newRow("400 with a decimal comma") << 400 << true << true << "4,00";
    }
    void firmwareLabel()
    {
        QFETCH(int, firmware);
        QFETCH(bool, german);
        QFETCH(bool, shown);
        QFETCH(QString, label);
        // Captures the default locale before it is changed. It is restored right after open(),
        // because the label is formatted while opening and later rows must not inherit the German
        // locale.
        const QLocale previous;
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
        RemoteWindowFixture f;
        QVERIFY(f.start());
        f.instrument().setFirmware(firmware);
        QVERIFY(f.open());
        QLocale::setDefault(previous);
        QCOMPARE(f.control("Lbl_firmware")->isVisible(), shown);
        QCOMPARE(f.control("Label14")->isVisible(), shown);
        QCOMPARE(f.control("Chk_Temp_Comp")->isVisible(), shown);
        if (shown)
            QCOMPARE(f.control<QLabel>("Lbl_firmware")->text(), label);
    }

    // With Chk_Strom2 unchecked, the click programs preset 2's value of 150 as these four
    // requests. The value then shows as the actual current and sits in word 18, and the window is
    // no longer busy once the click returns.
    void presetButtonProgramsTheCurrent()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open());
        f.control<QCheckBox>("Chk_Strom2")->setChecked(false);
        f.enter("Txt_Strom2", "150");
        f.takeRequests();
        f.click("But_Strom2");
        QCOMPARE(f.takeRequests(),
                 (QStringList{":T85752A1", ":T00012B9", ":T10096AC", ":A10096BF"}));
        QCOMPARE(f.text("Txt_Actual"), QStringLiteral("150"));
        QCOMPARE(f.instrument().word(18), quint16(150));
        QVERIFY(!f.window->isBusy());
    }

    // The rows show each limit. The model's maximum caps the entry (250 gives 200, 650 gives 600),
    // and 0, 1 and negatives rise to 2. A fraction is cut to its whole part (12.7 gives 12, not
    // 13), and text that is no number, including an empty field, falls back to 50.
    void presetEntriesAreLimited_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("200 A model") << 200 << "250"
                                     << "200";
        QTest::newRow("600 A model") << 600 << "650"
                                     << "600";
        QTest::newRow("zero") << 200 << "0"
                              << "2";
        QTest::newRow("one") << 200 << "1"
                             << "2";
        QTest::newRow("negative") << 200 << "-5"
                                  << "2";
        QTest::newRow("fraction") << 200 << "12.7"
                                  << "12";
        QTest::newRow("letters") << 200 << "abc"
                                 << "50";
        QTest::newRow("empty") << 200 << ""
                               << "50";
    }
    void presetEntriesAreLimited()
    {
        QFETCH(int, model);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        RemoteWindowFixture f;
        QVERIFY(f.start());
        f.instrument().setModel(model == 600 ? sim::Model::Amps600 : sim::Model::Amps200);
        QVERIFY(f.open());
        f.enter("Txt_Strom", typed);
        QCOMPARE(f.text("Txt_Strom"), shown);
        // Entering a preset sends nothing.
        QVERIFY(f.takeRequests().size() > 0); // the read-back
        f.enter("Txt_Strom", typed);
        QVERIFY(f.takeRequests().isEmpty());
    }

    // A typing error never starts a run: the instrument gets the current the field shows, the
    // user is told what was changed, and only the next click starts the run.
    void presetEntryThatHadToBeChangedStartsNoRun_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above the range") << "1500"
                                         << "600";
        QTest::newRow("letters") << "abc"
                                 << "50";
    }
    void presetEntryThatHadToBeChangedStartsNoRun()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        RemoteWindowFixture f;
        QVERIFY(f.start());
        // On the 600 A model the typed 1500 is lowered to 600.
        f.instrument().setModel(sim::Model::Amps600);
        for (int address : {21, 22, 23})
            f.instrument().setWord(address, 30);
        QVERIFY(f.open());
        f.quicken();
        QVERIFY(f.control<QCheckBox>("Chk_Strom")->isChecked());
        // setText skips the editing step that f.enter goes through, so the correction happens only
        // when the click reads the field.
        f.control<QLineEdit>("Txt_Strom")->setText(typed);
        f.takeRequests();
        f.click("But_Strom");
        QCOMPARE(f.text("Txt_Strom"), shown);
        // The instrument receives the corrected value, 600 or 50, not the typed text.
        QCOMPARE(f.instrument().word(18), quint16(shown.toInt()));
        QCOMPARE(f.takeRequests().count(":A00000CF"), 0);
        QCOMPARE(f.prompter.asked.size(), 1);
        const QString said = f.prompter.asked.first().text;
        // The German message must name the typed text, the value used with its unit, the allowed
        // range and the hint about the next click.
        QVERIFY2(said.contains(typed) && said.contains(shown + " A") &&
                     said.contains("2 bis 600 A") && said.contains("nächsten Klick"),
                 qPrintable(said));
        QVERIFY(!f.window->isBusy());

        // The field now holds an accepted value, so this click sends ":A00000CF" once and asks
        // nothing more.
        f.click("But_Strom");
        QCOMPARE(f.takeRequests().count(":A00000CF"), 1);
        QCOMPARE(f.prompter.asked.size(), 1);
    }

    void optionBoxesWriteTheOptionWordInAWritePhase()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open());
        f.takeRequests();
        f.instrument().clearWrites();
        f.click("Chk_Piepser");
        // Each box click sends four requests. Both sequences begin with ":T85752A1" and end with
        // ":T70000B5", and only the two requests between them differ.
        QCOMPARE(f.takeRequests(),
                 (QStringList{":T85752A1", ":T00001BB", ":T10018B2", ":T70000B5"}));
        QCOMPARE(f.instrument().word(1), quint16(0x0018));
        QVERIFY(f.instrument().writes().first().insideWritePhase);

        f.click("Chk_Clamp");
        QCOMPARE(f.takeRequests(),
                 (QStringList{":T85752A1", ":T0001DA7", ":T10001BA", ":T70000B5"}));
        // Word 1 still holds 0x0018 after the clamp box, so that box writes elsewhere; its effect
        // on the panel shows in clampOn.
        QCOMPARE(f.instrument().word(1), quint16(0x0018));
        QVERIFY(f.window->session().panel().clampOn);
    }

    // The shown value has two decimals and the written word is in hundredths. 0 rises to 0.01 and
    // writes 1, 25 falls to 20.00 and writes 2000, and 2.5 writes 250. Text that is no number
    // shows 10.00 and writes nothing.
    void clampSensitivity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("written"); // -1: nothing written
        QTest::newRow("zero") << "0"
                              << "0.01" << 1;
        QTest::newRow("above 20") << "25"
                                  << "20.00" << 2000;
        QTest::newRow("inside") << "2.5"
                                << "2.50" << 250;
        QTest::newRow("letters") << "abc"
                                 << "10.00" << -1;
    }
    void clampSensitivity()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, written);
        RemoteWindowFixture f;
        QVERIFY(f.open());
        f.takeRequests();
        f.enter("Txt_Clampsens", typed);
        QCOMPARE(f.text("Txt_Clampsens"), shown);
        const QStringList sent = f.takeRequests();
        if (written < 0) {
            QVERIFY(sent.isEmpty());
        } else {
            // An accepted value is written with four requests, like the option box writes.
            QCOMPARE(sent.size(), 4);
            QCOMPARE(f.instrument().word(30), quint16(written));
            QCOMPARE(f.window->session().panel().clampSensRaw, written);
        }
    }

    void demoModeLocksTheInstrumentOnlyControls()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open(true));
        // Each of these needs the instrument, so in demo mode each must be disabled.
        for (const char* name :
             {"But_Clampsens", "But_print", "Chk_Dauerbetrieb", "Chk_Piepser",
              "Chk_Druck_erweitert", "Chk_Temp_Comp", "Chk_Clamp", "Txt_Clampsens"})
            QVERIFY2(!f.control(name)->isEnabled(), name);
        // These stay usable in demo mode, including the two demo entry fields.
        for (const char* name : {"Chk_12h", "Chk_US", "But_Start", "But_Strom", "Txt_DemoMessstrom",
                                 "Txt_DemoWiderstand"})
            QVERIFY2(f.control(name)->isEnabled(), name);
        QVERIFY(f.control("Txt_DemoMessstrom")->isVisible());
        // The demo run reads from the mirror and sends nothing.
        QVERIFY(f.takeRequests().isEmpty());
        // In demo mode the EEPROM settings group answers for the instrument, and its entry 22 is
        // expected to hold 3000.
        QCOMPARE(f.context->settings.get("EEPROM", "22"), QStringLiteral("3000"));
        QCOMPARE(f.window->session().panel().optionWord & 0x0001, 0);
    }

    void printButtonSendsThePrintCommand()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open());
        f.takeRequests();
        f.click("But_print");
        // Print sends exactly one request, and afterwards the button is enabled.
        QCOMPARE(f.takeRequests(), QStringList{":A20000CD"});
        QVERIFY(f.control("But_print")->isEnabled());
    }

    void failingReadBackLeavesTheWindowUsable()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        // The link timing is changed before opening, and the instrument is made silent.
        f.link().setTiming({30, 30});
        f.simulator.faults().silent = true;
        QVERIFY(f.open());
        // "A3" was tried ten times and nothing else was read.
        QCOMPARE(f.takeRequests(), QStringList(10, ":A30000CC"));
        // After the failed read-back Start is usable and the first preset keeps its default 50.
        QVERIFY(f.control("But_Start")->isEnabled());
        QCOMPARE(f.text("Txt_Strom"), QStringLiteral("50"));
    }
};

// QTEST_MAIN supplies main() with a QApplication, which these widget tests need.
QTEST_MAIN(SettingsPanelTest)
#include "tst_settings_panel.moc"

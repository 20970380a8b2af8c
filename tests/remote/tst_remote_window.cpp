/*
 * Drives the remote-control window through RemoteWindowFixture against a simulated instrument and
 * checks what it shows, stores and sends. Each test builds its own fixture. A test that must
 * prepare the instrument or the stored settings calls f.start() first, changes them, and only then
 * calls f.open(), so the window meets the prepared values while opening. Requests reaching the
 * simulator pile up until f.takeRequests() drains them, so a test drains them right before the
 * action whose requests it counts. The tests check results straight after a click returns, and act
 * in the middle of one through signal handlers and timers, relying on the click returning only
 * once its action has ended.
 */
#include "remote_window_fixture.h"

#include "common/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

namespace {
// Gives words 21, 22 and 23 the same value 30. The run tests call it after start() and before
// open().
void shortRamp(sim::Instrument& instrument)
{
    for (int address : {21, 22, 23})
        instrument.setWord(address, 30);
}
} // namespace

class RemoteWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Without start() or stored settings the window falls back to its presets: six fields from 50
    // to 190, every box checked, "none" as the profile name and the "----" readout. The demo
    // current field stays hidden, because open() with no arguments is not the demo mode that
    // demoModeLocksTheInstrumentOnlyControls opens with open(true).
    void firstOpeningUsesDefaultPresets()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open());
        const QStringList expected{"50", "80", "100", "120", "150", "190"};
        for (int i = 0; i < 6; ++i) {
            // Preset 0 has no suffix and the others are numbered from 1: i = 0 gives Txt_Strom and
            // Chk_Strom, while i = 5 gives Txt_Strom5 and Chk_Strom5.
            const QByteArray suffix = i == 0 ? QByteArray() : QByteArray::number(i);
            QCOMPARE(f.text(("Txt_Strom" + suffix).constData()), expected[i]);
            QVERIFY(f.control<QCheckBox>(("Chk_Strom" + suffix).constData())->isChecked());
        }
        QCOMPARE(f.control<QLabel>("Lbl_HdName_Wert")->text(), QStringLiteral("none"));
        QCOMPARE(f.text("Txt_Messwert"), QStringLiteral("----"));
        QVERIFY(!f.control("Txt_DemoMessstrom")->isVisible());
    }

    // One row per language number as open() takes it as its second argument: 1 German, 2 English,
    // 3 French.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("preset3");
        QTest::addColumn<QString>("clamp");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("saveQuestion");
        QTest::newRow("German") << 1 << "VO-ZAze Fernsteuerung"
                                << "Strom 3 einstellen"
                                << "Strommesszange CT ein"
                                << "Messwertspeicher &auslesen"
                                << "Es wurden Daten geändert, speichern?";
        QTest::newRow("English") << 2 << "VO-ZAze Remote Control"
                                 << "Set current 3"
                                 << "Current clamp CT on"
                                 << "&Readout instrument memory"
                                 << "Data has been changed, save?";
        QTest::newRow("French") << 3 << "Commande à distance VO-ZAze"
                                << "Régler le courant 3"
                                << "Pince ampèremétrique CT activée"
                                << "&Lire la mémoire de l'appareil"
                                << "Les données ont été modifiées. Enregistrer ?";
    }
    void textsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, preset3);
        QFETCH(QString, clamp);
        QFETCH(QString, readout);
        RemoteWindowFixture f;
        QVERIFY(f.open(false, language));
        QCOMPARE(f.window->windowTitle(), caption);
        // Control names count presets from 0 and captions count from 1, so But_Strom2 carries the
        // caption for current 3 in every language.
        QCOMPARE(f.control<QPushButton>("But_Strom2")->text(), preset3);
        QCOMPARE(f.control<QCheckBox>("Chk_Clamp")->text(), clamp);
        QCOMPARE(f.window->findChild<QAction*>("mnu_readeeprom")->text(), readout);
        // QTEST compares against the saveQuestion column directly, which is why that column has no
        // QFETCH above.
        QTEST(f.window->texts().saveQuestion, "saveQuestion");
    }

    // Values saved before open() replace the defaults, and close() writes the presets and boxes
    // back. The two kinds of key are numbered differently: the first current is stored under
    // STROM, but its box under CHKBOX0.
    void storedPresetsComeBackAndAreStoredOnClose()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        f.context->settings.save("DUZ_Remote", "STROM3", "333");
        f.context->settings.save("DUZ_Remote", "CHKBOX1", "0");
        QVERIFY(f.open());
        QCOMPARE(f.text("Txt_Strom3"), QStringLiteral("333"));
        QVERIFY(!f.control<QCheckBox>("Chk_Strom1")->isChecked());
        f.enter("Txt_Strom5", "77");
        f.control<QCheckBox>("Chk_Strom")->setChecked(false);
        // demoActive is set just before closing, so the check at the end shows that close() clears
        // it.
        f.context->state.demoActive = true;
        f.window->close();
        QVERIFY(!f.window->isVisible());
        QCOMPARE(f.context->settings.get("DUZ_Remote", "STROM5"), QStringLiteral("77"));
        QCOMPARE(f.context->settings.get("DUZ_Remote", "CHKBOX0"), QStringLiteral("0"));
        QCOMPARE(f.context->settings.get("DUZ_Remote", "CHKBOX1"), QStringLiteral("0"));
        // STROM still holds the default 50, because only preset 5 and the first box were changed.
        QCOMPARE(f.context->settings.get("DUZ_Remote", "STROM"), QStringLiteral("50"));
        QVERIFY(!f.context->state.demoActive);
    }

    // The window opens 300 twips right of and below the main window's origin (1500 + 300 = 1800,
    // 3000 + 300 = 3300) at 14220 by 8970 twips. Both lists are the window width minus 7305 twips
    // wide, 6915 at opening. The measurement list is the window height minus 3075 twips high, 5895
    // at opening.
    void placementAndListsFollowTheWindowSize()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        f.context->state.mainOriginTwips = QPoint(1500, 3000);
        QVERIFY(f.open());
        const double dpi = f.window->screen()->logicalDotsPerInch();
        QCOMPARE(f.window->pos(), QPoint(twipsToPixels(1800, dpi), twipsToPixels(3300, dpi)));
        QCOMPARE(f.window->size(), QSize(twipsToPixels(14220, dpi), twipsToPixels(8970, dpi)));
        auto* measurements = f.control<QTreeView>("Lsv_Measurements");
        auto* comments = f.control<QTreeView>("Lsv_Comment");
        QCOMPARE(measurements->width(), twipsToPixels(14220 - 7305, dpi));
        QCOMPARE(comments->width(), measurements->width());
        QCOMPARE(measurements->height(), twipsToPixels(8970 - 3075, dpi));

        // At 16000 by 10000 twips the same rule gives lists of 8695 by 6925 twips.
        f.window->resize(twipsToPixels(16000, dpi), twipsToPixels(10000, dpi));
        QCOMPARE(measurements->width(), twipsToPixels(16000 - 7305, dpi));
        QCOMPARE(measurements->height(), twipsToPixels(10000 - 3075, dpi));
        // Too small for the rule: the lists stay as they were.
        const QSize before = measurements->size();
        // Here 7000 − 7305 and 3000 − 3075 are both negative, the case in which the lists keep
        // their last size.
        f.window->resize(twipsToPixels(7000, dpi), twipsToPixels(3000, dpi));
        QCOMPARE(measurements->size(), before);
    }

    // A close requested 50 ms into a 100 ms exchange must not hide the window at once. The window
    // hides only after the write ends, and the write still completes, leaving the default preset
    // 50 in word 18.
    void closeDuringAnActionWaitsForIt()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open());
        f.simulator.setLatencyMs(100);
        // With its box unchecked, But_Strom only programs the current, the same setup
        // presetButtonProgramsTheCurrent uses for But_Strom2.
        f.control<QCheckBox>("Chk_Strom")->setChecked(false);
        bool closedWhileBusy = false;
        QTimer::singleShot(50, f.window.get(), [&] {
            f.window->close();
            // Sampled right after close() inside the timer, so it records whether the window
            // vanished while the click was still running.
            closedWhileBusy = !f.window->isVisible();
        });
        f.click("But_Strom");
        QVERIFY(!closedWhileBusy);
        // QTRY_VERIFY keeps the event loop running until the deferred close has taken effect.
        QTRY_VERIFY(!f.window->isVisible());
        QCOMPARE(f.instrument().word(18), quint16(50));
    }

    // A double click on Start: the second click arrives while the first waits for the
    // read-back; it must not start a second run or make a row of stale answers.
    void doubleClickOnStartRunsOnce()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        shortRamp(f.instrument());
        QVERIFY(f.open());
        f.quicken();
        f.window->lists().loadProfile({}, {});
        auto* start = f.control<QPushButton>("But_Start");
        bool clickedAgain = false;
        // The handler reacts to the first request the run sends. clickedAgain stops the handler's
        // own click, and every later request, from clicking yet again.
        connect(&f.simulator, &sim::Simulator::requestReceived, this, [&] {
            if (!clickedAgain) {
                clickedAgain = true;
                start->click();
            }
        });
        // Drops the requests sent while opening, so the counts below cover only the clicks.
        f.takeRequests();
        start->click();
        QVERIFY(clickedAgain);
        // One ":A00000CF" and one record together show that the second click added neither a run
        // nor a row.
        QCOMPARE(f.takeRequests().count(":A00000CF"), 1);
        QCOMPARE(f.window->lists().measurementRecords().size(), 1);
    }

    // Enter in the CT sensitivity field (never locked) during a run writes nothing and leaves
    // the window locked until the run is over.
    void enterInClampSensitivityDuringARunIsIgnored()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        shortRamp(f.instrument());
        QVERIFY(f.open());
        f.quicken();
        bool stillLocked = false;
        bool entered = false;
        // statusPolled can fire more than once in a run; entered limits the edit to the first
        // poll.
        connect(&f.window->session().cycle(), &MeasurementCycle::statusPolled, this, [&] {
            if (entered)
                return;
            entered = true;
            f.enter("Txt_Clampsens", "5");
            // Read straight after the Enter, so any unlocking caused by that edit would show up
            // here.
            stillLocked = !f.control("But_Strom")->isEnabled();
        });
        f.takeRequests();
        f.click("But_Start");
        QVERIFY(entered);
        QVERIFY(stillLocked);
        QVERIFY(!f.takeRequests().contains(":T0001EB9")); // word 30 never selected for a write
        // Once the run has ended the lock is lifted again.
        QVERIFY(f.control("But_Strom")->isEnabled());
    }

    // Closing during a continuous run stops it as the start button does, then closes (with the
    // save question when a profile is open, as ProfileInWindowTest shows).
    void closeDuringAContinuousRunStopsItAndCloses()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        shortRamp(f.instrument());
        f.instrument().setWord(1, 0x0011);
        QVERIFY(f.open());
        f.quicken();
        f.window->lists().loadProfile({}, {});
        // The close is queued through a zero-delay timer, so it runs only after the cycle's own
        // handling of the first measurement has returned.
        connect(&f.window->session().cycle(), &MeasurementCycle::measurementTaken, this,
                [&] { QTimer::singleShot(0, f.window.get(), [&] { f.window->close(); }); });
        f.takeRequests();
        f.click("But_Start");
        // The wait allows up to 10 s, because the run goes on past its first measurement until the
        // close stops it.
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 10000);
        // ":A00000CF" goes out twice, yet only one record is kept, and the close asks no question
        // here.
        QCOMPARE(f.takeRequests().count(":A00000CF"), 2);
        QVERIFY(f.prompter.asked.isEmpty());
        QCOMPARE(f.window->lists().measurementRecords().size(), 1);
    }

    // Every column is at least as wide as its title and its widest text in the window's font.
    void columnsShowTheirTitlesAndValues()
    {
        RemoteWindowFixture f;
        QVERIFY(f.start());
        shortRamp(f.instrument());
        f.instrument().setResistance(0.001675);
        QVERIFY(f.open());
        f.quicken();
        f.window->lists().loadProfile({}, {});
        f.click("But_Start");
        auto* list = f.control<QTreeView>("Lsv_Measurements");
        const QFontMetrics metrics(list->font());
        QAbstractItemModel* model = list->model();
        QCOMPARE(model->rowCount(), 1);
        // The last column is left out. Every other column must fit its header title, measured in
        // the header's font, and the first row's value, measured in the list's font.
        for (int column = 0; column + 1 < model->columnCount(); ++column) {
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            const QString value = model->index(0, column).data().toString();
            const int width = list->header()->sectionSize(column);
            QVERIFY2(width >= list->header()->fontMetrics().horizontalAdvance(title),
                     qPrintable(title));
            QVERIFY2(width >= metrics.horizontalAdvance(value), qPrintable(value));
        }

        // The comment text fills its list, also when the window grows.
        auto* comments = f.control<QTreeView>("Lsv_Comment");
        f.window->resize(f.window->width() + 400, f.window->height());
        // QTRY_COMPARE waits until the resize reaches the comment list's layout, whose header must
        // then span the whole viewport.
        QTRY_COMPARE(comments->header()->length(), comments->viewport()->width());
    }

    // A silent instrument at Start: one message, no row, the window usable again.
    void silentInstrumentGivesOneMessage()
    {
        RemoteWindowFixture f;
        QVERIFY(f.open());
        f.quicken();
        f.window->lists().loadProfile({}, {});
        const QString before = f.text("Txt_Clampsens");
        // The fault is switched on after open(), so opening still succeeds and only Start meets
        // the silent instrument.
        f.simulator.faults().silent = true;
        f.click("But_Start");
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].title, QStringLiteral("Keine Verbindung zum Gerät"));
        QVERIFY(f.window->lists().measurementRecords().isEmpty());
        // The clamp field keeps its text and the readout keeps the "----" of a fresh window, so a
        // failed start changes nothing shown.
        QCOMPARE(f.text("Txt_Clampsens"), before);
        QCOMPARE(f.text("Txt_Messwert"), QStringLiteral("----"));
        QVERIFY(f.control("But_Start")->isEnabled());
    }
};

// QTEST_MAIN supplies main() with a QApplication, which these widget tests need.
QTEST_MAIN(RemoteWindowTest)
#include "tst_remote_window.moc"

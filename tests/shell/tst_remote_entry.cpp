/*
 * Drives the main window's "Mnu_Fernsteuerung" action against a simulated instrument and checks
 * which window or prompt each instrument state leads to. MainOnSimulator starts the simulator,
 * sets the link timing, then builds, starts and shows MainWindow. Each test then sets a fault or a
 * firmware value on the simulator and sets up a ModalDriver for the window it expects. It then
 * triggers the action and inspects the prompter's recorded messages and the shared context state.
 * The drivers are created before trigger(), because the windows open and are handled within that
 * call and seen is checked right after it.
 */
#include "firmware/flash_messages.h"
#include "firmware/flash_wizard.h"
#include "modal_driver.h"
#include "remote/remote_window.h"
#include "shell/main_window.h"
#include "simulated_instrument.h"

#include <QAction>
#include <QLabel>
#include <QTest>

namespace {
// Test fixture that adds a main window on top of the simulator; main stays null until launch()
// succeeds.
struct MainOnSimulator : SimulatedInstrument {
    std::unique_ptr<MainWindow> main;

    bool launch()
    {
        // If the simulator fails to start, no window is built, and callers fail their QVERIFY on
        // the false result.
        if (!start())
            return false;
        // The timing is set before MainWindow exists, so the window's start-up already talks over
        // a link with these settings.
        link().setTiming({60, 60});
        main = std::make_unique<MainWindow>(*context);
        main->startUp();
        main->show();
        return true;
    }
    // Looks the action up by object name on every call; findChild returns nullptr if no child has
    // that name.
    QAction* remoteEntry() { return main->findChild<QAction*>("Mnu_Fernsteuerung"); }
};
} // namespace

class RemoteEntryTest : public QObject {
    Q_OBJECT
private slots:
    void silentInstrumentOffersTheDemoMode()
    {
        MainOnSimulator app;
        QVERIFY(app.launch());
        app.simulator.faults().silent = true;
        // The queued Cancel answers the one communication prompt, so the remote window must not
        // open, which the null-handler driver records in seen.
        app.prompter.answers.enqueue(Prompter::Answer::Cancel);
        bool lockedWhileAsking = false;
        // Records whether the menu entry was disabled at the moment the prompt is shown, so a
        // second trigger cannot start while the first is still asking.
        app.prompter.onAsk = [&](const Prompter::Message&) {
            lockedWhileAsking = !app.remoteEntry()->isEnabled();
        };
        ModalDriver unexpected("Frm_DUZ_Remote", nullptr);
        app.remoteEntry()->trigger();
        QCOMPARE(app.prompter.asked.size(), 1);
        QCOMPARE(app.prompter.asked[0].text,
                 QString::fromUtf8("Keine Kommunikation möglich! Bitte überprüfen Sie die "
                                   "Kabelverbindung und unter Datei/Optionen die korrekte "
                                   "Einstellung des COM Ports!\nDie Fernsteuerung startet im "
                                   "Demo Modus mit eingeschränkter Funktionalität!"));
        QCOMPARE(app.prompter.asked[0].title, QStringLiteral("Fehler Kommunikation ... "));
        QCOMPARE(app.prompter.asked[0].buttons, Prompter::Buttons::OkCancel);
        QCOMPARE(app.prompter.asked[0].icon, Prompter::Icon::Critical);
        QVERIFY(lockedWhileAsking);
        QVERIFY(!unexpected.seen);
        QVERIFY(app.remoteEntry()->isEnabled());
        QVERIFY(!app.context->state.demoActive);
    }

    void okOpensTheDemoWindowAndClosingEndsTheDemo()
    {
        MainOnSimulator app;
        QVERIFY(app.launch());
        app.simulator.faults().silent = true;
        bool demoShown = false;
        // The handler declines while the window reports busy. Once it is idle, it records the demo
        // label's visibility and drains the requests sent so far, so the later empty check covers
        // only what happens when the window closes.
        ModalDriver remote("Frm_DUZ_Remote", [&](QWidget* window) {
            if (static_cast<RemoteWindow*>(window)->isBusy())
                return false;
            demoShown = window->findChild<QWidget*>("Txt_DemoMessstrom")->isVisible();
            app.takeRequests();
            return true;
        });
        app.remoteEntry()->trigger();
        QVERIFY(remote.seen);
        QVERIFY(demoShown);
        QVERIFY(!app.context->state.demoActive);
        // Closing the demo window must send nothing to the instrument and must leave demoActive
        // unset.
        QVERIFY(app.takeRequests().isEmpty());
    }

    void outcomes_data()
    {
        QTest::addColumn<int>("firmware");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("handedVersion");
        // handedVersion 0 means the remote window should open with no prompt at all; otherwise the
        // flash wizard opens and the context's firmware version must equal it, e.g. firmware 0 is
        // handed on as 330.
        QTest::newRow("340 connected") << 340 << "Frm_DUZ_Remote" << 0;
        QTest::newRow("439 must be updated") << 439 << "Frm_Flash" << 439;
        QTest::newRow("0 must be updated") << 0 << "Frm_Flash" << 330;
    }
    void outcomes()
    {
        QFETCH(int, firmware);
        QFETCH(QString, window);
        QFETCH(int, handedVersion);
        MainOnSimulator app;
        QVERIFY(app.launch());
        app.instrument().setFirmware(firmware);
        bool demo = true;
        ModalDriver driver(window, [&](QWidget* opened) {
            if (auto* remote = qobject_cast<RemoteWindow*>(opened)) {
                if (remote->isBusy())
                    return false;
                demo = remote->isDemo();
            }
            return true;
        });
        app.remoteEntry()->trigger();
        QVERIFY(driver.seen);
        // The wizard looks for its image as it opens; this machine has none to offer.
        const QString imageMissing =
            FlashMessages::forLanguage(app.context->state.language).pathTitle;
        // The only prompt allowed in any row is the wizard's missing-image one, titled in the
        // current language.
        for (const Prompter::Message& message : app.prompter.asked)
            QCOMPARE(message.title, imageMissing);
        if (!handedVersion)
            QVERIFY(app.prompter.asked.isEmpty());
        if (handedVersion) {
            QCOMPARE(app.context->state.firmwareVersion, handedVersion);
            QVERIFY(!app.context->state.manualFlash);
        } else {
            // Connected row: the remote window that opened must not be in demo mode.
            QVERIFY(!demo);
        }
        QVERIFY(app.remoteEntry()->isEnabled());
    }

    void unansweredSecondTelegramMeansFirmware300()
    {
        MainOnSimulator app;
        QVERIFY(app.launch());
        // Only the second telegram goes unanswered here, which must be taken as firmware 300 and
        // lead to the flash wizard with the MOD02.duz image and the out-of-date explanation.
        app.simulator.faults().tcSilent = true;
        QString message;
        QString image;
        ModalDriver driver("Frm_Flash", [&](QWidget* flash) {
            message = flash->findChild<QLabel*>(QString::fromUtf8("Lbl_Erklärung"))->text();
            image = static_cast<FlashWizard*>(flash)->imageFileName();
            return true;
        });
        app.remoteEntry()->trigger();
        QVERIFY(driver.seen);
        QCOMPARE(app.context->state.firmwareVersion, 300);
        QVERIFY2(message.startsWith(QString::fromUtf8("Die im Gerät installierte Firmware ist "
                                                      "nicht auf dem aktuellen Stand")),
                 qPrintable(message));
        QCOMPARE(image, QStringLiteral("MOD02.duz"));
    }
};

QTEST_MAIN(RemoteEntryTest)
#include "tst_remote_entry.moc"

#include "dialog_helpers.h"
#include "main_window_fixture.h"
#include "modal_driver.h"
#include "shell/options_dialog.h"
#include "simulated_instrument.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A window that will not close (as one whose user keeps working in it).
class StubbornDialog : public QDialog {
public:
    using QDialog::QDialog;
    int closeRequests = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeRequests;
        event->ignore();
    }
};

QDialog* modalDialog(QWidget* parent, const QString& name)
{
    auto* dialog = new QDialog(parent);
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

} // namespace

class ExitTest : public QObject {
    Q_OBJECT
private slots:
    // Exit from inside two modal windows: both close, top first, then the program shuts down
    // with its settings saved.
    void exitClosesTheWindowsAboveThenShutsDown()
    {
        MainOnFakePorts app;
        app.port->available = {4};
        app.seed("Optionen", "COMMPORT", "4");
        MainWindow& window = app.launch();
        window.show();
        QStringList closedInOrder;
        whenModal("Outer", [&](QWidget& outer) {
            QObject::connect(static_cast<QDialog*>(&outer), &QDialog::finished,
                             [&] { closedInOrder << "Outer"; });
            whenModal("Inner", [&](QWidget& inner) {
                QObject::connect(static_cast<QDialog*>(&inner), &QDialog::finished,
                                 [&] { closedInOrder << "Inner"; });
                window.findChild<QAction*>("Mnu_DateiBeenden")->trigger();
            });
            modalDialog(&outer, "Inner")->exec();
        });
        modalDialog(&window, "Outer")->exec();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        QCOMPARE(closedInOrder, (QStringList{"Inner", "Outer"}));
        QCOMPARE(app.stored("Optionen", "COMMPORT"), QStringLiteral("4"));
        QVERIFY(!app.stored("Position", "X").isEmpty());
    }

    // A failed choice in the options dialog is not what the shutdown saves.
    void exitOverTheOptionsDialogCancelsIt()
    {
        MainOnFakePorts app;
        app.port->available = {1};
        MainWindow& window = app.launch();
        window.show();
        whenModal("Frm_Optionen", [&](QWidget& dialog) {
            app.port->available = {};
            child<QRadioButton>(dialog, "Opt_Com6")->setChecked(true);
            click(dialog, "But_Ok");
            app.port->available = {1};
            window.close();
        });
        window.findChild<QAction*>("Mnu_DateiOptionen")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 10000);
        QCOMPARE(app.stored("Optionen", "COMMPORT"), QStringLiteral("1"));
    }

    // A window that stays open and is worked in again calls the exit off.
    void goingBackToWorkInARefusingWindowCallsTheExitOff()
    {
        MainOnFakePorts app;
        app.port->available = {1};
        MainWindow& window = app.launch();
        window.show();
        StubbornDialog stubborn(&window);
        stubborn.setObjectName("Stubborn");
        auto* field = new QPushButton("work", &stubborn);
        bool pendingWhileOpen = false;
        whenModal("Stubborn", [&](QWidget&) {
            window.close();
            QTimer::singleShot(200, [&] {
                pendingWhileOpen = window.isExitPending() && window.isVisible();
                QTest::mouseClick(field, Qt::LeftButton);
                stubborn.done(QDialog::Accepted);
            });
        });
        stubborn.exec();
        QVERIFY(pendingWhileOpen);
        QCOMPARE(stubborn.closeRequests, 1);
        QVERIFY(!window.isExitPending());
        // An exit still under way goes on at its next tick (50 ms): one tick later, the window
        // is still there.
        QTimer nextTick;
        nextTick.setSingleShot(true);
        QSignalSpy ticked(&nextTick, &QTimer::timeout);
        nextTick.start(60);
        QVERIFY(ticked.wait());
        QVERIFY(window.isVisible());
    }

    // Exit while the link test waits for a silent instrument: the test ends, no demo question
    // and no window follow, and the program shuts down.
    void exitDuringTheLinkTest_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent instrument") << true;
        QTest::newRow("answering instrument") << false;
    }
    void exitDuringTheLinkTest()
    {
        QFETCH(bool, silent);
        SimulatedInstrument app;
        QVERIFY(app.start());
        app.link().setTiming({60, 60});
        app.simulator.faults().silent = silent;
        app.instrument().setFirmware(552);
        if (!silent)
            app.simulator.setLatencyMs(40);
        MainWindow window(*app.context);
        window.startUp();
        window.show();
        ModalDriver remote("Frm_DUZ_Remote", nullptr);
        bool exchangingAtClose = false;
        QTimer::singleShot(30, [&] {
            exchangingAtClose = app.link().isExchanging();
            window.close();
        });
        window.findChild<QAction*>("Mnu_Fernsteuerung")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 20000);
        QVERIFY(exchangingAtClose);
        QVERIFY(app.prompter.asked.isEmpty());
        QVERIFY(!remote.seen);
        QCOMPARE(SettingsStore::atFile(app.temp.path()).get("Optionen", "COMMPORT"),
                 QStringLiteral("1"));
    }
};

QTEST_MAIN(ExitTest)
#include "tst_exit.moc"

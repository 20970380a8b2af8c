/*
 * Drives the main window's start-up and shutdown through MainOnFakePorts (used here as Start). Its
 * fake port lists which COM numbers open, are denied or are held, and records every open attempt;
 * its prompter records every message box shown. Each test seeds settings with seed(), calls
 * launch() to build the window, then reads results back from the window, from context->state and
 * from stored(). The geometry tests call window_geometry directly on a TempSettings store with a
 * screen size in twips, so the 95 % limits are checked without a real screen. Each data-driven
 * slot reads the rows of its _data table through QFETCH.
 */
#include "common/twips.h"
#include "dialog_helpers.h"
#include "main_window_fixture.h"
#include "shell/window_geometry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTest>

using Start = MainOnFakePorts;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void firstStart()
    {
        // A fresh Start has no seeded settings, so every value read at launch is a default:
        // language 1, and the size 12500 × 10000 twips checked below.
        Start start;
        // Only COM1 opens, so the scan stops at its first attempt, as the openAttempts check
        // expects.
        start.port->available = {1};
        MainWindow& window = start.launch();
        QCOMPARE(window.objectName(), QStringLiteral("Frm_Haupt"));
        QCOMPARE(window.windowTitle(), QStringLiteral("VAZEDA Win"));
        QVERIFY(window.findChild<QLabel*>("Img_Haupt"));
        // Twips are converted at the window's own DPI, so these checks hold on any test screen.
        const double dpi = window.dotsPerInch();
        QCOMPARE(window.width(), twipsToPixels(12500, dpi));
        QCOMPARE(window.height(), twipsToPixels(10000, dpi));
        QCOMPARE(start.port->openAttempts, QList<int>{1});
        QCOMPARE(start.context->state.language, 1);
        QCOMPARE(window.findChild<QAction*>("Mnu_Fernsteuerung")->text(),
                 QStringLiteral("&Fernsteuerung"));
        QCOMPARE(window.findChild<QMenu*>("Mnu_Datei")->title(), QStringLiteral("&Datei"));
        // A successful start must not show any message box.
        QVERIFY(start.prompter.asked.isEmpty());
        // Nothing stored yet, so nothing was corrected and written.
        QCOMPARE(start.stored("Position", "X"), QString());
    }

    void menusFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("linkFailedTitle");
        // Each row pairs a stored Sprache value with the menu, about and error-title texts
        // expected in that language: 1 German, 2 English, 3 French, 4 Italian.
        QTest::newRow("German") << 1 << "&Fernsteuerung"
                                << "Info zu VO-ZAze Win ..."
                                << "Fehler Kommunikation ... ";
        QTest::newRow("English") << 2 << "&Remote control"
                                 << "About VO-ZAze Win ..."
                                 << "Error communication ... ";
        QTest::newRow("French") << 3 << "&Commande à distance"
                                << "À propos de VO-ZAze Win ..."
                                << "Erreur de communication ... ";
        QTest::newRow("Italian") << 4 << "&Controllo remoto"
                                 << "Informazioni su VO-ZAze Win ..."
                                 << "Errore di comunicazione ... ";
    }
    void menusFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, remote);
        QFETCH(QString, about);
        QFETCH(QString, linkFailedTitle);
        Start start;
        start.port->available = {1};
        start.seed("Optionen", "Sprache", QString::number(language));
        MainWindow& window = start.launch();
        QCOMPARE(window.findChild<QAction*>("Mnu_Fernsteuerung")->text(), remote);
        QCOMPARE(window.findChild<QAction*>("Mnu_Version")->text(), about);
        // The error title is checked through texts(), not on a widget, because no link test has
        // run to show it.
        QCOMPARE(window.texts().linkTestFailedTitle, linkFailedTitle);
    }

    // The options and about entries open their windows, which close by their buttons.
    void menuEntriesOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("options") << "Mnu_DateiOptionen"
                                 << "Frm_Optionen"
                                 << "But_Abbrechen";
        QTest::newRow("about") << "Mnu_Version"
                               << "Frm_Version"
                               << "But_Ok";
    }
    void menuEntriesOpenTheirWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, window);
        QFETCH(QString, button);
        Start start;
        start.port->available = {1};
        start.launch();
        QAction* action = start.window->findChild<QAction*>(entry);
        QVERIFY(action->isEnabled());
        bool closed = false;
        // The handler is registered before trigger(), because the window opens from inside the
        // trigger and must be closed there. closed records whether the button really hid it.
        whenModal(window, [&](QWidget& opened) {
            click(opened, qPrintable(button));
            closed = !opened.isVisible();
        });
        action->trigger();
        // This fails if the window never opened (the handler never ran) or if the button left it
        // visible.
        QVERIFY(closed);
    }

    void storedGeometryIsCorrected_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        // All sizes are in twips. 95 % of this screen is 14592 × 10944.
        const QSize screen(15360, 11520);
        QTest::newRow("inside") << screen << QRect(100, 200, 13000, 10500)
                                << QRect(100, 200, 13000, 10500);
        // X 20000 lies past 95 % of the 15360 width, so the whole rectangle is replaced by the
        // default 0, 0, 12500, 10000.
        QTest::newRow("X beyond 95 %")
            << screen << QRect(20000, 0, 12500, 10000) << QRect(0, 0, 12500, 10000);
        QTest::newRow("negative corner")
            << screen << QRect(-5, -1, 12500, 10000) << QRect(0, 0, 12500, 10000);
        // A size below the default is raised to the default 12500 × 10000, while the position is
        // kept.
        QTest::newRow("too narrow")
            << screen << QRect(0, 0, 8000, 5000) << QRect(0, 0, 12500, 10000);
        // A size above 95 % of the screen is capped at it: 15360 × 0.95 = 14592 and 11520 × 0.95 =
        // 10944.
        QTest::newRow("wider than screen")
            << screen << QRect(0, 0, 20000, 20000) << QRect(0, 0, 14592, 10944);
        // The two rules combine. 8000 × 8000 is too narrow and becomes 12500 × 10000, which is
        // larger than this screen and is then capped at 95 %: 11400 × 8550.
        QTest::newRow("tiny screen")
            << QSize(12000, 9000) << QRect(0, 0, 8000, 8000) << QRect(0, 0, 11400, 8550);
    }
    void storedGeometryIsCorrected()
    {
        QFETCH(QSize, screen);
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        TempSettings temp;
        // The keys are those the window reads, including the umlaut key Höhe, which must be built
        // with fromUtf8.
        temp.store.save("Position", "X", stored.x());
        temp.store.save("Position", "Y", stored.y());
        temp.store.save("Position", "Breite", stored.width());
        temp.store.save("Position", QString::fromUtf8("Höhe"), stored.height());
        QCOMPARE(window_geometry::loadAndCorrect(temp.store, screen), expected);
        // The corrected values are written back at once.
        QCOMPARE(temp.store.get("Position", "X"), QString::number(expected.x()));
        QCOMPARE(temp.store.get("Position", "Breite"), QString::number(expected.width()));
        QCOMPARE(temp.store.get("Position", QString::fromUtf8("Höhe")),
                 QString::number(expected.height()));
    }

    void fullScreenWindowIsStoredAtNinetyFivePercent()
    {
        TempSettings temp;
        const QSize screen(15360, 11520);
        // Storing a window as large as the screen still writes at most 95 % of it, so the next
        // start passes the cap unchanged.
        window_geometry::store(temp.store, QRect(0, 0, 15360, 11520), screen);
        QCOMPARE(temp.store.get("Position", "Breite"), QStringLiteral("14592"));
        QCOMPARE(temp.store.get("Position", QString::fromUtf8("Höhe")), QStringLiteral("10944"));
    }

    void portScanWrapsAroundAndKeepsTheOneThatOpened()
    {
        Start start;
        // Only COM2 opens. The stored COMMPORT 14 is tried first, then 15, then the scan wraps to
        // 1 and stops at 2: 14, 15, 1, 2.
        start.port->available = {2};
        start.seed("Optionen", "COMMPORT", "14");
        start.launch();
        QCOMPARE(start.port->openAttempts, (QList<int>{14, 15, 1, 2}));
        QCOMPARE(start.context->state.comPort, 2);
        // Closing the window writes the port that actually opened, replacing the seeded 14, and
        // the default language 1.
        start.window->close();
        QCOMPARE(start.stored("Optionen", "COMMPORT"), QStringLiteral("2"));
        QCOMPARE(start.stored("Optionen", "Sprache"), QStringLiteral("1"));
    }

    void noPortAtAllIsReportedOnce_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("denied");
        QTest::addColumn<bool>("held");
        // denied and held choose whether the fake COM2 refuses access or is locked by another
        // process. Each changes the detail line below the common first line.
        QTest::newRow("German") << 1 << QString::fromUtf8("Kein Serialport verfügbar!")
                                << "Fehler Serialport" << false << false;
        QTest::newRow("English") << 2 << "No serialport available!"
                                 << "Error serialport" << false << false;
        // A port another program holds is named with that program, not called a permission
        // problem.
        QTest::newRow("COM2 held, German")
            << 1
            << QString::fromUtf8("Kein Serialport verfügbar!\nCOM2 (/nonexistent/ttyZ2) wird von "
                                 "zadud (Prozess 9886) benutzt.")
            << "Fehler Serialport" << false << true;
        QTest::newRow("COM2 held, English")
            << 2
            << "No serialport available!\nCOM2 (/nonexistent/ttyZ2) is in use by zadud, "
               "process 9886."
            << "Error serialport" << false << true;
        // A port that is there but not permitted says so, with the remedy, below the text.
        QTest::newRow("COM2 not permitted")
            << 2
            << "No serialport available!\nAccess denied to COM2 (/nonexistent/ttyZ2): add your "
               "user to the group \"dialout\" (sudo usermod -aG dialout $USER), then log out and "
               "in again."
            << "Error serialport" << true << false;
    }
    void noPortAtAllIsReportedOnce()
    {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(bool, denied);
        QFETCH(bool, held);
        Start start;
        start.seed("Optionen", "Sprache", QString::number(language));
        // The Ports entry gives COM2 the device path that appears in the detail messages.
        start.seed("Ports", "COM2", "/nonexistent/ttyZ2");
        if (denied)
            start.port->denied = {2};
        if (held)
            start.port->held.insert(2, LockHolder{"zadud", 9886, {}});
        start.launch();
        // With no port available, 15 attempts are made, each to a different number, so every port
        // is tried exactly once before giving up.
        QCOMPARE(start.port->openAttempts.size(), 15);
        QCOMPARE(QSet<int>(start.port->openAttempts.begin(), start.port->openAttempts.end()).size(),
                 15);
        // However many ports fail, exactly one critical box with an Ok button is shown.
        QCOMPARE(start.prompter.asked.size(), 1);
        QCOMPARE(start.prompter.asked[0],
                 (Prompter::Message{text, title, Prompter::Buttons::Ok, Prompter::Icon::Critical}));
        QVERIFY(!start.context->transceiver.isPortOpen());
    }

    void shutdownStoresGeometryPortAndLanguage()
    {
        Start start;
        start.port->available = {3};
        // Port, language and position are all seeded so that the shutdown checks compare against
        // values the window really started from.
        start.seed("Optionen", "COMMPORT", "3");
        start.seed("Optionen", "Sprache", "2");
        start.seed("Position", "X", "1440");
        start.seed("Position", "Y", "720");
        start.seed("Position", "Breite", "12500");
        start.seed("Position", QString::fromUtf8("Höhe"), "10000");
        MainWindow& window = start.launch();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The Beenden entry must both hide the window and write its settings back.
        window.findChild<QAction*>("Mnu_DateiBeenden")->trigger();
        QVERIFY(!window.isVisible());
        const double dpi = window.dotsPerInch();
        // Width is stored from the inner width, while X is stored from the frame geometry, both
        // converted to twips at the window's DPI.
        QCOMPARE(start.stored("Position", "Breite"),
                 QString::number(pixelsToTwips(window.width(), dpi)));
        QCOMPARE(start.stored("Position", "X"),
                 QString::number(pixelsToTwips(window.frameGeometry().x(), dpi)));
        QCOMPARE(start.stored("Optionen", "COMMPORT"), QStringLiteral("3"));
        QCOMPARE(start.stored("Optionen", "Sprache"), QStringLiteral("2"));
    }
};

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"

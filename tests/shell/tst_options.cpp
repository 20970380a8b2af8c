/*
 * Tests the options dialog over a main window launched on fake ports: the port choice and how OK
 * and Cancel apply or undo it, the texts in each language, the device lines per port, the telegram
 * log, the history server address, the firmware button and Qt's own texts. The Options fixture
 * seeds the language, makes sure a port opens at launch, then builds the dialog with a callback
 * counting serial-number entries and a PortSurvey. After the dialog is open, tests change which
 * fake ports exist, are denied or are held, pick radio buttons and click buttons. They then check
 * the prompter's messages, whether the dialog is still visible, the context state, the main
 * window's texts and what the settings file holds.
 */
#include "dialog_helpers.h"
#include "main_window_fixture.h"
#include "shell/about_window.h"
#include "shell/options_dialog.h"

#include <QAction>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Presence = PortInfo::Presence;

// A system without serial devices, so the dialog's port lines are the same on every machine.
PortSurvey bareSystem()
{
    // Lists no devices and reports every path Missing, so the port lines depend on nothing in the
    // machine.
    return PortSurvey({}, [](const QString&) { return Presence::Missing; });
}

// The main window on fake ports (port 1 open at start) and the options dialog over it.
struct Options : MainOnFakePorts {
    std::unique_ptr<OptionsDialog> dialog;
    // Incremented by the dialog's callback each time the serial-number entry is reached.
    int serialNumberEntries = 0;

    // The language is seeded before launch so the window and dialog start in it; the survey is
    // moved into the dialog.
    OptionsDialog& open(int language = 1, PortSurvey survey = bareSystem())
    {
        seed("Optionen", "Sprache", QString::number(language));
        // Only when the test set no ports: port 1 then opens at launch; a test that seeds COMMPORT
        // 7 sets {7} itself.
        if (port->available.isEmpty())
            port->available = {1};
        launch();
        dialog = std::make_unique<OptionsDialog>(
            *context, *window, [this] { ++serialNumberEntries; }, std::move(survey));
        dialog->show();
        return *dialog;
    }
    // Checking a radio button is enough; the choice is read when OK is clicked.
    void choose(const char* option) { child<QRadioButton>(*dialog, option)->setChecked(true); }
    QString menu(const char* action) { return window->findChild<QAction*>(action)->text(); }
};

// The shape every port or server error is expected to take: OK button and critical icon.
Prompter::Message critical(const QString& text, const QString& title)
{
    return {text, title, Prompter::Buttons::Ok, Prompter::Icon::Critical};
}

} // namespace

class OptionsTest : public QObject {
    Q_OBJECT
private slots:
    void loadSelectsTheCurrentChoiceAndSetsTheTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("portFrame");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("languageOption");
        QTest::newRow("German") << 1 << "Optionen" << QString::fromUtf8("Port auswählen")
                                << "Ab&brechen"
                                << "Firmware &updaten"
                                << "Opt_Deutsch";
        QTest::newRow("English") << 2 << "Options"
                                 << "Select Port"
                                 << "&Cancel"
                                 << "&Update Firmware"
                                 << "Opt_English";
        QTest::newRow("Italian") << 4 << "Opzioni"
                                 << "Selezione porta"
                                 << "&Annulla"
                                 << "Aggiorna &firmware"
                                 << "Opt_Italiano";
    }
    void loadSelectsTheCurrentChoiceAndSetsTheTexts()
    {
        QFETCH(int, language);
        Options app;
        // COM7 is both seeded and available, so launch opens it and the dialog must show Opt_Com7
        // checked.
        app.seed("Optionen", "COMMPORT", "7");
        app.port->available = {7};
        OptionsDialog& dialog = app.open(language);
        // COM1 carries a mnemonic, COM15 does not.
        QVERIFY(child<QRadioButton>(dialog, "Opt_Com1")->text() == "COM&1");
        QVERIFY(child<QRadioButton>(dialog, "Opt_Com15")->text() == "COM15");
        QVERIFY(child<QRadioButton>(dialog, "Opt_Com7")->isChecked());
        QFETCH(QString, languageOption);
        QVERIFY(child<QRadioButton>(dialog, qPrintable(languageOption))->isChecked());
        QTEST(dialog.windowTitle(), "caption");
        QTEST(child<QGroupBox>(dialog, "Fra_Schnittstelle")->title(), "portFrame");
        QTEST(child<QPushButton>(dialog, "But_Abbrechen")->text(), "cancel");
        QTEST(child<QPushButton>(dialog, "But_Firmware")->text(), "firmware");
        // The OK text is the same in every language.
        QCOMPARE(child<QPushButton>(dialog, "But_Ok")->text(), QStringLiteral("&OK"));
    }

    void portLinesNameTheDeviceAndWhetherItIsThere()
    {
        Options app;
        app.seed("Ports", "COM2", "/dev/serial/by-id/usb-Prolific-port0");
        // The survey lists one device with its description; the checker marks it Present, a second
        // path NoPermission and every other path Missing.
        const PortSurvey survey({{"/dev/ttyUSB0", "FTDI FT232R USB UART"}},
                                [](const QString& device) {
                                    if (device == "/dev/ttyUSB0")
                                        return Presence::Present;
                                    if (device == "/dev/ttyS0")
                                        return Presence::NoPermission;
                                    return Presence::Missing;
                                });
        OptionsDialog& dialog = app.open(2, survey);
        const auto line = [&](int n) {
            return child<QLabel>(dialog, qPrintable(QStringLiteral("Lbl_Com%1Device").arg(n)));
        };
        // COM5 shows the listed device with its description, COM1 the path the checker denies,
        // COM2 the path seeded in the Ports section.
        QCOMPARE(line(5)->text(),
                 QString::fromUtf8("/dev/ttyUSB0, FTDI FT232R USB UART — present"));
        QCOMPARE(line(1)->text(), QString::fromUtf8("/dev/ttyS0 — no permission"));
        QCOMPARE(line(2)->text(),
                 QString::fromUtf8("/dev/serial/by-id/usb-Prolific-port0 — missing"));
        // A line is enabled only for a device that is present.
        QVERIFY(line(5)->isEnabled());
        QVERIFY(!line(2)->isEnabled());
    }

    // OK: close the port, take the choice, open the first port from the chosen one on, save.
    void ok_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QList<int>>("available"); // after the dialog opened
        QTest::addColumn<QList<int>>("denied");
        QTest::addColumn<bool>("com3Held"); // by another program
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("storedPort"); // empty: nothing saved, the dialog stays
        // Appended to the message whenever COM3 is denied; it names the seeded device path.
        const QString deniedNote = QString::fromUtf8(
            "\nKein Zugriff auf COM3 (/nonexistent/ttyZ3): Benutzer in die Gruppe \"dialout\" "
            "aufnehmen (sudo usermod -aG dialout $USER), dann ab- und wieder anmelden.");
        // COM3 is chosen but only COM5 exists: the dialog falls back to COM5, shows the message
        // and stores 5.
        QTest::newRow("COM3 chosen, only COM5 there")
            << 1 << QList<int>{5} << QList<int>{} << false
            << QString::fromUtf8("Port Nr. 3 ist nicht verfügbar! Port Nr. = 5")
            << "Port nicht vorhanden"
            << "5";
        QTest::newRow("English") << 2 << QList<int>{5} << QList<int>{} << false
                                 << "Port No 3 is not available! Port No = 5"
                                 << "Port not available"
                                 << "5";
        // The port-taken message is one of the dialog's texts: the language it opened in.
        QTest::newRow("opened in German, English chosen")
            << -2 << QList<int>{5} << QList<int>{3} << false
            << QString::fromUtf8("Port Nr. 3 ist nicht verfügbar! Port Nr. = 5") + deniedNote
            << "Port nicht vorhanden"
            << "5";
        QTest::newRow("opened in English, German chosen")
            << -1 << QList<int>{5} << QList<int>{} << false
            << "Port No 3 is not available! Port No = 5"
            << "Port not available"
            << "5";
        // The no-port message is the main window's: the language just chosen.
        QTest::newRow("no port, opened in German, English chosen")
            << -2 << QList<int>{} << QList<int>{} << false << "No Serialport available !"
            << "Error Serialport"
            << "";
        QTest::newRow("COM3 opens") << 1 << QList<int>{3} << QList<int>{} << false << ""
                                    << ""
                                    << "3";
        QTest::newRow("COM3 without permission")
            << 1 << QList<int>{5} << QList<int>{3} << false
            << QString::fromUtf8("Port Nr. 3 ist nicht verfügbar! Port Nr. = 5") + deniedNote
            << "Port nicht vorhanden"
            << "5";
        // No port anywhere: a box, nothing stored and the dialog stays open.
        QTest::newRow("no port at all")
            << 1 << QList<int>{} << QList<int>{} << false
            << QString::fromUtf8("Kein Serialport verfügbar !") << "Fehler Serialport"
            << "";
        QTest::newRow("no port, COM3 without permission")
            << 2 << QList<int>{} << QList<int>{3} << false
            << "No Serialport available !\nAccess denied to COM3 (/nonexistent/ttyZ3): add your "
               "user to the group \"dialout\" (sudo usermod -aG dialout $USER), then log out "
               "and in again."
            << "Error Serialport"
            << "";
        // A port another program holds is named with that program, not called a permission
        // problem.
        QTest::newRow("COM3 held by another program")
            << 2 << QList<int>{5} << QList<int>{} << true
            << "Port No 3 is not available! Port No = 5\nCOM3 (/nonexistent/ttyZ3) is in use by "
               "zadud, process 9886."
            << "Port not available"
            << "5";
        QTest::newRow("no port, COM3 held")
            << 1 << QList<int>{} << QList<int>{} << true
            << QString::fromUtf8("Kein Serialport verfügbar !\nCOM3 (/nonexistent/ttyZ3) wird von "
                                 "zadud (Prozess 9886) benutzt.")
            << "Fehler Serialport"
            << "";
    }
    void ok()
    {
        QFETCH(int, language);
        QFETCH(QList<int>, available);
        QFETCH(QList<int>, denied);
        QFETCH(bool, com3Held);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, storedPort);
        Options app;
        app.seed("Ports", "COM3", "/nonexistent/ttyZ3");
        // A negative language: the dialog opens in the other one and -language is chosen.
        OptionsDialog& dialog = app.open(language < 0 ? 3 + language : language);
        // Ports change only after the dialog opened, so launch still opened port 1.
        app.port->available = QSet<int>(available.begin(), available.end());
        app.port->denied = QSet<int>(denied.begin(), denied.end());
        if (com3Held)
            app.port->held.insert(3, LockHolder{"zadud", 9886, {}});
        // Drops the launch's attempts so the list starts with OK's first try.
        app.port->openAttempts.clear();
        app.choose("Opt_Com3");
        if (language < 0)
            app.choose(language == -1 ? "Opt_Deutsch" : "Opt_English");
        click(dialog, "But_Ok");

        // OK always tries the chosen COM3 first.
        QCOMPARE(app.port->openAttempts.first(), 3);
        if (message.isEmpty())
            QVERIFY(app.prompter.asked.isEmpty());
        else
            QCOMPARE(app.prompter.asked, QList<Prompter::Message>{critical(message, title)});
        const bool opened = !storedPort.isEmpty();
        // The dialog closes only when some port opened; an empty storedPort means it stays.
        QCOMPARE(dialog.isVisible(), !opened);
        QCOMPARE(app.stored("Optionen", "COMMPORT"), storedPort);
        if (opened)
            QCOMPARE(app.context->state.comPort, storedPort.toInt());
        else
            QCOMPARE(app.port->openAttempts.size(), 15);
    }

    void okSetsTheMainTextsAsTheOptionsWordThem()
    {
        Options app;
        app.open(1);
        // Port 1 is available again so OK succeeds and the texts are applied.
        app.port->available = {1};
        app.choose("Opt_English");
        click(*app.dialog, "But_Ok");
        // Menus and the main window's messages are in English right after OK.
        QCOMPARE(app.menu("Mnu_Version"), QStringLiteral("About ZA Dud ..."));
        QCOMPARE(app.menu("Mnu_Fernsteuerung"), QStringLiteral("&Remote control"));
        QCOMPARE(app.window->texts().noSerialPort, QStringLiteral("No Serialport available !"));
        QCOMPARE(app.window->texts().serialPortError, QStringLiteral("Error Serialport"));
        QCOMPARE(app.window->texts().linkTestFailedTitle,
                 QStringLiteral("Error communication ..."));
        QCOMPARE(app.context->state.language, 2);
    }

    // The log file is chosen through the file chooser; OK starts the log and stores the file,
    // a file that cannot be written is refused with the dialog still open.
    void logFileIsChosenAndStarted_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("German") << 1 << "Telegramm-Protokoll"
                                << "Die Protokolldatei kann nicht geschrieben werden:";
        QTest::newRow("English") << 2 << "Telegram log"
                                 << "The log file cannot be written:";
    }
    void logFileIsChosenAndStarted()
    {
        QFETCH(int, language);
        QFETCH(QString, frame);
        QFETCH(QString, refusal);
        // Removed with its contents when the test ends.
        QTemporaryDir dir;
        Options app;
        OptionsDialog& dialog = app.open(language);
        QCOMPARE(child<QGroupBox>(dialog, "Fra_TelegramLog")->title(), frame);
        QVERIFY(child<QLineEdit>(dialog, "Txt_LogFile")->text().isEmpty());
        QVERIFY(!app.context->telegramLog.isActive());

        // Lies under folders that do not exist, so the file cannot be opened for writing.
        const QString unwritable = dir.filePath("missing/folder/zadud.log");
        app.prompter.fileNames.enqueue(unwritable);
        click(dialog, "But_LogFile");
        QCOMPARE(child<QLineEdit>(dialog, "Txt_LogFile")->text(), unwritable);
        // The refusal keeps the dialog open, shows one box titled with the log frame's title, and
        // neither starts the log nor stores the file.
        click(dialog, "But_Ok");
        QVERIFY(dialog.isVisible());
        QCOMPARE(app.prompter.asked.size(), 1);
        QVERIFY(app.prompter.asked[0].text.startsWith(refusal));
        QCOMPARE(app.prompter.asked[0].title, frame);
        QVERIFY(!app.context->telegramLog.isActive());
        QCOMPARE(app.stored("TelegramLog", "File"), QString());

        // A writable file: OK closes the dialog, starts the log on it and stores the path.
        const QString log = dir.filePath("zadud.log");
        app.prompter.fileNames.enqueue(log);
        click(dialog, "But_LogFile");
        click(dialog, "But_Ok");
        QVERIFY(!dialog.isVisible());
        QVERIFY(app.context->telegramLog.isActive());
        QCOMPARE(app.context->telegramLog.path(), log);
        QCOMPARE(app.stored("TelegramLog", "File"), log);
        // Saves a screenshot only when the variable is set.
        if (qEnvironmentVariableIsSet("ZADUD_SCREENSHOTS"))
            dialog.grab().save(QStringLiteral("/tmp/options_log_%1.png").arg(language));

        // Opened again it shows the file; emptied, the log is off again.
        OptionsDialog again(*app.context, *app.window, {}, bareSystem());
        again.show();
        QCOMPARE(child<QLineEdit>(again, "Txt_LogFile")->text(), log);
        child<QLineEdit>(again, "Txt_LogFile")->clear();
        click(again, "But_Ok");
        QVERIFY(!app.context->telegramLog.isActive());
        QCOMPARE(app.stored("TelegramLog", "File"), QString());
    }

    // Cancel undoes both choices: port 1 is opened only once at launch, the menu stays German and
    // COMMPORT is never written.
    void cancelChangesNothing()
    {
        Options app;
        app.open(1);
        app.choose("Opt_Com4");
        app.choose("Opt_English");
        click(*app.dialog, "But_Abbrechen");
        QVERIFY(!app.dialog->isVisible());
        QCOMPARE(app.context->state.comPort, 1);
        QCOMPARE(app.context->state.language, 1);
        QCOMPARE(app.port->openNumber, 1);
        QCOMPARE(app.port->openAttempts, QList<int>{1});
        QCOMPARE(app.menu("Mnu_Fernsteuerung"), QStringLiteral("&Fernsteuerung"));
        QCOMPARE(app.stored("Optionen", "COMMPORT"), QString());
    }

    // A choice that could not be applied is not kept: Cancel puts back what was in use, and the
    // shutdown saves that.
    void cancelAfterAFailedOkRestoresWhatWasInUse()
    {
        Options app;
        app.open(1);
        // No port exists, so OK fails; the English menu text below shows the language was applied
        // anyway.
        app.port->available = {};
        app.choose("Opt_Com4");
        app.choose("Opt_English");
        click(*app.dialog, "But_Ok");
        QVERIFY(app.dialog->isVisible());
        QCOMPARE(app.menu("Mnu_Fernsteuerung"), QStringLiteral("&Remote control"));

        // Port 1 is back, so Cancel can reopen it while restoring language 1.
        app.port->available = {1};
        click(*app.dialog, "But_Abbrechen");
        QVERIFY(!app.dialog->isVisible());
        QCOMPARE(app.port->openNumber, 1);
        QCOMPARE(app.context->state.comPort, 1);
        QCOMPARE(app.context->state.language, 1);
        QCOMPARE(app.menu("Mnu_Fernsteuerung"), QStringLiteral("&Fernsteuerung"));
        QCOMPARE(app.menu("Mnu_Version"), QStringLiteral("Info zu VO-ZAze Win ..."));
        // Closing the window saves what was in use: port 1 and language 1.
        app.window->close();
        QCOMPARE(app.stored("Optionen", "COMMPORT"), QStringLiteral("1"));
        QCOMPARE(app.stored("Optionen", "Sprache"), QStringLiteral("1"));
    }

    // The telegram log is part of the choice: a failed OK leaves it as it was, in use and in the
    // settings, and Cancel afterwards leaves every setting as it was when the dialog opened.
    void failedOkLeavesTheTelegramLogAsItWas_data()
    {
        QTest::addColumn<bool>("logOnBefore");
        QTest::addColumn<bool>("logOnChosen");
        QTest::newRow("off, a file chosen") << false << true;
        QTest::newRow("on, another file chosen") << true << true;
        QTest::newRow("on, switched off") << true << false;
    }
    void failedOkLeavesTheTelegramLogAsItWas()
    {
        QFETCH(bool, logOnBefore);
        QFETCH(bool, logOnChosen);
        QTemporaryDir dir;
        // An empty path means the log is off.
        const QString before = logOnBefore ? dir.filePath("before.log") : QString();
        const QString chosen = logOnChosen ? dir.filePath("chosen.log") : QString();
        Options app;
        app.seed("TelegramLog", "File", before);
        app.open(1);
        // Seeding alone is not checked here; the log is started explicitly so it is running when
        // the dialog's OK fails.
        if (logOnBefore)
            QVERIFY(app.context->telegramLog.start(before));
        app.port->available = {};
        app.choose("Opt_Com4");
        app.choose("Opt_English");
        child<QLineEdit>(*app.dialog, "Txt_LogFile")->setText(chosen);
        // The log keeps its state and path, the stored file stays as seeded, and chosen.log is
        // either absent or empty.
        const auto logIsAsBefore = [&] {
            QCOMPARE(app.context->telegramLog.isActive(), logOnBefore);
            if (logOnBefore)
                QCOMPARE(app.context->telegramLog.path(), before);
            QCOMPARE(app.stored("TelegramLog", "File"), before);
            QVERIFY(!QFileInfo::exists(dir.filePath("chosen.log")) ||
                    QFileInfo(dir.filePath("chosen.log")).size() == 0);
        };

        // No port exists, so OK fails and the dialog stays.
        click(*app.dialog, "But_Ok");
        QVERIFY(app.dialog->isVisible());
        logIsAsBefore();

        app.port->available = {1};
        // Cancel with port 1 available restores port, language and log as they were when the
        // dialog opened.
        click(*app.dialog, "But_Abbrechen");
        QVERIFY(!app.dialog->isVisible());
        logIsAsBefore();
        QCOMPARE(app.context->state.comPort, 1);
        QCOMPARE(app.context->state.language, 1);
        QCOMPARE(app.port->openNumber, 1);
        app.window->close();
        QCOMPARE(app.stored("Optionen", "COMMPORT"), QStringLiteral("1"));
        QCOMPARE(app.stored("Optionen", "Sprache"), QStringLiteral("1"));
        QCOMPARE(app.stored("TelegramLog", "File"), before);
    }

    // The history server is taken with the rest of the choice; an address that cannot be used
    // keeps the dialog open and changes nothing, not even the port.
    void historyServerIsTakenWithTheChoice_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entered");
        QTest::addColumn<bool>("portAnswers");
        QTest::addColumn<QString>("stored"); // "-" : the dialog stays open
        QTest::addColumn<QString>("told");
        const QString server = "postgresql://kim@db.example:5432/zadud";
        // Spaces around the entered address are trimmed before it is stored.
        QTest::newRow("set") << ""
                             << " " + server + " " << true << server << "";
        QTest::newRow("cleared") << server << "" << true << ""
                                 << "";
        // The address is fine but no port opens: the dialog stays and the old address remains.
        QTest::newRow("no port") << "" << server << false << "-"
                                 << "";
        // An address holding a password is refused with the reason shown.
        QTest::newRow("password")
            << server << "postgresql://kim:secret@db/zadud" << true << "-"
            << "Die Adresse des Historienservers ist nicht verwendbar:\ndie Adresse enthält ein "
               "Passwort: geben Sie es stattdessen in ~/.pgpass oder PGPASSWORD an";
        // A file path is refused with the path repeated in the message.
        QTest::newRow("a file") << ""
                                << "/tmp/history.sqlite" << true << "-"
                                << "Die Adresse des Historienservers ist nicht verwendbar:\n"
                                   "/tmp/history.sqlite";
    }
    void historyServerIsTakenWithTheChoice()
    {
        QFETCH(QString, before);
        QFETCH(QString, entered);
        QFETCH(bool, portAnswers);
        QFETCH(QString, stored);
        QFETCH(QString, told);
        Options app;
        app.seed("History", "Server", before);
        app.open(1);
        QCOMPARE(child<QLineEdit>(*app.dialog, "Txt_HistoryServer")->text(), before);
        if (!portAnswers)
            app.port->available = {};
        child<QLineEdit>(*app.dialog, "Txt_HistoryServer")->setText(entered);
        click(*app.dialog, "But_Ok");
        QCOMPARE(app.dialog->isVisible(), stored == "-");
        // When the dialog stays open the stored address is still the one seeded.
        QCOMPARE(app.stored("History", "Server"), stored == "-" ? before : stored);
        if (told.isEmpty()) {
            // No server message: either OK succeeded or the only box is the port's own.
            QVERIFY(portAnswers || !app.prompter.asked.isEmpty()); // the port's own message
            return;
        }
        QCOMPARE(app.prompter.asked.size(), 1);
        QCOMPARE(app.prompter.asked[0], critical(told, "Server der Prüfhistorie"));
        // The address is checked before the port: only launch's attempt on port 1 was ever made.
        QCOMPARE(app.port->openAttempts, QList<int>{1}); // the port was never touched
    }

    void firmwareButtonGoesOnOnlyWhenAPortOpened_data()
    {
        QTest::addColumn<QList<int>>("available");
        QTest::addColumn<int>("entries");
        QTest::newRow("port opens") << QList<int>{2} << 1;
        QTest::newRow("no port") << QList<int>{} << 0;
    }
    void firmwareButtonGoesOnOnlyWhenAPortOpened()
    {
        QFETCH(QList<int>, available);
        QFETCH(int, entries);
        Options app;
        app.open(1);
        app.port->available = QSet<int>(available.begin(), available.end());
        bool portOpenWhenEntered = false;
        // Replaces the fixture's dialog with one whose callback records whether the port was open
        // and the dialog hidden at the moment of entry.
        app.dialog = std::make_unique<OptionsDialog>(
            *app.context, *app.window,
            [&] {
                ++app.serialNumberEntries;
                portOpenWhenEntered = app.port->isOpen() && !app.dialog->isVisible();
            },
            bareSystem());
        app.dialog->show();
        app.choose("Opt_Com2");
        // The firmware button applies the port choice first; the callback runs only when COM2
        // opened.
        click(*app.dialog, "But_Firmware");
        QCOMPARE(app.serialNumberEntries, entries);
        QCOMPARE(portOpenWhenEntered, entries == 1);
    }

    // French has no texts: the choice is stored, and windows opened later keep their built-in
    // texts (their messages are English rather than blank).
    void frenchIsStoredAndLaterWindowsSpeakIt()
    {
        Options app;
        // Opened in English, then French is chosen.
        app.open(2);
        app.choose("Opt_Francais");
        click(*app.dialog, "But_Ok");
        QCOMPARE(app.stored("Optionen", "Sprache"), QStringLiteral("3"));

        OptionsDialog next(*app.context, *app.window, {}, bareSystem());
        // A dialog opened afterwards uses French texts and shows French selected.
        QCOMPARE(next.windowTitle(), QStringLiteral("Options du programme"));
        QCOMPARE(child<QGroupBox>(next, "Fra_Schnittstelle")->title(),
                 QStringLiteral("Choisir le port"));
        QVERIFY(child<QRadioButton>(next, "Opt_Francais")->isChecked());
        AboutWindow about(*app.context, app.window.get());
        // The About window's caption keeps its built-in word.
        QCOMPARE(child<QLabel>(about, "Label3")->text(), QStringLiteral("Version"));

        // The main window's menus and messages follow at once.
        app.port->available = {};
        // With no port, OK's failure message from the main window comes in French.
        child<QPushButton>(next, "But_Ok")->click();
        QCOMPARE(app.prompter.asked.last().text, QStringLiteral("Aucun port série disponible !"));
    }

    // Qt's own buttons and dialogs speak the program's language.
    void qtTextsFollowTheLanguage()
    {
        Options app;
        app.open(1);
        // Qt's translation of its own Cancel word in the QPlatformTheme context.
        const auto cancelWord = [] {
            return QCoreApplication::translate("QPlatformTheme", "Cancel");
        };
        QCOMPARE(cancelWord(), QStringLiteral("Abbrechen"));
        app.choose("Opt_Italiano");
        click(*app.dialog, "But_Ok");
        QCOMPARE(cancelWord(), QStringLiteral("Annulla"));
        // Switching to English through a new dialog returns Qt's text to English.
        OptionsDialog next(*app.context, *app.window, {}, bareSystem());
        child<QRadioButton>(next, "Opt_English")->setChecked(true);
        child<QPushButton>(next, "But_Ok")->click();
        QCOMPARE(cancelWord(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(OptionsTest)
#include "tst_options.moc"

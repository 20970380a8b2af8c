/*
 * Checks the About window, the calibration password prompt and the version both executables print.
 * The window tests launch the main window on fake ports through MainOnFakePorts, with a seeded
 * language, and build an AboutWindow over its context. The key test sends key releases and counts
 * the input prompts the ScriptedPrompter recorded. The password test calls
 * calibration::askPassword directly with one queued answer and compares the prompt, its title and
 * any error box for each language. The last test starts the built programs with --version and
 * reads their output.
 */
#include "context/program_version.h"
#include "dialog_helpers.h"
#include "main_window_fixture.h"
#include "shell/about_window.h"
#include "shell/calibration_password.h"

#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <map>

using Answer = std::optional<QString>;
// An empty optional is a cancelled prompt and an empty string an empty entry; the metatype lets
// QTest carry the type in a data column.
Q_DECLARE_METATYPE(Answer)

class AboutTest : public QObject {
    Q_OBJECT
private slots:
    void showsTheVersion_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("German") << 1 << "Version";
        QTest::newRow("English") << 2 << "Version";
        QTest::newRow("French") << 3 << "Version";
        // Only Italian changes the caption; the other three languages keep "Version".
        QTest::newRow("Italian") << 4 << "Versione";
    }
    void showsTheVersion()
    {
        QFETCH(int, language);
        MainOnFakePorts app;
        // Port 1 is made available so launch can open a port.
        app.port->available = {1};
        app.seed("Optionen", "Sprache", QString::number(language));
        app.launch();
        AboutWindow about(*app.context, app.window.get());
        QCOMPARE(about.objectName(), QStringLiteral("Frm_Version"));
        // The same version string the executables test expects from programVersion().
        QCOMPARE(child<QLabel>(about, "Lbl_Version")->text(), QStringLiteral("1.05.01"));
        QTEST(child<QLabel>(about, "Label3")->text(), "caption");
        QVERIFY(about.findChild<QLabel*>("Image1"));
    }

    // Only Ctrl+Shift+I asks; the key may be released over the window or over its button.
    void onlyCtrlShiftIAsks_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("onButton");
        QTest::addColumn<bool>("asks");
        // The modifiers must match exactly: the row with Alt added must not ask.
        const int ctrlShift = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Shift+I") << int(Qt::Key_I) << ctrlShift << false << true;
        QTest::newRow("Ctrl+Shift+I on the button") << int(Qt::Key_I) << ctrlShift << true << true;
        QTest::newRow("Ctrl+I") << int(Qt::Key_I) << int(Qt::ControlModifier) << false << false;
        QTest::newRow("Shift+I") << int(Qt::Key_I) << int(Qt::ShiftModifier) << false << false;
        QTest::newRow("I") << int(Qt::Key_I) << 0 << false << false;
        QTest::newRow("Ctrl+Shift+Alt+I")
            << int(Qt::Key_I) << (ctrlShift | int(Qt::AltModifier)) << false << false;
        QTest::newRow("Ctrl+Shift+J") << int(Qt::Key_J) << ctrlShift << false << false;
    }
    void onlyCtrlShiftIAsks()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, onButton);
        QFETCH(bool, asks);
        MainOnFakePorts app;
        app.port->available = {1};
        app.launch();
        AboutWindow about(*app.context, app.window.get());
        about.show();
        // The release goes to either the window itself or its OK button, and both must reach the
        // same check.
        QWidget* target = onButton ? static_cast<QWidget*>(child<QPushButton>(about, "But_Ok"))
                                   : static_cast<QWidget*>(&about);
        QTest::keyRelease(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(app.prompter.inputPrompts.size(), asks ? 1 : 0);
        // Asking does not close the window.
        QVERIFY(about.isVisible());
    }

    void password_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Answer>("entry");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("errorTitle");
        // An empty entry and a cancelled prompt are both rejected, and neither shows an error box.
        QTest::newRow("empty") << 1 << Answer(QString()) << false << ""
                               << "";
        QTest::newRow("cancelled") << 1 << Answer() << false << ""
                                   << "";
        QTest::newRow("wrong, German") << 1 << Answer("3") << false << "Falsches Passwort !"
                                       << "Eingabefehler";
        QTest::newRow("wrong, English") << 2 << Answer("77") << false << "Wrong password !"
                                        << "Input error";
        QTest::newRow("wrong, Italian") << 4 << Answer("x") << false << "Password errata!"
                                        << "Errore di immissione";
        // The only accepted entry is calibration::Password itself.
        QTest::newRow("right") << 1 << Answer(QString::fromLatin1(calibration::Password)) << true
                               << ""
                               << "";
    }
    void password()
    {
        QFETCH(int, language);
        QFETCH(Answer, entry);
        QFETCH(bool, accepted);
        QFETCH(QString, error);
        QFETCH(QString, errorTitle);
        ScriptedPrompter prompter;
        prompter.inputs.enqueue(entry);
        QCOMPARE(calibration::askPassword(prompter, language), accepted);
        QCOMPARE(prompter.inputPrompts.size(), 1);
        // Prompt text and title per language; only 1, 2 and 4 are listed, matching the languages
        // the data rows use, since at() would throw on any other.
        const std::map<int, std::pair<QString, QString>> prompts{
            {1,
             {QString::fromUtf8("Diese Funktion verstellt die internen Kalibrierdaten. Bitte geben "
                                "Sie das Passwort ein !"),
              QStringLiteral("Hardware Initialisation")}},
            {2,
             {QStringLiteral("This function changes the intern calibration. please enter the "
                             "password !"),
              QStringLiteral("Hardware initialisation")}},
            {4,
             {QStringLiteral("Questa funzione modifica la calibrazione interna. Inserisca la "
                             "password!"),
              QStringLiteral("Inizializzazione hardware")}}};
        QCOMPARE(prompter.inputPrompts[0], prompts.at(language).first);
        QCOMPARE(prompter.inputTitles[0], prompts.at(language).second);
        // An error box appears only for a wrong entry that is neither empty nor cancelled.
        if (error.isEmpty())
            QVERIFY(prompter.asked.isEmpty());
        else
            QCOMPARE(prompter.asked,
                     (QList<Prompter::Message>{
                         {error, errorTitle, Prompter::Buttons::Ok, Prompter::Icon::Exclamation}}));
    }

    void executablesPrintTheVersion_data()
    {
        QTest::addColumn<QString>("program");
        // The paths come from build definitions, so both executables are the ones just built.
        QTest::newRow("zadud") << QStringLiteral(ZADUD_PATH);
        QTest::newRow("zadud-cli") << QStringLiteral(ZADUD_CLI_PATH);
    }
    void executablesPrintTheVersion()
    {
        QFETCH(QString, program);
        QProcess process;
        process.start(program, {"--version"});
        // Up to 20 seconds for the process to finish.
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        // Exactly the version followed by one newline on standard output.
        QCOMPARE(process.readAllStandardOutput(), QByteArray("1.05.01\n"));
        QCOMPARE(programVersion(), QStringLiteral("1.05.01"));
    }
};

QTEST_MAIN(AboutTest)
#include "tst_about.moc"

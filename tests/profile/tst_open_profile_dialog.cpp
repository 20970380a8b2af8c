/*
 * Tests the profile-opening dialog and the new-object dialog by driving their widgets. Each test
 * builds a fresh Profiles fixture and constructs a dialog on its context and shared state. It then
 * sets text, clicks buttons, emits list signals or sends keys. Finally it checks the dialog
 * result, the shared state, the stored settings and the prompter's log of messages. Each
 * data-driven test pairs a `_data` slot, which declares columns and rows, with a slot of the same
 * name that QFETCHes those columns in the same order.
 */
#include "profile/new_object_dialog.h"
#include "profile/open_profile_dialog.h"
#include "profile/profile_files.h"
#include "profile_dialog_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

class OpenProfileDialogTest : public QObject {
    Q_OBJECT
private slots:
    // Each row gives a language code and the four texts expected for it; the row names tie codes
    // 1, 2 and 4 to German, English and Italian. The ampersand marks a button's mnemonic letter,
    // so it is part of the expected text.
    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("newTitle");
        QTest::addColumn<QString>("create");
        QTest::addColumn<QString>("openTitle");
        QTest::addColumn<QString>("open");
        QTest::newRow("German") << 1 << "Neues Schalter/Testobjekt Profil erstellen"
                                << "&Neues Profil erstellen"
                                << QString::fromUtf8("Projekt auswählen ...")
                                << QString::fromUtf8("Projekt öffnen");
        QTest::newRow("English") << 2 << "Create new breaker/test object"
                                 << "&Create new profile"
                                 << "Select a project ..."
                                 << "&Open project";
        QTest::newRow("Italian") << 4 << "Crea nuovo interruttore/oggetto in prova"
                                 << "&Crea nuovo profilo"
                                 << "Selezione del progetto ..."
                                 << "&Apri progetto";
    }
    void textsFollowTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, newTitle);
        QFETCH(QString, create);
        QFETCH(QString, openTitle);
        QFETCH(QString, open);
        Profiles profiles;
        // The texts are compared straight after construction, so the language must be set before
        // either dialog is built.
        profiles.context.language = language;
        NewObjectDialog newObject(profiles.context, profiles.shared);
        QCOMPARE(newObject.windowTitle(), newTitle);
        QCOMPARE(child<QPushButton>(newObject, "But_Create")->text(), create);
        OpenProfileDialog openProfile(profiles.context, profiles.shared);
        QCOMPARE(openProfile.windowTitle(), openTitle);
        QCOMPARE(child<QPushButton>(openProfile, "But_Laden")->text(), open);
    }

    // A remembered folder and file name should make the dialog list that folder's single values
    // file with its name already filled in. One click on the load button should then open it with
    // no message.
    void opensChosenProfile()
    {
        Profiles profiles;
        const QString folder = profiles.location.filePath("Q12");
        QVERIFY(QDir().mkdir(folder));
        const QString base = QDir(folder).filePath("Q12 2009 7 3");
        QVERIFY(profile_files::createProfileFiles(base, {"Q12", "", ""}).ok);
        // The dialog is expected to start in this folder with this name in the file-name box.
        profiles.remember(folder, "Q12 2009 7 3.mvs");

        OpenProfileDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        auto* files = child<QListWidget>(dialog, "Fle_Filebox");
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->item(0)->text(), "Q12 2009 7 3.mvs");
        QCOMPARE(child<QLineEdit>(dialog, "Txt_Filename")->text(), "Q12 2009 7 3.mvs");
        click(dialog, "But_Laden");
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The base path is the chosen name without its extension, joined to the folder: "Q12 2009
        // 7 3.mvs" in folder Q12 gives exactly `base`.
        QCOMPARE(profiles.shared.basePath, base);
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::Ok);
        // The folder is stored in native separator form, while the file name is stored bare.
        QCOMPARE(profiles.stored("Path"), native(folder));
        QCOMPARE(profiles.stored("Filename"), "Q12 2009 7 3.mvs");
        // An empty prompter log shows that the open succeeded without any message box.
        QVERIFY(profiles.prompter.asked.isEmpty());
    }

    // Names as other tools and systems wrote them; the loader and a save then use these files.
    void opensWhateverTheCaseOfTheExtensions_data()
    {
        QTest::addColumn<QStringList>("onDisk");   // extensions in the folder
        QTest::addColumn<QString>("chosen");       // extension of the file name chosen
        QTest::addColumn<QStringList>("expected"); // header, comments, values taken
        // The expected set follows the spelling on disk. Where both spellings exist, the set whose
        // case matches the chosen extension wins.
        QTest::newRow("capitals") << QStringList{".HED", ".CMT", ".MVS"} << ".MVS"
                                  << QStringList{".HED", ".CMT", ".MVS"};
        QTest::newRow("mixed") << QStringList{".hed", ".Cmt", ".MVS"} << ".MVS"
                               << QStringList{".hed", ".Cmt", ".MVS"};
        QTest::newRow("typed in lower case, capitals on disk")
            << QStringList{".HED", ".CMT", ".MVS"} << ".mvs" << QStringList{".HED", ".CMT", ".MVS"};
        QTest::newRow("both spellings: the chosen one's")
            << QStringList{".HED", ".CMT", ".MVS", ".hed", ".cmt", ".mvs"} << ".MVS"
            << QStringList{".HED", ".CMT", ".MVS"};
        QTest::newRow("both spellings, lower case chosen")
            << QStringList{".HED", ".CMT", ".MVS", ".hed", ".cmt", ".mvs"} << ".mvs"
            << QStringList{".hed", ".cmt", ".mvs"};
    }
    void opensWhateverTheCaseOfTheExtensions()
    {
        QFETCH(QStringList, onDisk);
        QFETCH(QString, chosen);
        QFETCH(QStringList, expected);
        Profiles profiles;
        const QString base = profiles.location.filePath("Q12 2026 3 14");
        // On a case-sensitive file system the six-name rows create two separate sets. Every file
        // gets the same single line.
        for (const QString& extension : onDisk) {
            QFile file(base + extension);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Object Id\r\n");
        }
        OpenProfileDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        // The list shows every measured-values file, whatever its case.
        QCOMPARE(child<QListWidget>(dialog, "Fle_Filebox")->count(),
                 onDisk.filter(".mvs", Qt::CaseInsensitive).size());
        // The name is typed rather than picked from the list, so the typed extension's case alone
        // selects which set is opened.
        child<QLineEdit>(dialog, "Txt_Filename")->setText("Q12 2026 3 14" + chosen);
        click(dialog, "But_Laden");
        QVERIFY(profiles.prompter.asked.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(profiles.shared.basePath, base);
        // The three paths are header, comments and values. For example, "both spellings, lower
        // case chosen" gives base+".hed", base+".cmt" and base+".mvs".
        QCOMPARE(profiles.shared.files,
                 (ProfileFileNames{base + expected[0], base + expected[1], base + expected[2]}));
    }

    // With no remembered profile the file-name box starts empty. A double click on the only listed
    // file must open it and store its name without any typing.
    void doubleClickOpensAFile()
    {
        Profiles profiles;
        const QString base = profiles.location.filePath("Q7 2010 1 2");
        QVERIFY(profile_files::createProfileFiles(base, {"Q7", "", ""}).ok);
        OpenProfileDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        auto* files = child<QListWidget>(dialog, "Fle_Filebox");
        QCOMPARE(child<QLineEdit>(dialog, "Txt_Filename")->text(), QString());
        // Emitting the list's signal takes the same path a real double click would, without
        // needing mouse coordinates.
        emit files->itemDoubleClicked(files->item(0));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(profiles.shared.basePath, base);
        QCOMPARE(profiles.stored("Filename"), "Q7 2010 1 2.mvs");
    }

    void wrongFileNameKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("status");
        // Each case shows the same message but leaves a different status. An empty name keeps Ok,
        // a missing profile gives FileNotFound, and a name too short to hold an extension gives
        // BadFileName.
        QTest::newRow("empty") << "" << dialog_status::Ok;
        QTest::newRow("no such profile") << "Q99 2009 7 3.mvs" << dialog_status::FileNotFound;
        QTest::newRow("too short for an extension") << "ab" << dialog_status::BadFileName;
    }
    void wrongFileNameKeepsTheDialogOpen()
    {
        QFETCH(QString, typed);
        QFETCH(int, status);
        Profiles profiles;
        // Code 2 makes the expected message texts the English ones.
        profiles.context.language = 2;
        OpenProfileDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        auto* fileName = child<QLineEdit>(dialog, "Txt_Filename");
        QTest::keyClicks(fileName, typed);
        // Enter in the file-name box is expected to act like the load button.
        QTest::keyClick(fileName, Qt::Key_Enter);
        QCOMPARE(profiles.prompter.asked,
                 (QList<Prompter::Message>{{"Wrong Filename, please verify!", "Filename wrong!",
                                            Prompter::Buttons::Ok, Prompter::Icon::Critical}}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(profiles.shared.dialogStatus, status);
        // Focus returns to the box with the whole wrong name selected and the cursor at 0, so the
        // next keystroke replaces it. For the empty row, both checks hold trivially.
        QCOMPARE(dialog.focusWidget(), fileName);
        QCOMPARE(fileName->selectedText(), typed);
        QCOMPARE(fileName->cursorPosition(), 0);

        // Escaping after a failed attempt must overwrite the earlier error status with Cancelled
        // and leave no base path behind.
        QTest::keyClick(fileName, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::Cancelled);
        QVERIFY(profiles.shared.basePath.isEmpty());
    }
};

// QTEST_MAIN sets up an application object that can host widgets. The .moc include compiles the
// meta code for the Q_OBJECT class defined in this .cpp file.
QTEST_MAIN(OpenProfileDialogTest)
#include "tst_open_profile_dialog.moc"

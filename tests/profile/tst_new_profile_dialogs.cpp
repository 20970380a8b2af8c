/*
 * Drives NewObjectDialog and SelectFolderDialog as a user would, inside the Profiles fixture's
 * temporary location, fixed clock and scripted prompter. Modal folder dialogs are answered by
 * callbacks set up with whenModal before the click that opens them, and controls are found by
 * their design names. Creating an object makes a folder named after the id under the chosen
 * location, holding profile files named after the id and the date. The tests check those files,
 * the stored location, the prompter's messages and the shared dialog status for valid, invalid,
 * repeated and cancelled input, and where each dialog opens.
 */
#include "profile/location_chooser.h"
#include "profile/new_object_dialog.h"
#include "profile/profile_files.h"
#include "profile/select_folder_dialog.h"
#include "profile_dialog_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QTest>

namespace {

// Types the id and runs the create button with the location dialog confirming the location.
// A location where no folder can be made, as a write-protected one (tests run as root).
struct RefusingFolders : FolderMaker {
    // Refusing whatever the arguments lets a test reach the access-error status without changing
    // any permissions.
    bool make(const QString&, const QString&) const override { return false; }
};

void createWithLocation(NewObjectDialog& dialog, const QString& id)
{
    // Cleared first, so the typed id replaces anything already in the field.
    auto* objectId = child<QLineEdit>(dialog, "Txt_ObjectID");
    objectId->clear();
    QTest::keyClicks(objectId, id);
    // Set up before the click, so the modal folder dialog is answered as soon as it opens,
    // confirming the proposed location.
    whenModal("Frm_SelectFolder", [](QWidget& folder) { click(folder, "But_Laden"); });
    click(dialog, "But_Create");
}

} // namespace

class NewProfileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void createsProfileOnFixedDate()
    {
        Profiles profiles;
        NewObjectDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        auto* create = child<QPushButton>(dialog, "But_Create");
        // Create stays disabled while the id is empty; the object type alone does not enable it.
        QVERIFY(!create->isEnabled());
        QTest::keyClicks(child<QLineEdit>(dialog, "Txt_ObjectType"), "SF6 breaker");
        QString shownLocation;
        whenModal("Frm_SelectFolder", [&](QWidget& folder) {
            shownLocation = child<QLineEdit>(folder, "Txt_Directoryname")->text();
            click(folder, "But_Laden");
        });
        QTest::keyClicks(child<QLineEdit>(dialog, "Txt_ObjectID"), "Q12");
        QVERIFY(create->isEnabled());
        create->click();

        // The folder dialog proposes the remembered location, shown with native separators.
        QCOMPARE(shownLocation, native(profiles.location.path()));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        const QString folder = profiles.location.filePath("Q12");
        // The base name is the id, then year, month and day without zero padding, from the fixed
        // clock: 3 July 2009 gives Q12 2009 7 3, inside a new folder Q12.
        QCOMPARE(profiles.shared.basePath, QDir(folder).filePath("Q12 2009 7 3"));
        QCOMPARE(QDir(folder).entryList(QDir::Files),
                 (QStringList{"Q12 2009 7 3.cmt", "Q12 2009 7 3.hed", "Q12 2009 7 3.mvs"}));
        QCOMPARE(contentOf(profiles.shared.basePath + ".hed"),
                 QByteArray("Object Id\r\nQ12\r\nObject Type\r\nSF6 breaker\r\nOperator\r\n\r\n"));
        const profile_files::LoadResult loaded = profile_files::loadProfileFiles(
            profiles.shared.basePath, profile_files::CreateThreshold);
        // A new profile has one empty comment and no rows.
        QCOMPARE(loaded.content.comments, QStringList{""});
        QVERIFY(loaded.content.rows.isEmpty());
        // The stored location is the chosen one, not the profile's own folder.
        QCOMPARE(profiles.stored("Path"), native(profiles.location.path()));
        // Nothing is asked when a profile is created for the first time.
        QVERIFY(profiles.prompter.asked.isEmpty());
    }

    void sameDayAsksBeforeOverwriting()
    {
        Profiles profiles;
        {
            NewObjectDialog first(profiles.context, profiles.shared);
            first.open();
            createWithLocation(first, "Q12");
            QCOMPARE(first.result(), int(QDialog::Accepted));
        }
        // Same day and same id, so the next create aims at this same base name.
        const QString base = profiles.shared.basePath;
        QFile comments(base + ".cmt");
        QVERIFY(comments.open(QIODevice::WriteOnly));
        // The changed comment file shows whether a later create overwrote the set.
        comments.write("measured after lunch\r\n");
        comments.close();

        NewObjectDialog again(profiles.context, profiles.shared);
        again.open();
        // With no answer queued, the prompter answers as if Enter were pressed, so the question's
        // default decides.
        profiles.prompter.unscriptedPressEnter = true; // a stray Enter answers the question
        createWithLocation(again, "Q12");
        profiles.prompter.unscriptedPressEnter = false;
        QCOMPARE(profiles.prompter.asked,
                 (QList<Prompter::Message>{
                     {QString::fromUtf8("Der gewählte Profilname existiert bereits, Profil "
                                        "überschreiben?"),
                      "Name schon vorhanden", Prompter::Buttons::YesNo, Prompter::Icon::None,
                      // A stray Enter overwrites nothing.
                      Prompter::Answer::No}}));
        // After No the dialog stays open, so the user can change the id.
        QVERIFY(again.isVisible());
        QCOMPARE(contentOf(base + ".cmt"), QByteArray("measured after lunch\r\n"));

        // Yes is queued, and the folder dialog is answered again, because the new create asks for
        // a location once more.
        profiles.prompter.answers.enqueue(Prompter::Answer::Yes);
        whenModal("Frm_SelectFolder", [](QWidget& folder) { click(folder, "But_Laden"); });
        click(again, "But_Create");
        QCOMPARE(again.result(), int(QDialog::Accepted));
        // Overwriting writes a fresh comment file, a single CRLF.
        QCOMPARE(contentOf(base + ".cmt"), QByteArray("\r\n"));

        // Another day writes a second set into the same folder.
        profiles.clock.set(QDateTime(QDate(2009, 7, 14), QTime(8, 0)));
        NewObjectDialog nextDay(profiles.context, profiles.shared);
        nextDay.open();
        createWithLocation(nextDay, "Q12");
        // Three files per date, so two sets now sit side by side.
        QCOMPARE(QDir(profiles.location.filePath("Q12")).entryList(QDir::Files).size(), 6);
        QCOMPARE(profiles.shared.basePath,
                 QDir(profiles.location.filePath("Q12")).filePath("Q12 2009 7 14"));
    }

    void refusesInvalidObjectIds_data()
    {
        QTest::addColumn<QString>("id");
        // Each id is refused as a file or folder name: separators, parent references, a drive
        // colon, a reserved device name and a trailing dot.
        QTest::newRow("path separator") << "a/b";
        QTest::newRow("parent folder") << "..";
        QTest::newRow("climbing out") << "../Q12";
        QTest::newRow("colon") << "x:y";
        QTest::newRow("device name") << "CON";
        QTest::newRow("trailing dot") << "Q12.";
    }
    void refusesInvalidObjectIds()
    {
        QFETCH(QString, id);
        Profiles profiles;
        NewObjectDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        // Said when Create is clicked, before a location is asked for.
        auto* typed = child<QLineEdit>(dialog, "Txt_ObjectID");
        QTest::keyClicks(typed, id);
        bool locationAsked = false;
        // Notes whether the folder dialog was the active modal window when the message came; it
        // must not have been open yet.
        profiles.prompter.onAsk = [&](const Prompter::Message&) {
            locationAsked = QApplication::activeModalWidget() &&
                            QApplication::activeModalWidget()->objectName() == "Frm_SelectFolder";
        };
        click(dialog, "But_Create");
        QVERIFY(!locationAsked);
        QCOMPARE(profiles.prompter.asked,
                 (QList<Prompter::Message>{
                     {QString::fromUtf8("Die Objekt Identifikation enthält ungültige Zeichen!"),
                      "Achtung ungültige Zeichen ...", Prompter::Buttons::Ok,
                      Prompter::Icon::Critical}}));
        // BadFileName is left in the shared status for the caller.
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::BadFileName);
        QVERIFY(dialog.isVisible());
        QVERIFY(profiles.locationEntries().isEmpty());
        QVERIFY(profiles.shared.basePath.isEmpty());
        auto* objectId = child<QLineEdit>(dialog, "Txt_ObjectID");
        // Focus goes back to the id with all of it selected and the cursor at its start, ready to
        // be typed over.
        QCOMPARE(dialog.focusWidget(), objectId);
        QCOMPARE(objectId->selectedText(), id);
        QCOMPARE(objectId->cursorPosition(), 0);
        click(dialog, "But_Beenden");
    }

    // The header file is ISO 8859-1: what it cannot hold is refused before anything is made.
    void refusesCharactersTheFilesCannotHold_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        // The refused characters follow the colon and a space, separated by spaces, as the Italian
        // row shows.
        const QString german = QString::fromUtf8(
            "Diese Zeichen können in den Profildateien nicht gespeichert werden: ");
        const QString english = "These characters cannot be stored in the profile files: ";
        QTest::newRow("object id, German")
            << 1 << "Txt_ObjectID" << QString::fromUtf8("Q12€") << german + QString::fromUtf8("€")
            << QString::fromUtf8("Ungültige Zeichen");
        // The dash is an en dash, outside ISO 8859-1, while the rest of the text fits.
        QTest::newRow("object type, English")
            << 2 << "Txt_ObjectType" << QString::fromUtf8("SF6 – 420 kV")
            << english + QString::fromUtf8("–") << "Invalid characters";
        QTest::newRow("operator, Italian")
            << 4 << "Txt_Operator" << QString::fromUtf8("Łukasz Ż")
            << QString::fromUtf8(
                   "Questi caratteri non possono essere memorizzati nei file del profilo: Ł Ż")
            << "Caratteri non validi";
    }
    void refusesCharactersTheFilesCannotHold()
    {
        QFETCH(int, language);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QString, title);
        Profiles profiles;
        profiles.context.language = language;
        // Starts at -1, so any status written by the location step would change it.
        profiles.shared.dialogStatus = -1;
        NewObjectDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        auto* objectId = child<QLineEdit>(dialog, "Txt_ObjectID");
        if (fieldName != "Txt_ObjectID")
            objectId->setText("Q12");
        auto* field = child<QLineEdit>(dialog, fieldName.toLatin1().constData());
        field->setText(typed);
        // Return acts as the create button.
        QTest::keyClick(field, Qt::Key_Return);

        QCOMPARE(profiles.prompter.asked,
                 (QList<Prompter::Message>{
                     {text, title, Prompter::Buttons::Ok, Prompter::Icon::Exclamation}}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(profiles.shared.dialogStatus, -1); // the location dialog was not shown
        QVERIFY(profiles.locationEntries().isEmpty());
        QVERIFY(profiles.shared.basePath.isEmpty());
        QCOMPARE(dialog.focusWidget(), field);
        // The first of them is selected.
        QCOMPARE(field->selectedText(), text.mid(text.indexOf(u':') + 2, 1));
        click(dialog, "But_Beenden");
    }

    void cancellingTheLocationKeepsTheFields()
    {
        Profiles profiles;
        NewObjectDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        QTest::keyClicks(child<QLineEdit>(dialog, "Txt_ObjectID"), "Q12");
        QTest::keyClicks(child<QLineEdit>(dialog, "Txt_Operator"), "Ute");
        // The folder dialog is closed with Beenden, cancelling the location.
        whenModal("Frm_SelectFolder", [](QWidget& folder) { click(folder, "But_Beenden"); });
        // Enter acts as the create button.
        QTest::keyClick(child<QLineEdit>(dialog, "Txt_Operator"), Qt::Key_Return);
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::Cancelled);
        QVERIFY(dialog.isVisible());
        QCOMPARE(child<QLineEdit>(dialog, "Txt_ObjectID")->text(), "Q12");
        QCOMPARE(child<QLineEdit>(dialog, "Txt_Operator")->text(), "Ute");
        QVERIFY(profiles.prompter.asked.isEmpty());
        QVERIFY(profiles.locationEntries().isEmpty());
    }

    void keysAndLimits()
    {
        Profiles profiles;
        // A base path from a profile opened earlier must survive the cancelled dialog.
        profiles.shared.basePath = "/profiles/open before";
        NewObjectDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        auto* objectId = child<QLineEdit>(dialog, "Txt_ObjectID");
        // Enter with an empty id does nothing (a location dialog would end the test by time).
        QTest::keyClick(objectId, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // Still Ok, so Enter with an empty id started no create.
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::Ok);

        for (const char* name : {"Txt_ObjectID", "Txt_ObjectType", "Txt_Operator"}) {
            // 35 typed characters are cut to each field's limit of 30.
            QTest::keyClicks(child<QLineEdit>(dialog, name), QString(35, 'x'));
            QCOMPARE(child<QLineEdit>(dialog, name)->text().size(), 30);
        }
        // Escape rejects the dialog and sets the status to Cancelled.
        QTest::keyClick(child<QPushButton>(dialog, "But_Create"), Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::Cancelled);
        QCOMPARE(profiles.shared.basePath, "/profiles/open before");
    }

    void opensAtTheirOffsets()
    {
        Profiles profiles;
        NewObjectDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        const double dpi = dialog.screen()->logicalDotsPerInch();
        // Positions are kept in twips, 1440 per inch, and converted with the screen's logical DPI:
        // the dialog opens 600 twips right of and below the context's origin (1440, 2880).
        QCOMPARE(dialog.pos(), QPoint(qRound(2040 * dpi / 1440), qRound(3480 * dpi / 1440)));
        QPoint folderPosition;
        whenModal("Frm_SelectFolder", [&](QWidget& folder) {
            folderPosition = folder.pos();
            click(folder, "But_Beenden");
        });
        QTest::keyClicks(child<QLineEdit>(dialog, "Txt_ObjectID"), "Q12");
        click(dialog, "But_Create");
        // The folder dialog sits 300 twips further right and down than the new-object dialog, 900
        // from the origin.
        QCOMPARE(folderPosition, QPoint(qRound(2340 * dpi / 1440), qRound(3780 * dpi / 1440)));
        click(dialog, "But_Beenden");
    }

    void locationDialogOpensSubfolders()
    {
        Profiles profiles;
        QVERIFY(QDir(profiles.location.path()).mkdir("Station Nord"));
        profiles.shared.dialogStatus = -1;
        // The third argument is the object id whose folder is made in the chosen location.
        SelectFolderDialog dialog(profiles.context, profiles.shared, "Q12");
        dialog.open();
        auto* folders = child<FolderList>(dialog, "Dir_Directorybox");
        QCOMPARE(folders->path(), profiles.location.path());
        const QList<QListWidgetItem*> station =
            folders->findItems("Station Nord", Qt::MatchEndsWith);
        QCOMPARE(station.size(), 1);
        // A double click opens the folder and puts its path into the path field.
        emit folders->itemDoubleClicked(station.first());
        const QString chosen = profiles.location.filePath("Station Nord");
        QCOMPARE(child<QLineEdit>(dialog, "Txt_Directoryname")->text(), native(chosen));
        // Return in the list confirms the location, like Select location.
        QTest::keyClick(folders, Qt::Key_Return);
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::Ok);
        // The shared folder is the new object folder inside the chosen location, and it exists on
        // disk.
        QCOMPARE(profiles.shared.folder, QDir(chosen).filePath("Q12"));
        QVERIFY(QFileInfo(QDir(chosen).filePath("Q12")).isDir());
        QCOMPARE(profiles.stored("Path"), native(chosen));
        // The drive is stored next to the path, in native form.
        QCOMPARE(profiles.stored("Drive"),
                 native(drive_roots::driveOf(chosen, drive_roots::available())));
    }

    // The location dialog starts at the folder that holds the object folders, also after a
    // profile was opened, so a new object goes beside the old one, not inside it.
    void newObjectGoesBesideTheOpenedOne_data()
    {
        QTest::addColumn<QString>("storedFolder"); // below the location
        QTest::addColumn<QString>("storedFile");
        QTest::addColumn<QString>("expectedStart"); // below the location
        QTest::newRow("a location was chosen") << ""
                                               << ""
                                               << "";
        QTest::newRow("a profile was opened") << "Q12"
                                              << "Q12 2009 7 3.mvs"
                                              << "";
        QTest::newRow("a profile with capital extensions was opened") << "Q12"
                                                                      << "Q12 2009 7 3.MVS"
                                                                      << "";
        // Where names are case-sensitive no file has this spelling; the start still being the
        // parent means the stored name is compared without case.
        QTest::newRow("opened by a name typed in another case") << "Q12"
                                                                << "Q12 2009 7 3.mVs"
                                                                << "";
        // The stored folder holds no such file, so the stored folder itself is where the dialog
        // starts.
        QTest::newRow("the stored file is not in the stored folder") << "Station Nord"
                                                                     << "Q12 2009 7 3.mvs"
                                                                     << "Station Nord";
    }
    void newObjectGoesBesideTheOpenedOne()
    {
        QFETCH(QString, storedFolder);
        QFETCH(QString, storedFile);
        QFETCH(QString, expectedStart);
        Profiles profiles;
        const QDir location(profiles.location.path());
        QVERIFY(location.mkpath("Q12") && location.mkpath("Station Nord"));
        const QString opened = location.filePath("Q12/Q12 2009 7 3");
        // A real profile set in Q12, so the stored file can be found there.
        QVERIFY(profile_files::createProfileFiles(opened, {"Q12", "", ""}).ok);
        // A copy with a capital extension for the second row.
        QVERIFY(QFile::copy(opened + ".mvs", opened + ".MVS"));
        profiles.remember(location.filePath(storedFolder), storedFile);

        NewObjectDialog dialog(profiles.context, profiles.shared);
        dialog.open();
        QString shownLocation;
        whenModal("Frm_SelectFolder", [&](QWidget& folder) {
            shownLocation = child<QLineEdit>(folder, "Txt_Directoryname")->text();
            click(folder, "But_Laden");
        });
        QTest::keyClicks(child<QLineEdit>(dialog, "Txt_ObjectID"), "Q13");
        click(dialog, "But_Create");

        // An empty expectedStart means the location itself; cleanPath gives the same form as the
        // dialog shows.
        const QString start = QDir::cleanPath(location.filePath(expectedStart));
        QCOMPARE(shownLocation, native(start));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The new object Q13 gets its own folder directly under the start.
        QCOMPARE(profiles.shared.basePath, QDir(start).filePath("Q13/Q13 2009 7 3"));
        QCOMPARE(profiles.stored("Path"), native(start));
    }

    // Only a location that took the new folder is offered again.
    void failedLocationIsNotRemembered_data()
    {
        QTest::addColumn<bool>("refuse");       // the location refuses new folders
        QTest::addColumn<bool>("alreadyThere"); // the object's folder exists already
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("folder made") << false << false << dialog_status::Ok << true;
        QTest::newRow("folder there already")
            << false << true << dialog_status::AlreadyExists << true;
        QTest::newRow("no write permission")
            << true << false << dialog_status::AccessError << false;
    }
    void failedLocationIsNotRemembered()
    {
        QFETCH(bool, refuse);
        QFETCH(bool, alreadyThere);
        QFETCH(int, status);
        QFETCH(bool, remembered);
        Profiles profiles;
        const QString chosen = profiles.location.filePath("Station Nord");
        // For the already-there row the object folder is made beforehand, inside the station
        // folder.
        QVERIFY(QDir().mkpath(alreadyThere ? QDir(chosen).filePath("Q12") : chosen));
        RefusingFolders refusing;
        // The fixture's context, but with a FolderMaker that refuses when the row asks for it.
        const ProfileDialogContext context{1,
                                           profiles.context.mainOriginTwips,
                                           profiles.temp.store,
                                           profiles.prompter,
                                           profiles.clock,
                                           refuse ? refusing : FolderMaker::fileSystem()};
        SelectFolderDialog dialog(context, profiles.shared, "Q12");
        dialog.open();
        auto* folders = child<FolderList>(dialog, "Dir_Directorybox");
        const QList<QListWidgetItem*> station =
            folders->findItems("Station Nord", Qt::MatchEndsWith);
        QCOMPARE(station.size(), 1);
        emit folders->itemDoubleClicked(station.first());
        QTest::keyClick(folders, Qt::Key_Return);

        QCOMPARE(profiles.shared.dialogStatus, status);
        // The folder exists unless making it was refused; in the already-there row it was made
        // beforehand.
        QCOMPARE(QFileInfo(QDir(chosen).filePath("Q12")).isDir(), !refuse);
        // A refused location leaves the fixture's stored location in place.
        QCOMPARE(profiles.stored("Path"), native(remembered ? chosen : profiles.location.path()));
    }

#ifdef Q_OS_UNIX
    void folderListShowsOnlyFolders()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        QVERIFY(folder.mkdir("Station Nord"));
        // A link to a folder counts as a folder and is listed.
        QVERIFY(QFile::link(folder.filePath("Station Nord"), folder.filePath("Nord (link)")));
        // A link to a device, a dangling link and a plain file must all stay out of the list.
        QVERIFY(QFile::link("/dev/null", folder.filePath("console")));
        QVERIFY(QFile::link(folder.filePath("gone"), folder.filePath("broken")));
        QFile file(folder.filePath("notes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        FolderList list;
        QVERIFY(list.open(dir.path(), dir.path()));
        QStringList shown;
        for (int row = 1; row < list.count(); ++row) // row 0 is the open folder itself
            shown.append(list.item(row)->text().trimmed());
        // Only the two folder entries, sorted by name.
        QCOMPARE(shown, (QStringList{"Nord (link)", "Station Nord"}));
    }
#endif

    // Without a usable stored location the dialog starts in the user's own folder, where
    // profiles usually go, never at the file system's root.
    void unknownStoredLocationStartsAtHome_data()
    {
        QTest::addColumn<bool>("storedOne");
        QTest::newRow("stored folder gone") << true;
        QTest::newRow("nothing stored") << false;
    }
    void unknownStoredLocationStartsAtHome()
    {
        QFETCH(bool, storedOne);
        Profiles profiles;
        // A folder that was never made, or no stored path at all, gives no usable location.
        profiles.remember(storedOne ? profiles.location.filePath("gone") : QString());
        SelectFolderDialog dialog(profiles.context, profiles.shared, "Q12");
        const QString home = QDir::cleanPath(QDir::homePath());
        // The list and the path field both show the home folder, the field in native form.
        QCOMPARE(child<FolderList>(dialog, "Dir_Directorybox")->path(), home);
        QCOMPARE(child<QLineEdit>(dialog, "Txt_Directoryname")->text(), native(home));
    }

    // The path field takes a typed folder: Enter goes there, "Select location" takes it, and a
    // folder that does not exist is said and never made.
    void typedLocation_data()
    {
        QTest::addColumn<QString>("typed"); // below the test's location; "~" for the home folder
        QTest::addColumn<bool>("exists");
        QTest::newRow("existing folder") << "Station Nord" << true;
        QTest::newRow("missing folder") << "Station Süd" << false;
    }
    void typedLocation()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        Profiles profiles;
        QVERIFY(QDir(profiles.location.path()).mkdir("Station Nord"));
        SelectFolderDialog dialog(profiles.context, profiles.shared, "Q12");
        dialog.open();
        auto* path = child<QLineEdit>(dialog, "Txt_Directoryname");
        // The path field accepts typing.
        QVERIFY(!path->isReadOnly());
        const QString folder = profiles.location.filePath(typed);
        path->setText(native(folder));
        QTest::keyClick(path, Qt::Key_Return);
        QVERIFY(dialog.isVisible()); // Enter in the field only goes there
        // A missing folder is reported once when Enter is pressed.
        QCOMPARE(profiles.prompter.asked.size(), exists ? 0 : 1);
        if (!exists) {
            // The message names the folder in native form, inside German quotation marks.
            QCOMPARE(profiles.prompter.asked.first().text,
                     QString::fromUtf8("Den Ordner „%1“ gibt es nicht.").arg(native(folder)));
            // Select location reports the missing folder again and makes nothing, so the dialog
            // stays open.
            click(dialog, "But_Laden");
            QCOMPARE(profiles.prompter.asked.size(), 2);
            QVERIFY(dialog.isVisible());
            QVERIFY(!QFileInfo::exists(folder));
            click(dialog, "But_Beenden");
            return;
        }
        // Enter on an existing folder moves the list there.
        QCOMPARE(child<FolderList>(dialog, "Dir_Directorybox")->path(), folder);
        click(dialog, "But_Laden");
        QCOMPARE(profiles.shared.dialogStatus, dialog_status::Ok);
        // The object folder is made inside the typed location.
        QCOMPARE(profiles.shared.folder, QDir(folder).filePath("Q12"));
        QVERIFY(QFileInfo(QDir(folder).filePath("Q12")).isDir());
    }

    // Typed and taken at once by "Select location", without Enter first.
    void typedLocationTakenBySelect()
    {
        Profiles profiles;
        QVERIFY(QDir(profiles.location.path()).mkdir("Station Ost"));
        SelectFolderDialog dialog(profiles.context, profiles.shared, "Q12");
        dialog.open();
        const QString folder = profiles.location.filePath("Station Ost");
        // Set without Enter, so the list has not moved; Select location must still take the typed
        // folder.
        child<QLineEdit>(dialog, "Txt_Directoryname")->setText(native(folder));
        click(dialog, "But_Laden");
        QCOMPARE(profiles.shared.folder, QDir(folder).filePath("Q12"));
        // The typed folder becomes the remembered location.
        QCOMPARE(profiles.stored("Path"), native(folder));
    }
};

// Creates a QApplication, since the dialogs are widgets.
QTEST_MAIN(NewProfileDialogsTest)
#include "tst_new_profile_dialogs.moc"

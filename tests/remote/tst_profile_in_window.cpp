/*
 * Exercises the remote window's profile handling through its menus and dialogs: creating,
 * measuring, saving and reopening a profile, the save question on close, New and Open, the lock,
 * failed saves, export and a damaged header. WindowWithProfiles opens the window on a temporary
 * location. createProfile() goes through the new-profile dialogs, and base() is the path shared by
 * the profile's .hed, .mvs, .cmt and .journal files. Each Start click adds one measurement row.
 * Tests then check the files on disk and the Prompter's log of messages, whose answers queue
 * scripts the replies.
 */
#include "profile/profile_lock.h"
#include "profile_window_fixture.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTreeView>

class ProfileInWindowTest : public QObject {
    Q_OBJECT
private slots:
    void createMeasureSaveAndReopen()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        QCOMPARE(f.label("Lbl_HdObjectID_Wert"), QStringLiteral("Q12"));
        QCOMPARE(f.label("Lbl_HdName_Wert"), QDir::toNativeSeparators(f.base() + ".hed"));
        // A new profile starts with two comment lines and no measurement, so the next index is 1.
        QCOMPARE(f.window->lists().commentCount(), 2);
        QCOMPARE(f.window->lists().nextMeasurementIndex(), 1);

        // Each Start adds a row at the top: the second press gives "Mp:2 " above "Mp:1 ".
        f.click("But_Start");
        f.click("But_Start");
        const QList<MeasurementRecord> rows = f.window->lists().measurementRecords();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0][RecordField::MeasPnt], QStringLiteral("Mp:2 "));
        QCOMPARE(rows[1][RecordField::MeasPnt], QStringLiteral("Mp:1 "));
        QCOMPARE(rows[0][RecordField::Value], QStringLiteral("4.200"));
        QVERIFY(f.window->lists().dataChanged());

        // Saving clears the changed flag without asking anything.
        f.trigger("Mnu_Save");
        QVERIFY(!f.window->lists().dataChanged());
        QVERIFY(f.prompter.asked.isEmpty());
        const QByteArray saved = contentOf(f.base() + ".mvs");

        // Open it again: the rows come back as they were saved, and a save writes the same bytes.
        f.openProfile("Q12 2009 7 3.mvs");
        QCOMPARE(f.label("Lbl_HdObjectID_Wert"), QStringLiteral("Q12"));
        const QList<MeasurementRecord> reopened = f.window->lists().measurementRecords();
        QCOMPARE(reopened.size(), 2);
        QCOMPARE(reopened[0][RecordField::Value], QStringLiteral("4.200"));
        // Marked changed by hand so the save writes again; equal bytes show that the reopened rows
        // survived the round trip unchanged.
        f.window->lists().markDataChanged();
        f.trigger("Mnu_Save");
        QCOMPARE(contentOf(f.base() + ".mvs"), saved);
    }

    void commentsAreEditedInTheirDialog()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        auto* comments = f.control<QTreeView>("Lsv_Comment");
        // Row 0, column 1 becomes current, so the double click opens the edit dialog on the first
        // comment.
        comments->setCurrentIndex(comments->model()->index(0, 1));
        whenModal("Frm_CommentEdit", [](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_Commentline")->setText("Kontakt A geprüft");
            ::click(dialog, "But_Save");
        });
        emit comments->doubleClicked(comments->currentIndex());
        QCOMPARE(f.window->lists().commentLines().value(0), QStringLiteral("Kontakt A geprüft"));
        QVERIFY(f.window->lists().dataChanged());
        f.trigger("Mnu_Save");
        // The comment is stored one byte per character, ü as 0xFC, ending in CR LF. The literal is
        // split because \xfc followed by "ft" would take the f as a further hex digit.
        QCOMPARE(contentOf(f.base() + ".cmt"), QByteArray("Kontakt A gepr\xfc"
                                                          "ft\r\n"));
    }

    void closingAsksToSaveChangedData()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        f.click("But_Start");
        // No to the save question lets the window close without writing.
        f.prompter.answers.enqueue(Prompter::Answer::No);
        f.window->close();
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, QStringLiteral("Es wurden Daten geändert, speichern?"));
        QCOMPARE(f.prompter.asked[0].buttons, Prompter::Buttons::YesNoCancel);
        // Not saved: the measured-values file still holds only its title line.
        QCOMPARE(contentOf(f.base() + ".mvs").count("\r\n"), 1);
    }

    // Cancel to the save question leaves everything as it was: the window, the rows, the
    // profile and the journal of unsaved rows.
    void cancelledSaveQuestionKeepsEverything_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("closing the window") << "close";
        QTest::newRow("new profile") << "mnu_newbraker";
        QTest::newRow("open profile") << "mnu_openbreaker";
    }
    void cancelledSaveQuestionKeepsEverything()
    {
        QFETCH(QString, command);
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        f.click("But_Start");
        // After Start the unsaved row is already in the journal next to the profile.
        const QString journal = f.base() + ".journal";
        QVERIFY(QFile::exists(journal));
        const QByteArray journalBefore = contentOf(journal);
        f.prompter.answers.enqueue(Prompter::Answer::Cancel);
        if (command == "close")
            f.window->close();
        else
            f.trigger(command.toLatin1().constData()); // no dialog follows a cancel
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].buttons, Prompter::Buttons::YesNoCancel);
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->lists().dataChanged());
        QCOMPARE(f.window->lists().measurementRecords().size(), 1);
        QCOMPARE(f.label("Lbl_HdObjectID_Wert").trimmed(), QStringLiteral("Q12"));
        // The journal is untouched and the .mvs still holds only its title line.
        QCOMPARE(contentOf(journal), journalBefore);
        QCOMPARE(contentOf(f.base() + ".mvs").count("\r\n"), 1);
    }

    // One writer per profile: the window holds the profile's lock while it is open, and a
    // profile another program is changing is not opened (so neither writes over the other).
    void openProfileIsLockedAgainstOtherWriters()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        QCOMPARE(f.label("Lbl_HdObjectID_Wert"), QStringLiteral("Q12"));
        ProfileLock other;
        // The window's lock refuses a second ProfileLock, and the holder it reports is this very
        // process.
        QVERIFY(!other.acquire(f.base()));
        QVERIFY(other.holder());
        QCOMPARE(other.holder()->process, QCoreApplication::applicationPid());
        f.window->close();
        // Closing the window releases the lock.
        QVERIFY(other.acquire(f.base()));

        // Now the other program has it: opening it in the window is refused with its name.
        QVERIFY(f.open());
        f.openProfile("Q12 2009 7 3.mvs");
        QCOMPARE(f.prompter.asked.size(), 1);
        // The refusal names the holder by its process id.
        QVERIFY2(f.prompter.asked[0].text.contains(
                     QStringLiteral("(Prozess %1)").arg(QCoreApplication::applicationPid())),
                 qPrintable(f.prompter.asked[0].text));
        // Nothing was opened: the header shows "none" and the lists hold no profile.
        QCOMPARE(f.label("Lbl_HdObjectID_Wert"), QStringLiteral("none"));
        QVERIFY(!f.window->lists().isOpen());
        // Once the lock is released the same profile opens.
        other.release();
        f.openProfile("Q12 2009 7 3.mvs");
        QCOMPARE(f.label("Lbl_HdObjectID_Wert"), QStringLiteral("Q12"));
    }

    void failedSaveKeepsTheDataAndSaysSo()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        f.click("But_Start");
        // The profile's folder vanishes (a pulled stick, a network drive gone).
        QVERIFY(QDir(f.location.filePath("Q12")).removeRecursively());
        // The save fails with a critical message naming the profile, and both the row and the
        // changed flag stay.
        f.trigger("Mnu_Save");
        QCOMPARE(f.prompter.asked.size(), 1);
        QVERIFY2(f.prompter.asked[0].text.contains("Q12 2009 7 3"),
                 qPrintable(f.prompter.asked[0].text));
        QCOMPARE(f.prompter.asked[0].icon, Prompter::Icon::Critical);
        QVERIFY(f.window->lists().dataChanged());
        QCOMPARE(f.window->lists().measurementRecords().size(), 1);
    }

    // Closing the window, New and Open ask to save; when that fails the profile stays open with
    // its rows, and the window stays open, so no measurement is lost.
    void failedSaveBeforeClosingTheProfileKeepsIt_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("close") << "close";
        QTest::newRow("new") << "mnu_newbraker";
        QTest::newRow("open") << "mnu_openbreaker";
    }
    void failedSaveBeforeClosingTheProfileKeepsIt()
    {
        QFETCH(QString, command);
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        f.click("But_Start");
        QVERIFY(QDir(f.location.filePath("Q12")).removeRecursively());
        f.prompter.answers.enqueue(Prompter::Answer::Yes);
        // Both dialogs are watched with Expect::Maybe, so a dialog that never appears does not
        // fail the test by itself; seen tells whether one did.
        ModalDriver newDialog("Frm_NewObject", {}, 200, ModalDriver::Expect::Maybe);
        ModalDriver openDialog("Frm_Open", {}, 200, ModalDriver::Expect::Maybe);
        if (command == QLatin1String("close"))
            f.window->close();
        else
            f.trigger(command.toLatin1().constData());
        // Yes to saving, the save fails, and the command stops there: neither dialog opens and the
        // profile stays as it was.
        QCOMPARE(f.prompter.asked.size(), 2); // the save question, then what went wrong
        QCOMPARE(f.prompter.asked[1].icon, Prompter::Icon::Critical);
        QVERIFY(!newDialog.seen && !openDialog.seen);
        QVERIFY(f.window->isVisible());
        QVERIFY(f.window->lists().dataChanged());
        QCOMPARE(f.window->lists().measurementRecords().size(), 1);
        QCOMPARE(f.label("Lbl_HdObjectID_Wert"), QStringLiteral("Q12"));
    }

    // The print menu exports the open profile: its header and the measured row reach the file.
    void printMenuExportsTheOpenProfile()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        f.click("But_Start");
        const QString exported = f.location.filePath("protocol.csv");
        // The export's file name comes from the prompter's queue instead of a file dialog.
        f.prompter.fileNames.enqueue(exported);
        ModalDriver print("Dlg_Print", [](QWidget* dialog) {
            child<QRadioButton>(*dialog, "Opt_Printer_2")->click(); // export into a file
            ::click(*dialog, "But_PrintAll");
            return true;
        });
        f.trigger("mnu_Print");
        QVERIFY(print.seen);
        // The export holds the profile's object id and the measured row.
        const QByteArray csv = contentOf(exported);
        QVERIFY2(csv.contains("Q12"), csv.constData());
        QVERIFY2(csv.contains("Mp:1"), csv.constData());
    }

    void corruptProfileOpensNothing()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.createProfile("Q12");
        QFile header(f.base() + ".hed");
        QVERIFY(header.open(QIODevice::WriteOnly));
        // The header is cut down to one line, which the open rejects as damaged.
        header.write("Object Id\r\n");
        header.close();
        f.openProfile("Q12 2009 7 3.mvs");
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text,
                 QString::fromUtf8("Die Datei mit der Erweiterung .hed ist beschädigt"));
        QCOMPARE(f.label("Lbl_HdName_Wert"), QStringLiteral("none"));
        // Nothing can be saved over the damaged files.
        f.window->lists().markDataChanged();
        // Save is forced with markDataChanged, yet the .hed keeps its cut content, since no
        // profile was opened to save over it.
        f.trigger("Mnu_Save");
        QCOMPARE(contentOf(f.base() + ".hed"), QByteArray("Object Id\r\n"));
    }
};

QTEST_MAIN(ProfileInWindowTest)
#include "tst_profile_in_window.moc"

/*
 * Checks how the window uses a profile's journal of unsaved measurements after an unclean end.
 * CrashedProfile drives a window through creating a profile, taking two measurements and closing
 * with No, then writes the journal bytes back so the profile looks as a crash left it. Each test
 * then reopens the window, opens or recreates that profile, and checks the questions put through
 * the fixture's prompter, the restored measuring points and whether the saved files or the journal
 * changed. Answers are queued on the prompter before the action that asks.
 */
#include "profile/profile_journal.h"
#include "profile_window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

namespace {

// A profile with two measurements the window took and did not save, its journal kept aside as a
// crash would have left it, and the window closed with "No" to the save question.
struct CrashedProfile : WindowWithProfiles {
    // The three profile files as they stood right after creation, before any measurement; the
    // tests compare against it to show that nothing was written.
    QByteArray savedFiles;
    // The journal's bytes after the two measurements, captured before the close removes the file.
    QByteArray journal;

    // Returns false at the first step that does not hold, so the caller's QVERIFY fails instead of
    // running on a wrong setup. The order matters: the journal is read before the close deletes
    // it, and written back only after the close was checked to have removed it.
    bool measureAndCrash()
    {
        if (!openWindow())
            return false;
        createProfile("Q12");
        savedFiles = files();
        click("But_Start");
        // Two clicks give the journal two rows, which later come back as Mp:2 and Mp:1.
        click("But_Start");
        journal = contentOf(ProfileJournal::pathFor(base()));
        prompter.answers.enqueue(Prompter::Answer::No);
        window->close();
        // "No" drops the changes and their journal.
        if (QFile::exists(ProfileJournal::pathFor(base())) || files() != savedFiles)
            return false;
        QFile file(ProfileJournal::pathFor(base()));
        if (!file.open(QIODevice::WriteOnly) || file.write(journal) != journal.size())
            return false;
        // The close's save question is cleared so the tests count only the questions asked after
        // reopening.
        prompter.asked.clear();
        return true;
    }
    // language is the numeric code used by the data rows, 1 for German and 2 for English.
    bool reopenWindow(int language)
    {
        if (!open(false, language))
            return false;
        quicken();
        return true;
    }
    QByteArray files()
    {
        // Joined with '|' so a single comparison covers all three files and a byte moved from one
        // file to another still shows.
        return contentOf(base() + ".hed") + '|' + contentOf(base() + ".cmt") + '|' +
               contentOf(base() + ".mvs");
    }
    QStringList points()
    {
        // Measuring points in the order the list holds them, newest first, with padding removed.
        QStringList result;
        for (const MeasurementRecord& row : window->lists().measurementRecords())
            result.append(row[RecordField::MeasPnt].trimmed());
        return result;
    }
};

} // namespace

class JournalInWindowTest : public QObject {
    Q_OBJECT
private slots:
    void openingOffersTheUnsavedRows_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("title");
        QTest::newRow("German")
            << 1
            << "Für dieses Profil wurden 2 nicht gespeicherte Messungen gefunden (das Programm "
               "wurde nicht ordnungsgemäß beendet). Wiederherstellen?"
            << "Wiederherstellen?";
        QTest::newRow("English") << 2
                                 << "2 unsaved measurements were found for this profile (the "
                                    "program was not ended properly). Restore them?"
                                 << "Restore?";
    }
    void openingOffersTheUnsavedRows()
    {
        QFETCH(int, language);
        QFETCH(QString, question);
        QFETCH(QString, title);
        CrashedProfile f;
        QVERIFY(f.measureAndCrash());
        QVERIFY(f.reopenWindow(language));
        f.openProfile("Q12 2009 7 3.mvs");
        // Exactly one yes/no question is asked, worded in the chosen language.
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked[0].text, question);
        QCOMPARE(f.prompter.asked[0].title, title);
        QCOMPARE(f.prompter.asked[0].buttons, Prompter::Buttons::YesNo);
        QCOMPARE(f.points(), (QStringList{"Mp:2", "Mp:1"}));
        // Restored rows count as unsaved changes, while the files on disk stay as they were
        // created.
        QVERIFY(f.window->lists().dataChanged());
        QCOMPARE(f.files(), f.savedFiles);

        // A measurement after the restore joins them; the save writes all three and removes the
        // journal.
        f.click("But_Start");
        QCOMPARE(f.points(), (QStringList{"Mp:3", "Mp:2", "Mp:1"}));
        f.trigger("Mnu_Save");
        // Saving makes the journal redundant, so it is deleted, and all three points now sit in
        // the files.
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(f.base())));
        QCOMPARE(f.files().count("Mp:"), 3);
    }

    // Answering No discards the journal as well as its rows, so nothing is restored and nothing is
    // marked changed.
    void noDropsTheJournal()
    {
        CrashedProfile f;
        QVERIFY(f.measureAndCrash());
        QVERIFY(f.reopenWindow(2));
        f.prompter.answers.enqueue(Prompter::Answer::No);
        f.openProfile("Q12 2009 7 3.mvs");
        QCOMPARE(f.prompter.asked.size(), 1);
        QVERIFY(f.points().isEmpty());
        QVERIFY(!f.window->lists().dataChanged());
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(f.base())));
        QCOMPARE(f.files(), f.savedFiles);
    }

    void damagedTailIsToldAndTheRestRestored()
    {
        CrashedProfile f;
        QVERIFY(f.measureAndCrash());
        {
            QFile file(ProfileJournal::pathFor(f.base()));
            QVERIFY(file.open(QIODevice::Append));
            // A record cut off mid-line with no newline, as an interrupted write would leave it.
            file.write("Mp:3 ;03.07.09;14:");
        }
        QVERIFY(f.reopenWindow(2));
        f.openProfile("Q12 2009 7 3.mvs");
        // Two questions in order: the restore offer for the complete rows, then a note on the
        // broken tail; the complete rows are still restored.
        QCOMPARE(f.prompter.asked.size(), 2);
        QVERIFY(f.prompter.asked[0].text.startsWith("2 unsaved measurements"));
        QCOMPARE(f.prompter.asked[1].text,
                 QStringLiteral("1 measurement(s) at the end of the backup had been only half "
                                "written and could not be restored."));
        QCOMPARE(f.points(), (QStringList{"Mp:2", "Mp:1"}));
    }

    // A journal of other contents is never restored nor deleted: it is kept aside whole and the
    // window says where.
    void aForeignJournalIsKeptAsideAndTold()
    {
        CrashedProfile f;
        QVERIFY(f.measureAndCrash());
        // Keeps every line after the first and swaps only the first line for a different header,
        // so the header alone marks the journal as foreign.
        const QByteArray foreign =
            "ZA Dud journal 1 00ff\n" + f.journal.mid(f.journal.indexOf('\n') + 1);
        {
            QFile file(ProfileJournal::pathFor(f.base()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(foreign), foreign.size());
        }
        QVERIFY(f.reopenWindow(2));
        f.openProfile("Q12 2009 7 3.mvs");
        QCOMPARE(f.prompter.asked.size(), 1);
        const QFileInfo base(f.base());
        // The journal is moved beside the profile under its base name plus .journal. and a suffix,
        // and exactly one such file must exist.
        const QStringList aside =
            base.dir().entryList({base.fileName() + ".journal.*"}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        const QString asidePath = QDir::toNativeSeparators(base.dir().filePath(aside.first()));
        // The message gives the native path of the kept file so the user can find it.
        QVERIFY2(f.prompter.asked[0].text.contains(asidePath),
                 qPrintable(f.prompter.asked[0].text));
        QCOMPARE(contentOf(asidePath), foreign);
        QVERIFY(f.points().isEmpty());
        QCOMPARE(f.files(), f.savedFiles);
    }

    void newProfileOverTheOldOneIsOfferedNothing()
    {
        CrashedProfile f;
        QVERIFY(f.measureAndCrash());
        QVERIFY(f.reopenWindow(2));
        f.createProfile("Q12"); // the same id on the same day: the same files, made anew
        QVERIFY(f.prompter.asked.size() <= 1); // at most the question to replace the old one
        for (const Prompter::Message& message : f.prompter.asked)
            QVERIFY(!message.text.contains("unsaved"));
        QVERIFY(f.points().isEmpty());
        // Creating the profile afresh removes the stale journal instead of offering its rows.
        QVERIFY(!QFile::exists(ProfileJournal::pathFor(f.base())));
    }
};

QTEST_MAIN(JournalInWindowTest)
#include "tst_journal_in_window.moc"

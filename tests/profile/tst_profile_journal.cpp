/*
 * Checks the journal that keeps measurements inserted since the last save, so that they can be
 * offered back when the program was not ended properly. journal_recovery::follow ties a
 * ProfileJournal to a ProfileLists, so that each inserted row is appended to a journal beside the
 * profile files, which stay untouched. offerAndFollow reads that journal when a profile is opened,
 * asks through the Prompter, restores the rows the files can hold, and then goes on following. The
 * Profile fixture creates, saves and opens a one-row profile in a temporary directory, and
 * points() reduces rows to their trimmed measuring points for comparison.
 */
#include "profile/journal_recovery.h"
#include "profile/profile_files.h"
#include "profile/profile_journal.h"
#include "profile/profile_lists.h"
#include "profile_rows.h"
#include "scripted_prompter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A minimal row that the profile files accept; only the comment varies, to test escaping and the
// storage rules.
MeasurementRecord row(const QString& point, const QString& comment = {})
{
    MeasurementRecord record;
    record[RecordField::MeasPnt] = point;
    record[RecordField::Value] = "1.675";
    record[RecordField::Unit] = "mOhm";
    record[RecordField::Comment] = comment;
    return record;
}

using profile_rows::contentOf;

QStringList points(const QList<MeasurementRecord>& rows)
{
    QStringList result;
    for (const MeasurementRecord& record : rows)
        result.append(record[RecordField::MeasPnt].trimmed() + QLatin1Char(' '));
    return result;
}

QStringList points(const QList<ProfileJournal::Row>& rows)
{
    QList<MeasurementRecord> records;
    for (const ProfileJournal::Row& row : rows)
        records.append(row.record);
    return points(records);
}

// Files beside the profile that a journal was set aside to.
QStringList setAside(const QString& base)
{
    return QDir(QFileInfo(base).path())
        .entryList({QFileInfo(base).fileName() + ".journal.*"}, QDir::Files);
}

// A saved profile with one row, and its lists as opened.
struct Profile {
    // Declared before base, which is initialised from it; members are built in declaration order.
    QTemporaryDir dir;
    QString base = dir.filePath("Q12 2009 7 3");
    ProfileLists lists{2};
    // Tests read its asked list to see the prompts shown and fill its answers queue to reply to
    // them.
    ScriptedPrompter prompter;

    // Creates the files, saves the comment line "A" with the single row Mp:1 and opens them, so
    // every test starts from a saved, unchanged profile.
    Profile()
    {
        QVERIFY(profile_files::createProfileFiles(base, {"Q12", "", ""}).ok);
        QVERIFY(profile_files::writeProfileData(base, {"A"}, {row("Mp:1 ")}).ok);
        open();
    }
    // Loads with the opening threshold and fails the test unless the files load. Calling it again
    // replaces the lists' rows with the saved ones, as the reopen in the first journal test shows.
    void open()
    {
        const profile_files::LoadResult loaded =
            profile_files::loadProfileFiles(base, profile_files::OpenThreshold);
        QCOMPARE(loaded.status, profile_files::LoadStatus::Loaded);
        lists.loadProfile(loaded.content.comments, loaded.content.rows);
    }
    // The three profile files joined with '|', so that one comparison shows whether any of them
    // changed.
    QByteArray files() const
    {
        return contentOf(base + ".hed") + '|' + contentOf(base + ".cmt") + '|' +
               contentOf(base + ".mvs");
    }
    QString journalPath() const { return ProfileJournal::pathFor(base); }
};

} // namespace

class ProfileJournalTest : public QObject {
    Q_OBJECT
private slots:
    // Comments with the field separator, backslashes and line breaks must survive encodeRow and
    // decodeRow.
    void rowsSurviveTheirFieldsEscaped_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("plain") << "Kontakt A";
        QTest::newRow("umlaut") << "geprüft ü°";
        QTest::newRow("separator and escapes") << "a;b\\s\\;c";
        QTest::newRow("line breaks") << "one\ntwo\r\n";
        QTest::newRow("empty") << "";
    }
    void rowsSurviveTheirFieldsEscaped()
    {
        QFETCH(QString, comment);
        const MeasurementRecord record = row("Mp:2 ", comment);
        for (const RowOrigin origin :
             {RowOrigin{}, RowOrigin::measure(), RowOrigin::readout(0), RowOrigin::readout(99)}) {
            // Each origin, from none to readouts 0 and 99, is encoded with the same record.
            const QByteArray line = ProfileJournal::encodeRow(record, origin);
            // Exactly one newline, at the end: line breaks in the comment are escaped, so a row
            // stays one journal line.
            QCOMPARE(line.count('\n'), 1);
            QVERIFY(line.endsWith('\n'));
            // decodeRow is given the line without its trailing newline.
            const std::optional<ProfileJournal::Row> back =
                ProfileJournal::decodeRow(line.chopped(1));
            QVERIFY(back);
            QCOMPARE(back->record.fields, record.fields);
            QCOMPARE(back->origin, origin);
        }
    }

    // Rows inserted are journalled in their order; the profile files stay byte for byte.
    void insertedRowsAreJournalledAndRestoredInOrder()
    {
        Profile profile;
        const QByteArray before = profile.files();
        {
            // Leaving this block destroys the journal object but leaves its file behind, as an
            // unclean exit would.
            ProfileJournal journal;
            // An empty callback: write failures are not reported in this test.
            journal_recovery::follow(journal, profile.lists, profile.base, {});
            profile.lists.insertMeasurement(row("Mp:2 "));
            profile.lists.insertMeasurement(row("Mp:3 ", "x;y"));
        }
        QCOMPARE(profile.files(), before);

        // Rows come back in insertion order, with nothing lost and the ';' in the comment intact.
        const ProfileJournal::Recovery recovery = ProfileJournal::read(profile.base);
        QCOMPARE(recovery.status, ProfileJournal::Status::Found);
        QCOMPARE(points(recovery.rows), (QStringList{"Mp:2 ", "Mp:3 "}));
        QCOMPARE(recovery.lostRows, 0);
        QCOMPARE(recovery.rows[1].record[RecordField::Comment], QStringLiteral("x;y"));

        // Reopened after a crash: restored on top in the order they were measured.
        Profile& reopened = profile;
        reopened.open();
        ProfileJournal again;
        // No answer is queued, and the rows are restored. The last argument picks the prompt
        // language: with 2 the prompts come in English, with 1 in German, as later tests show.
        journal_recovery::offerAndFollow(again, reopened.lists, reopened.base, reopened.prompter,
                                         2);
        QCOMPARE(reopened.prompter.asked.size(), 1);
        QCOMPARE(reopened.prompter.asked[0].text,
                 QStringLiteral("2 unsaved measurements were found for this profile (the program "
                                "was not ended properly). Restore them?"));
        // Restored rows go on top, newest first, above the saved Mp:1, and the lists count as
        // changed.
        QCOMPARE(points(reopened.lists.measurementRecords()),
                 (QStringList{"Mp:3 ", "Mp:2 ", "Mp:1 "}));
        QVERIFY(reopened.lists.dataChanged());
        // The journal still holds them once (not twice), and takes the next row after them.
        reopened.lists.insertMeasurement(row("Mp:4 "));
        QCOMPARE(points(ProfileJournal::read(profile.base).rows),
                 (QStringList{"Mp:2 ", "Mp:3 ", "Mp:4 "}));
        // Neither the restore nor the new row touched the profile files.
        QCOMPARE(profile.files(), before);

        // Saved with the restored rows: the same bytes as a save of those rows without a journal.
        QVERIFY(profile_files::writeProfileData(profile.base, reopened.lists.commentLines(),
                                                reopened.lists.measurementRecords())
                    .ok);
        // A fresh profile that was never journalled, saved with the same comment lines and rows,
        // serves as the reference for the bytes.
        QTemporaryDir plain;
        const QString plainBase = plain.filePath("Q12 2009 7 3");
        QVERIFY(profile_files::createProfileFiles(plainBase, {"Q12", "", ""}).ok);
        QVERIFY(profile_files::writeProfileData(plainBase, reopened.lists.commentLines(),
                                                reopened.lists.measurementRecords())
                    .ok);
        QCOMPARE(contentOf(profile.base + ".mvs"), contentOf(plainBase + ".mvs"));
        QCOMPARE(contentOf(profile.base + ".cmt"), contentOf(plainBase + ".cmt"));
        QCOMPARE(contentOf(profile.base + ".hed"), contentOf(plainBase + ".hed"));
        // The save noted in the journal that its rows are in the files now: none is offered.
        const ProfileJournal::Recovery afterSave = ProfileJournal::read(profile.base);
        QCOMPARE(afterSave.status, ProfileJournal::Status::Found);
        // After a save the journal is still found but offers nothing; its rows are listed as saved
        // instead.
        QVERIFY(afterSave.rows.isEmpty());
        QCOMPARE(points(afterSave.savedRows), (QStringList{"Mp:2 ", "Mp:3 ", "Mp:4 "}));
    }

    // Declining the offer deletes the journal and leaves the lists with only the saved row.
    void answerNoRemovesTheJournal()
    {
        Profile profile;
        {
            ProfileJournal journal;
            journal_recovery::follow(journal, profile.lists, profile.base, {});
            profile.lists.insertMeasurement(row("Mp:2 "));
        }
        profile.open();
        // No is queued as the answer to the single prompt.
        profile.prompter.answers.enqueue(Prompter::Answer::No);
        ProfileJournal journal;
        journal_recovery::offerAndFollow(journal, profile.lists, profile.base, profile.prompter, 1);
        QCOMPARE(profile.prompter.asked.size(), 1);
        QVERIFY(profile.prompter.asked[0].text.startsWith(
            "Für dieses Profil wurden 1 nicht gespeicherte"));
        QCOMPARE(profile.lists.measurementRecords().size(), 1);
        QVERIFY(!QFile::exists(profile.journalPath()));
    }

    // A half-written last line: every complete row comes back, and the user hears of one lost.
    void damagedTailRestoresTheCompleteRows()
    {
        Profile profile;
        {
            ProfileJournal journal;
            journal_recovery::follow(journal, profile.lists, profile.base, {});
            profile.lists.insertMeasurement(row("Mp:2 "));
            profile.lists.insertMeasurement(row("Mp:3 "));
        }
        {
            // Appends the first 20 bytes of an encoded row with no newline, as if writing stopped
            // partway.
            QFile file(profile.journalPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write(ProfileJournal::encodeRow(row("Mp:4 ")).left(20));
        }
        profile.open();
        ProfileJournal journal;
        journal_recovery::offerAndFollow(journal, profile.lists, profile.base, profile.prompter, 2);
        // Two prompts: the offer of the two complete rows, then a note that one incomplete row was
        // dropped.
        QCOMPARE(profile.prompter.asked.size(), 2);
        QVERIFY(profile.prompter.asked[0].text.startsWith("2 unsaved measurements"));
        QVERIFY(profile.prompter.asked[1].text.startsWith("1 measurement(s)"));
        QCOMPARE(points(profile.lists.measurementRecords()),
                 (QStringList{"Mp:3 ", "Mp:2 ", "Mp:1 "}));
        // The broken line is gone from the journal, so the next row is not spoilt by it.
        profile.lists.insertMeasurement(row("Mp:5 "));
        const ProfileJournal::Recovery recovery = ProfileJournal::read(profile.base);
        // Mp:5 follows Mp:3 directly and nothing counts as lost, so the partial bytes were cut off
        // before the new row was appended.
        QCOMPARE(points(recovery.rows), (QStringList{"Mp:2 ", "Mp:3 ", "Mp:5 "}));
        QCOMPARE(recovery.lostRows, 0);
    }

    // The only row was cut off while it was written: nothing to restore, and the user is told.
    void onlyAHalfWrittenRow()
    {
        Profile profile;
        {
            QFile file(profile.journalPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A header line naming this profile by its identity in hex, followed by 12 bytes of a
            // row without its newline.
            file.write("ZA Dud journal 1 " + ProfileJournal::identity(profile.base).toHex() + "\n" +
                       ProfileJournal::encodeRow(row("Mp:2 ")).left(12));
        }
        ProfileJournal journal;
        // The fixture already opened the lists, so no reload is needed before the offer.
        journal_recovery::offerAndFollow(journal, profile.lists, profile.base, profile.prompter, 1);
        QCOMPARE(profile.prompter.asked.size(), 1);
        // Only the note about the lost row is shown; with no complete row, there is nothing to
        // offer.
        QVERIFY(profile.prompter.asked[0].text.startsWith("1 Messung(en) am Ende"));
        QCOMPARE(profile.lists.measurementRecords().size(), 1);
        // Nothing is left worth keeping, so the journal is removed.
        QVERIFY(!QFile::exists(profile.journalPath()));
    }

    // A journal that does not match the files beside it is never restored and never deleted:
    // it is set aside whole, the user is told where, and the next row begins a new journal.
    void foreignJournalIsSetAside_data()
    {
        // Each journal below is followed by a valid row, so a matching header would have given
        // something to offer.
        QTest::addColumn<QByteArray>("journal");
        // The header has the expected form, but 00ff is not this profile's identity.
        QTest::newRow("other contents") << QByteArray("ZA Dud journal 1 00ff\n");
        QTest::newRow("no header") << QByteArray("Mp:2 ;;;;;;;;;;;;;;;;;;\n");
        // With nothing before it, the row itself becomes the journal's first line.
        QTest::newRow("empty") << QByteArray();
    }
    void foreignJournalIsSetAside()
    {
        QFETCH(QByteArray, journal);
        Profile profile;
        QByteArray content = journal + ProfileJournal::encodeRow(row("Mp:9 "));
        {
            QFile file(profile.journalPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // read alone already classifies the journal as Foreign, before offerAndFollow acts on it.
        QCOMPARE(ProfileJournal::read(profile.base).status, ProfileJournal::Status::Foreign);
        ProfileJournal follower;
        journal_recovery::offerAndFollow(follower, profile.lists, profile.base, profile.prompter,
                                         2);
        // Exactly one copy is set aside, byte for byte, and the one prompt names its path.
        const QStringList aside = setAside(profile.base);
        QCOMPARE(aside.size(), 1);
        const QString asidePath = profile.dir.filePath(aside.first());
        QCOMPARE(contentOf(asidePath), content);
        QCOMPARE(profile.prompter.asked.size(), 1);
        QVERIFY2(profile.prompter.asked[0].text.contains(asidePath),
                 qPrintable(profile.prompter.asked[0].text));
        // Nothing from the foreign journal reaches the lists.
        QCOMPARE(profile.lists.measurementRecords().size(), 1);
        profile.lists.insertMeasurement(row("Mp:2 "));
        // The next row starts a new journal beside the profile, and the copy set aside is left as
        // it was.
        QCOMPARE(points(ProfileJournal::read(profile.base).rows), QStringList{"Mp:2 "});
        QCOMPARE(contentOf(asidePath), content);
    }

    // Why a row was refused is said in the language of the note.
    void refusedRowsAreSaidInTheLanguage()
    {
        // An outcome built by hand, with one refused row numbered 2, checks the wording without
        // any journal.
        journal_recovery::Outcome outcome;
        outcome.refusedRows.append({2, row("Mp:3 ", QString(2000, 'c'))});
        QStringList texts;
        // notes turns the outcome into prompter messages in the given language, here German.
        for (const Prompter::Message& note : outcome.notes("/p/Q12", language::German))
            texts.append(note.text);
        // The note names the row number, the measuring point without its trailing blank, and the
        // field, whose name stays in English.
        QVERIFY2(texts.join('\n').contains(QString::fromUtf8(
                     "1 Messung(en) der Sicherung kann/können im Profil nicht gespeichert werden "
                     "und wurde(n) nicht wiederhergestellt: Zeile 2 (Mp:3): Comment ist länger "
                     "als")),
                 qPrintable(texts.join('\n')));
    }

    // What the profile files could not hold is never restored: the row stays in the journal,
    // which is kept aside, and the rows that can be held come back.
    void rowsTheFilesCannotHoldStayInTheJournal()
    {
        Profile profile;
        {
            ProfileJournal journal;
            journal_recovery::follow(journal, profile.lists, profile.base, {});
            profile.lists.insertMeasurement(row("Mp:2 "));
            // 2000 characters exceed the 1024 the loader accepts for a comment.
            profile.lists.insertMeasurement(row("Mp:3 ", QString(2000, 'c')));
            // The euro sign is outside ISO 8859-1, so the files cannot store it.
            profile.lists.insertMeasurement(row("Mp:4 ", QStringLiteral("5 €")));
        }
        const QByteArray journal = contentOf(profile.journalPath());
        const QByteArray before = profile.files();
        profile.open();
        ProfileJournal follower;
        journal_recovery::offerAndFollow(follower, profile.lists, profile.base, profile.prompter,
                                         2);
        // Three prompts: the offer of the one row that can be held, the list of refused rows, and
        // where the journal was set aside.
        QCOMPARE(profile.prompter.asked.size(), 3);
        QVERIFY(profile.prompter.asked[0].text.startsWith("1 unsaved measurements"));
        // Rows are numbered by their place in the journal from 1, so Mp:3 is row 2 and Mp:4 is row
        // 3.
        QVERIFY2(profile.prompter.asked[1].text.contains("row 2 (Mp:3): Comment is longer") &&
                     profile.prompter.asked[1].text.contains("row 3 (Mp:4): Comment holds"),
                 qPrintable(profile.prompter.asked[1].text));
        // Only Mp:2 is restored, on top of the saved row.
        QCOMPARE(points(profile.lists.measurementRecords()), (QStringList{"Mp:2 ", "Mp:1 "}));
        QCOMPARE(setAside(profile.base).size(), 1);
        // The copy set aside holds the whole journal as it was before the offer, refused rows
        // included.
        QCOMPARE(contentOf(profile.dir.filePath(setAside(profile.base).first())), journal);
        QVERIFY(profile.prompter.asked[2].text.contains(setAside(profile.base).first()));
        // The journal beside the profile holds what was restored, and goes on from there.
        QCOMPARE(points(ProfileJournal::read(profile.base).rows), QStringList{"Mp:2 "});
        QCOMPARE(profile.files(), before);
    }

    // The loader's rules decide which rows a profile can hold.
    void rowsAreCheckedByTheLoadersRules_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("problem"); // empty: the row can be held
        // Fields are held as int so they can be test-data values, and are cast back to index the
        // record's fields.
        const int value = int(RecordField::Value);
        const int comment = int(RecordField::Comment);
        QTest::newRow("a point") << value << "1.675"
                                 << "";
        // Both a comma and a point are accepted as the decimal mark, as is a number without a
        // leading zero.
        QTest::newRow("a comma") << value << "1,675"
                                 << "";
        QTest::newRow("no leading zero") << value << ".5"
                                         << "";
        // Four dashes in Value and a single dash in CTCurr are accepted even though they are not
        // numbers.
        QTest::newRow("over range") << value << "----"
                                    << "";
        QTest::newRow("not measured") << int(RecordField::CTCurr) << "-"
                                      << "";
        QTest::newRow("umlauts") << comment << "geprüft ü°"
                                 << "";
        // 1024 characters is the longest comment accepted; 1025 is refused.
        QTest::newRow("1024 characters") << comment << QString(1024, 'c') << "";
        QTest::newRow("1025 characters") << comment << QString(1025, 'c') << "longer than";
        QTest::newRow("abc") << value << "abc"
                             << "not a number";
        QTest::newRow("nan") << value << "nan"
                             << "not a number";
        // Value is limited to 13 characters, the most that leaves a blank before the next zone; a
        // 13-character point is accepted as well.
        QTest::newRow("14 characters") << value << "12345678901234"
                                       << "longer than";
        QTest::newRow("euro") << comment << "5 €"
                              << "cannot store";
        // A tab can be stored, bell and NUL cannot, and a line break is refused with a message of
        // its own.
        QTest::newRow("tab") << comment << "a\tb"
                             << "";
        QTest::newRow("bell") << comment << "a\ab"
                              << "cannot store";
        QTest::newRow("NUL") << comment << QString(QChar(0)) << "cannot store";
        QTest::newRow("line break") << comment << "a\nb"
                                    << "line break";
        QTest::newRow("point of 13") << int(RecordField::MeasPnt) << "Q1 L1 Pol 123"
                                     << "";
    }
    void rowsAreCheckedByTheLoadersRules()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, problem);
        MeasurementRecord record = row("Mp:2 ");
        record.fields[std::size_t(field)] = value;
        // rowProblem returns no value for a row the files can hold, and otherwise a message that
        // must contain the expected phrase.
        const std::optional<QString> found = profile_files::rowProblem(record);
        if (problem.isEmpty())
            QVERIFY2(!found, qPrintable(found.value_or(QString())));
        else
            QVERIFY2(found && found->contains(problem), qPrintable(found.value_or("none")));
    }

    // The old profile's unsaved rows belong to no profile now: kept aside, never offered.
    void newProfileOverAnOldOneSetsItsJournalAside()
    {
        Profile profile;
        ProfileJournal journal;
        journal_recovery::follow(journal, profile.lists, profile.base, {});
        profile.lists.insertMeasurement(row("Mp:2 "));
        QVERIFY(QFile::exists(profile.journalPath()));
        // Creating profile files over an existing base moves its journal aside, so the old rows
        // are never offered with the new profile.
        QVERIFY(profile_files::createProfileFiles(profile.base, {"Q12", "", ""}).ok);
        QVERIFY(!QFile::exists(profile.journalPath()));
        QCOMPARE(setAside(profile.base).size(), 1);
    }

    // A disk that does not take the row: the user is told once, the journal keeps no half line.
    void failedSyncIsToldOnceAndSpoilsNothing()
    {
        Profile profile;
        ProfileJournal journal;
        int failures = 0;
        // The callback is counted to check how often the user is told about a failed write.
        journal_recovery::follow(journal, profile.lists, profile.base,
                                 [&](const QString&) { ++failures; });
        profile.lists.insertMeasurement(row("Mp:2 "));
        bool diskFull = true;
        // The sync is replaced after the first row is in. While diskFull is set it reports failure
        // without flushing, because && stops before flush is called.
        journal.setSync([&](QFile& file) { return !diskFull && file.flush(); });
        profile.lists.insertMeasurement(row("Mp:3 "));
        profile.lists.insertMeasurement(row("Mp:4 "));
        // Two failed rows produce one report, and the journal keeps its error text.
        QCOMPARE(failures, 1);
        QVERIFY(!journal.error().isEmpty());
        // A failed journal write does not stop the insert: all four rows are in the lists.
        QCOMPARE(profile.lists.measurementRecords().size(), 4);
        diskFull = false;
        profile.lists.insertMeasurement(row("Mp:5 "));
        const ProfileJournal::Recovery recovery = ProfileJournal::read(profile.base);
        // Once the disk takes rows again, Mp:5 is appended cleanly; Mp:3 and Mp:4 are not in the
        // journal, and no partial line is counted as lost.
        QCOMPARE(points(recovery.rows), (QStringList{"Mp:2 ", "Mp:5 "}));
        QCOMPARE(recovery.lostRows, 0);
    }
};

// Runs the tests with a core application object only, without a GUI.
QTEST_GUILESS_MAIN(ProfileJournalTest)
#include "tst_profile_journal.moc"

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

// A saved profile with one row, and its lists as opened.
struct Profile {
    QTemporaryDir dir;
    QString base = dir.filePath("Q12 2009 7 3");
    ProfileLists lists{2};
    ScriptedPrompter prompter;

    Profile()
    {
        QVERIFY(profile_files::createProfileFiles(base, {"Q12", "", ""}).ok);
        QVERIFY(profile_files::writeProfileData(base, {"A"}, {row("Mp:1 ")}).ok);
        open();
    }
    void open()
    {
        const profile_files::LoadResult loaded =
            profile_files::loadProfileFiles(base, profile_files::OpenThreshold);
        QCOMPARE(loaded.status, profile_files::LoadStatus::Loaded);
        lists.loadProfile(loaded.content.comments, loaded.content.rows);
    }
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
        const QByteArray line = ProfileJournal::encodeRow(record);
        QCOMPARE(line.count('\n'), 1);
        QVERIFY(line.endsWith('\n'));
        const std::optional<MeasurementRecord> back = ProfileJournal::decodeRow(line.chopped(1));
        QVERIFY(back);
        QCOMPARE(back->fields, record.fields);
    }

    // Rows inserted are journalled in their order; the profile files stay byte for byte.
    void insertedRowsAreJournalledAndRestoredInOrder()
    {
        Profile profile;
        const QByteArray before = profile.files();
        {
            ProfileJournal journal;
            journal_recovery::follow(journal, profile.lists, profile.base, {});
            profile.lists.insertMeasurement(row("Mp:2 "));
            profile.lists.insertMeasurement(row("Mp:3 ", "x;y"));
        }
        QCOMPARE(profile.files(), before);

        const ProfileJournal::Recovery recovery = ProfileJournal::read(profile.base);
        QCOMPARE(recovery.status, ProfileJournal::Status::Found);
        QCOMPARE(points(recovery.rows), (QStringList{"Mp:2 ", "Mp:3 "}));
        QCOMPARE(recovery.lostRows, 0);
        QCOMPARE(recovery.rows[1][RecordField::Comment], QStringLiteral("x;y"));

        // Reopened after a crash: restored on top in the order they were measured.
        Profile& reopened = profile;
        reopened.open();
        ProfileJournal again;
        journal_recovery::offerAndFollow(again, reopened.lists, reopened.base, reopened.prompter,
                                         2);
        QCOMPARE(reopened.prompter.asked.size(), 1);
        QCOMPARE(reopened.prompter.asked[0].text,
                 QStringLiteral("2 unsaved measurements were found for this profile (the program "
                                "was not ended properly). Restore them?"));
        QCOMPARE(points(reopened.lists.measurementRecords()),
                 (QStringList{"Mp:3 ", "Mp:2 ", "Mp:1 "}));
        QVERIFY(reopened.lists.dataChanged());
        // The journal still holds them once (not twice), and takes the next row after them.
        reopened.lists.insertMeasurement(row("Mp:4 "));
        QCOMPARE(points(ProfileJournal::read(profile.base).rows),
                 (QStringList{"Mp:2 ", "Mp:3 ", "Mp:4 "}));
        QCOMPARE(profile.files(), before);

        // Saved with the restored rows: the same bytes as a save of those rows without a journal.
        QVERIFY(profile_files::writeProfileData(profile.base, reopened.lists.commentLines(),
                                                reopened.lists.measurementRecords())
                    .ok);
        QTemporaryDir plain;
        const QString plainBase = plain.filePath("Q12 2009 7 3");
        QVERIFY(profile_files::createProfileFiles(plainBase, {"Q12", "", ""}).ok);
        QVERIFY(profile_files::writeProfileData(plainBase, reopened.lists.commentLines(),
                                                reopened.lists.measurementRecords())
                    .ok);
        QCOMPARE(contentOf(profile.base + ".mvs"), contentOf(plainBase + ".mvs"));
        QCOMPARE(contentOf(profile.base + ".cmt"), contentOf(plainBase + ".cmt"));
        QCOMPARE(contentOf(profile.base + ".hed"), contentOf(plainBase + ".hed"));
        // The saved profile is another: its old journal is never offered for it.
        QCOMPARE(ProfileJournal::read(profile.base).status, ProfileJournal::Status::Foreign);
    }

    void answerNoRemovesTheJournal()
    {
        Profile profile;
        {
            ProfileJournal journal;
            journal_recovery::follow(journal, profile.lists, profile.base, {});
            profile.lists.insertMeasurement(row("Mp:2 "));
        }
        profile.open();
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
            QFile file(profile.journalPath());
            QVERIFY(file.open(QIODevice::Append));
            file.write(ProfileJournal::encodeRow(row("Mp:4 ")).left(20));
        }
        profile.open();
        ProfileJournal journal;
        journal_recovery::offerAndFollow(journal, profile.lists, profile.base, profile.prompter, 2);
        QCOMPARE(profile.prompter.asked.size(), 2);
        QVERIFY(profile.prompter.asked[0].text.startsWith("2 unsaved measurements"));
        QVERIFY(profile.prompter.asked[1].text.startsWith("1 measurement(s)"));
        QCOMPARE(points(profile.lists.measurementRecords()),
                 (QStringList{"Mp:3 ", "Mp:2 ", "Mp:1 "}));
        // The broken line is gone from the journal, so the next row is not spoilt by it.
        profile.lists.insertMeasurement(row("Mp:5 "));
        const ProfileJournal::Recovery recovery = ProfileJournal::read(profile.base);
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
            file.write("ZA Dud journal 1 " + ProfileJournal::identity(profile.base).toHex() + "\n" +
                       ProfileJournal::encodeRow(row("Mp:2 ")).left(12));
        }
        ProfileJournal journal;
        journal_recovery::offerAndFollow(journal, profile.lists, profile.base, profile.prompter, 1);
        QCOMPARE(profile.prompter.asked.size(), 1);
        QVERIFY(profile.prompter.asked[0].text.startsWith("1 Messung(en) am Ende"));
        QCOMPARE(profile.lists.measurementRecords().size(), 1);
        QVERIFY(!QFile::exists(profile.journalPath()));
    }

    // A journal that does not match the files beside it is never restored, and is replaced by
    // the first new row.
    void foreignJournalIsNeverRestored_data()
    {
        QTest::addColumn<QByteArray>("journal");
        QTest::newRow("other contents") << QByteArray("ZA Dud journal 1 00ff\n");
        QTest::newRow("no header") << QByteArray("Mp:2 ;;;;;;;;;;;;;;;;;;\n");
        QTest::newRow("empty") << QByteArray();
    }
    void foreignJournalIsNeverRestored()
    {
        QFETCH(QByteArray, journal);
        Profile profile;
        QByteArray content = journal + ProfileJournal::encodeRow(row("Mp:9 "));
        {
            QFile file(profile.journalPath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QCOMPARE(ProfileJournal::read(profile.base).status, ProfileJournal::Status::Foreign);
        ProfileJournal follower;
        journal_recovery::offerAndFollow(follower, profile.lists, profile.base, profile.prompter,
                                         2);
        QVERIFY(profile.prompter.asked.isEmpty());
        QCOMPARE(profile.lists.measurementRecords().size(), 1);
        profile.lists.insertMeasurement(row("Mp:2 "));
        QCOMPARE(points(ProfileJournal::read(profile.base).rows), QStringList{"Mp:2 "});
    }

    void newProfileOverAnOldOneRemovesItsJournal()
    {
        Profile profile;
        ProfileJournal journal;
        journal_recovery::follow(journal, profile.lists, profile.base, {});
        profile.lists.insertMeasurement(row("Mp:2 "));
        QVERIFY(QFile::exists(profile.journalPath()));
        QVERIFY(profile_files::createProfileFiles(profile.base, {"Q12", "", ""}).ok);
        QVERIFY(!QFile::exists(profile.journalPath()));
    }

    // A disk that does not take the row: the user is told once, the journal keeps no half line.
    void failedSyncIsToldOnceAndSpoilsNothing()
    {
        Profile profile;
        ProfileJournal journal;
        int failures = 0;
        journal_recovery::follow(journal, profile.lists, profile.base,
                                 [&](const QString&) { ++failures; });
        profile.lists.insertMeasurement(row("Mp:2 "));
        bool diskFull = true;
        journal.setSync([&](QFile& file) { return !diskFull && file.flush(); });
        profile.lists.insertMeasurement(row("Mp:3 "));
        profile.lists.insertMeasurement(row("Mp:4 "));
        QCOMPARE(failures, 1);
        QVERIFY(!journal.error().isEmpty());
        QCOMPARE(profile.lists.measurementRecords().size(), 4);
        diskFull = false;
        profile.lists.insertMeasurement(row("Mp:5 "));
        const ProfileJournal::Recovery recovery = ProfileJournal::read(profile.base);
        QCOMPARE(points(recovery.rows), (QStringList{"Mp:2 ", "Mp:5 "}));
        QCOMPARE(recovery.lostRows, 0);
    }
};

QTEST_GUILESS_MAIN(ProfileJournalTest)
#include "tst_profile_journal.moc"

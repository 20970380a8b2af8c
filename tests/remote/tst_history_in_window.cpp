#include "assessment/assessed_list_model.h"
#include "history/history_archive.h"
#include "platform/language.h"
#include "profile/profile_files.h"
#include "profile_window_fixture.h"
#include "sample_record.h"
#include "shell/history_feed.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTreeView>

// The window's saves reach the test history without the window waiting or asking: the Save
// command and the save question are recorded; a broken archive or an absent
// server is a note in the window, never a question and never a failed save.
class HistoryInWindowTest : public QObject {
    Q_OBJECT

    static std::unique_ptr<HistoryArchive> openArchive(const QString& path)
    {
        QString error;
        auto archive = HistoryArchive::open(ArchiveAddress::file(path), language::English, &error);
        if (!archive)
            qWarning("%s", qPrintable(error));
        return archive;
    }
    static QLabel* note(WindowWithProfiles& f) { return f.control<QLabel>("Lbl_History"); }
    // A new profile of Q12 with one row, saved with Save; returns once the history took it.
    static void saveOneRow(WindowWithProfiles& f, HistoryFeed& feed)
    {
        f.createProfile("Q12");
        f.click("But_Start");
        f.trigger("Mnu_Save");
        feed.recorder().waitUntilDone();
    }

private slots:
    void savesAreRecorded()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        const QString archivePath = f.location.filePath("history.sqlite");
        HistoryFeed feed(*f.context, archivePath);
        saveOneRow(f, feed);
        {
            auto archive = openArchive(archivePath);
            QVERIFY(archive);
            const auto listed = archive->list("Q12");
            QVERIFY(listed);
            QCOMPARE(listed->size(), 1);
            QCOMPARE(listed->first().rows, 1);
        }

        // A second row, saved through the question when the window closes.
        f.click("But_Start");
        f.prompter.answers.enqueue(Prompter::Answer::Yes);
        f.window->close();
        feed.recorder().waitUntilDone();
        auto archive = openArchive(archivePath);
        QVERIFY(archive);
        QCOMPARE(archive->list("Q12")->first().rows, 2);
        const auto versions = archive->versions("Q12", "Q12 2009 7 3");
        QVERIFY(versions);
        QCOMPARE(versions->size(), 2); // the first save is kept
        QVERIFY(!note(f)->isVisibleTo(f.window.get()));
    }

    void brokenArchiveIsANoteNotAFailure()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        const QString archivePath = f.location.filePath("damaged.sqlite");
        {
            QFile file(archivePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(8192, '\x5a'));
        }
        HistoryFeed feed(*f.context, archivePath);
        saveOneRow(f, feed);
        QVERIFY(!f.window->lists().dataChanged());
        QVERIFY(f.prompter.asked.isEmpty());
        QVERIFY(contentOf(f.base() + ".mvs").contains("4.200"));
        QTRY_VERIFY(note(f)->isVisibleTo(f.window.get()));
        QVERIFY2(note(f)->text().contains("Die Prüfung ist nicht in der Prüfhistorie") &&
                     note(f)->text().contains("Prüfungen, die auf die Prüfhistorie warten: 1"),
                 qPrintable(note(f)->text()));
    }

    // A profile in another folder takes its previous test from the archive.
    void previousTestFromTheArchive()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        const QString earlier = f.location.filePath("elsewhere/Q12 2008 1 1");
        QVERIFY(QDir().mkpath(f.location.filePath("elsewhere")));
        QVERIFY(profile_files::createProfileFiles(earlier, {"Q12", "Breaker", "Kim"}).ok);
        QVERIFY(profile_files::writeProfileData(earlier, {"an earlier test"}, {record(1)}).ok);
        const QString archivePath = f.location.filePath("history.sqlite");
        {
            auto archive = openArchive(archivePath);
            QVERIFY(archive);
            QVERIFY(archive->record(*test_version::read(earlier, language::English).version, false)
                        .outcome);
        }
        HistoryFeed feed(*f.context, archivePath);
        QVERIFY(f.open()); // the window opened with the history on
        f.quicken();
        f.createProfile("Q12");
        const auto* model =
            qobject_cast<AssessedListModel*>(f.control<QTreeView>("Lsv_Measurements")->model());
        QVERIFY(model && model->previousTest());
        QCOMPARE(model->previousTest()->basePath, earlier);
        QCOMPARE(model->previousTest()->date, QDate(2008, 1, 1));
    }

    // A server that does not answer leaves the test queued, and the window says how many wait.
    void absentServerLeavesTheTestQueued()
    {
        WindowWithProfiles f;
        QVERIFY(f.openWindow());
        f.context->settings.save("History", "Server", "postgresql://nobody@127.0.0.1:1/zadud");
        const QString archivePath = f.location.filePath("history.sqlite");
        HistoryFeed feed(*f.context, archivePath);
        saveOneRow(f, feed);
        QCOMPARE(feed.recorder().waitingForServer(), 1);
        QTRY_COMPARE(note(f)->text(),
                     QStringLiteral("Prüfungen, die auf den Historienserver warten: 1"));
        QVERIFY(f.prompter.asked.isEmpty());
        QCOMPARE(openArchive(archivePath)->queued()->size(), 1);
    }
};

QTEST_MAIN(HistoryInWindowTest)
#include "tst_history_in_window.moc"

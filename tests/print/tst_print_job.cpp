/*
 * Checks PrintJob's state machine and how PrintModule behaves once a job is cancelled or has no
 * output. run() turns each step text into one call on the job, keeping only what start(),
 * nextPage() and end() return. transitions() compares those results with the final state: active,
 * choice, page number and name. The other two tests go through PrintModule with a recording device
 * and a scripted host, checking what was drawn, which pages were prompted and that a later job can
 * still start.
 */
#include "print_fixture.h"

#include "print/print_job.h"

#include <QTest>

using Kind = RecordingDevice::Kind;

namespace {

// Runs the steps on the job; what start(), nextPage() and end() returned, in order.
QStringList run(PrintJob& job, const QStringList& steps)
{
    QStringList results;
    const auto result = [&](const QString& step, bool value) {
        // Each entry is the step text with =yes or =no, e.g. "start A=yes".
        results << step + (value ? "=yes" : "=no");
    };
    for (const QString& step : steps) {
        // mid(6) skips "start ", so "start A" names the job A.
        if (step.startsWith("start "))
            result(step, job.start(step.mid(6)));
        else if (step == "this page")
            job.choose(PrintChoice::ThisPage);
        else if (step == "all")
            job.choose(PrintChoice::All);
        else if (step == "no answer")
            job.choose(PrintChoice::Nothing);
        else if (step == "cancel")
            job.cancel();
        else if (step == "next page")
            result(step, job.nextPage());
        else if (step == "end")
            result(step, job.end());
        else
            qFatal("unknown step %s", qPrintable(step));
    }
    return results;
}

} // namespace

class PrintJobTest : public QObject {
    Q_OBJECT
private slots:
    void transitions_data()
    {
        // As the rows show, nextPage() returns true only under ThisPage, when the page must be
        // asked for, and counts a page only while neither Nothing nor Cancelled is chosen; end()
        // is true only for a job ended with All.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("pageNo");
        QTest::addColumn<QString>("name");
        const int nothing = int(PrintChoice::Nothing);
        const int thisPage = int(PrintChoice::ThisPage);
        const int all = int(PrintChoice::All);
        const int cancelled = int(PrintChoice::Cancelled);
        // Two nextPage() calls under All: neither asks, yet both count, so the page number ends at
        // 3.
        QTest::newRow("all at once")
            << QStringList{"start A", "all", "next page", "next page", "end"}
            << QStringList{"start A=yes", "next page=no", "next page=no", "end=yes"} << false << all
            << 3 << "A";
        QTest::newRow("page by page, then the rest")
            << QStringList{"start A", "this page", "next page", "all", "next page", "end"}
            << QStringList{"start A=yes", "next page=yes", "next page=no", "end=yes"} << false
            << all << 3 << "A";
        QTest::newRow("no answer keeps the choice")
            << QStringList{"start A", "this page", "no answer", "next page"}
            << QStringList{"start A=yes", "next page=yes"} << true << thisPage << 2 << "A";
        // After the cancel, a later All is ignored, nextPage() no longer counts and end() reports
        // the job as not whole.
        QTest::newRow("cancel at the page prompt is final")
            << QStringList{"start A", "this page", "next page", "cancel", "all", "next page", "end"}
            << QStringList{"start A=yes", "next page=yes", "next page=no", "end=no"} << false
            << cancelled << 2 << "A";
        QTest::newRow("cancelled in the dialog")
            << QStringList{"start A", "cancel", "this page", "next page", "end"}
            << QStringList{"start A=yes", "next page=no", "end=no"} << false << cancelled << 1
            << "A";
        // end() after a cancel returns no but clears the job, so B starts fresh on page 1 with
        // nothing chosen.
        QTest::newRow("end after cancel makes room for the next job")
            << QStringList{"start A", "this page", "cancel", "end", "start B"}
            << QStringList{"start A=yes", "end=no", "start B=yes"} << true << nothing << 1 << "B";
        // The refused start keeps A's name, choice and page count.
        QTest::newRow("a second start while active changes nothing")
            << QStringList{"start A", "this page", "next page", "start B", "next page"}
            << QStringList{"start A=yes", "next page=yes", "start B=no", "next page=yes"} << true
            << thisPage << 3 << "A";
        QTest::newRow("a second start while choosing")
            << QStringList{"start A", "start B"} << QStringList{"start A=yes", "start B=no"} << true
            << nothing << 1 << "A";
        QTest::newRow("ended with nothing chosen is not whole")
            << QStringList{"start A", "next page", "end"}
            << QStringList{"start A=yes", "next page=no", "end=no"} << false << nothing << 1 << "A";
        QTest::newRow("no job: choices and cancel are ignored")
            << QStringList{"all", "cancel", "next page", "end"}
            << QStringList{"next page=no", "end=no"} << false << nothing << 1 << "";
        // Neither cancel nor this page changes the finished job's All.
        QTest::newRow("a choice after the end is ignored")
            << QStringList{"start A", "all", "end", "cancel", "this page"}
            << QStringList{"start A=yes", "end=yes"} << false << all << 1 << "A";
    }
    void transitions()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, results);
        QFETCH(bool, active);
        QFETCH(int, choice);
        QFETCH(int, pageNo);
        QFETCH(QString, name);
        PrintJob job;
        QCOMPARE(run(job, steps), results);
        QCOMPARE(job.active(), active);
        QCOMPARE(int(job.choice()), choice);
        // stopped() must agree with a Cancelled choice in every row.
        QCOMPARE(job.stopped(), job.choice() == PrintChoice::Cancelled);
        QCOMPARE(job.pageNo(), pageNo);
        QCOMPARE(job.name(), name);
    }

    // Once the page prompt is cancelled, no primitive draws, starts a page or asks again, and
    // the job still ends so that the next one may start.
    void cancelAtThePromptStopsEveryLaterPrimitive()
    {
        LayoutFixture f;
        // The host answers ThisPage when the job starts and Cancelled at the first page prompt.
        f.host.answers << PrintChoice::ThisPage << PrintChoice::Cancelled;
        f.module.setHost(&f.host);
        QVERIFY(f.module.job().start("Job"));
        f.module.job().choose(f.host.startJob("Job"));
        f.module.printInit(1, "Job");
        f.module.printPageHeader();
        f.module.printCRLF(-1); // asks before page 2: cancelled
        QVERIFY(f.module.stopped());
        // Everything drawn so far, page 1 included, to compare with after the calls below.
        const qsizetype drawn = f.device->drawn.size();

        // Each drawing, column, header, page and line primitive in turn; none of them reaches the
        // device after the cancel, as checked below.
        f.module.printText("text", 20, 50);
        f.module.printAt(20, 50, "at", 12, false, false);
        f.module.printColReset(20);
        f.module.printColDef(0, "Title", Alignment::Left, 20);
        f.module.printColHeader();
        f.module.printCell("cell", 0, 50);
        f.module.printSeparator();
        f.module.printPageHeader();
        f.module.printCRLF(-1);
        // Choosing All after a cancel is ignored, so this last printCRLF neither prompts nor
        // starts page 2.
        f.module.job().choose(PrintChoice::All);
        f.module.printCRLF(-1);

        // Only page 2 was ever prompted, no new page was started and the device's document was
        // ended once, at the cancel.
        QCOMPARE(f.device->drawn.size(), drawn);
        QCOMPARE(f.device->pages, 1);
        QVERIFY(f.device->ofKind(Kind::NewPage).isEmpty());
        QCOMPARE(f.host.promptedPages, QList<int>{2});
        QCOMPARE(f.device->documentsEnded, 1); // the first page is printed
        // endJob reports the cancelled job as not whole and does not end the document a second
        // time.
        QVERIFY(!f.module.endJob());
        QCOMPARE(f.device->documentsEnded, 1);
        QVERIFY(!f.module.job().active());
        QVERIFY(f.module.job().start("Next"));
        QVERIFY(f.prompter.asked.isEmpty());
    }

    // A job with neither a printer nor a file has not printed anything.
    void aChoiceWithoutOutputIsNotWhole()
    {
        ScriptedPrompter prompter;
        FixedClock clock{QDateTime(QDate(2026, 12, 5), QTime(10, 41))};
        PrintModule module(prompter, clock);
        ScriptedHost host(module); // answers All and prepares nothing
        // The host's All leaves no printer or file prepared, and printListe ends the job Cancelled
        // and not whole.
        QVERIFY(!printListe(module, sourceWith(1), host, 1));
        QVERIFY(!module.job().active());
        QCOMPARE(module.job().choice(), PrintChoice::Cancelled);
    }
};

QTEST_GUILESS_MAIN(PrintJobTest)
#include "tst_print_job.moc"

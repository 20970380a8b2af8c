// Time to lay out and write the PDF protocol and the CSV export of 1,000 and 10,000 records, and
// how each grows (10,000 against 1,000 records, divided by 10: 1.0 is linear). Each is also set
// against a floor measured in the same run: for the CSV writing its bytes through QSaveFile, for
// the PDF drawing the same texts straight onto a QPdfWriter.
#include "platform/clock.h"
#include "platform/prompter.h"
#include "print/print_module.h"
#include "print/protocol.h"
#include "sample_record.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Answers any message with Ok after printing its text to stderr, so an unexpected dialog shows in
// the output without stopping the timing. Input and file dialogs get empty answers.
class SilentPrompter final : public Prompter {
public:
    Answer ask(const Message& m) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(m.text));
        return Answer::Ok;
    }
    std::optional<QString> input(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    void beep() override {}
};

// Opens the output through the given function when a job starts and answers every page with All,
// so the protocol prints without interaction. If opening fails, the job is Cancelled.
class AllAtOnce final : public PrintHost {
public:
    AllAtOnce(PrintModule& module, std::function<bool(PrintModule&)> open)
        : module_(module), open_(std::move(open))
    {
    }
    PrintChoice startJob(const QString&) override
    {
        return open_(module_) ? PrintChoice::All : PrintChoice::Cancelled;
    }
    PrintChoice nextPage() override { return PrintChoice::All; }

private:
    PrintModule& module_;
    std::function<bool(PrintModule&)> open_;
};

// Every size shares the same header, project name and two comments. Only the number of records,
// record(1) up to record(records), changes.
PrintSource source(int records)
{
    PrintSource s;
    s.header = {"Q12", "SF6 Leistungsschalter", "M. Müller"};
    s.projectName = "/data/Q12/Q12_2026-12-05.hed";
    s.comments = {"Prüfung nach Revision", "Kontakte gereinigt"};
    for (int i = 1; i <= records; ++i)
        s.records.append(record(i));
    return s;
}

// Returns the fastest of the repeats, in seconds. The start value of 1e300 is replaced by the
// first run, and it is returned as it is when repeats is 0.
double best(int repeats, const std::function<void()>& work)
{
    double fastest = 1e300;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        fastest = std::min(fastest, timer.nsecsElapsed() / 1e9);
    }
    return fastest;
}

double protocolSeconds(int records, bool pdf, const QString& file, int repeats)
{
    const PrintSource s = source(records);
    // Each repeat builds a new prompter, clock, module and host, so that setup is part of every
    // time. Each repeat writes the same file again.
    return best(repeats, [&] {
        SilentPrompter prompter;
        SystemClock clock;
        PrintModule module(prompter, clock);
        AllAtOnce host(module, [&](PrintModule& m) {
            // The pdf flag picks the PDF writer, named after the job, or the export that produces
            // the CSV.
            return pdf ? m.usePdf(file, s.jobName()) : m.openExport(file);
        });
        // A failed print is reported, but its time is still returned.
        if (!printListe(module, s, host, 1))
            std::fprintf(stderr, "the protocol was not written\n");
    });
}

// The same number of texts as the protocol draws, straight onto a PDF writer.
double pdfFloorSeconds(int records, const QString& file)
{
    return best(1, [&] {
        QPdfWriter writer(file);
        writer.setResolution(600);
        QPainter painter(&writer);
        QFont font("ARIAL");
        font.setPointSize(8);
        painter.setFont(font);
        // Each record draws 38 texts, 11 records to a page, in two rows of 19. For example, t = 20
        // gives t / 19 = 1: x = 100 + 20 * 60 = 1300, and y lies 250 below the record's first row.
        const int perPage = 11;
        for (int r = 0; r < records; ++r) {
            if (r > 0 && r % perPage == 0)
                writer.newPage();
            for (int t = 0; t < 38; ++t)
                painter.drawText(QPointF(100 + t * 60, 200 + (r % perPage) * 500 + (t / 19) * 250),
                                 QStringLiteral("x690042"));
        }
    });
}

double writeFloorSeconds(const QString& csvFile, const QString& target)
{
    QFile in(csvFile);
    in.open(QIODevice::ReadOnly);
    // The CSV from the protocol run is read once, outside the timing, so only the writing is
    // measured.
    const QByteArray bytes = in.readAll();
    return best(5, [&] {
        QSaveFile out(target);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        out.commit();
    });
}

} // namespace

int main(int argc, char* argv[])
{
    // An explicitly set platform is kept. Otherwise offscreen lets the benchmark run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTemporaryDir dir;

    std::printf("%-6s %8s %10s %10s %12s\n", "output", "records", "seconds", "per floor",
                "growth/10x");
    double csvSmall = 0;
    for (const int records : {1000, 10000}) {
        const QString file = dir.filePath(QStringLiteral("p%1.csv").arg(records));
        const double seconds = protocolSeconds(records, false, file, 5);
        const double floor = writeFloorSeconds(file, dir.filePath("floor.csv"));
        // The 1,000-record figure is kept because the list runs smaller first, and the 10,000 row
        // divides by it.
        if (records == 1000)
            csvSmall = seconds;
        // Growth is seconds / csvSmall / 10. For example, 0.02 s for 1,000 records and 0.22 s for
        // 10,000 gives 1.10. The 1,000 row leaves the column empty.
        std::printf("%-6s %8d %10.4f %10.1f %12s\n", "CSV", records, seconds, seconds / floor,
                    records == 1000 ? ""
                                    : qPrintable(QString::number(seconds / csvSmall / 10, 'f', 2)));
    }
    double pdfSmall = 0;
    for (const int records : {1000, 10000}) {
        const QString file = dir.filePath(QStringLiteral("p%1.pdf").arg(records));
        // The 10,000-record PDF runs once and the 1,000-record PDF three times, so its figure is
        // one sample, not a best.
        const double seconds = protocolSeconds(records, true, file, records == 1000 ? 3 : 1);
        const double floor = pdfFloorSeconds(records, dir.filePath("floor.pdf"));
        // (one run of the floor: it draws without measuring or cutting any text)
        if (records == 1000)
            pdfSmall = seconds;
        std::printf("%-6s %8d %10.4f %10.1f %12s\n", "PDF", records, seconds, seconds / floor,
                    records == 1000 ? ""
                                    : qPrintable(QString::number(seconds / pdfSmall / 10, 'f', 2)));
    }
    // The goals are only printed. The exit code is always 0.
    std::printf(
        "Goals: PDF of 1,000 records under 2 s, CSV of 10,000 under 0.2 s, growth near 1.\n");
    return 0;
}

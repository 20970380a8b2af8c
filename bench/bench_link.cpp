// Times the instrument link against the simulator on a pseudo-terminal and prints each figure
// next to its floor, measured in the same run:
//  - request/answer exchanges with the answer paced at 9600 baud, against the time the
//    simulator's paced writer really took to put the answer on the line;
//  - the same exchanges with the telegram log on (a small size limit, so it rotates too), against
//    the log off, in alternating rounds;
//  - the CPU the process uses while an exchange waits out ten time-outs of a silent instrument,
//    against the wall time of that wait.
// It asserts nothing: a busy machine changes the figures, never the exit code.
#include "link/telegram.h"
#include "link/telegram_log.h"
#include "process_cpu.h"
#include "simulated_instrument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

constexpr int WarmUpExchanges = 3;
constexpr int TimedExchanges = 50;
constexpr double NominalMsPerCharacter = 1000.0 / sim::LineWriter::CharactersPerSecond;
constexpr double ExchangeRatioGoal = 1.05;
constexpr double CpuShareGoalPercent = 1.0;
constexpr int LogRounds = 4;
constexpr double LogRatioGoal = 1.02;
constexpr qint64 LogLimitBytes = 16 * 1024; // rotates every two hundred lines or so

// When the simulator saw the last request and wrote its answer, on the benchmark's clock.
// A retried exchange keeps only its last attempt, the one that was answered.
struct LineEvents {
    qint64 requestNs = -1;
    qint64 firstWriteNs = -1;
    qint64 lastWriteNs = -1;
    int firstWriteCharacters = 0;
    int charactersWritten = 0;
    int requests = 0;
};

// One exchange, cut where the time goes: the request travelling to the simulator, the answer
// on the paced line (the floor), and the last character travelling back to sendTelegram's return.
// The pacing is judged by how far the first and the last write trail the nominal time of their
// last character: a growing lag would be a slow rate, an equal one a fixed wake-up granularity.
struct ExchangeTiming {
    double totalMs = 0;
    double toSimulatorMs = 0;
    double lineMs = 0;
    double backMs = 0;
    double firstWriteLateMs = 0;
    double lastWriteLateMs = 0;
};

struct ExchangeRun {
    QList<ExchangeTiming> answered;
    int unanswered = 0;
    int retried = 0;
};

double milliseconds(qint64 nanoseconds)
{
    return nanoseconds / 1e6;
}

// Nearest-rank percentile; the values need not be sorted.
double percentile(QList<double> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto rank = qsizetype(std::ceil(share * double(values.size())));
    return values[std::clamp<qsizetype>(rank, 1, values.size()) - 1];
}

using TimingField = double ExchangeTiming::*;

QList<double> valuesOf(const QList<ExchangeTiming>& timings, TimingField field)
{
    QList<double> values;
    for (const ExchangeTiming& timing : timings)
        values.append(timing.*field);
    return values;
}

double medianOf(const QList<ExchangeTiming>& timings, TimingField field)
{
    return percentile(valuesOf(timings, field), 0.5);
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString verdict(bool met)
{
    return met ? QStringLiteral("met") : QStringLiteral("MISSED");
}

class LinkBench {
public:
    explicit LinkBench(SimulatedInstrument& instrument) : instrument_(instrument)
    {
        clock_.start();
        sim::Simulator& simulator = instrument_.simulator;
        QObject::connect(&simulator, &sim::Simulator::requestReceived, &simulator, [this] {
            const int requests = events_.requests + 1;
            events_ = {};
            events_.requestNs = clock_.nsecsElapsed();
            events_.requests = requests;
        });
        QObject::connect(&simulator, &sim::Simulator::written, &simulator,
                         [this](const QByteArray& bytes) {
                             const qint64 now = clock_.nsecsElapsed();
                             if (events_.firstWriteNs < 0) {
                                 events_.firstWriteNs = now;
                                 events_.firstWriteCharacters = int(bytes.size());
                             }
                             events_.lastWriteNs = now;
                             events_.charactersWritten += int(bytes.size());
                         });
    }

    ExchangeRun exchange(QByteArrayView code, int count)
    {
        ExchangeRun run;
        for (int i = 0; i < count; ++i) {
            events_ = {};
            const qint64 startNs = clock_.nsecsElapsed();
            const bool acknowledged = instrument_.link().sendTelegram(code, 0, 0);
            const qint64 endNs = clock_.nsecsElapsed();
            if (!acknowledged || events_.lastWriteNs < 0) {
                ++run.unanswered;
                continue;
            }
            if (events_.requests > 1)
                ++run.retried;
            run.answered.append(timingOf(startNs, endNs));
        }
        return run;
    }

private:
    ExchangeTiming timingOf(qint64 startNs, qint64 endNs) const
    {
        const double lineMs = milliseconds(events_.lastWriteNs - events_.requestNs);
        const double firstWriteMs = milliseconds(events_.firstWriteNs - events_.requestNs);
        return {milliseconds(endNs - startNs),
                milliseconds(events_.requestNs - startNs),
                lineMs,
                milliseconds(endNs - events_.lastWriteNs),
                firstWriteMs - events_.firstWriteCharacters * NominalMsPerCharacter,
                lineMs - events_.charactersWritten * NominalMsPerCharacter};
    }

    SimulatedInstrument& instrument_;
    QElapsedTimer clock_;
    LineEvents events_;
};

// Prints the exchange figures; false when no exchange was answered (nothing to measure).
bool reportExchanges(QTextStream& out, const QString& title, int charactersBack,
                     const ExchangeRun& run)
{
    if (run.answered.isEmpty()) {
        out << title << ": no exchange was answered (" << run.unanswered << " failed)\n";
        return false;
    }
    const QList<double> totals = valuesOf(run.answered, &ExchangeTiming::totalMs);
    const double median = percentile(totals, 0.5);
    const double lineMs = medianOf(run.answered, &ExchangeTiming::lineMs);
    const double nominalLineMs = charactersBack * NominalMsPerCharacter;
    const double ratio = median / lineMs;

    out << title << ": median " << fixed(median, 2) << " ms, p90 "
        << fixed(percentile(totals, 0.9), 2) << " ms, line time " << fixed(lineMs, 2)
        << " ms, ratio " << fixed(ratio, 3) << " (goal < " << fixed(ExchangeRatioGoal, 2)
        << "): " << verdict(ratio < ExchangeRatioGoal) << "\n";
    out << "  where the time goes (medians): request to the simulator "
        << fixed(medianOf(run.answered, &ExchangeTiming::toSimulatorMs), 3)
        << " ms, answer on the paced line " << fixed(lineMs, 3)
        << " ms, last character back to the caller "
        << fixed(medianOf(run.answered, &ExchangeTiming::backMs), 3) << " ms\n";
    out << "  pacing against " << fixed(NominalMsPerCharacter, 4)
        << " ms a character (10 bits at 9600 baud): first write "
        << fixed(medianOf(run.answered, &ExchangeTiming::firstWriteLateMs), 3)
        << " ms late, last write "
        << fixed(medianOf(run.answered, &ExchangeTiming::lastWriteLateMs), 3)
        << " ms late; ratio to the nominal line time (" << fixed(nominalLineMs, 2) << " ms) "
        << fixed(median / nominalLineMs, 3) << "\n";
    if (run.unanswered > 0 || run.retried > 0)
        out << "  " << run.unanswered << " exchanges failed (left out), " << run.retried
            << " needed a retry (their time includes the time-out)\n";
    return true;
}

void reportSilentWait(QTextStream& out, SimulatedInstrument& instrument)
{
    instrument.simulator.faults().silent = true;
    instrument.link().setTiming(Transceiver::Timing{}); // the real 500 ms per attempt
    QElapsedTimer wall;
    const double cpuBefore = processCpuMs();
    wall.start();
    const bool acknowledged = instrument.link().sendTelegram("T7", 0, 0);
    const double wallMs = milliseconds(wall.nsecsElapsed());
    const double cpuMs = processCpuMs() - cpuBefore;
    instrument.simulator.faults().silent = false;

    const double sharePercent = 100.0 * cpuMs / wallMs;
    out << "silent instrument (" << Transceiver::Attempts << " time-outs of "
        << Transceiver::Timing{}.normalMs << " ms): CPU " << fixed(cpuMs, 1) << " ms in "
        << fixed(wallMs, 0) << " ms wall, " << fixed(sharePercent, 3) << " % (goal < "
        << fixed(CpuShareGoalPercent, 0) << " %): " << verdict(sharePercent < CpuShareGoalPercent)
        << "\n";
    if (acknowledged)
        out << "  unexpected: the silent instrument's exchange was acknowledged\n";
}

// The median exchange with the telegram log on against the log off, the two measured in
// alternating rounds so a change in the machine's load falls on both.
void reportLogCost(QTextStream& out, SimulatedInstrument& instrument, LinkBench& bench)
{
    QTemporaryDir dir;
    TelegramLog& log = instrument.context->telegramLog;
    const QString path = dir.filePath("telegrams.log");
    QList<double> off;
    QList<double> on;
    for (int round = 0; round < LogRounds; ++round) {
        for (const bool logging : {false, true}) {
            log.start(logging ? path : QString(), LogLimitBytes);
            const ExchangeRun run = bench.exchange("TB", TimedExchanges);
            (logging ? on : off) += valuesOf(run.answered, &ExchangeTiming::totalMs);
        }
    }
    log.start({});
    if (off.isEmpty() || on.isEmpty()) {
        out << "telegram log: no exchange was answered\n";
        return;
    }
    const double medianOff = percentile(off, 0.5);
    const double medianOn = percentile(on, 0.5);
    const double ratio = medianOn / medianOff;
    out << "telegram log (\"TB\", " << LogRounds << " rounds of " << TimedExchanges
        << " exchanges each way, rotated at " << LogLimitBytes / 1024 << " KiB): median "
        << fixed(medianOn, 2) << " ms with the log, " << fixed(medianOff, 2)
        << " ms without, ratio " << fixed(ratio, 3) << " (goal < " << fixed(LogRatioGoal, 2)
        << "): " << verdict(ratio < LogRatioGoal) << "; p90 " << fixed(percentile(on, 0.9), 2)
        << " ms against " << fixed(percentile(off, 0.9), 2) << " ms";
    if (!log.error().isEmpty())
        out << "; the log switched itself off: " << log.error();
    out << "\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    SimulatedInstrument instrument;
    if (!instrument.start()) {
        QTextStream(stderr) << "bench_link: cannot set up the simulated instrument: "
                            << instrument.simulator.errorString() << "\n";
        return 1;
    }
    instrument.simulator.setPaced(true);
    out << "link against the simulator on " << instrument.simulator.devicePath()
        << ", answers paced at 9600 baud, " << TimedExchanges << " exchanges a telegram\n"
        << Qt::flush;

    LinkBench bench(instrument);
    bool everyTelegramAnswered = true;
    for (const char* code : {"TB", "T7"}) {
        const int charactersBack = telegram::expectedAnswerLength(code);
        const QString kind = telegram::isDataTelegram(code) ? QStringLiteral("data telegram")
                                                            : QStringLiteral("non-data telegram");
        const QString title = QStringLiteral("%1 \"%2\" (%3 out, %4 back)")
                                  .arg(kind, QLatin1String(code))
                                  .arg(telegram::LineLength)
                                  .arg(charactersBack);
        bench.exchange(code, WarmUpExchanges);
        const ExchangeRun run = bench.exchange(code, TimedExchanges);
        if (!reportExchanges(out, title, charactersBack, run))
            everyTelegramAnswered = false;
        out << Qt::flush;
    }
    out << "  (the request crosses the pseudo-terminal unpaced, so the line time counts the "
           "characters back; on a real line the "
        << telegram::LineLength << " characters out add "
        << fixed(telegram::LineLength * NominalMsPerCharacter, 1)
        << " ms to the exchange and the floor alike)\n"
        << Qt::flush;

    reportLogCost(out, instrument, bench);
    out << Qt::flush;
    reportSilentWait(out, instrument);
    // Nothing to measure when the link never answered: that is a broken setup, not a slow one.
    return everyTelegramAnswered ? 0 : 1;
}

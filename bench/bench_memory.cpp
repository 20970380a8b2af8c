// Times a full 100-slot memory readout and a full erase through zadud-cli, run as a process of
// its own against the simulator in this process with its answers paced at 9600 baud. Each is
// printed as a ratio to the time the simulator spent on the paced line for all its answers,
// measured in the same run (from reading a request to writing the last character of its answer;
// the requests cross the pseudo-terminal unpaced and are not counted), and with the command's
// CPU time as a share of its wall time. The whole command counts: start-up, the profile's files,
// the read-back of the option word.
// It asserts nothing: a busy machine changes the figures, never the exit code.
#include "process_cpu.h"
#include "simulator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

constexpr double RatioGoal = 1.05;
constexpr double CpuShareGoalPercent = 2.0;
constexpr int StoredSlots = 40; // a realistic readout: some slots filled, the rest empty

// CPU time of the children this process has waited for (user + system), in milliseconds.
double childrenCpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Sums, over every answer, the time from the request's arrival to the answer's last character.
class LineClock {
public:
    explicit LineClock(sim::Simulator& simulator)
    {
        clock_.start();
        QObject::connect(&simulator, &sim::Simulator::requestReceived, &simulator, [this] {
            closeAnswer();
            requestNs_ = clock_.nsecsElapsed();
            ++requests_;
        });
        QObject::connect(&simulator, &sim::Simulator::written, &simulator,
                         [this] { lastWriteNs_ = clock_.nsecsElapsed(); });
    }
    void reset()
    {
        totalNs_ = 0;
        requests_ = 0;
        requestNs_ = lastWriteNs_ = -1;
    }
    double lineMs()
    {
        closeAnswer();
        return totalNs_ / 1e6;
    }
    int requests() const { return requests_; }

private:
    void closeAnswer()
    {
        if (requestNs_ >= 0 && lastWriteNs_ > requestNs_)
            totalNs_ += lastWriteNs_ - requestNs_;
        requestNs_ = lastWriteNs_ = -1;
    }

    QElapsedTimer clock_;
    qint64 totalNs_ = 0;
    qint64 requestNs_ = -1;
    qint64 lastWriteNs_ = -1;
    int requests_ = 0;
};

struct CommandRun {
    int exitCode = -1;
    double wallMs = 0;
    double cpuMs = 0;
    QByteArray output;
    QByteArray errors;
};

// Runs zadud-cli while this process's event loop serves the simulator.
CommandRun runCli(const QStringList& arguments, const QString& home)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home); // settings of its own
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    CommandRun run;
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer wall;
    wall.start();
    process.start(QStringLiteral(ZADUD_CLI_PATH), arguments);
    loop.exec();
    process.waitForFinished(-1); // reaps it, so its CPU time is counted
    run.wallMs = wall.nsecsElapsed() / 1e6;
    run.cpuMs = childrenCpuMs() - cpuBefore;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

QString fixed(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

void report(QTextStream& out, const QString& title, const CommandRun& run, LineClock& line)
{
    const double lineMs = line.lineMs();
    const double ratio = run.wallMs / lineMs;
    const double share = 100.0 * run.cpuMs / run.wallMs;
    out << title << " (" << line.requests() << " requests, exit " << run.exitCode
        << "): " << fixed(run.wallMs / 1000.0, 2) << " s, line time " << fixed(lineMs / 1000.0, 2)
        << " s, ratio " << fixed(ratio, 3) << " (goal < " << fixed(RatioGoal, 2)
        << "): " << (ratio < RatioGoal ? "met" : "MISSED") << "\n"
        << "  CPU " << fixed(run.cpuMs, 0) << " ms, " << fixed(share, 2)
        << " % of the wall time (goal < " << fixed(CpuShareGoalPercent, 0)
        << " %): " << (share < CpuShareGoalPercent ? "met" : "MISSED") << "\n";
    if (run.exitCode != 0)
        out << "  the command failed: " << run.errors.trimmed() << "\n";
    out << Qt::flush;
}

void storeMeasurements(sim::Instrument& instrument)
{
    // 09.09.10 13:39, 1.675 mOhm at 100 A, in every other slot from 0 up.
    for (int slot = 0; slot < 2 * StoredSlots; slot += 2) {
        const int address = 110 + 4 * slot;
        instrument.setWord(address, 0x1A2E);
        instrument.setWord(address + 1, 0x3201);
        instrument.setWord(address + 2, 0x3B53);
        instrument.setWord(address + 3, 0x2500);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir home;
    sim::Simulator simulator;
    if (!home.isValid() || !simulator.start()) {
        QTextStream(stderr) << "bench_memory: cannot set up the simulator: "
                            << simulator.errorString() << "\n";
        return 1;
    }
    simulator.setPaced(true);
    storeMeasurements(simulator.instrument());
    LineClock line(simulator);
    const QStringList port{QStringLiteral("--port"), simulator.devicePath()};
    out << "zadud-cli against the simulator on " << simulator.devicePath()
        << ", answers paced at 9600 baud\n"
        << Qt::flush;

    // An empty profile to read into.
    const CommandRun created = runCli({QStringLiteral("new-profile"), QStringLiteral("--folder"),
                                       home.path(), QStringLiteral("--id"), QStringLiteral("Q1"),
                                       QStringLiteral("--date"), QStringLiteral("2026-12-12")},
                                      home.path());
    const QString base = QString::fromLocal8Bit(created.output).trimmed();
    if (created.exitCode != 0 || base.isEmpty()) {
        out << "bench_memory: cannot create a profile: " << created.errors << "\n";
        return 1;
    }

    line.reset();
    const CommandRun readout =
        runCli(port + QStringList{QStringLiteral("readout"), QStringLiteral("--profile"), base},
               home.path());
    report(out,
           QStringLiteral("readout of 100 slots, %1 stored, %2 rows printed")
               .arg(StoredSlots)
               .arg(readout.output.count('\n')),
           readout, line);

    line.reset();
    const CommandRun erase =
        runCli(port + QStringList{QStringLiteral("erase"), QStringLiteral("--yes")}, home.path());
    report(out, QStringLiteral("erase of 100 slots"), erase, line);
    return readout.exitCode == 0 && erase.exitCode == 0 ? 0 : 1;
}

// CPU share of the program during a single measurement (ramp 1000/3000/1000 ms, about 6 s)
// against the simulator running as a process of its own, paced at 9600 baud, so the figure is
// the program's alone.
#include "context/app_context.h"
#include "link/transceiver.h"
#include "measurement/measurement_cycle.h"
#include "platform/clock.h"
#include "process_cpu.h"
#include "scripted_prompter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

// Exits with 1 only when the simulator or the port cannot be set up. A missed CPU goal or a
// missing record changes only the printed line.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    QProcess simulator;
    // The simulator runs as a separate process, so its CPU time stays out of this process's
    // figure.
    simulator.start(QStringLiteral(VOZAZE_SIM_PATH), {QStringLiteral("--paced")});
    // Waits up to 5 s for the simulator's first output line, which is read as the device path to
    // open.
    if (!simulator.waitForStarted() || !simulator.waitForReadyRead(5000)) {
        out << "cannot start the simulator\n";
        return 1;
    }
    const QString device = QString::fromLocal8Bit(simulator.readLine()).trimmed();

    QTemporaryDir dir;
    ScriptedPrompter prompter;
    SystemClock clock;
    // The settings file lives in the temporary directory, so each run starts from a new file that
    // is removed on exit.
    AppContext context(SettingsStore::atFile(dir.filePath("zadud.ini")), prompter, clock);
    if (!context.port->openDevice(device)) {
        out << "cannot open " << device << "\n";
        return 1;
    }
    MeasurementCycle cycle(context.transceiver, context.memory, context.settings, clock);
    MeasurementCycle::Run run;
    run.optionWord = 0x0010;
    run.rampTimes = {1000, 3000, 1000};
    bool taken = false;
    QObject::connect(&cycle, &MeasurementCycle::measurementTaken, [&] { taken = true; });

    QElapsedTimer wall;
    // Both the CPU and the wall figures cover only the call to run.
    const double cpuBefore = processCpuMs();
    wall.start();
    cycle.run(run);
    const double wallMs = wall.elapsed();
    const double cpuMs = processCpuMs() - cpuBefore;

    simulator.write("quit\n");
    simulator.waitForFinished(3000);
    // For example, 60 ms of CPU over 6000 ms of wall time gives 1.00 %, which meets the goal.
    const double share = 100.0 * cpuMs / wallMs;
    out << "single measurement, ramp 1000/3000/1000 ms: wall " << wallMs / 1000.0 << " s, CPU "
        << cpuMs << " ms, " << QString::number(share, 'f', 2)
        << " % (goal < 2 %): " << (share < 2.0 ? "met" : "missed")
        << (taken ? "" : " (no record was taken)") << "\n";
    return 0;
}

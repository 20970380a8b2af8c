// The firmware transfer against vozaze-sim's boot loader, started as a process of its own so the
// CPU time counted is the program's alone, with the product's intervals (about 30 s):
//  - the time per 43-character record, taken from the program's own write times, against the
//    floor the pacing sets (a 26 ms window after the first 25 characters and a 29 ms window
//    after the rest; on the pseudo-terminal the writes take no line time);
//  - the CPU share of the whole transfer, from the wait for the loader to "Done".
// It asserts nothing: a busy machine changes the figures, never the exit code.
#include "context/app_context.h"
#include "firmware/flash_transfer.h"
#include "hex_records.h"
#include "platform/clock.h"
#include "platform/port_directory.h"
#include "platform/qt_serial_port.h"
#include "process_cpu.h"
#include "scripted_prompter.h"
#include "timed_serial_port.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int Records = 300;
constexpr double FloorMs = 26.0 + 29.0;
constexpr double RatioGoal = 1.10;
constexpr double CpuShareGoalPercent = 2.0;

// Median, 90th percentile and longest of a list of pauses, in ms.
QString summary(QList<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("none");
    std::sort(values.begin(), values.end());
    const auto at = [&](double share) { return values[qsizetype(share * (values.size() - 1))]; };
    return QStringLiteral("shortest %1, median %2, p90 %3, longest %4 ms")
        .arg(values.first(), 0, 'f', 2)
        .arg(at(0.5), 0, 'f', 2)
        .arg(at(0.9), 0, 'f', 2)
        .arg(values.last(), 0, 'f', 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QProcess simulator;
    simulator.start(QStringLiteral(VOZAZE_SIM_PATH),
                    {QStringLiteral("--loader-after"), QStringLiteral("500"),
                     QStringLiteral("--erase-ms"), QStringLiteral("5000")});
    if (!simulator.waitForStarted() || !simulator.waitForReadyRead(5000)) {
        out << "cannot start the simulator\n";
        return 1;
    }
    const QString device = QString::fromLocal8Bit(simulator.readLine()).trimmed();

    QTemporaryDir dir;
    SettingsStore directorySettings = SettingsStore::atFile(dir.filePath("ports.ini"));
    PortDirectory directory(directorySettings);
    auto timed = std::make_unique<TimedSerialPort>(std::make_unique<QtSerialPort>(directory));
    TimedSerialPort& port = *timed;
    ScriptedPrompter prompter;
    SystemClock clock;
    AppContext context(SettingsStore::atFile(dir.filePath("zadud.ini")), prompter, clock,
                       std::move(timed));
    if (!port.openDevice(device)) {
        out << "cannot open " << device << "\n";
        return 1;
    }
    QList<QByteArray> records;
    for (int i = 0; i < Records; ++i)
        records.append(dataRecordOfLength(43, i * 16));

    FlashTransfer transfer(context.transceiver);
    QElapsedTimer wall;
    const double cpuBefore = processCpuMs();
    wall.start();
    const FlashTransfer::Outcome outcome = transfer.run(records);
    const double wallMs = wall.elapsed();
    const double cpuMs = processCpuMs() - cpuBefore;
    simulator.write("quit\n");
    simulator.waitForFinished(3000);
    if (outcome != FlashTransfer::Outcome::Done) {
        out << "the transfer did not end with Done\n";
        return 1;
    }

    // The record writes come in pairs after the unlock code: 25 characters, then 18.
    QList<TimedSerialPort::Write> writes = port.writes;
    while (!writes.isEmpty() && writes.first().bytes != "8635")
        writes.removeFirst();
    writes.removeFirst();
    QList<double> inside;
    QList<double> between;
    QList<double> perRecord;
    for (qsizetype i = 0; i + 1 < writes.size(); ++i)
        (i % 2 == 0 ? inside : between).append((writes[i + 1].atNs - writes[i].atNs) / 1e6);
    for (qsizetype i = 0; i + 2 < writes.size(); i += 2)
        perRecord.append((writes[i + 2].atNs - writes[i].atNs) / 1e6);
    const double perRecordMs =
        (writes[2 * (Records - 1)].atNs - writes[0].atNs) / 1e6 / (Records - 1);
    const double ratio = perRecordMs / FloorMs;
    const double share = 100.0 * cpuMs / wallMs;
    out << Records << " records of 43 characters: " << QString::number(perRecordMs, 'f', 2)
        << " ms each on average, floor " << FloorMs << " ms (26 + 29), ratio "
        << QString::number(ratio, 'f', 3) << " (goal < " << RatioGoal
        << "): " << (ratio < RatioGoal ? "met" : "missed") << "\n"
        << "  per record:            " << summary(perRecord) << "\n"
        << "  after the first part:  " << summary(inside) << "\n"
        << "  after the record:      " << summary(between) << "\n"
        << "whole transfer (wait, handshake, 12 s erase wait, records, tail): wall "
        << QString::number(wallMs / 1000.0, 'f', 1) << " s, CPU " << QString::number(cpuMs, 'f', 0)
        << " ms, " << QString::number(share, 'f', 2) << " % (goal < " << CpuShareGoalPercent
        << " %): " << (share < CpuShareGoalPercent ? "met" : "missed") << "\n";
    return 0;
}

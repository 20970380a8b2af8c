/*
 * Parses and runs the simulator's text control commands, each line split on whitespace, and
 * returns whether the command succeeded, whether to quit, and the reply. runCommand dispatches on
 * the lowercased first word. It tries dedicated handlers first, then the SwitchSettings and
 * NumberSettings tables. fault commands go through faultCommand, which looks names up in tables of
 * Faults member pointers before its special cases. Arguments are checked for count and range
 * before anything changes, so a refused command leaves the simulator as it was and replies "error:
 * " with the reason.
 */
#include "control_commands.h"

#include "simulator.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace sim {

namespace {

using Arguments = QStringList;

// A refused command never asks to quit; only the quit verb sets the second flag.
CommandResult failure(const QString& why)
{
    return {false, false, QStringLiteral("error: ") + why};
}

CommandResult done(const QString& reply = {})
{
    return {true, false, reply};
}

// Decimal, or hexadecimal with 0x.
std::optional<qint64> integerArgument(const QString& text)
{
    // Base 0 reads "0x" as hexadecimal and, following the C rules, a leading 0 as octal, so "010"
    // gives 8.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok, 0);
    return ok ? std::optional(value) : std::nullopt;
}

// Only exact lowercase "on" and "off" are accepted, because runCommand lowercases the verb but not
// its arguments.
std::optional<bool> switchArgument(const QString& text)
{
    if (text == QLatin1String("on"))
        return true;
    if (text == QLatin1String("off"))
        return false;
    return std::nullopt;
}

// A missing argument, a non-number and an out-of-range value all give nullopt. Every caller's
// bounds lie within int, so the cast keeps the value.
std::optional<int> boundedArgument(const Arguments& args, int index, qint64 low, qint64 high)
{
    const auto value = index < args.size() ? integerArgument(args[index]) : std::nullopt;
    if (!value || *value < low || *value > high)
        return std::nullopt;
    return int(*value);
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// SameChunk prints as "on", matching the argument "fault garbage" takes for it.
QString garbageText(Garbage garbage)
{
    switch (garbage) {
    case Garbage::SameChunk: return QStringLiteral("on");
    case Garbage::SeparateChunk: return QStringLiteral("separate");
    case Garbage::None: break;
    }
    return QStringLiteral("off");
}

QString loaderStageText(BootLoader::Stage stage)
{
    switch (stage) {
    case BootLoader::Stage::Announcing: return QStringLiteral("announcing");
    case BootLoader::Stage::Unlocking: return QStringLiteral("unlocking");
    case BootLoader::Stage::Erasing: return QStringLiteral("erasing");
    case BootLoader::Stage::Receiving: return QStringLiteral("receiving");
    case BootLoader::Stage::Off: break;
    }
    return QStringLiteral("off");
}

// Calls advance first, so the words read reflect the current point of the ramp.
QString statusText(Simulator& simulator)
{
    Instrument& instrument = simulator.instrument();
    instrument.advance();
    const Faults& faults = simulator.faults();
    QStringList lines;
    lines << QStringLiteral("device %1%2")
                 .arg(simulator.devicePath(),
                      simulator.isOpen() ? QString() : QStringLiteral(" (unplugged)"));
    if (!simulator.linkPath().isEmpty())
        lines << QStringLiteral("link %1").arg(simulator.linkPath());
    // The set current is shown as a signed 16-bit value, so word 65336 prints as -200 A.
    // Resistance gets nine significant digits, so a value like 0.001675 shows exactly.
    lines
        << QStringLiteral("resistance %1 ohm").arg(instrument.resistance(), 0, 'g', 9)
        << QStringLiteral("firmware %1").arg(instrument.firmware())
        << QStringLiteral("model %1").arg(instrument.maximumCurrent())
        << QStringLiteral("set current %1 A")
               .arg(qint16(instrument.word(Instrument::SetCurrentAddress)))
        << QStringLiteral("ramp %1/%2/%3 ms")
               .arg(instrument.word(Instrument::RiseTimeAddress))
               .arg(instrument.word(Instrument::HoldTimeAddress))
               .arg(instrument.word(Instrument::FallTimeAddress))
        << QStringLiteral("record count %1").arg(instrument.word(Instrument::RecordCountAddress))
        << QStringLiteral("status word 0x%1").arg(instrument.statusWord(), 4, 16, QLatin1Char('0'))
        << QStringLiteral("paced %1, latency %2 ms")
               .arg(onOff(simulator.isPaced()))
               .arg(simulator.latencyMs())
        << QStringLiteral("faults: silent %1, tc-silent %2, error-lines %3, ack-only %4, drop %5, "
                          "corrupt %6, split %7, garbage %8, hangup %9")
               .arg(onOff(faults.silent), onOff(faults.tcSilent))
               .arg(faults.errorLines)
               .arg(onOff(faults.acknowledgeOnlyForData))
               .arg(faults.dropCharacterAt)
               .arg(faults.corruptCharacterAt)
               .arg(onOff(faults.splitAnswers), garbageText(faults.garbage))
               .arg(faults.hangUpAfter)
        << QStringLiteral("boot loader %1, erase %2 ms, %3 records; faults: loader-error %4, "
                          "no-ready %5, loader-unplug %6")
               .arg(loaderStageText(simulator.bootLoaderStage()))
               .arg(simulator.bootLoader().eraseMs())
               .arg(simulator.bootLoader().records().size())
               .arg(simulator.bootLoader().faults().errorOnRecord)
               .arg(onOff(simulator.bootLoader().faults().noReadyAnswer))
               .arg(simulator.bootLoader().faults().unplugAfterRecord);
    return lines.join(QLatin1Char('\n'));
}

// "on" or "off" as the last of count arguments.
CommandResult applySwitch(const Arguments& args, qsizetype count,
                          const std::function<void(bool)>& apply)
{
    // count includes the verb: "paced on" has 2 and "fault split on" has 3. A wrong count and a
    // word other than on or off give the same error.
    const auto on = args.size() == count ? switchArgument(args.last()) : std::nullopt;
    if (!on)
        return failure(QStringLiteral("expected on or off"));
    apply(*on);
    return done();
}

// Faults switched on and off, and faults at a character position ("off" = -1), by name.
struct SwitchFault {
    const char* name;
    bool Faults::*field;
};
// Member pointers let one loop serve every name here. A further on/off fault on Faults needs only
// a row in this table.
constexpr SwitchFault SwitchFaults[] = {
    {"silent", &Faults::silent},
    {"tc-silent", &Faults::tcSilent},
    {"ack-only", &Faults::acknowledgeOnlyForData},
    {"split", &Faults::splitAnswers},
};

struct PositionFault {
    const char* name;
    int Faults::*field;
};
constexpr PositionFault PositionFaults[] = {
    {"drop", &Faults::dropCharacterAt},
    {"corrupt", &Faults::corruptCharacterAt},
    {"hangup", &Faults::hangUpAfter},
};

// "off" is checked first because it is not a number. Any value from 0 to 1000 sets the position,
// and "off" stores -1. A missing value, a non-number and extra arguments all give the same error.
CommandResult setPosition(int& fault, const Arguments& args)
{
    if (args.size() == 3 && args[2] == QLatin1String("off")) {
        fault = -1;
        return done();
    }
    const auto at = boundedArgument(args, 2, 0, 1000);
    if (!at || args.size() != 3)
        return failure(QStringLiteral("expected a character position or off"));
    fault = *at;
    return done();
}

// Names are tried in a fixed order: the two tables, then error-lines, garbage, the boot loader's
// faults and clear. Any other name is refused.
CommandResult faultCommand(Simulator& simulator, const Arguments& args)
{
    Faults& faults = simulator.faults();
    const QString name = args.value(1);
    for (const SwitchFault& fault : SwitchFaults)
        if (name == QLatin1String(fault.name))
            return applySwitch(args, 3, [&](bool on) { faults.*fault.field = on; });
    for (const PositionFault& fault : PositionFaults)
        if (name == QLatin1String(fault.name))
            return setPosition(faults.*fault.field, args);
    if (name == QLatin1String("error-lines")) {
        // Extra words after the count are not checked.
        const auto count = boundedArgument(args, 2, 0, 1000000);
        if (!count)
            return failure(QStringLiteral("expected a count"));
        faults.errorLines = *count;
        return done();
    }
    if (name == QLatin1String("garbage")) {
        // Besides on and off, garbage takes "separate", which sends the garbage in a chunk of its
        // own.
        const QString how = args.value(2);
        if (how == QLatin1String("separate"))
            faults.garbage = Garbage::SeparateChunk;
        else if (const auto on = switchArgument(how))
            faults.garbage = *on ? Garbage::SameChunk : Garbage::None;
        else
            return failure(QStringLiteral("expected on, separate or off"));
        return done();
    }
    // The loader's faults belong to the boot loader object, not to Faults, so they are reached
    // through it. They use the same on/off and position forms.
    LoaderFaults& loaderFaults = simulator.bootLoader().faults();
    if (name == QLatin1String("no-ready"))
        return applySwitch(args, 3, [&](bool on) { loaderFaults.noReadyAnswer = on; });
    if (name == QLatin1String("loader-error"))
        return setPosition(loaderFaults.errorOnRecord, args);
    if (name == QLatin1String("loader-unplug"))
        return setPosition(loaderFaults.unplugAfterRecord, args);
    if (name == QLatin1String("clear")) {
        // clear resets both kinds of fault to their defaults but leaves settings such as erase-ms
        // and latency alone.
        faults = Faults();
        loaderFaults = LoaderFaults();
        return done();
    }
    return failure(QStringLiteral("unknown fault %1").arg(name));
}

CommandResult wordCommand(Simulator& simulator, const Arguments& args)
{
    // With only an address the command reads the word; with one more argument it writes it.
    const auto address = boundedArgument(args, 1, 0, Instrument::MemoryWords - 1);
    if (!address)
        return failure(QStringLiteral("expected an address 0..511"));
    Instrument& instrument = simulator.instrument();
    if (args.size() == 2) {
        instrument.advance();
        return done(QString::number(instrument.word(*address)));
    }
    // The range covers both signed and unsigned 16-bit values. The cast stores -1 as 65535 and
    // -200 as 65336.
    const auto value = boundedArgument(args, 2, -32768, 65535);
    if (!value || args.size() != 3)
        return failure(QStringLiteral("expected a value -32768..65535"));
    instrument.setWord(*address, quint16(*value));
    return done();
}

CommandResult resistanceCommand(Simulator& simulator, const Arguments& args)
{
    bool ok = false;
    const double ohm = args.value(1).toDouble(&ok); // a point, never a comma: scripts stay portable
    // Written as !(ohm >= 0.0) so that NaN, which fails every comparison, is refused along with
    // negatives.
    if (!ok || args.size() != 2 || !(ohm >= 0.0))
        return failure(QStringLiteral("expected a resistance in ohm, for example 0.001675"));
    simulator.instrument().setResistance(ohm);
    return done();
}

CommandResult modelCommand(Simulator& simulator, const Arguments& args)
{
    // Only the exact text "200" or "600" selects a model.
    if (args.value(1) == QLatin1String("200"))
        simulator.instrument().setModel(Model::Amps200);
    else if (args.value(1) == QLatin1String("600"))
        simulator.instrument().setModel(Model::Amps600);
    else
        return failure(QStringLiteral("expected 200 or 600"));
    return done();
}

// Commands that take one bounded integer.
struct NumberSetting {
    const char* name;
    qint64 low;
    qint64 high;
    void (*apply)(Simulator&, int);
};
// runCommand checks the bounds before calling apply, so apply always gets a value inside its row's
// range. loader-after takes milliseconds from now.
constexpr NumberSetting NumberSettings[] = {
    {"firmware", -32768, 65535, [](Simulator& s, int n) { s.instrument().setFirmware(n); }},
    {"serial", 0, 65535, [](Simulator& s, int n) { s.instrument().setSerialNumber(quint16(n)); }},
    {"alpha", 0, 65535, [](Simulator& s, int n) { s.instrument().setAlpha(quint16(n)); }},
    {"temperature", -32768, 32767, [](Simulator& s, int n) { s.instrument().setTemperature(n); }},
    {"latency", 0, 60000, [](Simulator& s, int n) { s.setLatencyMs(n); }},
    {"loader-after", 0, 600000, [](Simulator& s, int n) { s.powerOnBootLoader(n); }},
    {"erase-ms", 0, 600000, [](Simulator& s, int n) { s.bootLoader().setEraseMs(n); }},
};

// Commands that take on or off.
struct SwitchSetting {
    const char* name;
    void (*apply)(Simulator&, bool);
};
// Each row takes exactly one on/off argument through applySwitch.
constexpr SwitchSetting SwitchSettings[] = {
    {"paced", [](Simulator& s, bool on) { s.setPaced(on); }},
    {"clamp-reversed", [](Simulator& s, bool on) { s.instrument().setClampReversed(on); }},
};

CommandResult loaderCommand(Simulator& simulator, const Arguments& args)
{
    // "on" powers on straight into the boot loader; "off" returns to the firmware.
    return applySwitch(args, 2, [&](bool on) {
        if (on)
            simulator.powerOnBootLoader();
        else
            simulator.leaveBootLoader();
    });
}

// The records the loader took, one a line: text, pause before it and longest pause inside (ms).
QString loaderRecordsText(Simulator& simulator)
{
    QStringList lines;
    // Pauses are turned from microseconds into milliseconds with one decimal. The first record's
    // pause of -1 µs therefore prints as -0.0.
    for (const ReceivedRecord& record : simulator.bootLoader().records())
        lines << QStringLiteral("%1 %2 before=%3 inside=%4")
                     .arg(QString::fromLatin1(record.text),
                          record.checksumOk ? QStringLiteral("ok") : QStringLiteral("bad"))
                     .arg(record.pauseBeforeUs / 1000.0, 0, 'f', 1)
                     .arg(record.longestPauseInsideUs / 1000.0, 0, 'f', 1);
    // The total comes last, so an empty log still answers "0 records".
    lines << QStringLiteral("%1 records").arg(simulator.bootLoader().records().size());
    return lines.join(QLatin1Char('\n'));
}

CommandResult lineCommand(Simulator& simulator, const QString& verb)
{
    // Any verb other than unplug is taken as replug. A successful replug replies with the device
    // path, and a failed one with the simulator's error text.
    if (verb == QLatin1String("unplug")) {
        simulator.unplug();
        return done();
    }
    if (!simulator.replug())
        return failure(simulator.errorString());
    return done(simulator.devicePath());
}

} // namespace

QString commandHelp()
{
    // The help is plain text, not built from the command tables, so a new command shows up here
    // only if it is also added here.
    return QStringLiteral(
        "resistance OHM          test object resistance, e.g. 0.001675\n"
        "firmware N              firmware number answered to T9 1 (412 = 4.12)\n"
        "serial N | alpha N      memory words 34 and 40\n"
        "temperature N           temperature in 0.1 degC for the next measurement\n"
        "model 200|600           the model bits of the option word\n"
        "word ADDR [VALUE]       read or set a memory word\n"
        "clamp-reversed on|off   the current clamp reads negative\n"
        "paced on|off            9600-baud pacing of answers\n"
        "latency MS              delay before an answer starts\n"
        "fault silent|tc-silent|ack-only|split on|off\n"
        "fault garbage on|separate|off\n"
        "fault drop|corrupt|hangup N|off\n"
        "fault error-lines N\n"
        "fault clear             all faults off\n"
        "loader on|off           power on into the boot loader / back to the firmware\n"
        "loader-after MS         power on into the boot loader MS from now\n"
        "erase-ms MS             how long the boot loader erases the flash\n"
        "loader-records          the records the boot loader took, with their pauses\n"
        "fault loader-error N|off  answer \"$\" to record N (from 1)\n"
        "fault loader-unplug N|off pull the plug after record N\n"
        "fault no-ready on|off   answer the unlock code without ':'\n"
        "unplug | replug         pull the plug / plug in again\n"
        "status | help | quit");
}

CommandResult runCommand(Simulator& simulator, const QString& line)
{
    // simplified() collapses runs of whitespace, so "word  34" splits into two arguments. A blank
    // line succeeds with no reply.
    const Arguments args = line.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (args.isEmpty())
        return done();
    const QString verb = args[0].toLower();
    // The only command that asks the caller to stop.
    if (verb == QLatin1String("quit"))
        return {true, true, {}};
    if (verb == QLatin1String("help"))
        return done(commandHelp());
    if (verb == QLatin1String("status"))
        return done(statusText(simulator));
    if (verb == QLatin1String("resistance"))
        return resistanceCommand(simulator, args);
    if (verb == QLatin1String("model"))
        return modelCommand(simulator, args);
    if (verb == QLatin1String("word"))
        return wordCommand(simulator, args);
    if (verb == QLatin1String("fault"))
        return faultCommand(simulator, args);
    if (verb == QLatin1String("loader"))
        return loaderCommand(simulator, args);
    if (verb == QLatin1String("loader-records"))
        return done(loaderRecordsText(simulator));
    if (verb == QLatin1String("unplug") || verb == QLatin1String("replug"))
        return lineCommand(simulator, verb);
    // The dedicated verbs are tested first, so a table row with the same name as one of them would
    // never be reached.
    for (const SwitchSetting& setting : SwitchSettings)
        if (verb == QLatin1String(setting.name))
            return applySwitch(args, 2, [&](bool on) { setting.apply(simulator, on); });
    for (const NumberSetting& setting : NumberSettings) {
        if (verb != QLatin1String(setting.name))
            continue;
        // Exactly one argument is required. The refusal names the range, for example "latency
        // takes a number 0..60000".
        const auto number =
            args.size() == 2 ? boundedArgument(args, 1, setting.low, setting.high) : std::nullopt;
        if (!number)
            return failure(QStringLiteral("%1 takes a number %2..%3")
                               .arg(verb)
                               .arg(setting.low)
                               .arg(setting.high));
        setting.apply(simulator, *number);
        return done();
    }
    // The whole line is echoed back, not just the verb.
    return failure(QStringLiteral("unknown command: %1 (try help)").arg(line));
}

} // namespace sim

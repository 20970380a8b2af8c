// Commands that read or change the instrument's settings, and the link test.
#include "cli/cli_session.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/remote_run.h"
#include "common/display_format.h"
#include "firmware/image_names.h"
#include "link/entry_values.h"
#include "link/instrument_words.h"
#include "link/link_test.h"
#include "platform/text_catalogue.h"
#include "session/settings_rules.h"

#include <cmath>

namespace instrument_commands {
namespace {

// The option switches by their command-line names.
struct OptionSwitch {
    const char* name;
    int bit; // 0: the clamp, which is a memory word of its own
};
// The table order is the order in which settings prints the switch lines. The one entry with bit 0
// is the clamp: settings reads it from panel.clampOn rather than the option word, and setOption
// writes it through setClamp. findSwitch returns the first match, so names must stay unique.
constexpr OptionSwitch Switches[] = {
    {"continuous", option::Continuous},
    {"time_12h", option::TwelveHour},
    {"date_us", option::MonthFirst},
    {"buzzer", option::Buzzer},
    {"temp_comp", option::TemperatureCompensation},
    {"print_all", option::PrintAll},
    {"clamp", 0},
};

// This is a linear, case-sensitive search. It returns a pointer into the static table, valid for
// the whole run, or nullptr for an unknown name. checkOption refuses on nullptr. setOption
// dereferences the result unchecked, so the name must already have passed checkOption.
const OptionSwitch* findSwitch(const QString& name)
{
    for (const OptionSwitch& candidate : Switches)
        if (name == QLatin1String(candidate.name))
            return &candidate;
    return nullptr;
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// The raw value is divided by 100, so raw 250 stands for 2.5 mV/A. The C locale keeps '.' as the
// decimal separator whatever the user's locale, so scripts can parse the line.
QString clampSensitivityLine(int raw)
{
    return formatPattern(raw / 100.0, u"#0.#0", QLocale::c());
}

// This is the common exit for a session step that did not complete. It returns whatever exit code
// failNoAnswer gives for the localised no-answer text.
int noAnswer(CliSession& cli)
{
    return cli.failNoAnswer(cli_texts::noAnswer(cli.language()));
}

// This command needs no RemoteRun; it hands the transceiver straight to runLinkTest. A
// firmware-update outcome still exits Ok, with the image name looked up from the reported version.
// Only NoAnswer, or a kind the switch does not list, reaches the no-link line and
// exit_code::NoAnswer.
int linkTest(CliSession& cli, const CommandArguments&)
{
    const LinkTestOutcome outcome = runLinkTest(cli.app.transceiver);
    switch (outcome.kind) {
    case LinkTestOutcome::Kind::Connected:
        cli.out << "connected firmware=" << outcome.firmwareVersion << Qt::endl;
        return exit_code::Ok;
    case LinkTestOutcome::Kind::FirmwareUpdate:
        cli.out << "update firmware=" << outcome.firmwareVersion
                << " image=" << firmwareImageFor(outcome.firmwareVersion) << Qt::endl;
        return exit_code::Ok;
    case LinkTestOutcome::Kind::NoAnswer: break;
    }
    cli.out << "no-link" << Qt::endl;
    return exit_code::NoAnswer;
}

int settings(CliSession& cli, const CommandArguments&)
{
    RemoteRun remote(cli);
    // The || short-circuits, so the settings are read only after the probe succeeded. Either
    // failure gives the same no-answer exit.
    if (remote.session.probeInstrument() != RemoteSession::Outcome::Done ||
        remote.session.readInstrumentSettings() != RemoteSession::Outcome::Done)
        return noAnswer(cli);
    const InstrumentPanel& panel = remote.session.panel();
    const int word = panel.optionWord;
    QTextStream& out = cli.out;
    // Masking with 0xFFFF keeps the low 16 bits, so a negative int still prints as four digits.
    // rightJustified pads but never truncates. For example, word 0x2A prints as
    // "option_word=0x002a", since QString::number writes lowercase hex.
    out << "option_word=0x" << QString::number(word & 0xFFFF, 16).rightJustified(4, u'0') << '\n';
    out << "max_current=" << remote.session.maximumCurrent() << '\n';
    // This prints one line per switch, in table order. The clamp comes from panel.clampOn, and
    // every other switch from testing its bit in the option word.
    for (const OptionSwitch& entry : Switches)
        out << entry.name << '=' << onOff(entry.bit ? (word & entry.bit) != 0 : panel.clampOn)
            << '\n';
    out << "clamp_sens=" << clampSensitivityLine(panel.clampSensRaw) << '\n';
    out << "set_current=" << panel.setCurrent << '\n';
    // Elements 0, 1 and 2 of rampTimes are printed as rise, hold and fall.
    out << "rise_ms=" << panel.rampTimes[0] << '\n';
    out << "hold_ms=" << panel.rampTimes[1] << '\n';
    out << "fall_ms=" << panel.rampTimes[2] << '\n';
    // An instrument panel without a firmware value prints firmware=0.
    out << "firmware=" << panel.firmware.value_or(0) << Qt::endl;
    return exit_code::Ok;
}

// Only the form is checked here. The range needs the model's maximum, which setCurrent reads from
// the instrument.
QString checkCurrent(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "instrument_commands");
    return isNumericValue(arguments.positional().first())
               ? QString()
               : tr("set-current takes a number of amperes");
}

int setCurrent(CliSession& cli, const CommandArguments& arguments)
{
    RemoteRun remote(cli);
    // The limit depends on the model, which the option word tells.
    if (remote.session.readOptionWord() != RemoteSession::Outcome::Done)
        return noAnswer(cli);
    const QString entry = arguments.positional().first();
    const int maximum = remote.session.maximumCurrent();
    // A script gets what it asked for or nothing: an entry the instrument cannot take is refused,
    // never replaced by the nearest current.
    const settings_rules::PresetEntry checked = settings_rules::checkPresetEntry(entry, maximum, 0);
    const TextCatalogue tr(cli.language(), "instrument_commands");
    if (checked.adjusted)
        return cli.fail(exit_code::Usage,
                        tr("%1 A cannot be set: the instrument takes whole amperes from %2 to "
                           "%3 A")
                            .arg(entry)
                            .arg(settings_rules::MinimumCurrent)
                            .arg(maximum));
    if (remote.session.selectPreset(checked.amperes, false) != RemoteSession::Outcome::Done)
        return noAnswer(cli);
    // This echoes the amperes that were sent, not the raw entry text.
    cli.out << "set_current=" << checked.amperes << Qt::endl;
    return exit_code::Ok;
}

QString checkOption(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "instrument_commands");
    // The command declares exactly two positional arguments, so indexes 0 and 1 exist. The name is
    // checked first, then the state, which must be exactly "on" or "off" (case-sensitive).
    const QString name = arguments.positional()[0];
    const QString state = arguments.positional()[1];
    if (!findSwitch(name))
        return tr("unknown option switch %1").arg(name);
    if (state != QLatin1String("on") && state != QLatin1String("off"))
        return tr("set-option takes on or off");
    return {};
}

int setOption(CliSession& cli, const CommandArguments& arguments)
{
    const QString name = arguments.positional()[0];
    const QString state = arguments.positional()[1];
    const OptionSwitch* entry = findSwitch(name);
    // Any state other than "on" means off; checkOption has already limited it to these two words.
    const bool on = state == QLatin1String("on");
    RemoteRun remote(cli);
    RemoteSession::Outcome outcome = RemoteSession::Outcome::Done;
    // The clamp is a memory word of its own, so it is written directly without reading the option
    // word first.
    if (entry->bit == 0) {
        outcome = remote.session.setClamp(on);
    } else {
        // Every other bit goes back as the instrument holds it.
        outcome = remote.session.readOptionWord();
        // setOption is reached only after a successful read. A failed read ends with no-answer
        // before anything is written.
        if (outcome == RemoteSession::Outcome::Done)
            outcome = remote.session.setOption(entry->bit, on);
    }
    if (outcome != RemoteSession::Outcome::Done)
        return noAnswer(cli);
    cli.out << name << '=' << state << Qt::endl;
    return exit_code::Ok;
}

// Only the form is checked. setClampSensitivity also reuses this text as its refusal when the
// entry yields no value.
QString checkClampSensitivity(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "instrument_commands");
    return isNumericValue(arguments.positional().first())
               ? QString()
               : tr("set-clamp-sens takes a sensitivity in mV/A");
}

int setClampSensitivity(CliSession& cli, const CommandArguments& arguments)
{
    const QString entry = arguments.positional().first();
    const std::optional<double> value = settings_rules::clampSensitivityFromEntry(entry);
    if (!value)
        return cli.fail(exit_code::Usage, checkClampSensitivity(arguments, cli.language()));
    const double asked = numericValue(entry);
    const TextCatalogue tr(cli.language(), "instrument_commands");
    // Unlike set-current, an out-of-range entry is not refused. The rule's value differs from the
    // typed number, so a warning naming both goes to stderr and the rule's value is sent. The
    // comparison is exact on doubles.
    if (asked != *value)
        cli.errors << tr("%1 is outside 0.01 to 20 mV/A; set %2")
                          .arg(asked)
                          .arg(clampSensitivityLine(settings_rules::clampSensitivityRaw(*value)))
                   << Qt::endl;
    // raw is computed once and used both for the write and for the printed line, so stdout shows
    // exactly what the instrument was sent.
    const int raw = settings_rules::clampSensitivityRaw(*value);
    RemoteRun remote(cli);
    if (remote.session.setClampSensitivity(raw) != RemoteSession::Outcome::Done)
        return noAnswer(cli);
    cli.out << "clamp_sens=" << clampSensitivityLine(raw) << Qt::endl;
    return exit_code::Ok;
}

} // namespace
} // namespace instrument_commands

// In each entry, the two counts match the positional arguments that the handler and checker index.
// The brace lists name the options that take a value and the bare flags. The checker comes last
// and is omitted where there is nothing to check.
QList<Command> instrumentCommands()
{
    using namespace instrument_commands;
    return {
        {"link-test",
         "link-test",
         "Tests the link as the remote-control entry does; prints 'connected firmware=F', "
         "'update firmware=F image=MODxx.duz' or 'no-link' (exit 3).",
         0,
         0,
         {},
         {},
         true,
         linkTest},
        {"settings",
         "settings",
         "Reads the instrument's settings back and prints key=value lines.",
         0,
         0,
         {},
         {},
         true,
         settings},
        {"set-current",
         "set-current A",
         "Sets the measuring current like a preset button (2 A up to the instrument's maximum; "
         "fractions are cut off), without measuring.",
         1,
         1,
         {},
         {},
         true,
         setCurrent,
         checkCurrent},
        {"set-option",
         "set-option NAME on|off",
         "Switches an option like its check box. NAME: continuous, time_12h, date_us, buzzer, "
         "temp_comp, print_all, clamp.",
         2,
         2,
         {},
         {},
         true,
         setOption,
         checkOption},
        {"set-clamp-sens",
         "set-clamp-sens V",
         "Sets the CT sensitivity in mV/A (0.01 to 20) like its button.",
         1,
         1,
         {},
         {},
         true,
         setClampSensitivity,
         checkClampSensitivity},
    };
}

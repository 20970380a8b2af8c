// Commands that talk to the instrument: link test, settings, measuring.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/record_line.h"
#include "common/display_format.h"
#include "firmware/image_names.h"
#include "link/link_test.h"
#include "profile/profile_files.h"
#include "measurement/demo_simulation.h"
#include "session/instrument_settings.h"
#include "link/instrument_words.h"
#include "measurement/measurement_cycle.h"
#include "session/settings_rules.h"
#include "context/app_context.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace {

const QString NoAnswer = QStringLiteral("the instrument does not answer");

InstrumentSettings instrumentOf(CliSession& session)
{
    return InstrumentSettings(session.app.transceiver, session.app.memory);
}

// The option switches by their command-line names.
struct OptionSwitch {
    const char* name;
    int bit; // 0: the clamp, which is a memory word of its own
};
constexpr OptionSwitch Switches[] = {
    {"continuous", option::Continuous},
    {"time_12h", option::TwelveHour},
    {"date_us", option::MonthFirst},
    {"buzzer", option::Buzzer},
    {"temp_comp", option::TemperatureCompensation},
    {"print_all", option::PrintAll},
    {"clamp", 0},
};

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// The read-back of the settings the window does before every measurement, demo mode included.
std::optional<InstrumentReadBack> readSettings(CliSession& session)
{
    InstrumentSettings instrument = instrumentOf(session);
    const bool demo = session.app.state.demoActive;
    if (demo)
        instrument.beginDemoReadBack();
    InstrumentReadBack read = instrument.readBack(demo);
    if (!read.complete)
        return std::nullopt;
    if (demo)
        read.optionWord &= option::DemoClearedMask;
    return read;
}

int linkTest(CliSession& session, const CommandArguments&)
{
    const LinkTestOutcome outcome = runLinkTest(session.app.transceiver);
    switch (outcome.kind) {
    case LinkTestOutcome::Kind::Connected:
        session.out << "connected firmware=" << outcome.firmwareVersion << Qt::endl;
        return exit_code::Ok;
    case LinkTestOutcome::Kind::FirmwareUpdate:
        session.out << "update firmware=" << outcome.firmwareVersion
                    << " image=" << firmwareImageFor(outcome.firmwareVersion) << Qt::endl;
        return exit_code::Ok;
    case LinkTestOutcome::Kind::NoAnswer: break;
    }
    session.out << "no-link" << Qt::endl;
    return exit_code::NoAnswer;
}

int settings(CliSession& session, const CommandArguments&)
{
    InstrumentSettings instrument = instrumentOf(session);
    const bool demo = session.app.state.demoActive;
    int firmware = InstrumentSettings::DemoFirmware;
    if (!demo) {
        const std::optional<int> reported = instrument.beginReadBack();
        if (!reported)
            return session.fail(exit_code::NoAnswer, NoAnswer);
        firmware = *reported;
    }
    const std::optional<InstrumentReadBack> read = readSettings(session);
    if (!read)
        return session.fail(exit_code::NoAnswer, NoAnswer);
    const int word = read->optionWord;
    QTextStream& out = session.out;
    out << "option_word=0x" << QString::number(word & 0xFFFF, 16).rightJustified(4, u'0') << '\n';
    out << "max_current=" << settings_rules::maximumCurrent(word, demo) << '\n';
    for (const OptionSwitch& entry : Switches)
        out << entry.name << '=' << onOff(entry.bit ? (word & entry.bit) != 0 : read->clampOn)
            << '\n';
    out << "clamp_sens=" << formatPattern(read->clampSensRaw / 100.0, u"#0.#0", QLocale::c())
        << '\n';
    out << "set_current=" << settings_rules::shownSetCurrent(read->setCurrent) << '\n';
    out << "rise_ms=" << read->rampTimes[0] << '\n';
    out << "hold_ms=" << read->rampTimes[1] << '\n';
    out << "fall_ms=" << read->rampTimes[2] << '\n';
    out << "firmware=" << firmware << Qt::endl;
    return exit_code::Ok;
}

int setCurrent(CliSession& session, const CommandArguments& arguments)
{
    InstrumentSettings instrument = instrumentOf(session);
    const bool demo = session.app.state.demoActive;
    int optionWord = 0;
    if (!demo) {
        if (!instrument.memory().readEepromWord(word::OptionWord))
            return session.fail(exit_code::NoAnswer, NoAnswer);
        optionWord = session.app.transceiver.receivedValue();
    }
    const std::optional<int> current = settings_rules::presetFromEntry(
        arguments.positional().first(), settings_rules::maximumCurrent(optionWord, demo));
    if (!current)
        return session.fail(exit_code::Usage,
                            QStringLiteral("set-current takes a number of amperes"));
    if (!instrument.selectCurrent(*current))
        return session.fail(exit_code::NoAnswer, NoAnswer);
    session.out << "set_current=" << *current << Qt::endl;
    return exit_code::Ok;
}

int setOption(CliSession& session, const CommandArguments& arguments)
{
    const QString name = arguments.positional()[0];
    const QString state = arguments.positional()[1];
    const OptionSwitch* entry = nullptr;
    for (const OptionSwitch& candidate : Switches)
        if (name == QLatin1String(candidate.name))
            entry = &candidate;
    if (!entry)
        return session.fail(exit_code::Usage, QStringLiteral("unknown option switch %1").arg(name));
    if (state != QLatin1String("on") && state != QLatin1String("off"))
        return session.fail(exit_code::Usage, QStringLiteral("set-option takes on or off"));
    const bool on = state == QLatin1String("on");
    InstrumentSettings instrument = instrumentOf(session);
    bool written = false;
    if (entry->bit == 0) {
        written = instrument.writeClamp(on);
    } else {
        // Every other bit goes back as the instrument holds it.
        if (!instrument.memory().readEepromWord(word::OptionWord))
            return session.fail(exit_code::NoAnswer, NoAnswer);
        int optionWord = session.app.transceiver.receivedValue();
        optionWord = on ? (optionWord | entry->bit) : (optionWord & ~entry->bit);
        written = instrument.writeOptionWord(optionWord);
    }
    if (!written)
        return session.fail(exit_code::NoAnswer, NoAnswer);
    session.out << name << '=' << state << Qt::endl;
    return exit_code::Ok;
}

int setClampSensitivity(CliSession& session, const CommandArguments& arguments)
{
    const std::optional<double> value =
        settings_rules::clampSensitivityFromEntry(arguments.positional().first());
    if (!value)
        return session.fail(exit_code::Usage,
                            QStringLiteral("set-clamp-sens takes a sensitivity in mV/A"));
    const int raw = settings_rules::clampSensitivityRaw(*value);
    if (!instrumentOf(session).writeClampSensitivity(raw))
        return session.fail(exit_code::NoAnswer, NoAnswer);
    session.out << "clamp_sens=" << formatPattern(raw / 100.0, u"#0.#0", QLocale::c()) << Qt::endl;
    return exit_code::Ok;
}

QString rampPhase(int status)
{
    if (status & status::Rising)
        return QStringLiteral("rising");
    if (status & status::Holding)
        return QStringLiteral("holding");
    if (status & status::Falling)
        return QStringLiteral("falling");
    return QStringLiteral("waiting");
}

int measure(CliSession& session, const CommandArguments& arguments)
{
    const QString point = arguments.value(QStringLiteral("--point"));
    if (point.size() > 10 || point.contains(QLatin1Char(';')) || point.contains(QLatin1Char('\n')))
        return session.fail(exit_code::Usage,
                            QStringLiteral("--point takes at most 10 characters, without ';'"));

    QString basePath = arguments.value(QStringLiteral("--profile"));
    if (basePath.endsWith(profile_files::MeasurementExtension))
        basePath.chop(profile_files::MeasurementExtension.size());
    profile_files::LoadResult profile;
    if (!basePath.isEmpty()) {
        profile = profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
        if (profile.status != profile_files::LoadStatus::Loaded)
            return session.fail(exit_code::FileError,
                                QStringLiteral("cannot read the profile %1 (%2)")
                                    .arg(basePath, basePath + profile.failedExtension));
    }

    const std::optional<InstrumentReadBack> read = readSettings(session);
    if (!read)
        return session.fail(exit_code::NoAnswer, NoAnswer);
    if (read->optionWord & option::Continuous)
        return session.fail(exit_code::Usage,
                            QStringLiteral("the instrument is in continuous mode; switch it off "
                                           "with: zadud-cli set-option continuous off"));

    AppContext& app = session.app;
    MeasurementCycle cycle(app.transceiver, app.memory, app.settings, app.clock);
    MeasurementCycle::Run run;
    run.optionWord = read->optionWord;
    run.rampTimes = read->rampTimes;
    run.clampOn = read->clampOn;
    run.clampSensRaw = read->clampSensRaw;
    run.demo = app.state.demoActive;
    if (run.demo) {
        const DemoSeed seed = seedFromNewestRecord(app.memory, app.settings);
        run.demoCurrent = seed.current;
        run.demoResistance = seed.resistance;
        run.demoClampSensitivity = read->clampSensRaw / 100.0;
    }
    std::optional<TakenMeasurement> taken;
    QObject::connect(&cycle, &MeasurementCycle::measurementTaken,
                     [&](const TakenMeasurement& measurement) { taken = measurement; });
    QElapsedTimer clock;
    clock.start();
    const int totalMs = MeasurementCycle::singleRunMs(run.rampTimes);
    QObject::connect(&cycle, &MeasurementCycle::statusPolled, [&](int status) {
        session.progress(QStringLiteral("measuring: %1 s of %2 s, current %3")
                             .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                             .arg(totalMs / 1000.0, 0, 'f', 1)
                             .arg(rampPhase(status)));
    });
    cycle.run(run);
    session.endProgress();
    if (!taken || !taken->record.valid)
        return session.fail(exit_code::NoAnswer,
                            QStringLiteral("no measurement could be read from the instrument"));

    ProfileContent& content = profile.content;
    MeasurementRecord record = buildMeasurementRecord(int(content.rows.size()) + 1, taken->record,
                                                      taken->extras, taken->clampCurrentMeasured);
    if (!point.isEmpty() || basePath.isEmpty())
        record[RecordField::MeasPnt] = point;
    if (!basePath.isEmpty()) {
        content.rows.prepend(record);
        const profile_files::WriteResult written =
            profile_files::writeProfileData(basePath, content.comments, content.rows);
        if (!written.ok)
            return session.fail(exit_code::FileError,
                                QStringLiteral("cannot write %1: %2 (the old file is unchanged)")
                                    .arg(written.failedFile, written.reason));
    }
    session.out << recordLine(record) << Qt::endl;
    return exit_code::Ok;
}

} // namespace

QList<Command> instrumentCommands()
{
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
         setCurrent},
        {"set-option",
         "set-option NAME on|off",
         "Switches an option like its check box. NAME: continuous, time_12h, date_us, buzzer, "
         "temp_comp, print_all, clamp.",
         2,
         2,
         {},
         {},
         true,
         setOption},
        {"set-clamp-sens",
         "set-clamp-sens V",
         "Sets the CT sensitivity in mV/A (0.01 to 20) like its button.",
         1,
         1,
         {},
         {},
         true,
         setClampSensitivity},
        {"measure",
         "measure [--profile BASE] [--point TEXT]",
         "Runs one measurement like the start button and prints its record as 19 fields "
         "separated by ';'. With --profile the row goes on top of that profile, which is saved.",
         0,
         0,
         {"--profile", "--point"},
         {},
         true,
         measure},
    };
}

// The measure command: one run like the start button, its record on standard output and, with a
// profile, on top of that profile's rows.
#include "assessment/assessment_rules.h"
#include "assessment/assessment_settings.h"
#include "assessment/previous_test.h"
#include "assessment/row_assessment.h"
#include "cli/assessment_output.h"
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/profile_target.h"
#include "cli/record_line.h"
#include "cli/remote_run.h"
#include "link/instrument_words.h"
#include "measurement/demo_entry.h"
#include "measurement/measurement_record.h"
#include "platform/text_catalogue.h"
#include "profile/storable_text.h"

#include <QElapsedTimer>

namespace measure_command {
namespace {

// These names are shared by checkMeasure, applyDemoOptions, measure and the command table's option
// list, so all of them see the same spelling.
const QString PointOption = QStringLiteral("--point");
const QString DemoCurrentOption = QStringLiteral("--demo-current");
const QString DemoResistanceOption = QStringLiteral("--demo-resistance");

// The point as the row gets it; an empty one leaves the row its number.
QString pointOf(const CommandArguments& arguments)
{
    return assessment_rules::pointName(arguments.value(PointOption));
}

// The checks run in this order: point length and separators, unstorable characters, demo current,
// demo resistance, then the profile option. The first refusal is returned, and an empty string
// means accepted. A newline is refused as well as ';' because each record is printed as one line.
QString checkMeasure(const CommandArguments& arguments, int language)
{
    const TextCatalogue tr(language, "measure_command");
    const QString point = pointOf(arguments);
    // The record line separates its fields by ';'.
    if (assessment_rules::pointProblem(point).kind == assessment_rules::Problem::NameTooLong ||
        point.contains(QLatin1Char(';')) || point.contains(QLatin1Char('\n')))
        return tr("--point takes at most %1 characters, without ';'")
            .arg(assessment_rules::MaxPointLength);
    if (const QStringList refused = storable_text::unstorableCharacters(point); !refused.isEmpty())
        return storable_text::refusalText(refused, language);
    // A script gets the demo values it asked for or nothing, never the nearest ones.
    if (arguments.has(DemoCurrentOption) &&
        demo_entry::current(arguments.value(DemoCurrentOption)).adjusted)
        return tr("--demo-current takes whole amperes from %1 to %2")
            .arg(demo_entry::MinimumCurrent)
            .arg(demo_entry::MaximumCurrent);
    if (arguments.has(DemoResistanceOption) &&
        demo_entry::resistance(arguments.value(DemoResistanceOption)).adjusted)
        return tr("--demo-resistance takes 0 to %1 mOhm").arg(demo_entry::MaximumResistance);
    return profile_target::checkOption(arguments, language);
}

// The demo's simulated current and resistance from the options, as the demo fields set them.
int applyDemoOptions(CliSession& cli, RemoteSession& session, const CommandArguments& arguments)
{
    const bool current = arguments.has(DemoCurrentOption);
    const bool resistance = arguments.has(DemoResistanceOption);
    const TextCatalogue tr(cli.language(), "measure_command");
    if ((current || resistance) && !session.isDemo())
        return cli.fail(exit_code::Usage, tr("--demo-current and --demo-resistance need --demo"));
    if (current)
        session.setDemoCurrent(demo_entry::current(arguments.value(DemoCurrentOption)).value);
    if (resistance)
        session.setDemoResistance(
            demo_entry::resistance(arguments.value(DemoResistanceOption)).value);
    return exit_code::Ok;
}

// The bits are tested in the order rising, holding, falling, so a status with both Rising and
// Holding set reads "rising". A status with none of them reads "waiting".
QString rampPhase(int status, int language)
{
    const TextCatalogue tr(language, "measure_command");
    if (status & status::Rising)
        return tr("rising");
    if (status & status::Holding)
        return tr("holding");
    if (status & status::Falling)
        return tr("falling");
    return tr("waiting");
}

// The order is demo options, then profile load, then the profile base path, then the two
// connections, and only then startStop. startStop returns only after the run, so the lambdas
// capturing locals by reference fire while those locals live.
int measure(CliSession& cli, const CommandArguments& arguments)
{
    const TextCatalogue tr(cli.language(), "measure_command");
    const QString basePath = profile_target::basePath(arguments);
    RemoteRun remote(cli);
    if (const int status = applyDemoOptions(cli, remote.session, arguments);
        status != exit_code::Ok)
        return status;
    if (!basePath.isEmpty()) {
        if (const int status = profile_target::load(cli, basePath, remote.lists,
                                                    arguments.has(profile_target::RestoreFlag));
            status != exit_code::Ok)
            return status;
        remote.session.setProfileBasePath(basePath);
    }

    std::optional<MeasurementRecord> row;
    QObject::connect(&remote.session, &RemoteSession::measurementTaken,
                     [&](const TakenMeasurement&, const MeasurementRecord& taken) { row = taken; });
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&remote.session.cycle(), &MeasurementCycle::statusPolled, [&](int status) {
        // The total is recomputed on each poll from the panel's ramp times; elapsed counts from
        // just before the run starts.
        const int totalMs = MeasurementCycle::singleRunMs(remote.session.panel().rampTimes);
        cli.progress(tr("measuring: %1 s of %2 s, current %3")
                         .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                         .arg(totalMs / 1000.0, 0, 'f', 1)
                         .arg(rampPhase(status, cli.language())));
    });
    RunRequest request;
    request.singleRunsOnly = true;
    request.measuringPoint = pointOf(arguments);
    const RemoteSession::Outcome outcome = remote.session.startStop(request);
    // The progress display ends before any result or error line is written.
    cli.endProgress();
    // Nothing else runs in this session: a refusal is the continuous mode's.
    if (outcome == RemoteSession::Outcome::Refused)
        return cli.fail(exit_code::Usage, tr("the instrument is in continuous mode; switch it "
                                             "off with: zadud-cli set-option continuous off"));
    if (outcome != RemoteSession::Outcome::Done || !row)
        return cli.failNoAnswer(tr("no measurement could be read from the instrument"));

    // The reading is printed whatever happens to the file, so it is never lost.
    cli.out << recordLine(*row) << Qt::endl;
    // The lists are open only when --profile loaded a profile; without one, the record line is the
    // whole result.
    if (remote.lists.isOpen()) {
        const QList<MeasurementRecord>& rows = remote.lists.measurementRecords();
        // A side-file error is only reported on stderr; the profile is still saved and assessed.
        if (!remote.session.sideFileError().isEmpty())
            cli.errors << "zadud-cli: "
                       << tr("cannot note the temperature compensation in %1: %2")
                              .arg(side_file::pathFor(basePath), remote.session.sideFileError())
                       << Qt::endl;
        // If the save fails, its exit code is returned and no verdict is printed.
        if (const int saved =
                profile_target::save(cli, basePath, remote.lists.commentLines(), rows);
            saved != exit_code::Ok)
            return saved;
        const std::optional<AssessmentSettings> settings =
            assessment_output::loadSettings(cli, basePath);
        if (!settings)
            return exit_code::FileError;
        // The whole profile, so the new row's pole group and previous test count too.
        const RowAssessment assessed =
            assessment::assess(rows, *settings, previous_test::of(basePath, cli.previousTests()))
                .first();
        assessment_output::printVerdict(cli, assessed, *settings);
        // The exit code comes from the verdict: per the help text, 6 when the row fails and 7 when
        // its verdict is unknown.
        return assessment_output::exitCode({assessed});
    }
    return exit_code::Ok;
}

} // namespace
} // namespace measure_command

QList<Command> measureCommands()
{
    using namespace measure_command;
    return {
        {"measure",
         "measure [--profile BASE [--restore]] [--point TEXT] [--demo-current A] "
         "[--demo-resistance MOHM]",
         "Runs one measurement like the start button and prints its record as 19 fields "
         "separated by ';'. With --demo, --demo-current (5 to 600 A) and --demo-resistance (0 to "
         "999.9 mOhm) set what the simulated run measures, like the demo fields. With --profile "
         "the row goes on top of that profile, which is saved, and "
         "its verdict follows: against its limit, its pole group and the previous test (exit 6 "
         "when "
         "one fails, 7 when its verdict is unknown, with the reason); --restore first "
         "takes in the rows a crash left unsaved.",
         0,
         0,
         {profile_target::Option, PointOption, DemoCurrentOption, DemoResistanceOption},
         {profile_target::RestoreFlag},
         true,
         measure,
         checkMeasure},
    };
}

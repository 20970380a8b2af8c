// The measure command: one run like the start button, its record on standard output and, with a
// profile, on top of that profile's rows.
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
#include "common/language.h"
#include "link/instrument_words.h"
#include "measurement/measurement_record.h"
#include "profile/storable_text.h"

#include <QElapsedTimer>

namespace {

const QString PointOption = QStringLiteral("--point");

QString checkMeasure(const CommandArguments& arguments)
{
    const QString point = arguments.value(PointOption);
    if (point.size() > 10 || point.contains(QLatin1Char(';')) || point.contains(QLatin1Char('\n')))
        return QStringLiteral("--point takes at most 10 characters, without ';'");
    if (const QStringList refused = storable_text::unstorableCharacters(point); !refused.isEmpty())
        return storable_text::refusalText(refused, language::English);
    return profile_target::checkOption(arguments);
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

int measure(CliSession& cli, const CommandArguments& arguments)
{
    const QString point = arguments.value(PointOption);
    const QString basePath = profile_target::basePath(arguments);
    RemoteRun remote(cli);
    if (!basePath.isEmpty()) {
        if (const int status = profile_target::load(cli, basePath, remote.lists,
                                                    arguments.has(profile_target::RestoreFlag));
            status != exit_code::Ok)
            return status;
        remote.session.setProfileBasePath(basePath);
    }

    std::optional<TakenMeasurement> taken;
    QObject::connect(&remote.session, &RemoteSession::measurementTaken,
                     [&](const TakenMeasurement& measurement) { taken = measurement; });
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&remote.session.cycle(), &MeasurementCycle::statusPolled, [&](int status) {
        const int totalMs = MeasurementCycle::singleRunMs(remote.session.panel().rampTimes);
        cli.progress(QStringLiteral("measuring: %1 s of %2 s, current %3")
                         .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                         .arg(totalMs / 1000.0, 0, 'f', 1)
                         .arg(rampPhase(status)));
    });
    remote.session.setSingleRunsOnly(true);
    remote.session.setMeasuringPoint(point);
    const RemoteSession::Outcome outcome = remote.session.startStop();
    cli.endProgress();
    if (remote.session.refusedForContinuousMode())
        return cli.fail(exit_code::Usage,
                        QStringLiteral("the instrument is in continuous mode; switch it off "
                                       "with: zadud-cli set-option continuous off"));
    if (outcome != RemoteSession::Outcome::Done || !taken)
        return cli.failNoAnswer(QStringLiteral("no measurement could be read from the instrument"));

    MeasurementRecord record;
    if (remote.lists.isOpen()) {
        const QList<MeasurementRecord>& rows = remote.lists.measurementRecords();
        record = rows.first();
        // The reading is printed whatever happens to the file, so it is never lost.
        cli.out << recordLine(record) << Qt::endl;
        if (!remote.session.sideFileError().isEmpty())
            cli.errors << "zadud-cli: cannot note the temperature compensation in "
                       << side_file::pathFor(basePath) << ": " << remote.session.sideFileError()
                       << Qt::endl;
        if (const int saved = profile_target::save(cli, basePath, remote.lists.commentLines(), rows);
            saved != exit_code::Ok)
            return saved;
        const std::optional<AssessmentSettings> settings =
            assessment_output::loadSettings(cli, basePath);
        if (!settings)
            return exit_code::FileError;
        // The whole profile, so the new row's pole group and previous test count too.
        const RowAssessment assessed =
            assessment::assess(rows, *settings,
                               previous_test::of(basePath, FolderPreviousTests()))
                .first();
        assessment_output::printVerdict(cli, assessed, *settings);
        return assessment_output::exitCode({assessed});
    }
    record = buildMeasurementRecord(1, taken->record, taken->extras, taken->clampCurrentMeasured);
    record[RecordField::MeasPnt] = point;
    cli.out << recordLine(record) << Qt::endl;
    return exit_code::Ok;
}

} // namespace

QList<Command> measureCommands()
{
    return {
        {"measure",
         "measure [--profile BASE [--restore]] [--point TEXT]",
         "Runs one measurement like the start button and prints its record as 19 fields "
         "separated by ';'. With --profile the row goes on top of that profile, which is saved, and "
         "its verdict follows: against its limit, its pole group and the previous test (exit 6 when "
         "one fails, 7 when its verdict is unknown, with the reason); --restore first "
         "takes in the rows a crash left unsaved.",
         0,
         0,
         {profile_target::Option, PointOption},
         {profile_target::RestoreFlag},
         true,
         measure,
         checkMeasure},
    };
}

// The measure command: one run like the start button, its record on standard output and, with a
// profile, on top of that profile's rows.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "cli/record_line.h"
#include "cli/remote_run.h"
#include "link/instrument_words.h"
#include "measurement/measurement_record.h"
#include "common/language.h"
#include "profile/profile_files.h"
#include "profile/storable_text.h"

#include <QElapsedTimer>
#include <QFile>

namespace {

const QString ProfileOption = QStringLiteral("--profile");
const QString PointOption = QStringLiteral("--point");

QString basePathOf(const CommandArguments& arguments)
{
    QString basePath = arguments.value(ProfileOption);
    if (basePath.endsWith(profile_files::MeasurementExtension, Qt::CaseInsensitive))
        basePath.chop(profile_files::MeasurementExtension.size());
    return basePath;
}

QString checkMeasure(const CommandArguments& arguments)
{
    const QString point = arguments.value(PointOption);
    if (point.size() > 10 || point.contains(QLatin1Char(';')) || point.contains(QLatin1Char('\n')))
        return QStringLiteral("--point takes at most 10 characters, without ';'");
    if (arguments.has(ProfileOption) && basePathOf(arguments).isEmpty())
        return QStringLiteral("--profile takes the base path of a profile");
    if (const QStringList refused = storable_text::unstorableCharacters(point); !refused.isEmpty())
        return storable_text::refusalText(refused, language::English);
    return {};
}

// The files a measurement rewrites can be opened for writing (nothing is changed by trying).
QString unwritableFile(const ProfileFileNames& files)
{
    for (const QString& name : {files.comments, files.measurements}) {
        QFile file(name);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            return file.fileName() + QStringLiteral(": ") + file.errorString();
    }
    return {};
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
    const QString basePath = basePathOf(arguments);
    RemoteRun remote(cli);
    ProfileFileNames files;
    if (!basePath.isEmpty()) {
        const profile_files::LoadResult profile =
            profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
        if (profile.status != profile_files::LoadStatus::Loaded)
            return cli.fail(exit_code::FileError,
                            QStringLiteral("cannot read the profile %1 (%2)")
                                .arg(basePath, basePath + profile.failedExtension));
        files = profile.files;
        if (const QString unwritable = unwritableFile(files); !unwritable.isEmpty())
            return cli.fail(exit_code::FileError,
                            QStringLiteral("cannot write the profile: %1").arg(unwritable));
        remote.lists.loadProfile(profile.content.comments, profile.content.rows);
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
    const RemoteSession::Outcome outcome = remote.session.startStop();
    cli.endProgress();
    if (remote.session.refusedForContinuousMode())
        return cli.fail(exit_code::Usage,
                        QStringLiteral("the instrument is in continuous mode; switch it off "
                                       "with: zadud-cli set-option continuous off"));
    if (outcome != RemoteSession::Outcome::Done || !taken)
        return cli.fail(exit_code::NoAnswer,
                        QStringLiteral("no measurement could be read from the instrument"));

    MeasurementRecord record;
    if (remote.lists.isOpen()) {
        QList<MeasurementRecord> rows = remote.lists.measurementRecords();
        if (!point.isEmpty())
            rows.first()[RecordField::MeasPnt] = point;
        record = rows.first();
        // The reading is printed whatever happens to the file, so it is never lost.
        cli.out << recordLine(record) << Qt::endl;
        const profile_files::WriteResult written =
            profile_files::writeProfileData(files, remote.lists.commentLines(), rows);
        if (!written.ok)
            return cli.fail(exit_code::FileError,
                            QStringLiteral("cannot write %1: %2 (the old file is unchanged)")
                                .arg(written.failedFile, written.reason));
        return exit_code::Ok;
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
        {"measure", "measure [--profile BASE] [--point TEXT]",
         "Runs one measurement like the start button and prints its record as 19 fields "
         "separated by ';'. With --profile the row goes on top of that profile, which is saved.",
         0, 0, {ProfileOption, PointOption}, {}, true, measure, checkMeasure},
    };
}

#include "cli/profile_target.h"

#include "cli/cli_session.h"
#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "profile/profile_files.h"
#include "profile/profile_lists.h"

#include <QFile>

namespace profile_target {

namespace {
// The files a command rewrites can be opened for writing (nothing is changed by trying).
QString unwritableFile(const ProfileFileNames& files)
{
    for (const QString& name : {files.comments, files.measurements}) {
        QFile file(name);
        if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
            return file.fileName() + QStringLiteral(": ") + file.errorString();
    }
    return {};
}
} // namespace

QString basePath(const CommandArguments& arguments)
{
    QString path = arguments.value(Option);
    if (path.endsWith(profile_files::MeasurementExtension, Qt::CaseInsensitive))
        path.chop(profile_files::MeasurementExtension.size());
    return path;
}

QString checkOption(const CommandArguments& arguments)
{
    if (arguments.has(Option) && basePath(arguments).isEmpty())
        return QStringLiteral("--profile takes the base path of a profile");
    return {};
}

int load(CliSession& cli, const QString& basePath, ProfileLists& lists)
{
    const profile_files::LoadResult profile =
        profile_files::loadProfileFiles(basePath, profile_files::OpenThreshold);
    if (profile.status != profile_files::LoadStatus::Loaded)
        return cli.fail(exit_code::FileError,
                        QStringLiteral("cannot read the profile %1 (%2)")
                            .arg(basePath, basePath + profile.failedExtension));
    if (const QString unwritable = unwritableFile(profile.files); !unwritable.isEmpty())
        return cli.fail(exit_code::FileError,
                        QStringLiteral("cannot write the profile: %1").arg(unwritable));
    lists.loadProfile(profile.content.comments, profile.content.rows);
    return exit_code::Ok;
}

int save(CliSession& cli, const QString& basePath, const QStringList& comments,
         const QList<MeasurementRecord>& rows)
{
    const profile_files::WriteResult written =
        profile_files::writeProfileData(basePath, comments, rows);
    if (!written.ok)
        return cli.fail(exit_code::FileError,
                        QStringLiteral("cannot write %1: %2 (the old file is unchanged)")
                            .arg(written.failedFile, written.reason));
    return exit_code::Ok;
}

} // namespace profile_target

// Commands that work on test object profiles.
#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/exit_codes.h"
#include "platform/clock.h"
#include "profile/folder_creation.h"
#include "profile/object_id.h"
#include "profile/profile_files.h"
#include "profile/profile_location.h"
#include "context/app_context.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int HeaderFieldLength = 30;

int newProfile(CliSession& session, const CommandArguments& arguments)
{
    const QString folder = arguments.value(QStringLiteral("--folder"));
    const QString id = arguments.value(QStringLiteral("--id"));
    const ProfileHeader header{id, arguments.value(QStringLiteral("--type")),
                               arguments.value(QStringLiteral("--operator"))};
    if (folder.isEmpty() || id.isEmpty())
        return session.fail(exit_code::Usage,
                            QStringLiteral("new-profile needs --folder and --id"));
    for (const QString& field : {header.objectId, header.objectType, header.operatorName})
        if (field.size() > HeaderFieldLength)
            return session.fail(exit_code::Usage,
                                QStringLiteral("id, type and operator take at most %1 characters")
                                    .arg(HeaderFieldLength));

    QDate created = session.app.clock.now().date();
    if (arguments.has(QStringLiteral("--date"))) {
        created = QDate::fromString(arguments.value(QStringLiteral("--date")), Qt::ISODate);
        if (!created.isValid())
            return session.fail(exit_code::Usage, QStringLiteral("--date takes YYYY-MM-DD"));
    }

    switch (createProfileFolder(folder, id)) {
    case dialog_status::Ok:
    case dialog_status::AlreadyExists: break;
    case dialog_status::BadFileName:
        return session.fail(exit_code::Usage,
                            QStringLiteral("the object id %1 is no valid folder name").arg(id));
    case dialog_status::PathNotFound:
        return session.fail(exit_code::FileError,
                            QStringLiteral("the folder %1 does not exist").arg(folder));
    default:
        return session.fail(
            exit_code::FileError,
            QStringLiteral("cannot create the folder %1").arg(QDir(folder).filePath(id)));
    }

    const QString basePath =
        QDir(QDir(folder).filePath(id)).filePath(object_id::profileBaseName(id, created));
    const bool exists = QFileInfo::exists(basePath + profile_files::HeaderExtension) ||
                        QFileInfo::exists(basePath + profile_files::MeasurementExtension);
    if (exists && !arguments.has(QStringLiteral("--overwrite")))
        return session.fail(
            exit_code::FileError,
            QStringLiteral("the profile %1 exists already (--overwrite replaces it)")
                .arg(basePath));
    const profile_files::WriteResult written = profile_files::createProfileFiles(basePath, header);
    if (!written.ok)
        return session.fail(
            exit_code::FileError,
            QStringLiteral("cannot write %1: %2").arg(written.failedFile, written.reason));
    session.out << QDir::toNativeSeparators(basePath) << Qt::endl;
    return exit_code::Ok;
}

} // namespace

QList<Command> profileCommands()
{
    return {
        {"new-profile",
         "new-profile --folder DIR --id ID [--type T] [--operator O] [--date YYYY-MM-DD] "
         "[--overwrite]",
         "Creates a profile in DIR/ID like the new-profile dialogs and prints its base path. A "
         "profile of that day is replaced only with --overwrite.",
         0,
         0,
         {"--folder", "--id", "--type", "--operator", "--date"},
         {"--overwrite"},
         false,
         newProfile},
    };
}

/*
 * Creates a new profile's folder in a chosen location through a replaceable FolderMaker and
 * reports the result as a dialog_status code.
 */
#include "profile/folder_creation.h"

#include "profile/object_id.h"
#include "profile/profile_location.h"

#include <QDir>
#include <QFileInfo>

bool FolderMaker::make(const QString& parent, const QString& name) const
{
    return QDir(parent).mkdir(name);
}

const FolderMaker& FolderMaker::fileSystem()
{
    static const FolderMaker system;
    return system;
}

int createProfileFolder(const QString& location, const QString& objectId,
                        const FolderMaker& folders)
{
    // Checks run in order (id, location, existing entry, then the make), and only the make touches
    // the disk.
    if (!object_id::isValid(objectId))
        return dialog_status::BadFileName;
    if (location.isEmpty() || !QFileInfo(location).isDir())
        return dialog_status::PathNotFound;
    const QFileInfo target(QDir(location).filePath(objectId));
    // An existing folder gives AlreadyExists, which isUsableLocation accepts like Ok; a file of
    // that name gives AccessError.
    if (target.exists())
        return target.isDir() ? dialog_status::AlreadyExists : dialog_status::AccessError;
    return folders.make(location, objectId) ? dialog_status::Ok : dialog_status::AccessError;
}

bool isUsableLocation(int status)
{
    return status == dialog_status::Ok || status == dialog_status::AlreadyExists;
}

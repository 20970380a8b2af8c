#include "profile/folder_creation.h"

#include "profile/object_id.h"
#include "profile/profile_location.h"

#include <QDir>
#include <QFileInfo>

int createProfileFolder(const QString& location, const QString& objectId)
{
    if (!object_id::isValid(objectId))
        return dialog_status::BadFileName;
    const QDir parent(location);
    if (location.isEmpty() || !QFileInfo(location).isDir())
        return dialog_status::PathNotFound;
    const QFileInfo target(parent.filePath(objectId));
    if (target.exists())
        return target.isDir() ? dialog_status::AlreadyExists : dialog_status::AccessError;
    return parent.mkdir(objectId) ? dialog_status::Ok : dialog_status::AccessError;
}

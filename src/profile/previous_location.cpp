#include "profile/previous_location.h"

#include "platform/settings_store.h"
#include "profile/open_choice.h"
#include "profile/profile_location.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString Section = QStringLiteral("Previous Filename");
} // namespace

// Folders are stored with the system's own separators, as the user knows them.
PreviousLocation PreviousLocation::load(const SettingsStore& settings)
{
    return {QDir::fromNativeSeparators(settings.get(Section, QStringLiteral("Path"))),
            QDir::fromNativeSeparators(settings.get(Section, QStringLiteral("Drive"))),
            settings.get(Section, QStringLiteral("Filename"))};
}

QString PreviousLocation::profileLocation() const
{
    // The stored name may differ in the case of its extension from the file on disk.
    const bool openedHere = !path.isEmpty() && !fileName.isEmpty() &&
                            chooseProfileFile(path, fileName).status == dialog_status::Ok;
    if (!openedHere)
        return path;
    const QDir parent = QFileInfo(QDir::cleanPath(path)).dir();
    return parent.path();
}

void PreviousLocation::storeFolder(SettingsStore& settings, const QString& path,
                                   const QString& drive)
{
    settings.save(Section, QStringLiteral("Path"), QDir::toNativeSeparators(path));
    settings.save(Section, QStringLiteral("Drive"), QDir::toNativeSeparators(drive));
}

void PreviousLocation::storeOpened(SettingsStore& settings, const QString& path,
                                   const QString& drive, const QString& fileName)
{
    storeFolder(settings, path, drive);
    settings.save(Section, QStringLiteral("Filename"), fileName);
}

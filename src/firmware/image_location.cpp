/*
 * Lists the folders searched for firmware images in a fixed order and looks a file name up in
 * them: the program's folder, then each generic data location with the zadud/firmware subfolder,
 * then the share folder beside the installed program; the first folder holding the name as a
 * regular file wins.
 */
#include "firmware/image_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace firmware {

namespace {
const QString DataSubfolder = QStringLiteral("zadud/firmware");
} // namespace

QString parentPath()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QStringList imageFolders()
{
    QStringList folders{parentPath()};
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(QDir::toNativeSeparators(data + QLatin1Char('/') + DataSubfolder));
    // <prefix>/bin/zadud -> <prefix>/share/zadud/firmware, wherever the package was installed.
    folders.append(QDir::toNativeSeparators(QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + DataSubfolder)));
    // removeDuplicates keeps each path's first place, so the order survives when a data location
    // equals another entry.
    folders.removeDuplicates();
    return folders;
}

QString findImage(const QString& fileName, const QStringList& folders)
{
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), fileName);
        if (candidate.isFile())
            return candidate.filePath();
    }
    return {};
}

bool hasImageName(const QString& path, const QString& fileName)
{
    return !path.isEmpty() &&
           QFileInfo(path).fileName().compare(fileName, Qt::CaseInsensitive) == 0;
}

} // namespace firmware

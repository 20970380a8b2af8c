/*
 * Lists the drives a location chooser offers and finds the one that holds a path. On Windows these
 * are lower-case drive letters; elsewhere they are the root plus each mounted folder. The list is
 * deduplicated and sorted. Drive letters compare case-insensitively, and mount roots compare
 * case-sensitively.
 */
#include "profile/drive_roots.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace drive_roots {

static bool isDriveLetter(const QString& drive)
{
    return drive.size() == 2 && drive[0].isLetter() && drive[1] == u':';
}

static Qt::CaseSensitivity pathCase(const QString& drive)
{
    return isDriveLetter(drive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

QStringList available()
{
    QStringList drives;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives())
        drives.append(drive.absolutePath().left(2).toLower());
#else
    drives.append(QDir::rootPath());
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Single files mounted into place (as containers do) are no place for a profile.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir())
            drives.append(volume.rootPath());
    }
#endif
    drives.removeDuplicates();
    drives.sort();
    return drives;
}

QString rootPath(const QString& drive)
{
    return isDriveLetter(drive) ? drive + u'/' : drive;
}

QString driveOf(const QString& path, const QStringList& drives)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    QString best;
    for (const QString& drive : drives) {
        QString root = rootPath(drive);
        if (!root.endsWith(u'/'))
            root += u'/';
        // Both sides end in "/", so "/homex" does not match "/home" but "/home" itself does.
        // Example: with "/" and "/home", the path "/home/a" matches both, and the longer root
        // "/home" wins.
        const bool holds = (clean + u'/').startsWith(root, pathCase(drive));
        if (holds && rootPath(drive).size() > rootPath(best).size())
            best = drive;
    }
    return best;
}

} // namespace drive_roots

#pragma once

#include <QString>
#include <QStringList>

// The "drives" of the location choosers: drive letters ("c:") where the system has them, and
// elsewhere the roots of the mounted file systems ("/", "/home", "/media/usb", …).
namespace drive_roots {

QStringList available();

// The folder a drive's list starts at ("c:" → "c:/", "/home" → "/home").
QString rootPath(const QString& drive);

// The drive of `drives` that holds `path`: the one with the longest matching root. Empty when
// none does.
QString driveOf(const QString& path, const QStringList& drives);

} // namespace drive_roots

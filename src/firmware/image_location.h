#pragma once

#include <QString>
#include <QStringList>

// Where the firmware images are looked for. On Windows they lie next to the program; an
// installed Linux program's folder is no place for a user's files, so the per-user and system
// data folders ("zadud/firmware" under each) and the installed share folder follow.
namespace firmware {

// The folder of the running program, without a trailing separator (the root keeps its own).
QString parentPath();

// The folders to look in, first match wins: the program's folder, then the data folders.
QStringList imageFolders();

// The first of folders holding fileName, as a full path; empty when none does.
QString findImage(const QString& fileName, const QStringList& folders = imageFolders());

// True when the file at path has the image name fileName (without regard to case), in whatever
// folder: the serial number chose the name, and no other file may be sent in its place.
bool hasImageName(const QString& path, const QString& fileName);

} // namespace firmware

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes a set of files so that none is ever left truncated or half-written: every file is first
// written completely beside its old version, and the old versions are replaced only when all new
// ones are complete. On any failure the old files stay as they were.
namespace file_set_writer {

struct FileContent {
    QString path;
    QByteArray bytes;
};

struct Result {
    bool ok = true;
    QString failedFile; // the file that could not be written
    QString reason;     // the system's words, empty when the disk took only part of the data
};

Result writeAll(const QList<FileContent>& files);

} // namespace file_set_writer

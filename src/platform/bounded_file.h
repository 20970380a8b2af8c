#pragma once

#include "platform/language.h"

#include <QByteArray>
#include <QString>

// Reading a file that came from outside the program: only a regular file (a symbolic link counts
// as what it names), and only up to a limit. A FIFO is never waited on, a device never read from,
// and a file larger than the limit is refused after at most limit + 1 bytes.
namespace bounded_file {

// The side files beside a profile (".limits", ".journal") and the settings file.
inline constexpr qint64 SideFileLimit = 1024 * 1024;

enum class Status {
    Read,
    Missing,    // there is no such file
    NotAFile,   // a directory, FIFO, device or socket
    TooLarge,   // larger than the limit
    Unreadable, // the system refused it: the reason is in systemError
};

struct Content {
    Status status = Status::Read;
    QByteArray data; // the whole file when read
    QString path;
    QString systemError; // for Unreadable
    qint64 limit = 0;

    bool isRead() const { return status == Status::Read; }
    // Why the file was not read, naming it; German or English. Empty when it was read.
    QString problem(int language = language::English) const;
};

Content read(const QString& path, qint64 limit);
// The same checks without keeping the data: for a file another reader opens afterwards.
Content check(const QString& path, qint64 limit);

} // namespace bounded_file

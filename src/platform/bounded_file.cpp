/*
 * Reads or only checks a file, refusing anything that is not a regular file or that exceeds a byte
 * limit, and reports the outcome as a Content with a Status. read and check share readOrCheck. It
 * opens the path with POSIX calls and inspects it through the open descriptor. When reading, it
 * takes at most one byte beyond the limit, so growth during the read is detected. A refusal clears
 * any data and keeps the path, limit, status and possibly a system error text, which problem turns
 * into a translated message.
 */
#include "platform/bounded_file.h"

#include "platform/text_catalogue.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bounded_file {

namespace {

constexpr qint64 ChunkBytes = 64 * 1024;

// Takes the content by value and returns it, so the path and limit already set survive.
Content refused(Content content, Status status, const QString& systemError = {})
{
    content.status = status;
    content.data.clear();
    content.systemError = systemError;
    return content;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

Content readOrCheck(const QString& path, qint64 limit, bool keep)
{
    Content content;
    content.path = path;
    content.limit = limit;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: opening a FIFO would otherwise wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    // errno is used directly here because no other call has run since open.
    if (fd < 0)
        return errno == ENOENT ? refused(content, Status::Missing)
                               : refused(content, Status::Unreadable, errnoText(errno));
    struct stat info {};
    // fstat on the descriptor examines the object actually opened, not whatever the path names by
    // now.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return refused(content, Status::Unreadable, errnoText(error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return refused(content, Status::NotAFile);
    }
    // This size test is only a first check; the loop below enforces the limit on the bytes
    // actually read.
    if (info.st_size > limit) {
        ::close(fd);
        return refused(content, Status::TooLarge);
    }
    // check stops here without reading, having opened and measured the file.
    if (!keep) {
        ::close(fd);
        return content;
    }
    // The size can change while reading: never more than limit + 1 bytes are taken.
    QByteArray data;
    for (;;) {
        // With a limit of 10 the loop reads at most 11 bytes; getting an eleventh byte shows the
        // file outgrew the limit.
        const qint64 room = limit + 1 - data.size();
        if (room <= 0)
            break;
        const qsizetype at = data.size();
        // The buffer grows by at most one chunk, then shrinks back to what was actually read.
        data.resize(at + qsizetype(std::min(room, ChunkBytes)));
        const ssize_t got = ::read(fd, data.data() + at, std::size_t(data.size() - at));
        // An interrupted read drops the unused room and tries again.
        if (got < 0 && errno == EINTR) {
            data.resize(at);
            continue;
        }
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return refused(content, Status::Unreadable, errnoText(error));
        }
        data.resize(at + got);
        if (got == 0)
            break;
    }
    ::close(fd);
    // Reachable only when the file grew past the limit after fstat.
    if (data.size() > limit)
        return refused(content, Status::TooLarge);
    content.data = std::move(data);
    return content;
}

QString sizeText(qint64 bytes)
{
    // Exact mebibytes show as MiB, and anything else is rounded down to KiB: 1048576 gives "1
    // MiB", 1536000 gives "1500 KiB".
    return bytes % (1024 * 1024) == 0 ? QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024))
                                      : QStringLiteral("%1 KiB").arg(bytes / 1024);
}

} // namespace

Content read(const QString& path, qint64 limit)
{
    return readOrCheck(path, limit, true);
}

Content check(const QString& path, qint64 limit)
{
    return readOrCheck(path, limit, false);
}

QString Content::problem(int language) const
{
    const TextCatalogue tr(language, "bounded_file::Content");
    const QString file = QDir::toNativeSeparators(path);
    switch (status) {
    case Status::Read: return {};
    case Status::Missing: return tr("%1 does not exist").arg(file);
    case Status::NotAFile: return tr("%1 is not a regular file and is not read").arg(file);
    case Status::TooLarge:
        return tr("%1 is larger than %2 and is not read").arg(file, sizeText(limit));
    case Status::Unreadable: return tr("%1 cannot be read (%2)").arg(file, systemError);
    }
    // Reached only for a status value outside the enumerators.
    return {};
}

} // namespace bounded_file

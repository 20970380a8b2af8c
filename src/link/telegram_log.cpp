/*
 * Writes one tab-separated line per transceiver attempt to a log file. attemptMade formats each
 * line into pending_, and flush writes it at once when 64 KiB are waiting or after a short
 * single-shot timer, so a burst of attempts costs one write. The file is kept under a byte limit
 * by renaming it to a ".1" copy. A failed write or rotation closes the file, drops pending lines
 * and emits switchedOff.
 */
#include "link/telegram_log.h"

#include "platform/clock.h"

namespace {

constexpr int FlushDelayMs = 20;
constexpr qsizetype FlushNowBytes = 64 * 1024;

bool writeAndFlush(QFile& file, const QByteArray& data)
{
    return file.write(data) == data.size() && file.flush();
}

} // namespace

TelegramLog::TelegramLog(const Clock& clock, QObject* parent)
    : QObject(parent), clock_(clock), writer_(writeAndFlush)
{
    flushTimer_.setSingleShot(true);
    flushTimer_.setInterval(FlushDelayMs);
    connect(&flushTimer_, &QTimer::timeout, this, &TelegramLog::flush);
}

TelegramLog::~TelegramLog()
{
    flush();
}

bool TelegramLog::start(const QString& path, qint64 limitBytes)
{
    stop();
    error_.clear();
    path_ = path;
    // Limits below 1024 bytes are raised to 1024, so a zero or negative limit still leaves room
    // for lines.
    limitBytes_ = std::max<qint64>(limitBytes, 1024);
    // An empty path leaves the log without a file and returns true with no error.
    if (path.isEmpty())
        return true;
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error_ = file_.errorString();
        return false;
    }
    return true;
}

void TelegramLog::stop()
{
    flush();
    file_.close();
    pending_.clear();
}

QByteArray TelegramLog::escaped(const QByteArray& bytes)
{
    QByteArray out;
    // Escaping keeps each attempt on one line: CR and LF become \r and \n, and other control bytes
    // become \x with two hex digits, so byte 7 is written as \x07. The backslash itself is doubled
    // so that escapes stay unambiguous.
    out.reserve(bytes.size() + 8);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else if (byte >= 0x20 && byte < 0x7f)
            out += c;
        else
            out += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
    }
    return out;
}

QByteArray TelegramLog::resultWord(AttemptResult result)
{
    switch (result) {
    case AttemptResult::Acknowledged: return "acknowledged";
    case AttemptResult::ErrorAnswer: return "error-answer";
    case AttemptResult::BadData: return "bad-checksum";
    case AttemptResult::Unknown: return "unknown-answer";
    case AttemptResult::Timeout: return "timeout";
    case AttemptResult::NoDevice: return "no-device";
    }
    return "unknown-answer";
}

void TelegramLog::attemptMade(const QByteArray& request, const QByteArray& answer, int attempt,
                              AttemptResult result)
{
    if (!isActive())
        return;
    pending_ += clock_.now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    pending_ += '\t' + QByteArray::number(attempt) + '\t' + resultWord(result) + '\t' +
                escaped(request) + '\t' + escaped(answer) + '\n';
    // Reaching 64 KiB flushes at once. Otherwise the first waiting line starts the 20 ms timer,
    // and later lines join the same flush.
    if (pending_.size() >= FlushNowBytes)
        flush();
    else if (!flushTimer_.isActive())
        flushTimer_.start();
}

void TelegramLog::flush()
{
    flushTimer_.stop();
    while (!pending_.isEmpty() && isActive()) {
        // Whole lines that still fit under the limit; at least one line into an empty file.
        const qint64 room = limitBytes_ - file_.size();
        // end falls just past the last newline within the first room bytes. With room 50 and lines
        // of 30 and 40 bytes, end is 30. When no newline fits, lastIndexOf gives -1 and end
        // becomes 0.
        qsizetype end =
            room > 0 ? pending_.lastIndexOf('\n', std::min<qint64>(room, pending_.size()) - 1) + 1
                     : 0;
        // When nothing fits in a non-empty file, the file is rotated and the loop retries with the
        // emptied file.
        if (end == 0 && file_.size() > 0) {
            if (!rotate())
                return;
            continue;
        }
        // An empty file takes its first line whole even when that line exceeds the limit, so an
        // oversize line cannot make the loop rotate forever.
        if (end == 0)
            end = pending_.indexOf('\n') + 1;
        if (!writer_(file_, pending_.left(end))) {
            switchOff(file_.errorString());
            return;
        }
        pending_.remove(0, end);
    }
}

bool TelegramLog::rotate()
{
    file_.close();
    const QString previous = path_ + QStringLiteral(".1");
    // The old copy is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(previous);
    if (!QFile::rename(path_, previous)) {
        switchOff(QStringLiteral("%1 cannot be renamed to %2").arg(path_, previous));
        return false;
    }
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        switchOff(file_.errorString());
        return false;
    }
    return true;
}

void TelegramLog::switchOff(const QString& reason)
{
    // An empty reason is replaced by a general one, so switchedOff always carries text.
    error_ = reason.isEmpty() ? QStringLiteral("the disk did not take the data") : reason;
    file_.close();
    pending_.clear();
    emit switchedOff(error_);
}

/*
 * Turns each delivery into timed segments on a queue and writes them to the line's descriptor from
 * pump. send calls pump at once, and the one-shot wake timer calls it again whenever the next
 * segment, the next paced character or a retry after a blocked write is due. send gives every
 * segment the microsecond it may start, chained after lineFreeAtUs_, so a new delivery never
 * overlaps one still going out. pump works only on the front segment, emits written for each chunk
 * that went out, and drops a segment once all of it is sent.
 */
#include "line_writer.h"

#include <algorithm>
#include <cerrno>

#include <unistd.h>

namespace sim {

namespace {

constexpr qint64 MicrosecondsPerSecond = 1'000'000;
// Retry delay after a non-blocking write took fewer bytes than offered, or none at all.
constexpr int BlockedRetryMs = 5;

} // namespace

LineWriter::LineWriter(QObject* parent) : QObject(parent)
{
    clock_.start();
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &LineWriter::pump);
}

void LineWriter::setFd(int fd)
{
    fd_ = fd;
    // Closing the line drops all queued segments and resets lineFreeAtUs_, so the first answer on
    // a new line waits for the latency alone.
    if (fd_ < 0) {
        segments_.clear();
        wake_.stop();
        lineFreeAtUs_ = 0;
    }
}

void LineWriter::send(const Delivery& delivery)
{
    if (fd_ < 0)
        return;
    const qint64 now = nowUs();
    // Example: latency 50 ms, now 1,000,000 µs and the line free at 1,020,000 µs gives a start of
    // 1,050,000. Had the line been busy until 1,080,000, the answer would start there instead.
    qint64 at = qMax(now + latencyMs_ * 1000LL, lineFreeAtUs_);
    for (const Piece& piece : delivery.pieces) {
        at += piece.delayBeforeMs * 1000LL;
        segments_.push_back({piece.bytes, at, 0, false});
        if (paced_)
            at += piece.bytes.size() * MicrosecondsPerSecond / CharactersPerSecond;
    }
    if (delivery.hangUpAtEnd) {
        // A hang-up without pieces needs its own empty segment, so that pump reaches it in order
        // behind earlier deliveries.
        if (delivery.pieces.isEmpty())
            segments_.push_back({QByteArray(), at, 0, true});
        else
            segments_.back().hangUpAfter = true;
    }
    lineFreeAtUs_ = at;
    pump();
}

qsizetype LineWriter::charactersDue(const Segment& segment, qint64 now) const
{
    if (!paced_)
        return segment.bytes.size();
    // Characters allowed so far, rounded down: 5000 µs after the start gives 5000 * 960 / 1000000
    // = 4.
    const qint64 due = (now - segment.startUs) * CharactersPerSecond / MicrosecondsPerSecond;
    return qMin<qint64>(due, segment.bytes.size());
}

void LineWriter::wakeAt(qint64 dueUs, qint64 now)
{
    // Rounds up to whole milliseconds so the timer never fires early; the clamp turns a past
    // deadline into 0 and caps far ones at a minute, after which pump sets the timer again.
    const qint64 waitMs = (dueUs - now + 999) / 1000;
    wake_.start(int(std::clamp<qint64>(waitMs, 0, 60000)));
}

void LineWriter::pump()
{
    while (!segments_.empty() && fd_ >= 0) {
        Segment& segment = segments_.front();
        const qint64 now = nowUs();
        if (now < segment.startUs)
            return wakeAt(segment.startUs, now);
        // Under pacing this is zero while the next character is not yet due.
        const qsizetype wanted = charactersDue(segment, now) - segment.sent;
        if (wanted > 0) {
            const ssize_t n =
                ::write(fd_, segment.bytes.constData() + segment.sent, size_t(wanted));
            // EAGAIN and EINTR count as nothing written, and the write is retried after
            // BlockedRetryMs.
            if (n < 0 && errno != EAGAIN && errno != EINTR)
                return setFd(-1); // the line is gone
            // The chunk and the sent count are settled before the emit, because a listener that
            // calls setFd(-1) clears segments_ and leaves the segment reference dangling.
            const QByteArray chunk = n > 0 ? segment.bytes.mid(segment.sent, n) : QByteArray();
            segment.sent += qMax<ssize_t>(n, 0);
            if (n < wanted) // the reader has not made room yet
                wake_.start(BlockedRetryMs);
            if (!chunk.isEmpty())
                emit written(chunk); // a listener may unplug the line: look again below
            if (n < wanted)
                return;
            // The loop re-checks fd_ and the queue before it touches any segment again.
            continue;
        }
        // Everything due is out but the segment is not finished: sleep until the next character.
        // Example: with 4 sent, the next is due at startUs + 5 * 1000000 / 960 = startUs + 5208
        // µs.
        if (segment.sent < segment.bytes.size()) {
            const qint64 nextCharacterUs =
                segment.startUs + (segment.sent + 1) * MicrosecondsPerSecond / CharactersPerSecond;
            return wakeAt(nextCharacterUs, now);
        }
        // Read before pop_front destroys the segment.
        const bool hangUp = segment.hangUpAfter;
        segments_.pop_front();
        // Stops here; segments queued behind the hang-up wait for a later call to pump.
        if (hangUp) {
            emit hangUpDue();
            return;
        }
    }
}

} // namespace sim

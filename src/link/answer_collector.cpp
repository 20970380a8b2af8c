/*
 * Keeps two buffers per answer: received_ holds every byte for the telegram log, and buffer_ holds
 * the answer from its start character on. Call reset before each exchange.
 */
#include "link/answer_collector.h"

void AnswerCollector::reset(int expectedLength)
{
    buffer_.clear();
    received_.clear();
    expected_ = expectedLength;
    started_ = false;
    complete_ = false;
}

void AnswerCollector::feed(const QByteArray& chunk)
{
    if (complete_ || chunk.isEmpty())
        return;
    received_ += chunk;
    if (received_.size() > SizeCap)
        received_ = received_.right(SizeCap);
    if (!started_) {
        // Replacing, not appending: a chunk that begins with anything else is discarded.
        buffer_ = chunk;
        started_ = buffer_.startsWith(':') || buffer_.startsWith('!');
        if (!started_)
            buffer_.clear();
    } else {
        buffer_ += chunk;
    }
    if (buffer_.size() > SizeCap)
        buffer_ = buffer_.right(SizeCap);
    // Complete once started with at least expected_ bytes, for example 11 for a plain request;
    // later chunks are then ignored.
    complete_ = started_ && buffer_.size() >= expected_;
}

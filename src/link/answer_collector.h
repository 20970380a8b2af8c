#pragma once

#include <QByteArray>

// Collects one answer from the chunks the port delivers, the way the instrument link reads:
// a chunk that does not begin with ':' or '!' is dropped whole while the start is searched;
// once a start is found, chunks are appended until the expected length is reached. Owns no port:
// the transceiver feeds it whatever arrived.
class AnswerCollector {
public:
    // Longest answer kept; a line full of noise can never grow the buffer beyond this.
    static constexpr int SizeCap = 256;

    void reset(int expectedLength);
    void feed(const QByteArray& chunk);

    bool isComplete() const { return complete_; }
    bool hasStart() const { return started_; }
    const QByteArray& buffer() const { return buffer_; }
    // Every byte that arrived since reset, also what was dropped (the last SizeCap bytes).
    const QByteArray& received() const { return received_; }

private:
    QByteArray buffer_;
    QByteArray received_;
    int expected_ = 11;
    bool started_ = false;
    bool complete_ = false;
};

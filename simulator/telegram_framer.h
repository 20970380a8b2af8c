#pragma once

#include <QByteArray>
#include <QList>

namespace sim {

// Cuts the incoming byte stream into 11-character request telegrams. A telegram starts at ':';
// bytes before it are line noise and are dropped, and a ':' inside a partial telegram starts a new
// one (no request carries ':' anywhere but at its start). Holds at most one partial telegram.
class TelegramFramer {
public:
    QList<QByteArray> feed(QByteArrayView bytes);
    void reset() { partial_.clear(); }

private:
    QByteArray partial_;
};

} // namespace sim

/*
 * Collects bytes from each ':' into partial_, across calls, and returns every telegram that
 * reaches telegram::LineLength within this chunk, in the order they arrived.
 */
#include "telegram_framer.h"

#include "link/telegram.h"

namespace sim {

QList<QByteArray> TelegramFramer::feed(QByteArrayView bytes)
{
    QList<QByteArray> telegrams;
    for (const char byte : bytes) {
        if (byte == ':')
            partial_.clear();
        else if (partial_.isEmpty())
            continue; // noise before the start of a telegram
        partial_.append(byte);
        // A telegram is cut by length alone; its final characters are not checked.
        if (partial_.size() == telegram::LineLength) {
            telegrams.append(partial_);
            partial_.clear();
        }
    }
    return telegrams;
}

} // namespace sim

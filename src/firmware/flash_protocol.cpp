/*
 * Cuts a record into the writes the boot loader accepts, and recognises its error replies.
 */
#include "firmware/flash_protocol.h"

namespace firmware {

QList<QByteArray> recordWrites(const QByteArray& record)
{
    // A 27-character record goes in one write, a 43-character one as 25 + 18, and a 60-character
    // one as 25, 25, 10.
    if (record.size() <= LongestSingleWrite)
        return {record};
    if (record.size() <= LongestTwoPartRecord)
        return {record.left(PartLength), record.mid(PartLength)};
    QList<QByteArray> parts;
    for (qsizetype at = 0; at < record.size(); at += PartLength)
        parts.append(record.mid(at, PartLength));
    return parts;
}

bool containsErrorReply(QByteArrayView reply)
{
    // Either character anywhere in the collected reply counts as an error.
    return reply.contains('!') || reply.contains('$');
}

} // namespace firmware

/*
 * Builds and reads lines of 14-character print zones. zoneLine pads each field to the next zone
 * start. readZoneField reads a field back by column, widening to the whole zone when a longer
 * value overflowed its read length.
 */
#include "profile/print_zones.h"

namespace print_zones {

QString zoneLine(const QStringList& fields)
{
    QString line;
    line.reserve(fields.size() * ZoneWidth);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            // The next multiple of ZoneWidth after the text so far: a 3-character field pads to
            // 14, but one of exactly 14 pads to 28, so fields never touch.
            const qsizetype nextZoneStart = ZoneWidth * (line.size() / ZoneWidth + 1);
            line.append(QString(nextZoneStart - line.size(), u' '));
        }
        line.append(fields[i]);
    }
    return line;
}

static bool isBlank(QStringView text)
{
    for (const QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

static QStringView withoutTrailingBlanks(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.first(end);
}

QString readZoneField(QStringView line, int column, int readLength, bool lastZone)
{
    const qsizetype start = column - 1;
    if (start >= line.size())
        return {};
    const QStringView fromStart = line.sliced(start);
    const QStringView zone = lastZone ? fromStart : fromStart.left(ZoneWidth);
    if (zone.size() > readLength && !isBlank(zone.sliced(readLength)))
        return withoutTrailingBlanks(zone).toString();
    return fromStart.left(readLength).toString();
}

} // namespace print_zones

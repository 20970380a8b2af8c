#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The measured-values file is a table of 14-character print zones: zone k starts at column
// 14·k + 1 (1-based). Fields shorter than a zone therefore start exactly at their zone.
namespace print_zones {

inline constexpr int ZoneWidth = 14;

// 1-based column where zone `zone` starts.
constexpr int zoneColumn(int zone)
{
    return ZoneWidth * zone + 1;
}

// One line of fields: the first at column 1, each further one after spaces up to the next zone
// start counted from the characters already on the line. Nothing follows the last field.
QString zoneLine(const QStringList& fields);

// The field read at `column` (1-based) with `readLength` characters, blank-padded when the
// written field was shorter and cut short only by the end of the line. When the zone holds more
// than `readLength` non-blank characters (a longer value written into the same zone), the zone's
// whole text up to the next zone start, without trailing blanks, is read instead, so nothing is
// cut off. The last zone of a row reaches to the end of the line.
QString readZoneField(QStringView line, int column, int readLength, bool lastZone);

} // namespace print_zones

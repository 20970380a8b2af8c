/*
 * Maps a firmware number to its image file and announced version by the same thresholds, 400 and
 * 500; e.g. 330 gives MOD02.duz and "3.40".
 */
#include "firmware/image_names.h"

#include "common/display_format.h"

QString firmwareImageFor(int firmwareVersion)
{
    if (firmwareVersion >= 500)
        return QStringLiteral("MOD06.duz");
    if (firmwareVersion >= 400)
        return QStringLiteral("MOD04.duz");
    return QStringLiteral("MOD02.duz");
}

QString announcedVersionFor(int firmwareVersion)
{
    const double version = firmwareVersion >= 500 ? 5.50 : firmwareVersion >= 400 ? 4.40 : 3.40;
    return formatPattern(version, u"#.#0");
}

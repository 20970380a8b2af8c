#include "firmware/image_names.h"

QString firmwareImageFor(int firmwareVersion)
{
    if (firmwareVersion >= 500)
        return QStringLiteral("MOD06.duz");
    if (firmwareVersion >= 400)
        return QStringLiteral("MOD04.duz");
    return QStringLiteral("MOD02.duz");
}

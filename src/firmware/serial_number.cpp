/*
 * Accepts one to four ASCII digits only, so digits of other scripts are refused and the value
 * stays at most 9999 without overflow; e.g. "0085" gives 85, above 37, so 500.
 */
#include "firmware/serial_number.h"

namespace firmware {

namespace {
constexpr int MaxDigits = 4;
constexpr int LastSerialNumber = 3999;
} // namespace

std::optional<int> firmwareForSerialNumber(const QString& entry)
{
    if (entry.isEmpty() || entry.size() > MaxDigits)
        return std::nullopt;
    int number = 0;
    for (const QChar c : entry) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        number = number * 10 + (c.unicode() - '0');
    }
    if (number <= 26)
        return 330;
    if (number <= 37)
        return 400;
    if (number <= LastSerialNumber)
        return 500;
    return std::nullopt;
}

} // namespace firmware

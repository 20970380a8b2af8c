#pragma once

#include <QString>

#include <optional>

// The last four digits of an instrument's serial number decide its hardware generation and so
// the firmware written in a recovery update. A wrong one can damage the instrument, so only
// 1 to 4 decimal digits are taken (leading zeros allowed, "0085"); anything else is refused.
namespace firmware {

// The firmware number for the entry: 0..26 -> 330, 27..37 -> 400, 38..3999 -> 500; nothing for
// an entry that is no serial number (empty, signs, points, exponents, blanks, above 3999).
std::optional<int> firmwareForSerialNumber(const QString& entry);

} // namespace firmware

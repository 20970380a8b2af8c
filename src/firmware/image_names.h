#pragma once

#include <QString>

// The firmware image that fits an instrument's firmware number: up to 399 -> "MOD02.duz",
// 400..499 -> "MOD04.duz", 500 and above -> "MOD06.duz".
QString firmwareImageFor(int firmwareVersion);

// The version that image holds, as the wizard announces it: "3.40", "4.40" or "5.50" (with the
// user's decimal separator).
QString announcedVersionFor(int firmwareVersion);

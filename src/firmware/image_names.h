#pragma once

#include <QString>

// The firmware image that fits an instrument's firmware number: 3xx -> "MOD02.duz",
// 4xx -> "MOD04.duz", 5xx -> "MOD06.duz". The images lie in the program's folder.
QString firmwareImageFor(int firmwareVersion);

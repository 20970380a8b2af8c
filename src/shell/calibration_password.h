#pragma once

class Prompter;

// Asks for the hardware-initialisation password. True when the entry is right; an empty or
// cancelled entry returns false silently, a wrong one says so. Languages without texts ask in
// English.
bool askCalibrationPassword(Prompter& prompter, int language);

namespace calibration {
inline constexpr char Password[] = "7";
} // namespace calibration

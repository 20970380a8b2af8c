#pragma once

class Prompter;

namespace calibration {
inline constexpr char Password[] = "7";

// Asks for the hardware-initialisation password. True when the entry is right; an empty or
// cancelled entry returns false silently, a wrong one says so.
bool askPassword(Prompter& prompter, int language);
} // namespace calibration

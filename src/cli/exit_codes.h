#pragma once

// What zadud-cli tells the calling script.
namespace exit_code {
inline constexpr int Ok = 0;
inline constexpr int Usage = 2;
inline constexpr int NoAnswer = 3;    // the instrument does not answer (or no port)
inline constexpr int FileError = 4;   // a file cannot be read or written
inline constexpr int FlashFailed = 5; // the firmware transfer failed
// An assessment failed: a reading above its limit, a failed pole balance or a rise above the
// change threshold. Said before NotAssessed: a known failure comes first.
inline constexpr int OutsideLimits = 6;
// Nothing could be assessed, or a verdict is unknown (the reading itself is saved).
inline constexpr int NotAssessed = 7;
inline constexpr int Interrupted = 130; // stopped by Ctrl+C (cleanly, what was done is kept)
} // namespace exit_code

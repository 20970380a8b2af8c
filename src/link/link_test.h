#pragma once

#include <optional>

class Transceiver;

// The short test run before the remote-control window opens: "TB", "TC" and the firmware query
// decide whether the instrument answers and whether its firmware must be replaced first.
struct LinkTestOutcome {
    enum class Kind {
        Connected,      // open the remote window on the instrument
        NoAnswer,       // offer the demo mode
        FirmwareUpdate, // open the update wizard with firmwareVersion
    };
    Kind kind = Kind::NoAnswer;
    // For an update the number handed to the wizard; when connected the number reported.
    int firmwareVersion = 0;

    bool operator==(const LinkTestOutcome&) const = default;
};

// The firmware number the update wizard gets for a reported one, or nothing when that firmware
// can stay: 0 and 1 -> 330, 333..339, 400..439 and 500..549 as reported.
std::optional<int> firmwareNeedingUpdate(int reported);

// Runs the three exchanges. A firmware query that never got a valid answer is a broken link, not
// a reason to flash: it ends like an instrument that does not answer at all.
LinkTestOutcome runLinkTest(Transceiver& link);

#pragma once

#include "platform/prompter.h"

// The messages of a failed instrument operation, German and English side by side.
namespace session_messages {

enum class Failure {
    ReadBack,      // the settings could not be read
    Setting,       // a setting could not be written
    Measurement,   // a single run could not be read
    ContinuousRun, // the link failed during a continuous run
    PrintCommand,  // "A2" was not taken
    Memory,        // a memory readout or erase was broken off (its own message)
};

Prompter::Message failed(Failure failure, int language);

// A memory readout broken off by the link at slot, with rowsRead measurements taken over;
// garbled: the instrument answered, but never understandably (the link's own box is withheld).
Prompter::Message readoutIncomplete(int slot, int rowsRead, bool garbled, int language);
// A complete readout that found no stored measurement.
Prompter::Message memoryHoldsNoMeasurements(int language);
// A readout left out held of the found stored measurements: the profile has rows alike.
Prompter::Message readoutAlreadyHeld(int held, int found, int language);
// An erase broken off by the link; failedAt as MemoryOperations::failedAt() gives it.
Prompter::Message eraseIncomplete(int failedAt, int language);

} // namespace session_messages

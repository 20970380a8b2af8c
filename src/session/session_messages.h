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
};

Prompter::Message failed(Failure failure, int language);

} // namespace session_messages

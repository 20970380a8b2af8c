#pragma once

#include "context/saved_profiles.h"
#include "link/instrument_memory.h"
#include "link/telegram_log.h"
#include "link/transceiver.h"
#include "platform/port_directory.h"
#include "platform/serial_port.h"
#include "platform/settings_store.h"
#include "state/program_state.h"

#include <memory>

class Clock;
class Prompter;

// What the program's windows share for its whole run: the settings store, the serial port with
// the transceiver and memory access on top, the process-wide values and the seams for questions
// and time. Built once by main() (or a test) and handed to the windows.
class AppContext {
public:
    // The product's serial port (numbers mapped by the port directory).
    AppContext(SettingsStore settings, Prompter& prompter, const Clock& clock);
    // A port of the caller's (tests).
    AppContext(SettingsStore settings, Prompter& prompter, const Clock& clock,
               std::unique_ptr<SerialPort> port);

    ProgramState state;
    SettingsStore settings;
    PortDirectory ports{settings};
    std::unique_ptr<SerialPort> port;
    Prompter& prompter;
    const Clock& clock;
    Transceiver transceiver;
    InstrumentMemory memory;
    // Every exchange of the transceiver; started from the settings (off unless a file is set).
    TelegramLog telegramLog;
    // Each committed save of a profile, for the test history.
    SavedProfiles savedProfiles;

    // Starts the telegram log on the file and size limit stored in the settings.
    bool startTelegramLogFromSettings();
};

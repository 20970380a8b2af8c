#pragma once

class SettingsStore;
class Transceiver;
struct ProgramState;

namespace startup {

// ComPort and Language from section "Optionen" (defaults 1 and 1). A value that is no number or
// out of range (possible only by editing the store) reads as its default.
void loadProgramSettings(const SettingsStore& settings, ProgramState& state);
void storeProgramSettings(SettingsStore& settings, const ProgramState& state);

// Tries every port number once, beginning with ComPort; the one that opened stays in ComPort.
bool openFirstAvailablePort(Transceiver& link);

} // namespace startup

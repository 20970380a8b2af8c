/*
 * Moves the port number and the language between the settings store and the program state, and
 * opens a port at start-up through the port search. Loading goes through the catalogue's checks;
 * storing writes the state's values as they are.
 */
#include "context/startup.h"

#include "context/port_search.h"
#include "context/settings_catalogue.h"
#include "platform/settings_store.h"
#include "state/program_state.h"

namespace startup {

void loadProgramSettings(const SettingsStore& settings, ProgramState& state)
{
    state.comPort = int(settings_catalogue::number(settings, settings_catalogue::comPort()));
    // fromNumber maps anything outside 1..4 to German; the catalogue's range check already
    // delivers 1..4 here.
    state.language = language::fromNumber(
        int(settings_catalogue::number(settings, settings_catalogue::language())));
}

void storeProgramSettings(SettingsStore& settings, const ProgramState& state)
{
    const SettingKey port = settings_catalogue::comPort();
    const SettingKey language = settings_catalogue::language();
    settings.save(port.section, port.key, state.comPort);
    settings.save(language.section, language.key, state.language);
}

bool openFirstAvailablePort(Transceiver& link)
{
    // Only whether a port opened is kept; the lists of denied and held ports are dropped.
    return port_search::run(link).opened;
}

} // namespace startup

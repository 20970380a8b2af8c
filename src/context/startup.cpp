#include "context/startup.h"

#include "state/program_state.h"
#include "link/transceiver.h"
#include "platform/serial_port.h"
#include "platform/settings_store.h"

namespace startup {

namespace {
const QString Section = QStringLiteral("Optionen");
const QString KeyPort = QStringLiteral("COMMPORT");
const QString KeyLanguage = QStringLiteral("Sprache");
} // namespace

void loadProgramSettings(const SettingsStore& settings, ProgramState& state)
{
    state.comPort = settings.get(Section, KeyPort, QStringLiteral("1")).trimmed().toInt();
    if (state.comPort < SerialPort::FirstNumber || state.comPort > SerialPort::LastNumber)
        state.comPort = SerialPort::FirstNumber;
    state.language = settings.get(Section, KeyLanguage, QStringLiteral("1")).trimmed().toInt();
}

void storeProgramSettings(SettingsStore& settings, const ProgramState& state)
{
    settings.save(Section, KeyPort, state.comPort);
    settings.save(Section, KeyLanguage, state.language);
}

bool openFirstAvailablePort(Transceiver& link)
{
    for (int tries = 0; tries < SerialPort::LastNumber && !link.isPortOpen(); ++tries)
        link.openSerialPort();
    return link.isPortOpen();
}

} // namespace startup

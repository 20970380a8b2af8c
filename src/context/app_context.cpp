#include "context/app_context.h"

#include "platform/qt_serial_port.h"

AppContext::AppContext(SettingsStore settings, Prompter& prompter, const Clock& clock)
    : AppContext(std::move(settings), prompter, clock, nullptr)
{
}

AppContext::AppContext(SettingsStore settingsStore, Prompter& prompterSeam, const Clock& clockSeam,
                       std::unique_ptr<SerialPort> serialPort)
    : settings(std::move(settingsStore)),
      port(serialPort ? std::move(serialPort) : std::make_unique<QtSerialPort>(ports)),
      prompter(prompterSeam), clock(clockSeam), transceiver(*port, state, prompter),
      memory(transceiver, settings)
{
}

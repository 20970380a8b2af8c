/*
 * Builds the context the windows share: the settings store is moved in, the serial port is either
 * the caller's or one made over the port directory, and the transceiver, memory access and
 * telegram log are stacked on that port. Before the constructor returns, the log is set as the
 * transceiver's observer and started from the settings.
 */
#include "context/app_context.h"

#include "context/settings_catalogue.h"
#include "platform/qt_serial_port.h"

AppContext::AppContext(SettingsStore settingsStore, Prompter& prompterSeam, const Clock& clockSeam)
    : AppContext(std::move(settingsStore), prompterSeam, clockSeam, nullptr)
{
}

// Members are built in declaration order, so ports exists before the default port is made from it,
// and port exists before the transceiver dereferences it.
AppContext::AppContext(SettingsStore settingsStore, Prompter& prompterSeam, const Clock& clockSeam,
                       std::unique_ptr<SerialPort> serialPort)
    : settings(std::move(settingsStore)),
      port(serialPort ? std::move(serialPort) : std::make_unique<QtSerialPort>(ports)),
      prompter(prompterSeam), clock(clockSeam), transceiver(*port, state, prompter),
      memory(transceiver, settings), telegramLog(clockSeam)
{
    transceiver.setObserver(&telegramLog);
    startTelegramLogFromSettings();
}

bool AppContext::startTelegramLogFromSettings()
{
    // The limit is stored in KiB and passed on in bytes; the default of 1024 KiB becomes 1048576.
    return telegramLog.start(
        settings_catalogue::text(settings, settings_catalogue::telegramLogFile()),
        settings_catalogue::number(settings, settings_catalogue::telegramLogLimitKib()) * 1024);
}

#pragma once

#include "firmware/flash_transfer.h"
#include "link/transceiver.h"
#include "platform/serial_port.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

// What the caller of zadud-cli's entry decides beyond the command line: where the settings live
// and, for tests, shorter link time-outs and measurement intervals.
struct CliEnvironment {
    // A settings file of its own (tests), with the product's timing.
    CliEnvironment(QString settings = {}) : settingsFile(std::move(settings)) {}

    QString settingsFile; // empty: the program's own settings store
    QString localArchive; // the local test history; empty: the user's (~/.local/share/zadud)
    std::optional<Transceiver::Timing> linkTiming;
    double timerScale = 1.0;
    std::optional<FlashTransfer::Timing> flashTiming; // shorter erase waits (tests)
    // A serial port of the caller's instead of the system's (tests inject open failures).
    std::function<std::unique_ptr<SerialPort>()> makePort;
};

#pragma once

#include "platform/clock.h"
#include "scripted_prompter.h"
#include "context/app_context.h"
#include "simulator.h"
#include "temp_settings.h"

#include <memory>

// The program's context wired to the instrument simulator on a pseudo-terminal: port number 1
// points at the simulator's device, the settings live in a temporary file and every question
// goes to a scripted prompter.
struct SimulatedInstrument {
    sim::Simulator simulator;
    TempSettings temp;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 30))};
    std::unique_ptr<AppContext> context;

    // Starts the simulator and opens port 1 on it; false when either fails. With a link path,
    // port 1 points at that symbolic link instead of the device.
    bool start(const QString& linkPath = {})
    {
        if (!simulator.start(linkPath))
            return false;
        temp.store.save(QStringLiteral("Ports"), QStringLiteral("COM1"),
                        linkPath.isEmpty() ? simulator.devicePath() : linkPath);
        temp.store.sync();
        context = std::make_unique<AppContext>(SettingsStore::atFile(temp.path()), prompter, clock);
        context->state.comPort = 1;
        context->transceiver.openSerialPort();
        return context->transceiver.isPortOpen();
    }

    Transceiver& link() { return context->transceiver; }
    sim::Instrument& instrument() { return simulator.instrument(); }

    // The request telegrams received since the last call, without CR LF, e.g. ":T0001FA5".
    QStringList takeRequests()
    {
        QStringList framed;
        for (const QByteArray& request : simulator.requests())
            framed.append(QString::fromLatin1(request.trimmed()));
        simulator.clearRequests();
        return framed;
    }
};

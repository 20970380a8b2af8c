#pragma once

#include "context/app_context.h"
#include "platform/clock.h"
#include "scripted_prompter.h"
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

    // Starts the simulator and opens port 1 on it; false when either fails. Port 1 points at a
    // symbolic link to the device (in the temporary folder unless named), which goes away when
    // the simulator is unplugged: a pseudo-terminal's number may be handed to another test's
    // line at once, and a reopened port must not reach that.
    bool start(const QString& linkPath = {})
    {
        const QString link =
            linkPath.isEmpty() ? temp.dir.filePath(QStringLiteral("ttyVOZ")) : linkPath;
        if (!simulator.start(link))
            return false;
        temp.store.save(QStringLiteral("Ports"), QStringLiteral("COM1"), link);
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

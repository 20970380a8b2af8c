#pragma once

#include "context/app_context.h"
#include "fake_serial_port.h"
#include "platform/clock.h"
#include "scripted_prompter.h"
#include "shell/main_window.h"
#include "temp_settings.h"

#include <memory>

// A program start against a temporary settings file and ports that exist only where a test says.
struct MainOnFakePorts {
    TempSettings temp;
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 0))};
    FakeSerialPort* port = new FakeSerialPort;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;

    void seed(const QString& section, const QString& key, const QString& value)
    {
        temp.store.save(section, key, value);
    }
    MainWindow& launch()
    {
        temp.store.sync();
        context = std::make_unique<AppContext>(SettingsStore::atFile(temp.path()), prompter, clock,
                                               std::unique_ptr<SerialPort>(port));
        window = std::make_unique<MainWindow>(*context);
        window->startUp();
        return *window;
    }
    // What the settings file holds now (pending changes written first).
    QString stored(const QString& section, const QString& key)
    {
        context->settings.sync();
        return SettingsStore::atFile(temp.path()).get(section, key);
    }
};

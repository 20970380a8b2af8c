#pragma once

#include "platform/settings_store.h"

#include <QTemporaryDir>

// A settings store in a fresh temporary folder, gone after the test.
struct TempSettings {
    QTemporaryDir dir;
    SettingsStore store = SettingsStore::atFile(dir.filePath(QStringLiteral("zadud.ini")));

    QString path() const { return dir.filePath(QStringLiteral("zadud.ini")); }
};

#pragma once

#include <QString>

class SettingsStore;

// The last profile location, kept in the settings section "Previous Filename" so that the open
// and location dialogs start where the user was last time (also in the next session).
struct PreviousLocation {
    QString path;     // "Path": last folder
    QString drive;    // "Drive": last drive or file system root
    QString fileName; // "Filename": last file chosen in the open dialog

    static PreviousLocation load(const SettingsStore& settings);
    // The location dialog stores the folder and drive, the open dialog also the file name.
    static void storeFolder(SettingsStore& settings, const QString& path, const QString& drive);
    static void storeOpened(SettingsStore& settings, const QString& path, const QString& drive,
                            const QString& fileName);
};

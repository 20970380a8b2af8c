#pragma once

#include <QString>

class SettingsStore;

// The last profile location, kept in the settings section "Previous Filename" so that the open
// and location dialogs start where the user was last time (also in the next session).
struct PreviousLocation {
    QString path;     // "Path": last folder
    QString drive;    // "Drive": last drive or file system root
    QString fileName; // "Filename": last file chosen in the open dialog

    // Where a new profile's location dialog starts: the folder that holds the object folders.
    // That is the stored path, unless the open dialog stored it: then it is the opened profile's
    // own folder (it holds the stored file), and the location is the folder above it, so that a
    // new object is not made inside the old one.
    QString profileLocation() const;

    static PreviousLocation load(const SettingsStore& settings);
    // The location dialog stores the folder and drive, the open dialog also the file name.
    static void storeFolder(SettingsStore& settings, const QString& path, const QString& drive);
    static void storeOpened(SettingsStore& settings, const QString& path, const QString& drive,
                            const QString& fileName);
};

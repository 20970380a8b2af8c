#pragma once

#include "profile/profile_file_names.h"

#include <QString>

// What the profile dialogs hand back to the window that opened them: one object, owned by the
// window, passed to each dialog by reference.
struct ProfileLocation {
    QString basePath; // folder and base name of the profile to load, without extension
    QString folder;   // folder chosen; after a new profile's location, the profile's own folder
    QString drive;    // drive (or file system root) chosen with the folder
    QString fileName; // measured-values file chosen in the open dialog, with its ".mvs"
    ProfileFileNames files; // the three files of basePath as named on disk (set with basePath)
    int dialogStatus = 0;   // one of the DialogStatus values below
};

// How the last dialog or file-system step ended. The numbers are those the program has always
// used, so they are kept as plain integers.
namespace dialog_status {
inline constexpr int Ok = 0;
inline constexpr int Cancelled = 1;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int AlreadyExists = 58;
inline constexpr int AccessError = 75;
inline constexpr int PathNotFound = 76;
} // namespace dialog_status

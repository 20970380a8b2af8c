#pragma once

#include "profile/profile_content.h"
#include "profile/profile_file_names.h"

class Prompter;

// The file part of the Save command and the save question asked before a profile is closed.
// Both take the base path of the profile that is open, which is empty when none is (the header
// labels read "none"): pass it empty whenever no profile is shown, so that lists which did not
// come from those files can never be written over them.
namespace profile_saving {

enum class Outcome {
    Unchanged,     // DataChanged was not set: nothing written
    NoProfileOpen, // nothing written, nothing asked, DataChanged left as it was
    Declined,      // the user answered No: nothing written, DataChanged stays set
    Cancelled,     // the user cancelled: nothing written or dropped, the profile stays open
    Saved,         // both files written, DataChanged cleared
    Failed,        // a file could not be written: the user was told, the old files are intact
                   // and DataChanged stays set
};

// What is saved: the comment lines without the trailing empty row, and the measurement rows.
struct ProfileData {
    QString openBasePath;
    QStringList comments;
    QList<MeasurementRecord> rows;
    // The open profile's files as named on disk (ProfileLocation::files); when not given they are
    // looked up from openBasePath.
    ProfileFileNames openFiles = {};
};

// Save command (after the window has stored its presets): writes only when data has changed.
Outcome saveIfChanged(const ProfileData& data, bool& dataChanged, Prompter& prompter, int language);

// Before a profile is closed (window closing, new or open profile): asks whether to save
// changed data (Yes/No/Cancel: one slip of the hand must not drop a day's measurements), and
// writes on Yes.
Outcome saveChangedProfile(const ProfileData& data, bool& dataChanged, Prompter& prompter,
                           int language);

} // namespace profile_saving

#pragma once

#include <QString>

// The three files of one profile as they are named on disk. Profiles written by other tools may
// spell the extensions in capitals ("Q12 2026 3 14.MVS"); they are read and saved back under the
// names they have, so a profile never ends up as two sets of files that differ only in case.
struct ProfileFileNames {
    QString header;       // ".hed"
    QString comments;     // ".cmt"
    QString measurements; // ".mvs"

    bool isEmpty() const { return measurements.isEmpty(); }
    bool operator==(const ProfileFileNames&) const = default;
};

// The files of the profile at `basePath` (folder and base name) whatever the case of their
// extensions: the base name must match exactly, the extension in any case. Where a folder holds
// the same extension in several spellings, the one spelled like `measurementsFile`'s extension
// wins (when given), then lower case. `measurementsFile`, when it exists, is taken as the
// measured-values file itself. A file that does not exist gets its lower-case name. Nothing for
// an empty base path.
ProfileFileNames findProfileFiles(const QString& basePath, const QString& measurementsFile = {});

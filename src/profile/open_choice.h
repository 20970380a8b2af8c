#pragma once

#include "profile/profile_file_names.h"

#include <QString>
#include <QStringList>

// The profile a file name chosen in the open dialog leads to.
struct OpenChoice {
    int status = 0;         // dialog_status: Ok, BadFileName, FileNotFound or AccessError
    QString basePath;       // folder + name without its ".mvs"
    ProfileFileNames files; // the profile's three files, whatever the case of their extensions
};

// The base path of `fileName` (a measured-values file name, "….mvs" in any case) in `folder`,
// the profile's files, and whether its measured-values file can be read. A name that is not
// "<something>.mvs" or that contains a path separator is a bad file name: cutting four
// characters off it would not give a profile.
OpenChoice chooseProfileFile(const QString& folder, const QString& fileName);

// The measured-values files ("*.mvs", any case) in `folder`, by name.
QStringList listMeasurementFiles(const QString& folder);

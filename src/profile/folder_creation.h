#pragma once

#include <QString>

// Creates a new profile's own folder, named by the object id, inside the chosen location.
// Returns a dialog_status value: Ok, AlreadyExists (58, the folder is there already, with or
// without files), BadFileName (52, the id is not a valid folder name; nothing is touched),
// PathNotFound (76, the location is not a folder) or AccessError (75, the folder could not be
// made, or a file of that name is in the way).
int createProfileFolder(const QString& location, const QString& objectId);

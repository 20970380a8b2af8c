#pragma once

#include <QString>

// Makes folders for new profiles. The program uses the file system's; tests put one in its place
// that refuses, as a write-protected location would (tests run with every permission).
class FolderMaker {
public:
    virtual ~FolderMaker() = default;
    // Makes the folder `name` inside the existing folder `parent`; false when that fails.
    virtual bool make(const QString& parent, const QString& name) const;

    static const FolderMaker& fileSystem();
};

// Creates a new profile's own folder, named by the object id, inside the chosen location.
// Returns a dialog_status value: Ok, AlreadyExists (58, the folder is there already, with or
// without files), BadFileName (52, the id is not a valid folder name; nothing is touched),
// PathNotFound (76, the location is not a folder) or AccessError (75, the folder could not be
// made, or a file of that name is in the way).
int createProfileFolder(const QString& location, const QString& objectId,
                        const FolderMaker& folders = FolderMaker::fileSystem());

// Whether a folder made in a location that ended with `status` proves the location usable, so
// that it may be offered again next time.
bool isUsableLocation(int status);

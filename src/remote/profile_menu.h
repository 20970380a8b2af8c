#pragma once

#include "profile/profile_content.h"
#include "profile/profile_journal.h"
#include "profile/profile_location.h"
#include "profile/profile_lock.h"
#include "profile/profile_saving.h"

#include <QObject>

class AppContext;
class ProfileLists;
class ProfileView;
class QWidget;

// The remote window's profile commands: new, open, save, and the save question before a profile
// is closed. A changed profile is never dropped because its saving failed: the command then
// stops and the profile stays as it is. Rows added to the open profile are journalled beside it;
// opening a profile offers the rows a crash left unsaved.
class ProfileMenu : public QObject {
    Q_OBJECT
public:
    ProfileMenu(AppContext& context, ProfileLists& lists, ProfileView& view, QWidget* dialogParent);

    // The save question; false when the user said Yes and the files could not be written.
    bool saveChangedProfile();
    void save();
    // The window closes: the profile is no longer this program's to write.
    void releaseProfile() { lock_.release(); }
    void newProfile();
    void openProfile();

    // Where the open profile lies (base path without extension), empty when none is open.
    QString basePath() const;
    // The open profile's header and its file ("none" and empty when none is open).
    const ProfileHeader& header() const { return header_; }
    QString headerFile() const;

signals:
    // A profile was opened or created, or the open one closed (basePath() tells which).
    void profileChanged();

private:
    profile_saving::ProfileData profileData() const;
    void closeProfile();
    // The save question, then the dialog that chooses the next profile, which is loaded.
    template <typename Dialog> void replaceProfile(int longRowThreshold);
    void loadProfile(int longRowThreshold);
    // A new profile of an object tested before starts with that test's limits; said in a box.
    void takeOverLimits();

    AppContext& context_;
    ProfileLists& lists_;
    ProfileView& view_;
    QWidget* dialogParent_;
    ProfileLocation location_;
    // The open profile's rows not yet saved, kept on disk beside it.
    ProfileJournal journal_;
    // Held while a profile is open: no other program writes it meanwhile.
    ProfileLock lock_;
    ProfileHeader header_ = NoProfile;
    static inline const ProfileHeader NoProfile{QStringLiteral("none"), QStringLiteral("none"),
                                                QStringLiteral("none")};
};

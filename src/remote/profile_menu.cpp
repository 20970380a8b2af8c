// The remote window's profile commands: new, open, save, and the save question on closing.
#include "remote/remote_window.h"

#include "state/program_state.h"
#include "profile/new_object_dialog.h"
#include "profile/open_profile_dialog.h"
#include "profile/profile_dialog_context.h"
#include "profile/profile_files.h"
#include "profile/profile_messages.h"
#include "profile/profile_saving.h"
#include "context/app_context.h"

#include <QAction>
#include <QDir>
#include <QLabel>

namespace {
const QString None = QStringLiteral("none");
}

void RemoteWindow::connectProfileMenu()
{
    connect(mnuNew_, &QAction::triggered, this, &RemoteWindow::newProfile);
    connect(mnuOpen_, &QAction::triggered, this, &RemoteWindow::openProfile);
    connect(mnuSave_, &QAction::triggered, this, &RemoteWindow::saveProfile);
}

ProfileDialogContext RemoteWindow::profileDialogContext() const
{
    return {context_.state.language, context_.state.mainOriginTwips, context_.settings,
            context_.prompter, context_.clock};
}

profile_saving::ProfileData RemoteWindow::profileData() const
{
    // Lists that did not come from the profile's files (none open) are never written over them.
    return {isProfileOpen() ? location_.basePath : QString(), lists_.commentLines(),
            lists_.measurementRecords()};
}

template <typename Save> void RemoteWindow::saveWith(Save save)
{
    bool changed = lists_.dataChanged();
    save(profileData(), changed, context_.prompter, context_.state.language);
    if (!changed)
        lists_.markSaved();
}

void RemoteWindow::saveChangedProfile()
{
    saveWith(profile_saving::saveChangedProfile);
}

void RemoteWindow::saveProfile()
{
    storePresets();
    saveWith(profile_saving::saveIfChanged);
}

void RemoteWindow::clearProfileView()
{
    if (isProfileOpen())
        lists_.clear();
    for (QLabel* label : {lblHdObjectId_, lblHdObjectType_, lblHdOperator_, lblHdName_})
        label->setText(None);
}

void RemoteWindow::newProfile()
{
    saveChangedProfile();
    clearProfileView();
    NewObjectDialog dialog(profileDialogContext(), location_, this);
    dialog.exec();
    // Cancelled: the profile whose path is still set (the one open before) comes back.
    if (!location_.basePath.isEmpty())
        loadProfile(profile_files::CreateThreshold);
}

void RemoteWindow::openProfile()
{
    saveChangedProfile();
    clearProfileView();
    OpenProfileDialog dialog(profileDialogContext(), location_, this);
    dialog.exec();
    loadProfile(profile_files::OpenThreshold);
}

void RemoteWindow::loadProfile(int longRowThreshold)
{
    if (location_.basePath.isEmpty())
        return;
    const profile_files::LoadResult result =
        profile_files::loadProfileFiles(location_.basePath, longRowThreshold);
    if (result.status == profile_files::LoadStatus::Corrupt)
        context_.prompter.ask(
            profile_messages::corruptFile(result.failedExtension, context_.state.language));
    if (result.status != profile_files::LoadStatus::Loaded)
        return; // nothing half-loaded: the window shows no profile
    const ProfileHeader& header = result.content.header;
    lblHdObjectId_->setText(header.objectId);
    lblHdObjectType_->setText(header.objectType);
    lblHdOperator_->setText(header.operatorName);
    lblHdName_->setText(
        QDir::toNativeSeparators(location_.basePath + profile_files::HeaderExtension));
    lists_.loadProfile(result.content.comments, result.content.rows);
}

/*
 * Carries out the remote window's profile commands on top of the shared lists, the header view, a
 * lock and a journal. New and open both go through replaceProfile. It asks the save question,
 * closes the profile, runs the chosen dialog on location_, and then loads whatever path location_
 * holds. loadProfile takes the lock before reading any file and gives it back on every failed
 * load, so the lock is held only while a profile is shown. After a successful write, savedProfiles
 * is told the base path and the journal is emptied.
 */
#include "remote/profile_menu.h"

#include "assessment/taken_over_settings.h"
#include "context/app_context.h"
#include "platform/prompter.h"
#include "profile/journal_recovery.h"
#include "profile/new_object_dialog.h"
#include "profile/open_profile_dialog.h"
#include "profile/profile_dialog_context.h"
#include "profile/profile_files.h"
#include "profile/profile_lists.h"
#include "profile/profile_messages.h"
#include "profile/profile_saving.h"
#include "remote/profile_view.h"
#include "remote/remote_texts.h"

#include <QDir>

#include <type_traits>

ProfileMenu::ProfileMenu(AppContext& context, ProfileLists& lists, ProfileView& view,
                         QWidget* dialogParent)
    : QObject(dialogParent), context_(context), lists_(lists), view_(view),
      dialogParent_(dialogParent)
{
}

QString ProfileMenu::basePath() const
{
    // location_ keeps its path after closeProfile, so the lists' open flag, not the path, decides
    // whether a path is reported.
    return lists_.isOpen() ? location_.basePath : QString();
}

profile_saving::ProfileData ProfileMenu::profileData() const
{
    // Lists that did not come from the profile's files (none open) are never written over them.
    if (!lists_.isOpen())
        return {};
    return {location_.basePath, lists_.commentLines(), lists_.measurementRecords(),
            location_.files};
}

bool ProfileMenu::saveChangedProfile()
{
    // Passed to the saving call and read again afterwards: when it comes back false, the lists are
    // marked as saved.
    bool changed = lists_.dataChanged();
    const profile_saving::Outcome outcome = profile_saving::saveChangedProfile(
        profileData(), changed, context_.prompter, context_.state.language);
    if (!changed)
        lists_.markSaved();
    if (outcome == profile_saving::Outcome::Saved)
        context_.savedProfiles.notify(location_.basePath);
    // Saved, or the changes are dropped on purpose: the journal has nothing left to keep.
    if (outcome == profile_saving::Outcome::Saved || outcome == profile_saving::Outcome::Declined)
        journal_.discard();
    // Saved, Declined and any other outcome let the calling command go on; only a failed write or
    // a cancel stops it.
    return outcome != profile_saving::Outcome::Failed &&
           outcome != profile_saving::Outcome::Cancelled;
}

void ProfileMenu::save()
{
    bool changed = lists_.dataChanged();
    // Unlike the save question, only an actual write empties the journal here; a declined save
    // leaves it as it is.
    if (profile_saving::saveIfChanged(profileData(), changed, context_.prompter,
                                      context_.state.language) == profile_saving::Outcome::Saved) {
        journal_.discard();
        context_.savedProfiles.notify(location_.basePath);
    }
    if (!changed)
        lists_.markSaved();
}

QString ProfileMenu::headerFile() const
{
    return lists_.isOpen() ? QDir::toNativeSeparators(location_.files.header)
                           : QStringLiteral("none");
}

void ProfileMenu::closeProfile()
{
    // location_ is left untouched, which lets replaceProfile reload the previous profile when its
    // dialog is cancelled; the lock is released before any dialog opens.
    header_ = NoProfile;
    journal_.attach({});
    lock_.release();
    lists_.clear();
    view_.clearHeader();
    emit profileChanged();
}

template <typename Dialog> void ProfileMenu::replaceProfile(int longRowThreshold)
{
    // Failed or Cancelled: the open profile stays, nothing is closed and no dialog opens.
    if (!saveChangedProfile())
        return;
    closeProfile();
    ProfileDialogContext dialogContext{context_.state.language, context_.state.mainOriginTwips,
                                       context_.settings, context_.prompter, context_.clock};
    Dialog dialog(dialogContext, location_, dialogParent_);
    // std::is_same_v is a compile-time constant, so with OpenProfileDialog this is always false
    // and limits are taken over only after a new profile is created.
    if (dialog.exec() == QDialog::Accepted && std::is_same_v<Dialog, NewObjectDialog>)
        takeOverLimits();
    // Cancelled: the profile whose path is still set (the one open before) comes back.
    loadProfile(longRowThreshold);
}

void ProfileMenu::takeOverLimits()
{
    const taken_over_settings::Result taken = taken_over_settings::takeOver(location_.basePath);
    const RemoteTexts texts = RemoteTexts::forLanguage(context_.state.language);
    // The two checks are independent, so the information box and the warning box can both appear,
    // in that order.
    if (!taken.from.isEmpty())
        context_.prompter.tell(texts.limitsTakenOver.arg(QDir::toNativeSeparators(taken.from)),
                               texts.limitsTitle, Prompter::Icon::Information);
    if (taken.error)
        context_.prompter.tell(texts.limitsNotTakenOver.arg(*taken.error), texts.limitsTitle,
                               Prompter::Icon::Exclamation);
}

void ProfileMenu::newProfile()
{
    replaceProfile<NewObjectDialog>(profile_files::CreateThreshold);
}

void ProfileMenu::openProfile()
{
    replaceProfile<OpenProfileDialog>(profile_files::OpenThreshold);
}

void ProfileMenu::loadProfile(int longRowThreshold)
{
    // No path from the dialog and none from before: the window stays without a profile.
    if (location_.basePath.isEmpty())
        return;
    // The lock comes before any file is read; when another holder has it, the user is told who and
    // nothing is loaded.
    if (!lock_.acquire(location_.basePath)) {
        context_.prompter.ask(profile_messages::profileInUse(location_.basePath, lock_.holder(),
                                                             context_.state.language));
        return;
    }
    // Files already known, from the dialog or an earlier load, are read by their names; otherwise
    // they are looked up from the base path.
    const profile_files::LoadResult result =
        location_.files.isEmpty()
            ? profile_files::loadProfileFiles(location_.basePath, longRowThreshold)
            : profile_files::loadProfileFiles(location_.files, longRowThreshold);
    if (result.status == profile_files::LoadStatus::Corrupt)
        context_.prompter.ask(
            profile_messages::corruptFile(result.failedExtension, context_.state.language));
    if (result.status == profile_files::LoadStatus::Refused)
        context_.prompter.ask(
            profile_messages::refusedFile(result.refusal, context_.state.language));
    // Corrupt and Refused were reported just above; any other status that is not Loaded ends here
    // without a message, and the lock is given back in every such case.
    if (result.status != profile_files::LoadStatus::Loaded) {
        lock_.release();
        return; // nothing half-loaded: the window shows no profile
    }
    location_.files = result.files; // saved back under the names found
    header_ = result.content.header;
    view_.showHeader(result.content.header, QDir::toNativeSeparators(result.files.header));
    lists_.loadProfile(result.content.comments, result.content.rows);
    // Called only once the lists hold the loaded rows and before profileChanged is emitted.
    journal_recovery::offerAndFollow(journal_, lists_, location_.basePath, context_.prompter,
                                     context_.state.language);
    emit profileChanged();
}

/*
 * Decides whether a changed profile is written. Both entry points first check the changed flag and
 * the open base path. saveChangedProfile also asks Yes/No/Cancel. Both then share write(), the
 * only place that clears dataChanged.
 */
#include "profile/profile_saving.h"

#include "platform/prompter.h"
#include "profile/profile_files.h"
#include "profile/profile_messages.h"

namespace profile_saving {

static Outcome write(const ProfileData& data, bool& dataChanged, Prompter& prompter, int language)
{
    // Explicit file names, when the caller has them, take precedence over names looked up from the
    // base path.
    const profile_files::WriteResult result =
        data.openFiles.isEmpty()
            ? profile_files::writeProfileData(data.openBasePath, data.comments, data.rows)
            : profile_files::writeProfileData(data.openFiles, data.comments, data.rows);
    if (!result.ok) {
        prompter.ask(profile_messages::writeFailed(result, language));
        return Outcome::Failed;
    }
    // The flag is cleared only after a successful write, so a failed one leaves the profile marked
    // changed and the next close asks again.
    dataChanged = false;
    return Outcome::Saved;
}

Outcome saveIfChanged(const ProfileData& data, bool& dataChanged, Prompter& prompter, int language)
{
    if (!dataChanged)
        return Outcome::Unchanged;
    if (data.openBasePath.isEmpty())
        return Outcome::NoProfileOpen;
    return write(data, dataChanged, prompter, language);
}

Outcome saveChangedProfile(const ProfileData& data, bool& dataChanged, Prompter& prompter,
                           int language)
{
    if (!dataChanged)
        return Outcome::Unchanged;
    if (data.openBasePath.isEmpty())
        return Outcome::NoProfileOpen;
    switch (prompter.ask(profile_messages::saveChangedQuestion(language))) {
    case Prompter::Answer::Yes: return write(data, dataChanged, prompter, language);
    case Prompter::Answer::No: return Outcome::Declined;
    // Any answer other than Yes or No counts as Cancel, such as the box being closed.
    default: return Outcome::Cancelled;
    }
}

} // namespace profile_saving

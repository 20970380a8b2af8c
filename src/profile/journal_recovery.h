#pragma once

#include "platform/prompter.h"
#include "profile/profile_journal.h"

class ProfileLists;

// Bringing back the rows a journal kept for a profile that was just opened, and journalling the
// rows added to it from then on. The window asks; the command line restores on request.
namespace journal_recovery {

// Yes/No: how many unsaved measurements were found and whether to restore them.
Prompter::Message restoreQuestion(int rowCount, int language);
// That a half-written row at the end of the journal could not be restored.
Prompter::Message rowsLostNote(int lostRows, int language);
// That rows are no longer being kept safe (the journal could not be written); once.
Prompter::Message journalFailed(const QString& path, const QString& reason, int language);

// Puts the rows on top of the lists in their order and marks the data changed.
void restoreRows(ProfileLists& lists, const QList<MeasurementRecord>& rows);

// From now on every row inserted into lists is appended to journal (attached to basePath).
// onFailure runs once when a row could not be written.
void follow(ProfileJournal& journal, ProfileLists& lists, const QString& basePath,
            std::function<void(const QString& reason)> onFailure);

// The window's way: asks (through the prompter) whether to restore the rows a journal holds,
// restores them on Yes (and notes lost rows), removes the journal on No; then follows.
void offerAndFollow(ProfileJournal& journal, ProfileLists& lists, const QString& basePath,
                    Prompter& prompter, int language);

} // namespace journal_recovery

#pragma once

#include "platform/prompter.h"
#include "profile/profile_journal.h"

class ProfileLists;

// Bringing back the rows a journal kept for a profile that was just opened, and journalling the
// rows added to it from then on: one way for the window and the command line alike. The window
// asks; the command line restores on request.
namespace journal_recovery {

// Yes/No: how many unsaved measurements were found and whether to restore them.
Prompter::Message restoreQuestion(int rowCount, int language);
// That a half-written row at the end of the journal could not be restored.
Prompter::Message rowsLostNote(int lostRows, int language);
// That rows are no longer being kept safe (the journal could not be written); once.
Prompter::Message journalFailed(const QString& path, const QString& reason, int language);

// What taking in the journal beside a profile did.
struct Outcome {
    int found = 0; // unsaved rows the profile could take
    bool restored = false;
    bool declined = false; // rows were found and not wanted
    int lostRows = 0;      // half-written or undecodable lines, left out
    // Rows the profile files could not hold, with their place in the journal (from 1); never
    // restored, kept in the journal that was set aside. The notes say why of each.
    struct RefusedRow {
        int number;
        MeasurementRecord record;
    };
    QList<RefusedRow> refusedRows;
    bool foreign = false;    // the journal belongs to other contents of the files
    QString setAsideTo;      // where the journal went (another profile's, or one with refused rows)
    bool moveFailed = false; // it had to be set aside and could not be: it is left alone
    bounded_file::Content refusal; // not read at all (a FIFO, a device, too large): left alone
    // Rows may be journalled from now on (the journal beside the profile is its own or none).
    bool canFollow() const { return refusal.isRead() && !moveFailed; }
    // The notes for the person, in the language.
    QList<Prompter::Message> notes(const QString& basePath, int language) const;

private:
    QString refusedText(int language) const;
};

// Takes in the journal beside the profile at basePath, whose files lists hold. decide is asked
// whether the unsaved rows are wanted (only when there are some); they then go on top of the
// lists in their order and the data counts as changed. A journal of other contents, or with rows
// the files cannot hold, is set aside whole; a declined one is removed.
Outcome take(ProfileLists& lists, const QString& basePath,
             const std::function<bool(int rowCount)>& decide);

// Puts the rows on top of the lists in their order and marks the data changed.
void restoreRows(ProfileLists& lists, const QList<ProfileJournal::Row>& rows);

// From now on every row inserted into lists is appended to journal (attached to basePath).
// onFailure runs once when a row could not be written.
void follow(ProfileJournal& journal, ProfileLists& lists, const QString& basePath,
            std::function<void(const QString& reason)> onFailure);

// The window's way: asks (through the prompter) whether to restore the rows a journal holds,
// restores them on Yes, removes the journal on No, tells what else it found; then follows.
void offerAndFollow(ProfileJournal& journal, ProfileLists& lists, const QString& basePath,
                    Prompter& prompter, int language);

} // namespace journal_recovery

/*
 * Recovers measurements left in a profile's journal after an improper end, then has the journal
 * follow new measurements. offerAndFollow detaches the journal and calls take. take reads the
 * journal, splits its rows into valid and refused, asks whether to restore, restores, and sets the
 * journal aside or rewrites it. offerAndFollow then shows the Outcome's notes and, when canFollow
 * allows, connects the lists' measurementInserted signal to journal appends through follow. The
 * Message builders supply each prompt's text, title, buttons and icon.
 */
#include "profile/journal_recovery.h"

#include "platform/text_catalogue.h"
#include "profile/profile_files.h"
#include "profile/profile_lists.h"

#include <QDir>

namespace journal_recovery {

// lupdate reads a qualified return type as the function's class.
using Message = Prompter::Message;

Message restoreQuestion(int rowCount, int language)
{
    const TextCatalogue tr(language, "journal_recovery");
    // Yes is given as the answer the question starts on.
    return {tr("%1 unsaved measurements were found for this profile (the program was not ended "
               "properly). Restore them?")
                .arg(rowCount),
            tr("Restore?"), Prompter::Buttons::YesNo, Prompter::Icon::Question,
            Prompter::Answer::Yes};
}

Message rowsLostNote(int lostRows, int language)
{
    const TextCatalogue tr(language, "journal_recovery");
    return {tr("%1 measurement(s) at the end of the backup had been only half written and could "
               "not be restored.")
                .arg(lostRows),
            tr("Restore"), Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

Message journalFailed(const QString& path, const QString& reason, int language)
{
    const TextCatalogue tr(language, "journal_recovery");
    const QString file = QDir::toNativeSeparators(path);
    return {tr("The backup file %1 cannot be written (%2). New measurements are safe only once "
               "the profile is saved.")
                .arg(file, reason),
            tr("Backup"), Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

namespace {

// Every outcome note shares the "Backup" title, an OK button and the exclamation icon.
Message note(int language, const QString& text)
{
    const TextCatalogue tr(language, "journal_recovery");
    return {text, tr("Backup"), Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

QList<std::pair<MeasurementRecord, RowOrigin>> readoutRows(const QList<ProfileJournal::Row>& rows)
{
    QList<std::pair<MeasurementRecord, RowOrigin>> pairs;
    for (const ProfileJournal::Row& row : rows)
        pairs.append({row.record, row.origin});
    return pairs;
}

void setAside(Outcome& outcome, const QString& basePath)
{
    // On success setAsideTo holds where the journal went; otherwise moveFailed is set and the
    // journal stays where it is.
    if (const std::optional<QString> to = ProfileJournal::setAside(basePath))
        outcome.setAsideTo = *to;
    else
        outcome.moveFailed = true;
}

} // namespace

QString Outcome::refusedText(int language) const
{
    const TextCatalogue tr(language, "journal_recovery::Outcome");
    QStringList rows;
    // One entry per refused row: its 1-based journal position, its measuring point and why the
    // files cannot hold it. Entries are joined by "; ".
    for (const RefusedRow& refused : refusedRows)
        rows.append(
            tr("row %1 (%2): %3")
                .arg(refused.number)
                .arg(refused.record[RecordField::MeasPnt].trimmed(),
                     profile_files::rowProblem(refused.record, language).value_or(QString())));
    return rows.join(QStringLiteral("; "));
}

QList<Message> Outcome::notes(const QString& basePath, int language) const
{
    QList<Prompter::Message> messages;
    const QString journal = QDir::toNativeSeparators(ProfileJournal::pathFor(basePath));
    const QString movedTo = QDir::toNativeSeparators(setAsideTo);
    const TextCatalogue tr(language, "journal_recovery::Outcome");
    // A journal that simply is not there needs no note; any other unread status does.
    if (!refusal.isRead() && refusal.status != bounded_file::Status::Missing)
        messages.append(note(language, refusal.problem(language) +
                                           tr("; new measurements are safe only once the profile "
                                              "is saved")));
    if (moveFailed)
        messages.append(note(language, tr("the backup file %1 cannot be moved out of the way and "
                                          "is left as it is; new measurements are safe only once "
                                          "the profile is saved")
                                           .arg(journal)));
    if (!refusedRows.isEmpty())
        messages.append(note(language, tr("%1 measurement(s) of the backup cannot be stored in "
                                          "the profile and were not restored: %2")
                                           .arg(refusedRows.size())
                                           .arg(refusedText(language))));
    // A foreign journal that was moved gets its own text; any other move only reports where the
    // backup went.
    if (foreign && !setAsideTo.isEmpty())
        messages.append(note(language, tr("the backup file %1 belongs to other contents of this "
                                          "profile and is not restored; it was moved to %2")
                                           .arg(journal, movedTo)));
    else if (!setAsideTo.isEmpty())
        messages.append(note(language, tr("the backup was kept unchanged as %1").arg(movedTo)));
    // Also when the only row was cut off: the person learns that it is gone.
    if (lostRows > 0 && (restored || found == 0))
        messages.append(rowsLostNote(lostRows, language));
    return messages;
}

Outcome take(ProfileLists& lists, const QString& basePath,
             const std::function<bool(int rowCount)>& decide)
{
    Outcome outcome;
    const ProfileJournal::Recovery recovery = ProfileJournal::read(basePath);
    switch (recovery.status) {
    case ProfileJournal::Status::None: return outcome;
    // The refusal is kept for the notes, and nothing is restored or moved.
    case ProfileJournal::Status::Refused: outcome.refusal = recovery.refusal; return outcome;
    case ProfileJournal::Status::Foreign:
        // Never restored into these files, and never deleted.
        outcome.foreign = true;
        setAside(outcome, basePath);
        return outcome;
    case ProfileJournal::Status::Found: break;
    }
    // Rows saved from the journal are in the lists already: reading their slots again adds
    // nothing.
    lists.holdReadoutRows(readoutRows(recovery.savedRows));
    QList<ProfileJournal::Row> valid;
    // Refused rows keep their journal position: the third row gets number 3.
    for (qsizetype i = 0; i < recovery.rows.size(); ++i) {
        const ProfileJournal::Row& row = recovery.rows[i];
        if (profile_files::rowProblem(row.record))
            outcome.refusedRows.append({int(i + 1), row.record});
        else
            valid.append(row);
    }
    outcome.found = int(valid.size());
    outcome.lostRows = recovery.lostRows;
    // The question is asked only when at least one row is valid; with none, refused rows are still
    // set aside below.
    if (!valid.isEmpty() && !decide(outcome.found)) {
        outcome.declined = true;
        return outcome;
    }
    // A refused row stays in the journal, which is kept whole under another name.
    if (!outcome.refusedRows.isEmpty()) {
        setAside(outcome, basePath);
        // If the journal cannot be moved, nothing is restored, so the untouched journal still
        // holds every row.
        if (outcome.moveFailed)
            return outcome;
    }
    restoreRows(lists, valid);
    // The restored rows are held as well, so reading their slots again adds them no second time.
    lists.holdReadoutRows(readoutRows(valid));
    outcome.restored = !valid.isEmpty();
    // Written afresh without a broken or refused line, which would spoil the next row.
    if (outcome.lostRows > 0 || !outcome.refusedRows.isEmpty())
        ProfileJournal::rewrite(basePath, valid);
    return outcome;
}

void restoreRows(ProfileLists& lists, const QList<ProfileJournal::Row>& rows)
{
    // markDataChanged runs only when something was inserted, so an empty restore leaves the
    // profile unchanged.
    for (const ProfileJournal::Row& row : rows)
        lists.insertMeasurement(row.record, row.origin);
    if (!rows.isEmpty())
        lists.markDataChanged();
}

void follow(ProfileJournal& journal, ProfileLists& lists, const QString& basePath,
            std::function<void(const QString& reason)> onFailure)
{
    // Disconnecting first keeps a second follow from appending every row twice.
    QObject::disconnect(&lists, nullptr, &journal, nullptr);
    journal.attach(basePath);
    // told lives in the lambda, so a failing journal is reported once per follow; later appends
    // are still tried.
    QObject::connect(&lists, &ProfileLists::measurementInserted, &journal,
                     [&journal, onFailure = std::move(onFailure),
                      told = false](const MeasurementRecord& record, RowOrigin origin) mutable {
                         if (journal.append(record, origin) || told)
                             return;
                         told = true;
                         if (onFailure)
                             onFailure(journal.error());
                     });
}

void offerAndFollow(ProfileJournal& journal, ProfileLists& lists, const QString& basePath,
                    Prompter& prompter, int language)
{
    // Rows restored here are in the journal already: it is followed only afterwards.
    journal.attach({});
    Outcome outcome = take(lists, basePath, [&](int rowCount) {
        return prompter.ask(restoreQuestion(rowCount, language)) == Prompter::Answer::Yes;
    });
    if (outcome.declined) {
        // Rows the files cannot hold are not the person's to drop unseen.
        if (outcome.refusedRows.isEmpty())
            ProfileJournal::remove(basePath);
        else
            setAside(outcome, basePath);
    }
    // Each note is shown through ask; its answer is not used.
    for (const Prompter::Message& message : outcome.notes(basePath, language))
        prompter.ask(message);
    if (!outcome.canFollow())
        return;
    // basePath and language are copied into the callback, which outlives this call; prompter is
    // captured by reference and must outlive the connection.
    follow(journal, lists, basePath, [&prompter, basePath, language](const QString& reason) {
        prompter.ask(journalFailed(ProfileJournal::pathFor(basePath), reason, language));
    });
}

} // namespace journal_recovery

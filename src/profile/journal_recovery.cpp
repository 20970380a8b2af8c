#include "profile/journal_recovery.h"

#include "common/language.h"
#include "profile/profile_lists.h"

#include <QDir>

namespace journal_recovery {

Prompter::Message restoreQuestion(int rowCount, int language)
{
    return {pickMessage(language,
                        QStringLiteral("Für dieses Profil wurden %1 nicht gespeicherte Messungen "
                                       "gefunden (das Programm wurde nicht ordnungsgemäß "
                                       "beendet). Wiederherstellen?")
                            .arg(rowCount),
                        QStringLiteral("%1 unsaved measurements were found for this profile (the "
                                       "program was not ended properly). Restore them?")
                            .arg(rowCount)),
            pickMessage(language, QStringLiteral("Wiederherstellen?"), QStringLiteral("Restore?")),
            Prompter::Buttons::YesNo, Prompter::Icon::Question, Prompter::Answer::Yes};
}

Prompter::Message rowsLostNote(int lostRows, int language)
{
    return {pickMessage(language,
                        QStringLiteral("%1 Messung(en) am Ende der Sicherung war(en) nur halb "
                                       "geschrieben und konnte(n) nicht wiederhergestellt werden.")
                            .arg(lostRows),
                        QStringLiteral("%1 measurement(s) at the end of the backup had been only "
                                       "half written and could not be restored.")
                            .arg(lostRows)),
            pickMessage(language, QStringLiteral("Wiederherstellen"), QStringLiteral("Restore")),
            Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

Prompter::Message journalFailed(const QString& path, const QString& reason, int language)
{
    const QString file = QDir::toNativeSeparators(path);
    return {pickMessage(language,
                        QStringLiteral("Die Sicherungsdatei %1 kann nicht geschrieben werden (%2). "
                                       "Neue Messungen sind erst nach dem Speichern sicher.")
                            .arg(file, reason),
                        QStringLiteral("The backup file %1 cannot be written (%2). New "
                                       "measurements are safe only once the profile is saved.")
                            .arg(file, reason)),
            pickMessage(language, QStringLiteral("Sicherung"), QStringLiteral("Backup")),
            Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

void restoreRows(ProfileLists& lists, const QList<MeasurementRecord>& rows)
{
    for (const MeasurementRecord& row : rows)
        lists.insertMeasurement(row);
    if (!rows.isEmpty())
        lists.markDataChanged();
}

void follow(ProfileJournal& journal, ProfileLists& lists, const QString& basePath,
            std::function<void(const QString& reason)> onFailure)
{
    QObject::disconnect(&lists, nullptr, &journal, nullptr);
    journal.attach(basePath);
    QObject::connect(&lists, &ProfileLists::measurementInserted, &journal,
                     [&journal, onFailure = std::move(onFailure),
                      told = false](const MeasurementRecord& record) mutable {
                         if (journal.append(record) || told)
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
    const ProfileJournal::Recovery recovery = ProfileJournal::read(basePath);
    if (recovery.status == ProfileJournal::Status::Found) {
        const bool restore = !recovery.rows.isEmpty() &&
                             prompter.ask(restoreQuestion(int(recovery.rows.size()), language)) ==
                                 Prompter::Answer::Yes;
        if (restore) {
            restoreRows(lists, recovery.rows);
            // Written afresh without a broken line, which would spoil the next row.
            if (recovery.lostRows > 0)
                ProfileJournal::rewrite(basePath, recovery.rows);
        } else {
            ProfileJournal::remove(basePath);
        }
        // Also when the only row was cut off: the user learns that it is gone.
        if (recovery.lostRows > 0 && (restore || recovery.rows.isEmpty()))
            prompter.ask(rowsLostNote(recovery.lostRows, language));
    }
    follow(journal, lists, basePath, [&prompter, basePath, language](const QString& reason) {
        prompter.ask(journalFailed(ProfileJournal::pathFor(basePath), reason, language));
    });
}

} // namespace journal_recovery

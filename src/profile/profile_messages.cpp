#include "profile/profile_messages.h"

#include "common/language.h"

#include <QDir>

namespace profile_messages {

Prompter::Message refusedFile(const bounded_file::Content& refusal, int language)
{
    return {refusal.problem(language == language::German),
            pickMessage(language, QStringLiteral("Datei nicht gelesen"),
                        QStringLiteral("File not read")),
            Prompter::Buttons::Ok, Prompter::Icon::Critical};
}

Prompter::Message corruptFile(const QString& extension, int language)
{
    const QString text = pickMessage(language,
                                     QStringLiteral("Die Datei mit der Erweiterung ") + extension +
                                         QStringLiteral(" ist beschädigt"),
                                     QStringLiteral("The file with the extention ") + extension +
                                         QStringLiteral(" is corrupt"));
    return {
        text,
        pickMessage(language, QStringLiteral("Datei beschädigt!"), QStringLiteral("File corrupt!")),
        Prompter::Buttons::Ok, Prompter::Icon::Critical};
}

Prompter::Message saveChangedQuestion(int language)
{
    return {pickMessage(language, QStringLiteral("Es wurden Daten geändert, speichern?"),
                        QStringLiteral("Data has been changed, save?")),
            pickMessage(language, QStringLiteral("Geänderte Daten speichern?"),
                        QStringLiteral("Save changed data?")),
            Prompter::Buttons::YesNoCancel, Prompter::Icon::None,
            // Enter keeps the measurements.
            Prompter::Answer::Yes};
}

Prompter::Message writeFailed(const profile_files::WriteResult& result, int language)
{
    const QString file = QDir::toNativeSeparators(result.failedFile);
    const QString germanReason = result.reason.isEmpty()
                                     ? QStringLiteral("nicht alle Daten konnten geschrieben werden "
                                                      "(Datenträger voll?)")
                                     : result.reason;
    const QString englishReason = result.reason.isEmpty()
                                      ? QStringLiteral("not all data could be written (disk full?)")
                                      : result.reason;
    const QString english =
        QStringLiteral("The file \"%1\" could not be written: %2.\nThe previous file is "
                       "unchanged; the data has not been saved there.")
            .arg(file, englishReason);
    const QString german =
        QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2.\nDie bisherige "
                       "Datei bleibt unverändert; die Daten wurden dort nicht gespeichert.")
            .arg(file, germanReason);
    return {pickMessage(language, german, english),
            pickMessage(language, QStringLiteral("Fehler beim Speichern!"),
                        QStringLiteral("Error saving!")),
            Prompter::Buttons::Ok, Prompter::Icon::Critical};
}

Prompter::Message profileInUse(const QString& basePath, const std::optional<LockHolder>& holder,
                               int language)
{
    const QString profile = QDir::toNativeSeparators(basePath);
    const QString german =
        holder ? QStringLiteral("Das Profil „%1“ wird gerade von %2 (Prozess %3) geändert und kann "
                                "hier nicht geöffnet werden.")
                     .arg(profile, holder->program)
                     .arg(holder->process)
               : QStringLiteral("Das Profil „%1“ wird gerade von einem anderen Programm geändert "
                                "und kann hier nicht geöffnet werden.")
                     .arg(profile);
    const QString english =
        holder ? QStringLiteral("The profile \"%1\" is being changed by %2 and cannot be opened "
                                "here.")
                     .arg(profile, holder->describe())
               : QStringLiteral("The profile \"%1\" is being changed by another program and "
                                "cannot be opened here.")
                     .arg(profile);
    return {pickMessage(language, german, english),
            pickMessage(language, QStringLiteral("Profil in Benutzung"),
                        QStringLiteral("Profile in use")),
            Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

} // namespace profile_messages

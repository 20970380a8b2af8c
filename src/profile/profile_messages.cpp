/*
 * Builds the Prompter messages about profile files. Each function makes a TextCatalogue for the
 * given language under the "profile_messages" context and returns a filled Prompter::Message with
 * its text, title, buttons, icon and, for the save question, a default answer. Nothing is shown
 * here: the caller hands the message to a Prompter, which shows it and returns the answer.
 */
#include "profile/profile_messages.h"

#include "platform/text_catalogue.h"

#include <QDir>

namespace profile_messages {

// lupdate reads a qualified return type as the function's class.
using Message = Prompter::Message;

Message refusedFile(const bounded_file::Content& refusal, int language)
{
    // The refusal words its own problem in the same language; only the title comes from this
    // catalogue.
    const TextCatalogue tr(language, "profile_messages");
    return {refusal.problem(language), tr("File not read"), Prompter::Buttons::Ok,
            Prompter::Icon::Critical};
}

Message corruptFile(const QString& extension, int language)
{
    const TextCatalogue tr(language, "profile_messages");
    // The extension sits between two separately translated halves, so a translation must keep the
    // words before and after it apart.
    const QString text = tr("The file with the extention ") + extension + tr(" is corrupt");
    return {text, tr("File corrupt!"), Prompter::Buttons::Ok, Prompter::Icon::Critical};
}

Message saveChangedQuestion(int language)
{
    const TextCatalogue tr(language, "profile_messages");
    return {tr("Data has been changed, save?"), tr("Save changed data?"),
            Prompter::Buttons::YesNoCancel, Prompter::Icon::None,
            // Enter keeps the measurements.
            Prompter::Answer::Yes};
}

Message writeFailed(const profile_files::WriteResult& result, int language)
{
    const TextCatalogue tr(language, "profile_messages");
    // Native separators make the path read as the platform shows it, such as backslashes on
    // Windows.
    const QString file = QDir::toNativeSeparators(result.failedFile);
    // An empty system reason is replaced by a general guess, so the sentence never ends in an
    // empty ": ." part.
    const QString reason =
        result.reason.isEmpty() ? tr("not all data could be written (disk full?)") : result.reason;
    return {tr("The file \"%1\" could not be written: %2.\nThe previous file is unchanged; the "
               "data has not been saved there.")
                .arg(file, reason),
            tr("Error saving!"), Prompter::Buttons::Ok, Prompter::Icon::Critical};
}

Message profileInUse(const QString& basePath, const std::optional<LockHolder>& holder, int language)
{
    const TextCatalogue tr(language, "profile_messages");
    const QString profile = QDir::toNativeSeparators(basePath);
    // A known holder is named through its own describe(); without one, because who holds the lock
    // could not be told, a general wording is used.
    const QString text =
        holder ? tr("The profile \"%1\" is being changed by %2 and cannot be opened here.")
                     .arg(profile, holder->describe(language))
               : tr("The profile \"%1\" is being changed by another program and cannot be "
                    "opened here.")
                     .arg(profile);
    return {text, tr("Profile in use"), Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

} // namespace profile_messages

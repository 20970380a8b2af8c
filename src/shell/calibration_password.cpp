/*
 * Asks for the hardware-initialisation password through the prompter and compares the entry, as
 * exact text, with calibration::Password.
 */
#include "shell/calibration_password.h"

#include "platform/prompter.h"
#include "platform/text_catalogue.h"

namespace calibration {

bool askPassword(Prompter& prompter, int language)
{
    const TextCatalogue tr(language, "calibration");
    const std::optional<QString> entry = prompter.input(
        tr("This function changes the intern calibration. please enter the password !"),
        tr("Hardware initialisation"));
    // A cancelled entry (no value) and an empty one both return false without any message.
    if (!entry || entry->isEmpty())
        return false;
    // There is no trimming, so an entry with a trailing space counts as wrong.
    if (*entry != QLatin1String(Password)) {
        prompter.tell(tr("Wrong password !"), tr("Input error"), Prompter::Icon::Exclamation);
        return false;
    }
    return true;
}

} // namespace calibration

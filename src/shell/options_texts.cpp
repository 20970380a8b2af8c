/*
 * Fills an OptionsTexts with the options dialog's strings for one language. Each string is looked
 * up by its source text in the "OptionsTexts" context of a TextCatalogue. portTaken joins two of
 * the stored pieces with the two port numbers into the port-unavailable message.
 */
#include "shell/options_texts.h"

#include "platform/text_catalogue.h"

OptionsTexts OptionsTexts::forLanguage(int language)
{
    // Every lookup below goes through this one catalogue, so all fields come from the same
    // language and context.
    const TextCatalogue tr(language, "OptionsTexts");
    OptionsTexts t;
    t.caption = tr("Options");
    t.portFrame = tr("Select Port");
    t.languageFrame = tr("Language");
    //: Same in all languages.
    t.ok = tr("&OK");
    t.cancel = tr("&Cancel");
    t.firmware = tr("&Update Firmware");
    // portFirst ends with a blank and portMiddle starts and ends with one, so portTaken needs no
    // separators of its own.
    t.portFirst = tr("Port No ");
    t.portMiddle = tr(" is not available! Port No = ");
    t.portTitle = tr("Port not available");
    t.present = tr("present");
    t.missing = tr("missing");
    t.noPermission = tr("no permission");
    t.logFrame = tr("Telegram log");
    t.logOff = tr("off (no file chosen)");
    t.logChooser = tr("Choose the log file");
    t.logUnwritable = tr("The log file cannot be written:");
    t.logSwitchedOff = tr("The log was switched off:");
    t.historyFrame = tr("Test history server");
    t.historyNone = tr("none: the tests stay on this computer");
    t.historyHint = tr("An address such as postgresql://user@host:5432/zadud; the password goes "
                       "in ~/.pgpass, never here");
    t.historyUnusable = tr("The history server's address cannot be used:");
    return t;
}

QString OptionsTexts::portTaken(int chosen, int opened) const
{
    // For chosen 3 and opened 5 the English texts give "Port No 3 is not available! Port No = 5".
    return portFirst + QString::number(chosen) + portMiddle + QString::number(opened);
}

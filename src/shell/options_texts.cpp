#include "shell/options_texts.h"

#include "common/language.h"

namespace {

OptionsTexts german()
{
    return {QStringLiteral("Optionen"),
            QStringLiteral("Port auswählen"),
            QStringLiteral("Sprache"),
            QStringLiteral("Ab&brechen"),
            QStringLiteral("Firmware &updaten"),
            QStringLiteral("Port Nr. "),
            QStringLiteral(" ist nicht verfügbar! Port Nr. = "),
            QStringLiteral("Port nicht vorhanden"),
            QStringLiteral("vorhanden"),
            QStringLiteral("nicht vorhanden"),
            QStringLiteral("kein Zugriff"),
            QStringLiteral("Telegramm-Protokoll"),
            QStringLiteral("aus (keine Datei gewählt)"),
            QStringLiteral("Protokolldatei wählen"),
            QStringLiteral("Die Protokolldatei kann nicht geschrieben werden:"),
            QStringLiteral("Das Protokoll wurde abgeschaltet:")};
}

OptionsTexts english()
{
    return {QStringLiteral("Options"),
            QStringLiteral("Select Port"),
            QStringLiteral("Language"),
            QStringLiteral("&Cancel"),
            QStringLiteral("&Update Firmware"),
            QStringLiteral("Port No "),
            QStringLiteral(" is not available! Port No = "),
            QStringLiteral("Port not available"),
            QStringLiteral("present"),
            QStringLiteral("missing"),
            QStringLiteral("no permission"),
            QStringLiteral("Telegram log"),
            QStringLiteral("off (no file chosen)"),
            QStringLiteral("Choose the log file"),
            QStringLiteral("The log file cannot be written:"),
            QStringLiteral("The log was switched off:")};
}

OptionsTexts builtIn()
{
    OptionsTexts t = english();
    const OptionsTexts d = german();
    t.caption = d.caption;
    t.portFrame = QStringLiteral("Schnittstelle");
    t.languageFrame = d.languageFrame;
    t.cancel = d.cancel;
    t.firmware = d.firmware;
    t.present = d.present;
    t.missing = d.missing;
    t.noPermission = d.noPermission;
    t.logFrame = d.logFrame;
    t.logOff = d.logOff;
    return t;
}

} // namespace

OptionsTexts OptionsTexts::forLanguage(int language)
{
    switch (language) {
    case language::German: return german();
    case language::English: return english();
    default: return builtIn();
    }
}

QString OptionsTexts::portTaken(int chosen, int opened) const
{
    return portFirst + QString::number(chosen) + portMiddle + QString::number(opened);
}

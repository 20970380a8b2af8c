#include "shell/calibration_password.h"

#include "common/language.h"
#include "platform/prompter.h"

bool askCalibrationPassword(Prompter& prompter, int language)
{
    const auto text = [language](const char* german, const char* english) {
        return pickText(language, QString::fromUtf8(german), QString::fromUtf8(english),
                        QString::fromUtf8(english));
    };
    const std::optional<QString> entry = prompter.input(
        text("Diese Funktion verstellt die internen Kalibrierdaten. Bitte geben Sie das Passwort "
             "ein !",
             "This function changes the intern calibration. please enter the password !"),
        text("Hardware Initialisation", "Hardware initialisation"));
    if (!entry || entry->isEmpty())
        return false;
    if (*entry != QLatin1String(calibration::Password)) {
        prompter.tell(text("Falsches Passwort !", "Wrong password !"),
                      text("Eingabefehler", "Input error"), Prompter::Icon::Exclamation);
        return false;
    }
    return true;
}

#include "session/session_messages.h"

#include "common/language.h"

namespace session_messages {

Prompter::Message failed(Failure failure, int language)
{
    const auto pick = [language](const char* german, const char* english) {
        return pickMessage(language, QString::fromUtf8(german), QString::fromUtf8(english));
    };
    QString text;
    switch (failure) {
    case Failure::ReadBack:
        text = pick("Die Einstellungen des Gerätes konnten nicht gelesen werden. Das Fenster zeigt "
                    "die zuletzt gelesenen Werte.",
                    "The instrument's settings could not be read. The window shows the values "
                    "read last.");
        break;
    case Failure::Setting:
        text = pick("Die Einstellung konnte nicht zum Gerät übertragen werden.",
                    "The setting could not be sent to the instrument.");
        break;
    case Failure::Measurement:
        text = pick("Die Messung konnte nicht vom Gerät gelesen werden. Es wurde kein Messwert "
                    "übernommen.",
                    "The measurement could not be read from the instrument. No reading was "
                    "taken.");
        break;
    case Failure::ContinuousRun:
        text = pick("Die Verbindung zum Gerät ist während der Dauermessung abgebrochen. Die "
                    "Dauermessung wurde im Programm beendet; das Gerät misst möglicherweise noch.",
                    "The connection to the instrument failed during the continuous run. The run "
                    "was ended in the program; the instrument may still be measuring.");
        break;
    case Failure::PrintCommand:
        text = pick("Der Druckbefehl wurde vom Gerät nicht angenommen.",
                    "The instrument did not take the print command.");
        break;
    }
    return {text, pick("Keine Verbindung zum Gerät", "No connection to the instrument"),
            Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

} // namespace session_messages

#include "session/session_messages.h"

#include "common/language.h"
#include "link/link_texts.h"
#include "session/memory_operations.h"

namespace session_messages {

namespace {
QString pick(int language, const char* german, const char* english)
{
    return pickMessage(language, QString::fromUtf8(german), QString::fromUtf8(english));
}

Prompter::Message noConnection(const QString& text, int language)
{
    return {text, pick(language, "Keine Verbindung zum Gerät", "No connection to the instrument"),
            Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}
} // namespace

Prompter::Message failed(Failure failure, int language)
{
    const auto pick = [language](const char* german, const char* english) {
        return session_messages::pick(language, german, english);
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
    case Failure::Memory:
        text = pick("Der Messwertspeicher konnte nicht vollständig übertragen werden.",
                    "The instrument memory could not be transferred completely.");
        break;
    }
    return noConnection(text, language);
}

Prompter::Message readoutIncomplete(int slot, int rowsRead, bool garbled, int language)
{
    QString text = pick(language,
                        "Das Auslesen des Messwertspeichers ist unvollständig: die Verbindung zum "
                        "Gerät ist bei Speicherplatz %1 abgebrochen. ",
                        "The readout of the instrument memory is incomplete: the connection to "
                        "the instrument failed at memory slot %1. ")
                       .arg(slot);
    if (rowsRead == 0)
        text += pick(language, "Bis dahin wurde kein Messwert gelesen; ",
                     "No measurement had been read up to then; ");
    else
        text += pick(language, "Die %1 bis dahin gelesenen Messwerte wurden übernommen; ",
                     "The %1 measurements read up to then were taken over; ")
                    .arg(rowsRead);
    if (slot == 0)
        text += pick(language, "der Speicherplatz 0 wurde nicht gelesen.", "slot 0 was not read.");
    else
        text += pick(language, "die Speicherplätze 0 bis %1 wurden nicht gelesen.",
                     "slots 0 to %1 were not read.")
                    .arg(slot);
    if (garbled)
        text = LinkTexts::noCommunicationBox(language) + QStringLiteral("\n\n") + text;
    return noConnection(text, language);
}

Prompter::Message memoryHoldsNoMeasurements(int language)
{
    return {pick(language, "Im Speicher des Geräts sind keine Messwerte",
                 "The instrument's memory holds no measurements"),
            pick(language, "Messwertspeicher auslesen", "Readout instrument memory"),
            Prompter::Buttons::Ok, Prompter::Icon::Information};
}

Prompter::Message readoutAlreadyHeld(int held, int found, int language)
{
    return {pick(language, "%1 von %2 gespeicherten Messungen sind bereits im Profil",
                 "%1 of %2 stored measurements are already in the profile")
                .arg(held)
                .arg(found),
            pick(language, "Messwertspeicher auslesen", "Readout instrument memory"),
            Prompter::Buttons::Ok, Prompter::Icon::Information};
}

Prompter::Message eraseIncomplete(int failedAt, int language)
{
    QString text;
    switch (failedAt) {
    case MemoryOperations::WritePhaseRefused:
        text = pick(language,
                    "Der Messwertspeicher wurde nicht gelöscht: das Gerät hat den Schreibzugriff "
                    "nicht bestätigt.",
                    "The instrument memory was not erased: the instrument did not confirm the "
                    "write access.");
        break;
    case MemoryOperations::WritePhaseNotClosed:
        text = pick(language,
                    "Die Messwerte wurden gelöscht, aber das Gerät hat das Ende des "
                    "Schreibzugriffs nicht bestätigt.",
                    "The measurements were erased, but the instrument did not confirm the end "
                    "of the write access.");
        break;
    case MemoryOperations::RecordCountReset:
        text = pick(language,
                    "Der Messwertspeicher wurde nicht vollständig gelöscht: der Messwertzähler "
                    "des Gerätes konnte nicht zurückgesetzt werden.",
                    "The instrument memory was not completely erased: the instrument's "
                    "measurement counter could not be reset.");
        break;
    default:
        text = pick(language,
                    "Der Messwertspeicher wurde nicht vollständig gelöscht: die Verbindung zum "
                    "Gerät ist bei Speicherplatz %1 abgebrochen. Die Speicherplätze ab %1 "
                    "können noch Messwerte enthalten.",
                    "The instrument memory was not completely erased: the connection to the "
                    "instrument failed at memory slot %1. Slots %1 and above may still hold "
                    "measurements.")
                   .arg(failedAt);
        break;
    }
    return noConnection(text, language);
}

} // namespace session_messages

#include "profile/profile_dialog_texts.h"

#include "common/language.h"

namespace {

// German for German, English for English and for every language without texts of its own.
QString pick(int language, const char* german, const char* english)
{
    const QString englishText = QString::fromUtf8(english);
    return pickText(language, QString::fromUtf8(german), englishText, englishText);
}

} // namespace

NewObjectTexts NewObjectTexts::forLanguage(int language)
{
    NewObjectTexts t;
    t.title = pick(language, "Neues Schalter/Testobjekt Profil erstellen",
                   "Create new breaker/test object");
    t.objectIdLabel = pick(language, "Objekt Identifikation: *", "Object Identification: *");
    t.objectTypeLabel = pick(language, "Objekt Typ:", "Object Type:");
    t.operatorLabel = pick(language, "Operator:", "Operator:");
    t.createHint = pick(language,
                        "Um ein neues Schalter/Testobjekt Profil zu erstellen, muss mindestens "
                        "die Objekt Identifikation eingegeben werden.",
                        "To create a new breaker/test object protocol, at least the object "
                        "identification name must be added.");
    t.characterHint =
        pick(language, "Für die Objekt Identifkation sind nur Zahlen und Buchstaben erlaubt.",
             "Only numbers and alphanumeric characters are allowed.");
    t.create = pick(language, "&Neues Profil erstellen", "&Create new profile");
    t.exit = pick(language, "&Beenden", "E&xit");
    t.overwriteQuestion = {pick(language,
                                "Der gewählte Profilname existiert bereits, Profil überschreiben?",
                                "The profile name already exists, owerwrite?"),
                           pick(language, "Name schon vorhanden", "Name exists already"),
                           Prompter::Buttons::YesNo, Prompter::Icon::None,
                           // A stray Enter overwrites nothing.
                           Prompter::Answer::No};
    t.invalidName = {
        pick(language, "Die Objekt Identifikation enthält ungültige Zeichen!",
             "The object identification contains invalid characters!"),
        pick(language, "Achtung ungültige Zeichen ...", "Caution invalid characters ..."),
        Prompter::Buttons::Ok, Prompter::Icon::Critical};
    return t;
}

SelectFolderTexts SelectFolderTexts::forLanguage(int language)
{
    SelectFolderTexts t;
    t.title = pick(language, "Auswählen des Profilspeicherortes ...",
                   "Selection of profile location ...");
    t.locationLabel =
        pick(language, "Zu wählender Profilspeicherort", "Profile location to be selected");
    t.select = pick(language, "&Speicherort wählen", "&Select location");
    t.cancel = pick(language, "&Abbrechen", "&Cancel");
    t.missingFolder = {
        pick(language, "Den Ordner „%1“ gibt es nicht.", "The folder \"%1\" does not exist."),
        t.title, Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
    return t;
}

OpenProfileTexts OpenProfileTexts::forLanguage(int language)
{
    OpenProfileTexts t;
    t.title = pick(language, "Projekt auswählen ...", "Select a project ...");
    t.open = pick(language, "Projekt öffnen", "&Open project");
    t.exit = pick(language, "&Beenden", "E&xit");
    t.wrongFileName = {
        pick(language, "Falscher Dateiname, bitte korrigieren!", "Wrong Filename, please verify!"),
        pick(language, "Dateiname falsch!", "Filename wrong!"), Prompter::Buttons::Ok,
        Prompter::Icon::Critical};
    return t;
}

/*
 * Fills the text structs of the three profile dialogs for one language. Each builds a
 * TextCatalogue under its own context name and passes the built-in English source texts through
 * it, including the prompter messages with their buttons, icons and, for the overwrite question,
 * the default answer.
 */
#include "profile/profile_dialog_texts.h"

#include "platform/text_catalogue.h"

NewObjectTexts NewObjectTexts::forLanguage(int language)
{
    const TextCatalogue tr(language, "NewObjectTexts");
    NewObjectTexts t;
    t.title = tr("Create new breaker/test object");
    t.objectIdLabel = tr("Object Identification: *");
    t.objectTypeLabel = tr("Object Type:");
    t.operatorLabel = tr("Operator:");
    t.createHint = tr("To create a new breaker/test object protocol, at least the object "
                      "identification name must be added.");
    t.characterHint = tr("Only numbers and alphanumeric characters are allowed.");
    // The & marks the letter used as the button's keyboard shortcut.
    t.create = tr("&Create new profile");
    t.exit = tr("E&xit");
    t.overwriteQuestion = {tr("The profile name already exists, owerwrite?"),
                           tr("Name exists already"), Prompter::Buttons::YesNo,
                           Prompter::Icon::None,
                           // A stray Enter overwrites nothing.
                           Prompter::Answer::No};
    t.invalidName = {tr("The object identification contains invalid characters!"),
                     tr("Caution invalid characters ..."), Prompter::Buttons::Ok,
                     Prompter::Icon::Critical};
    return t;
}

SelectFolderTexts SelectFolderTexts::forLanguage(int language)
{
    const TextCatalogue tr(language, "SelectFolderTexts");
    SelectFolderTexts t;
    t.title = tr("Selection of profile location ...");
    t.locationLabel = tr("Profile location to be selected");
    t.select = tr("&Select location");
    t.cancel = tr("&Cancel");
    // Reuses the title translated just above, so the message caption matches the dialog caption;
    // %1 is filled in by the caller.
    t.missingFolder = {tr("The folder \"%1\" does not exist."), t.title, Prompter::Buttons::Ok,
                       Prompter::Icon::Exclamation};
    return t;
}

OpenProfileTexts OpenProfileTexts::forLanguage(int language)
{
    const TextCatalogue tr(language, "OpenProfileTexts");
    OpenProfileTexts t;
    t.title = tr("Select a project ...");
    t.open = tr("&Open project");
    t.exit = tr("E&xit");
    t.wrongFileName = {tr("Wrong Filename, please verify!"), tr("Filename wrong!"),
                       Prompter::Buttons::Ok, Prompter::Icon::Critical};
    return t;
}

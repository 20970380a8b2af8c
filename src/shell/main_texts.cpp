/*
 * Builds the main window's menu captions and messages by looking each source text up in a text
 * catalogue for one language. The start-up set is the base. The options set copies it and replaces
 * four entries with differently worded source texts. The built-in set is simply the start-up set
 * in German.
 */
#include "shell/main_texts.h"

#include "platform/language.h"
#include "platform/text_catalogue.h"

MainTexts MainTexts::atStartUp(int language)
{
    // Every lookup here goes through the "MainTexts" context in the given language.
    const TextCatalogue tr(language, "MainTexts");
    MainTexts t;
    //: Same in English and Italian.
    t.file = tr("&File");
    t.options = tr("Opti&ons");
    t.exit = tr("E&xit");
    t.instrument = tr("&Instrument");
    t.remoteControl = tr("&Remote control");
    //: Same in all languages.
    t.help = tr("&?");
    t.about = tr("About VO-ZAze Win ...");
    t.noSerialPort = tr("No serialport available!");
    t.serialPortError = tr("Error serialport");
    t.linkTestFailed =
        tr("No communication possible! Please verify the cable connection and the correct "
           "COM port setting under File/Option!\nThe demo mode with restricted "
           "functionality is now activated!");
    t.linkTestFailedTitle = tr("Error communication ... ");
    return t;
}

MainTexts MainTexts::builtIn()
{
    // There is no separate table: the built-in texts are exactly what start-up yields for German.
    return atStartUp(language::German);
}

MainTexts MainTexts::fromOptions(int language)
{
    // The options dialog words a few entries differently from the start-up.
    const TextCatalogue tr(language, "MainTexts");
    // Starting from the start-up set keeps the menu captions and the long link-test message. Only
    // the about entry, the two serial-port messages and the link-test title are reworded.
    MainTexts t = atStartUp(language);
    t.about = tr("About ZA Dud ...");
    t.noSerialPort = tr("No Serialport available !");
    t.serialPortError = tr("Error Serialport");
    t.linkTestFailedTitle = tr("Error communication ...");
    return t;
}

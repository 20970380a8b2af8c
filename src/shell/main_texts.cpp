#include "shell/main_texts.h"

#include "common/language.h"

MainTexts MainTexts::atStartUp(int language)
{
    // Menu captions: German, English, or for the other languages the built-in (German) design
    // captions. Messages: German, or English for every other language, so no box is blank.
    const auto caption = [language](const char* german, const char* english) {
        return pickText(language, QString::fromUtf8(german), QString::fromUtf8(english),
                        QString::fromUtf8(german));
    };
    const auto message = [language](const char* german, const char* english) {
        return pickMessage(language, QString::fromUtf8(german), QString::fromUtf8(english));
    };
    MainTexts t;
    t.file = caption("&Datei", "&File");
    t.options = caption("Opti&onen", "Opti&ons");
    t.exit = caption("&Beenden", "E&xit");
    t.instrument = caption("&Gerät", "&Instrument");
    t.remoteControl = caption("&Fernsteuerung", "&Remote control");
    t.help = caption("&?", "&?");
    t.about = pickText(language, QStringLiteral("Info zu VO-ZAze Win ..."),
                       QStringLiteral("About VO-ZAze Win ..."), QStringLiteral("Info zu ZA Dud"));
    t.noSerialPort = message("Kein Serialport verfügbar!", "No serialport available!");
    t.serialPortError = message("Fehler Serialport", "Error serialport");
    t.linkTestFailed =
        message("Keine Kommunikation möglich! Bitte überprüfen Sie die Kabelverbindung und "
                "unter Datei/Optionen die korrekte Einstellung des COM Ports!\n"
                "Die Fernsteuerung startet im Demo Modus mit eingeschränkter Funktionalität!",
                "No communication possible! Please verify the cable connection and the correct "
                "COM port setting under File/Option!\nThe demo mode with restricted "
                "functionality is now activated!");
    t.linkTestFailedTitle = message("Fehler Kommunikation ... ", "Error communication ... ");
    return t;
}

MainTexts MainTexts::builtIn()
{
    return atStartUp(language::French);
}

MainTexts MainTexts::fromOptions(int language)
{
    // The options dialog words a few entries differently from the start-up.
    MainTexts t = atStartUp(language);
    if (language == language::German) {
        t.about = QStringLiteral("Info zu ZA Dud ...");
        t.noSerialPort = QStringLiteral("Kein Serialport verfügbar !");
    } else if (language == language::English) {
        t.about = QStringLiteral("About ZA Dud ...");
        t.noSerialPort = QStringLiteral("No Serialport available !");
        t.serialPortError = QStringLiteral("Error Serialport");
        t.linkTestFailedTitle = QStringLiteral("Error communication ...");
    }
    return t;
}

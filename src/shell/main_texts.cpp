#include "shell/main_texts.h"

static MainTexts german()
{
    MainTexts t;
    t.file = QStringLiteral("&Datei");
    t.options = QStringLiteral("Opti&onen");
    t.exit = QStringLiteral("&Beenden");
    t.instrument = QStringLiteral("&Gerät");
    t.remoteControl = QStringLiteral("&Fernsteuerung");
    t.help = QStringLiteral("&?");
    t.about = QStringLiteral("Info zu VO-ZAze Win ...");
    t.noSerialPort = QStringLiteral("Kein Serialport verfügbar!");
    t.serialPortError = QStringLiteral("Fehler Serialport");
    t.linkTestFailed =
        QStringLiteral("Keine Kommunikation möglich! Bitte überprüfen Sie die Kabelverbindung und "
                       "unter Datei/Optionen die korrekte Einstellung des COM Ports!\n"
                       "Die Fernsteuerung startet im Demo Modus mit eingeschränkter "
                       "Funktionalität!");
    t.linkTestFailedTitle = QStringLiteral("Fehler Kommunikation ... ");
    return t;
}

static MainTexts english()
{
    MainTexts t;
    t.file = QStringLiteral("&File");
    t.options = QStringLiteral("Opti&ons");
    t.exit = QStringLiteral("E&xit");
    t.instrument = QStringLiteral("&Instrument");
    t.remoteControl = QStringLiteral("&Remote control");
    t.help = QStringLiteral("&?");
    t.about = QStringLiteral("About VO-ZAze Win ...");
    t.noSerialPort = QStringLiteral("No serialport available!");
    t.serialPortError = QStringLiteral("Error serialport");
    t.linkTestFailed = QStringLiteral(
        "No communication possible! Please verify the cable connection and the correct COM port "
        "setting under File/Option!\nThe demo mode with restricted functionality is now "
        "activated!");
    t.linkTestFailedTitle = QStringLiteral("Error communication ... ");
    return t;
}

MainTexts MainTexts::builtIn()
{
    // The menus' design captions are the German ones; messages are the English ones, so that
    // no message box comes up blank.
    const MainTexts germanTexts = german();
    MainTexts t = english();
    t.file = germanTexts.file;
    t.options = germanTexts.options;
    t.exit = germanTexts.exit;
    t.instrument = germanTexts.instrument;
    t.remoteControl = germanTexts.remoteControl;
    t.help = germanTexts.help;
    t.about = QStringLiteral("Info zu ZA Dud");
    return t;
}

MainTexts MainTexts::atStartUp(int language)
{
    if (language == 1)
        return german();
    if (language == 2)
        return english();
    return builtIn();
}

MainTexts MainTexts::fromOptions(int language)
{
    MainTexts t = atStartUp(language);
    if (language == 1) {
        t.about = QStringLiteral("Info zu ZA Dud ...");
        t.noSerialPort = QStringLiteral("Kein Serialport verfügbar !");
    } else if (language == 2) {
        t.about = QStringLiteral("About ZA Dud ...");
        t.noSerialPort = QStringLiteral("No Serialport available !");
        t.serialPortError = QStringLiteral("Error Serialport");
        t.linkTestFailedTitle = QStringLiteral("Error communication ...");
    }
    return t;
}

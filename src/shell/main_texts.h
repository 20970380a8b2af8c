#pragma once

#include <QString>

// The main window's menu captions and messages, by language (the print module's part of the
// message table lives with it, in print/print_texts).
// Languages without texts keep the built-in captions and get the English messages.
struct MainTexts {
    // Menu captions
    QString file;
    QString options;
    QString exit;
    QString instrument;
    QString remoteControl;
    QString help;
    QString about;
    // Message table
    QString noSerialPort;
    QString serialPortError;
    QString linkTestFailed;
    QString linkTestFailedTitle;

    // The texts set when the main window loads.
    static MainTexts atStartUp(int language);
    // The texts set again by the options dialog, which words a few entries differently.
    static MainTexts fromOptions(int language);
    // The captions the menus carry when no language text applies, with the English messages.
    static MainTexts builtIn();
};

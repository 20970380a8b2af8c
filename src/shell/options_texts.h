#pragma once

#include <QString>

// The options dialog's texts in one language.
struct OptionsTexts {
    QString caption;
    QString portFrame;
    QString languageFrame;
    QString ok;
    QString cancel;
    QString firmware;
    // "Port Nr. 3 ist nicht verfügbar! Port Nr. = 5" and its title
    QString portFirst;
    QString portMiddle;
    QString portTitle;
    // What the line beside a port option says about its device
    QString present;
    QString missing;
    QString noPermission;
    // The telegram log: frame, the empty field's hint, the chooser's title, the message for a
    // file that cannot be written and the line shown when the log switched itself off
    QString logFrame;
    QString logOff;
    QString logChooser;
    QString logUnwritable;
    QString logSwitchedOff;
    // The test history's team server: frame, the empty field's hint, the field's tooltip and the
    // message for an address that cannot be used
    QString historyFrame;
    QString historyNone;
    QString historyHint;
    QString historyUnusable;

    static OptionsTexts forLanguage(int language);
    QString portTaken(int chosen, int opened) const;
};

#pragma once

#include <QString>

// The instrument link's texts in the program's language. The failure reasons are empty for
// languages without texts; the message box falls back to English so it is never blank.
struct LinkTexts {
    QString noCommunication;
    QString corruptAnswer;
    QString communicationError;
    QString timeout;

    static LinkTexts forLanguage(int language);
    // The no-communication box's text in a language that has one (English for 3 and 4).
    static QString noCommunicationBox(int language);
};

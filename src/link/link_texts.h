#pragma once

#include <QString>

// The instrument link's texts in the program's language.
struct LinkTexts {
    QString noCommunication;
    QString corruptAnswer;
    QString communicationError;
    QString timeout;

    static LinkTexts forLanguage(int language);
    // The no-communication box's text.
    static QString noCommunicationBox(int language);
};

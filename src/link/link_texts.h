#pragma once

#include <QString>

// The instrument link's messages in the program's language (empty for languages without texts).
struct LinkTexts {
    QString noCommunication;
    QString corruptAnswer;
    QString communicationError;
    QString timeout;

    static LinkTexts forLanguage(int language);
};

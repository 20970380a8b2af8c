#pragma once

#include "platform/prompter.h"

#include <QString>

// Captions and messages of the profile dialogs by language: German for 1, English for 2, and
// the built-in English texts for any other language.

struct NewObjectTexts {
    QString title;
    QString objectIdLabel;
    QString objectTypeLabel;
    QString operatorLabel;
    QString createHint;
    QString characterHint;
    QString create;
    QString exit;
    Prompter::Message overwriteQuestion;
    Prompter::Message invalidName;

    static NewObjectTexts forLanguage(int language);
};

struct SelectFolderTexts {
    QString title;
    QString locationLabel;
    QString select;
    QString cancel;
    Prompter::Message missingFolder; // %1: the folder typed

    static SelectFolderTexts forLanguage(int language);
};

struct OpenProfileTexts {
    QString title;
    QString open;
    QString exit;
    Prompter::Message wrongFileName;

    static OpenProfileTexts forLanguage(int language);
};

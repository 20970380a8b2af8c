#pragma once

#include <memory>

class QTranslator;

// Qt's own texts (standard buttons such as "Yes" and "Cancel", file dialogs) in the program's
// language: German loads Qt's German translations, every other language keeps Qt's English.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();

    // False when German was asked for and Qt's German translations are not installed.
    bool setLanguage(int language);

private:
    std::unique_ptr<QTranslator> german_;
    bool installed_ = false;
};

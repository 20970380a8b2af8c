#pragma once

#include <memory>

class QTranslator;

// Qt's own texts (standard buttons such as "Yes" and "Cancel", file dialogs) in the program's
// language: German, French and Italian load Qt's translations, English keeps Qt's own texts.
class QtTranslations {
public:
    QtTranslations();
    ~QtTranslations();

    // False when Qt's translations for the language are not installed (Qt's texts stay English).
    bool setLanguage(int language);

private:
    std::unique_ptr<QTranslator> installed_;
    int language_ = 0;
};

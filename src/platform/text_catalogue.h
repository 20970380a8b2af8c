#pragma once

#include <QString>

class QTranslator;

// The program's texts in one language, looked up in the translation catalogues built into the
// program (translations/zadud_*.ts). The texts in the code are English; German, French and
// Italian come from their catalogues. A window takes its texts when it is built, so it keeps
// its language while another window switches.
//
// Used as `const TextCatalogue tr(language, "RemoteTexts"); tr("Start")`: lupdate takes the
// context of `tr` from the enclosing class or namespace, which must be the name given here.
class TextCatalogue {
public:
    TextCatalogue(int language, const char* context);

    QString operator()(const char* source, const char* disambiguation = nullptr) const;

    int language() const { return language_; }

    // False when the language's catalogue is not built into the program.
    static bool hasCatalogue(int language);

private:
    int language_;
    const char* context_;
    const QTranslator* translator_;
};

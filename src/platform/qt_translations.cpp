/*
 * Keeps at most one of Qt's own translation catalogues installed in the application, replacing it
 * when the language changes. The destructor switches back to English, so the translator is removed
 * from the application before the unique_ptr deletes it.
 */
#include "platform/qt_translations.h"

#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    setLanguage(language::English);
}

bool QtTranslations::setLanguage(int language)
{
    // Nothing to do when this language is already installed, or is English, which needs no
    // catalogue. A failed load leaves installed_ empty, so calling again retries.
    if (language == language_ && (installed_ || language == language::English))
        return true;
    if (installed_)
        QCoreApplication::removeTranslator(installed_.get());
    installed_.reset();
    language_ = language;
    for (const language::Code& catalogued : language::Codes) {
        // Only the requested language's entry is loaded, and English never is. With no matching
        // code the old translator is gone and true is returned.
        if (catalogued.value != language || language == language::English)
            continue;
        auto translator = std::make_unique<QTranslator>();
        // On failure nothing stays installed, and the local unique_ptr frees the translator.
        if (!translator->load(QStringLiteral("qt_%1").arg(QLatin1String(catalogued.code)),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
            !QCoreApplication::installTranslator(translator.get()))
            return false;
        installed_ = std::move(translator);
    }
    return true;
}

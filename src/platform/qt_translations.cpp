#include "platform/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    setLanguage(0);
}

bool QtTranslations::setLanguage(int language)
{
    constexpr int German = 1;
    if (language != German) {
        if (installed_)
            QCoreApplication::removeTranslator(german_.get());
        installed_ = false;
        return true;
    }
    if (installed_)
        return true;
    if (!german_) {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(QStringLiteral("qt_de"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        german_ = std::move(translator);
    }
    installed_ = QCoreApplication::installTranslator(german_.get());
    return installed_;
}

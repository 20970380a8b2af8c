/*
 * Looks up the program's texts in compiled .qm catalogues built into its resources. The catalogues
 * are loaded once per process into a function-local static map keyed by language number. Each
 * TextCatalogue resolves its translator at construction and afterwards only reads it. It falls
 * back to the English source text when a language or a single text has no translation.
 */
#include "platform/text_catalogue.h"

#include "platform/language.h"

#include <QTranslator>

#include <map>
#include <memory>

namespace {

// The compiled catalogues, loaded once from the program's resources and never changed after:
// constant data like the texts they hold, shared by every window and thread.
const QTranslator* catalogueFor(int language)
{
    // A function-local static is initialised exactly once, even when several threads call it first
    // at the same moment.
    static const auto catalogues = [] {
        std::map<int, std::unique_ptr<QTranslator>> loaded;
        for (const language::Code& known : language::Codes) {
            if (known.value == language::English)
                continue;
            auto translator = std::make_unique<QTranslator>();
            // A catalogue that fails to load is left out of the map, so its language reads as
            // English.
            if (translator->load(
                    QStringLiteral(":/i18n/zadud_%1.qm").arg(QLatin1String(known.code))))
                loaded[known.value] = std::move(translator);
        }
        return loaded;
    }();
    const auto found = catalogues.find(language);
    return found == catalogues.end() ? nullptr : found->second.get();
}

} // namespace

TextCatalogue::TextCatalogue(int language, const char* context)
    : language_(language::fromNumber(language)), context_(context),
      translator_(catalogueFor(language_))
{
}

QString TextCatalogue::operator()(const char* source, const char* disambiguation) const
{
    if (translator_) {
        QString text = translator_->translate(context_, source, disambiguation);
        // An empty result means the text has no translation; the source is then decoded as UTF-8.
        if (!text.isEmpty())
            return text;
    }
    return QString::fromUtf8(source);
}

bool TextCatalogue::hasCatalogue(int language)
{
    return catalogueFor(language) != nullptr;
}

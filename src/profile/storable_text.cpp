/*
 * Decides which characters a profile file can hold and words the refusal. unstorableCharacters
 * filters the text through isStorable, describe turns the result into readable text, and
 * refusalText and refusalMessage wrap it in translated words.
 */
#include "profile/storable_text.h"

#include "platform/text_catalogue.h"

#include <QStringList>

namespace storable_text {

// lupdate reads a qualified return type as the function's class.
using Message = Prompter::Message;

static bool isStorable(char32_t c)
{
    if (c == u'\t' || c == u'\r' || c == u'\n')
        return true;
    // Apart from the three line characters, only code points 0x20 to 0xff pass. So "é" (0xe9) is
    // storable and "€" (0x20ac) is not.
    return c >= 0x20 && c <= 0xff;
}

QStringList unstorableCharacters(const QString& text)
{
    QStringList found;
    // Iterating over code points rather than UTF-16 units keeps a surrogate pair together as one
    // character.
    for (const uint c : text.toUcs4()) {
        const auto codePoint = char32_t(c);
        if (isStorable(codePoint))
            continue;
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (!found.contains(character))
            found.append(character);
    }
    return found;
}

QString describe(const QStringList& characters)
{
    QStringList shown;
    for (const QString& character : characters) {
        // value(0) gives 0 for an empty entry instead of reading past the end.
        const char32_t codePoint = character.toUcs4().value(0);
        if (QChar::isPrint(codePoint) && !QChar::isSpace(codePoint))
            shown.append(character);
        else
            shown.append(QStringLiteral("U+") +
                         QString::number(uint(codePoint), 16).rightJustified(4, u'0').toUpper());
    }
    return shown.join(u' ');
}

QString refusalText(const QStringList& characters, int language)
{
    const TextCatalogue tr(language, "storable_text");
    return tr("These characters cannot be stored in the profile files: ") + describe(characters);
}

Message refusalMessage(const QStringList& characters, int language)
{
    const TextCatalogue tr(language, "storable_text");
    return {refusalText(characters, language), tr("Invalid characters"), Prompter::Buttons::Ok,
            Prompter::Icon::Exclamation};
}

} // namespace storable_text

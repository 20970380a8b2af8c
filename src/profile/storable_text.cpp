#include "profile/storable_text.h"

#include "common/language.h"

#include <QStringList>

namespace storable_text {

static bool isStorable(char32_t c)
{
    if (c == u'\t' || c == u'\r' || c == u'\n')
        return true;
    return c >= 0x20 && c <= 0xff;
}

QString unstorableCharacters(const QString& text)
{
    QString found;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        if (isStorable(char32_t(c)))
            continue;
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        if (!found.contains(character))
            found += character;
    }
    return found;
}

QString describe(const QString& characters)
{
    QStringList shown;
    for (const uint c : characters.toUcs4()) {
        const auto codePoint = char32_t(c);
        if (QChar::isPrint(codePoint) && !QChar::isSpace(codePoint))
            shown.append(QString::fromUcs4(&codePoint, 1));
        else
            shown.append(QStringLiteral("U+%1").arg(c, 4, 16, QLatin1Char('0')).toUpper());
    }
    return shown.join(u' ');
}

QString refusalText(const QString& characters, int language)
{
    const QString english =
        QStringLiteral("These characters cannot be stored in the profile files: ");
    return pickText(language,
                    QStringLiteral("Diese Zeichen können in den Profildateien nicht gespeichert "
                                   "werden: "),
                    english, english) +
           describe(characters);
}

Prompter::Message refusalMessage(const QString& characters, int language)
{
    const QString englishTitle = QStringLiteral("Invalid characters");
    return {refusalText(characters, language),
            pickText(language, QStringLiteral("Ungültige Zeichen"), englishTitle, englishTitle),
            Prompter::Buttons::Ok, Prompter::Icon::Exclamation};
}

} // namespace storable_text

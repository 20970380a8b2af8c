#include "profile/object_id.h"

#include <QRegularExpression>

namespace object_id {

static bool isForbiddenCharacter(QChar c)
{
    static constexpr QStringView WindowsForbidden = u"<>:\"/\\|?*";
    return c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f) ||
           c.unicode() > 0xff || WindowsForbidden.contains(c);
}

static bool isReservedDeviceName(const QString& id)
{
    // Windows reserves these names with any extension ("CON.txt" too).
    static const QRegularExpression reserved(
        QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])(\\..*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    return reserved.match(id).hasMatch();
}

bool isValid(const QString& id)
{
    if (id.isEmpty() || id.contains(QStringLiteral("..")))
        return false;
    if (id.endsWith(u'.') || id.endsWith(u' '))
        return false;
    for (const QChar c : id)
        if (isForbiddenCharacter(c))
            return false;
    return !isReservedDeviceName(id);
}

QString profileBaseName(const QString& id, QDate created)
{
    // One arg() call, so a "%" in the id is never taken for a place holder.
    return QStringLiteral("%1 %2 %3 %4")
        .arg(id, QString::number(created.year()), QString::number(created.month()),
             QString::number(created.day()));
}

} // namespace object_id

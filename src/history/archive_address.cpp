#include "history/archive_address.h"

#include "platform/language.h"
#include "platform/text_catalogue.h"

#include <QStandardPaths>
#include <QUrl>

namespace {

const QString Scheme = QStringLiteral("postgresql");
constexpr int DefaultPort = 5432;

} // namespace

QString ArchiveAddress::text() const
{
    if (!isServer())
        return path;
    QString text = Scheme + QStringLiteral("://");
    if (!user.isEmpty())
        text += user + QLatin1Char('@');
    return text + QStringLiteral("%1:%2/%3").arg(host).arg(port).arg(database);
}

std::optional<ArchiveAddress> ArchiveAddress::parse(const QString& text)
{
    // The reason is dropped here, so callers that need it use the three-argument form.
    return parse(text, language::English, nullptr);
}

std::optional<ArchiveAddress> ArchiveAddress::parse(const QString& text, int language,
                                                    QString* error)
{
    const TextCatalogue tr(language, "ArchiveAddress");
    const auto fail = [error](const QString& reason) -> std::optional<ArchiveAddress> {
        if (error)
            *error = reason;
        return std::nullopt;
    };
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fail(tr("no archive given"));
    // The scheme is compared without regard to case. Any other text, relative paths included,
    // becomes a file address without further checks.
    if (!trimmed.startsWith(Scheme + QStringLiteral("://"), Qt::CaseInsensitive) &&
        !trimmed.startsWith(QStringLiteral("postgres://"), Qt::CaseInsensitive))
        return file(trimmed);

    // StrictMode makes malformed URLs invalid instead of being corrected, so a mistyped address is
    // reported rather than guessed at.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return fail(tr("%1 is no postgresql://user@host:port/database address").arg(trimmed));
    if (!url.password().isEmpty())
        return fail(tr("the address holds a password: give it in ~/.pgpass or PGPASSWORD instead"));
    ArchiveAddress address;
    address.kind = Kind::PostgreSQL;
    address.host = url.host();
    // A URL without a port gets DefaultPort.
    address.port = url.port(DefaultPort);
    address.user = url.userName();
    // The leading slash of the path is dropped, so /hist gives hist. An empty path, or one like
    // /a/b, names no single database and is refused.
    address.database = url.path().mid(1);
    if (address.database.isEmpty() || address.database.contains(QLatin1Char('/')))
        return fail(tr("%1 names no database").arg(trimmed));
    return address;
}

ArchiveAddress ArchiveAddress::file(const QString& path)
{
    ArchiveAddress address;
    address.path = path;
    return address;
}

QString ArchiveAddress::defaultLocalPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/zadud/history.sqlite");
}

#pragma once

#include <QFile>
#include <QStringList>

// What a test reads back from a profile on disk.
namespace profile_rows {

inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The profile's three files in one, to see that none of them changed.
inline QByteArray filesOf(const QString& base)
{
    return contentOf(base + ".hed") + '|' + contentOf(base + ".cmt") + '|' +
           contentOf(base + ".mvs");
}

// The measuring points of the rows in the profile's ".mvs", top first.
inline QStringList pointsInFile(const QString& base)
{
    QStringList points;
    const QList<QByteArray> lines = profile_rows::contentOf(base + ".mvs").split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            points.append(QString::fromLatin1(lines[i].left(14)).trimmed());
    return points;
}

} // namespace profile_rows

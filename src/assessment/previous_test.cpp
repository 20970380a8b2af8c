#include "assessment/previous_test.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace previous_test {

QDate dateOf(const QString& baseName)
{
    static const QRegularExpression dated(QStringLiteral(" (\\d{4}) (\\d{1,2}) (\\d{1,2})$"));
    const QRegularExpressionMatch match = dated.match(baseName);
    if (!match.hasMatch())
        return {};
    return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

QString find(const QString& basePath)
{
    const QFileInfo self(basePath);
    const QDate date = dateOf(self.fileName());
    if (!date.isValid())
        return {};
    QString best;
    QDate bestDate;
    const QDir folder = self.dir();
    const QStringList files =
        folder.entryList({QStringLiteral("*.mvs")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& file : files) {
        const QString baseName = QFileInfo(file).completeBaseName();
        const QDate candidate = dateOf(baseName);
        if (!candidate.isValid() || candidate > date)
            continue;
        if (baseName.compare(self.fileName(), Qt::CaseInsensitive) == 0)
            continue;
        if (!bestDate.isValid() || candidate >= bestDate) {
            bestDate = candidate;
            best = folder.filePath(baseName);
        }
    }
    return best;
}

} // namespace previous_test

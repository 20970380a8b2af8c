/*
 * Turns a file name picked in the open dialog into a profile base path and its set of files. Its
 * status reports a bad name, a missing file or an unreadable one. It also lists the
 * measured-values files in a folder.
 */
#include "profile/open_choice.h"

#include "profile/profile_files.h"
#include "profile/profile_location.h"

#include <QDir>
#include <QFile>

OpenChoice chooseProfileFile(const QString& folder, const QString& fileName)
{
    const QString& extension = profile_files::MeasurementExtension;
    // The name must be longer than the extension, so that chopping the extension leaves a
    // non-empty base name.
    const bool wellFormed = fileName.size() > extension.size() &&
                            fileName.endsWith(extension, Qt::CaseInsensitive) &&
                            !fileName.contains(u'/') && !fileName.contains(u'\\');
    if (!wellFormed)
        return {dialog_status::BadFileName, QString(), {}};
    OpenChoice choice;
    choice.basePath = QDir(folder).filePath(fileName.chopped(extension.size()));
    choice.files = findProfileFiles(choice.basePath, QDir(folder).filePath(fileName));
    QFile measurements(choice.files.measurements);
    // When the file exists and opens, status keeps its default value. The QFile closes when it
    // goes out of scope.
    if (!measurements.exists())
        choice.status = dialog_status::FileNotFound;
    else if (!measurements.open(QIODevice::ReadOnly))
        choice.status = dialog_status::AccessError;
    return choice;
}

QStringList listMeasurementFiles(const QString& folder)
{
    // QDir name filters match without regard to case unless QDir::CaseSensitive is given, so both
    // upper- and lower-case extensions are listed.
    return QDir(folder).entryList({u'*' + profile_files::MeasurementExtension}, QDir::Files,
                                  QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
}

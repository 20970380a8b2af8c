#include "profile/profile_files.h"

#include "profile/profile_journal.h"
#include "profile/file_set_writer.h"
#include "profile/row_layouts.h"
#include "profile/text_lines.h"

#include <QFile>

#include <optional>

namespace profile_files {

namespace {

constexpr int HeaderLineCount = 6;

WriteResult toWriteResult(const file_set_writer::Result& result)
{
    return {result.ok, result.failedFile, result.reason};
}

LoadResult notLoaded(LoadStatus status, const QString& extension)
{
    LoadResult result;
    result.status = status;
    result.failedExtension = extension;
    return result;
}

} // namespace

QByteArray encodeHeaderFile(const ProfileHeader& header)
{
    return text_lines::encode({QStringLiteral("Object Id"), header.objectId,
                               QStringLiteral("Object Type"), header.objectType,
                               QStringLiteral("Operator"), header.operatorName});
}

QByteArray encodeCommentFile(const QStringList& comments)
{
    return text_lines::encode(comments);
}

QByteArray encodeMeasurementFile(const QList<MeasurementRecord>& rows)
{
    QStringList lines;
    lines.reserve(rows.size() + 1);
    lines.append(row_layouts::fullTitleLine());
    for (const MeasurementRecord& row : rows)
        lines.append(row_layouts::fullRowLine(row));
    return text_lines::encode(lines);
}

QByteArray encodeNewMeasurementFile()
{
    return text_lines::encode({row_layouts::shortTitleLine()});
}

WriteResult writeProfileData(const ProfileFileNames& files, const QStringList& comments,
                             const QList<MeasurementRecord>& rows)
{
    if (files.comments.isEmpty() || files.measurements.isEmpty())
        return {false, QString(), QStringLiteral("no profile is open")};
    return toWriteResult(file_set_writer::writeAll({
        {files.comments, encodeCommentFile(comments)},
        {files.measurements, encodeMeasurementFile(rows)},
    }));
}

WriteResult writeProfileData(const QString& basePath, const QStringList& comments,
                             const QList<MeasurementRecord>& rows)
{
    return writeProfileData(findProfileFiles(basePath), comments, rows);
}

WriteResult createProfileFiles(const QString& basePath, const ProfileHeader& header)
{
    // Files of that name already there (the same id on the same day) are replaced under the
    // names they have.
    const ProfileFileNames files = findProfileFiles(basePath);
    if (files.isEmpty())
        return {false, QString(), QStringLiteral("no profile path")};
    const WriteResult result = toWriteResult(file_set_writer::writeAll({
        {files.header, encodeHeaderFile(header)},
        {files.comments, encodeCommentFile({QString()})},
        {files.measurements, encodeNewMeasurementFile()},
    }));
    // The unsaved rows of the profile replaced belong to no profile any more.
    if (result.ok)
        ProfileJournal::remove(basePath);
    return result;
}

LoadResult parseProfile(const QByteArray& header, const QByteArray& comments,
                        const QByteArray& measurements, int longRowThreshold)
{
    const std::optional<QStringList> headerLines = text_lines::decode(header);
    if (!headerLines || headerLines->size() < HeaderLineCount)
        return notLoaded(LoadStatus::Corrupt, HeaderExtension);
    const std::optional<QStringList> commentLines = text_lines::decode(comments);
    if (!commentLines)
        return notLoaded(LoadStatus::Corrupt, CommentExtension);
    // The first line is the title; a file without one is not a measured-values file.
    const std::optional<QStringList> measurementLines = text_lines::decode(measurements);
    if (!measurementLines || measurementLines->isEmpty())
        return notLoaded(LoadStatus::Corrupt, MeasurementExtension);

    LoadResult result;
    result.content.header = {headerLines->at(1), headerLines->at(3), headerLines->at(5)};
    result.content.comments = *commentLines;
    result.content.rows.reserve(measurementLines->size() - 1);
    for (qsizetype i = 1; i < measurementLines->size(); ++i) {
        MeasurementRecord row = row_layouts::readRowLine(measurementLines->at(i), longRowThreshold);
        if (row[RecordField::Comment].size() > MaxCommentLength)
            return notLoaded(LoadStatus::Corrupt, MeasurementExtension);
        result.content.rows.append(std::move(row));
    }
    return result;
}

LoadResult loadProfileFiles(const ProfileFileNames& files, int longRowThreshold)
{
    QByteArray contents[3];
    const QString extensions[3] = {HeaderExtension, CommentExtension, MeasurementExtension};
    const QString paths[3] = {files.header, files.comments, files.measurements};
    for (int i = 0; i < 3; ++i) {
        QFile file(paths[i]);
        if (paths[i].isEmpty() || !file.open(QIODevice::ReadOnly))
            return notLoaded(LoadStatus::CannotOpen, extensions[i]);
        if (file.size() > text_lines::MaxFileSize)
            return notLoaded(LoadStatus::Corrupt, extensions[i]);
        contents[i] = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return notLoaded(LoadStatus::Corrupt, extensions[i]);
    }
    LoadResult result = parseProfile(contents[0], contents[1], contents[2], longRowThreshold);
    if (result.status == LoadStatus::Loaded)
        result.files = files;
    return result;
}

LoadResult loadProfileFiles(const QString& basePath, int longRowThreshold)
{
    return loadProfileFiles(findProfileFiles(basePath), longRowThreshold);
}

} // namespace profile_files

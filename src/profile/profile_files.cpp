/*
 * Reads, checks and writes a profile's three files. Encoders turn the header, comments and rows
 * into text_lines bytes, with the measured-values file led by a title line; parseProfile decodes
 * them back into ProfileContent, and loadProfileFiles reads all three under a size limit before
 * parsing. writeProfileData saves comments and rows through file_set_writer after noting the save
 * in ProfileJournal, and createProfileFiles starts a fresh set. rowProblem refuses a row unless
 * each field is storable and the row survives an encode-then-parse round trip.
 */
#include "profile/profile_files.h"

#include "platform/text_catalogue.h"

#include "profile/file_set_writer.h"
#include "profile/print_zones.h"
#include "profile/profile_journal.h"
#include "profile/row_layouts.h"
#include "profile/storable_text.h"
#include "profile/text_lines.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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
    // The full title replaces whatever title the file had, including the short one a new profile
    // starts with.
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
    // Both target paths must be known; empty ones mean no profile was opened.
    if (files.comments.isEmpty() || files.measurements.isEmpty())
        return {false, QString(), QStringLiteral("no profile is open")};
    const QByteArray commentBytes = encodeCommentFile(comments);
    const QByteArray measurementBytes = encodeMeasurementFile(rows);
    // The journal learns which contents hold its rows, in case the program ends before it is
    // removed.
    const bounded_file::Content header = bounded_file::read(files.header, MaxFileSize);
    // A missing or unreadable header only skips the journal note; comments and measurements are
    // still written.
    if (header.isRead())
        ProfileJournal::noteSave(
            files.measurements.chopped(MeasurementExtension.size()),
            ProfileJournal::identityOf(header.data, commentBytes, measurementBytes));
    // Only the comment and measured-values files are written; the header file is left as it is.
    return toWriteResult(file_set_writer::writeAll({
        {files.comments, commentBytes},
        {files.measurements, measurementBytes},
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
    // A new profile starts with one empty comment line and a measured-values file holding only the
    // short title.
    const WriteResult result = toWriteResult(file_set_writer::writeAll({
        {files.header, encodeHeaderFile(header)},
        {files.comments, encodeCommentFile({QString()})},
        {files.measurements, encodeNewMeasurementFile()},
    }));
    // The unsaved rows of the profile replaced belong to no profile any more; they are kept
    // aside, never deleted.
    if (result.ok && QFileInfo(ProfileJournal::pathFor(basePath)).exists())
        ProfileJournal::setAside(basePath);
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
        // One overlong comment rejects the whole file rather than loading it cut short.
        if (row[RecordField::Comment].size() > MaxCommentLength)
            return notLoaded(LoadStatus::Corrupt, MeasurementExtension);
        result.content.rows.append(std::move(row));
    }
    return result;
}

namespace {

// The fields the program fills with numbers: empty, dashes (not measured, over range) or a
// decimal number with a point or a comma (".5" as the patterns without a leading zero give it).
bool isNumberField(RecordField field)
{
    // Relies on the declared order of RecordField: the fields from Value up to just before Serial,
    // except Unit.
    return field >= RecordField::Value && field != RecordField::Unit && field < RecordField::Serial;
}

bool isNumberText(const QString& text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*(-*|[-+]?(\\d+([.,]\\d*)?|[.,]\\d+))\\s*$"));
    return number.match(text).hasMatch();
}

} // namespace

std::optional<QString> rowProblem(const MeasurementRecord& row, int language)
{
    const TextCatalogue tr(language, "profile_files");
    for (int i = 0; i < RecordFieldCount; ++i) {
        const QString& field = row.fields[std::size_t(i)];
        const QString name = MeasurementRecord::fieldNames().at(i);
        // The checks run in this order, and the first problem found is the one reported.
        if (const QStringList refused = storable_text::unstorableCharacters(field);
            !refused.isEmpty())
            return tr("%1 holds characters a profile cannot store: %2")
                .arg(name, storable_text::describe(refused));
        if (field.contains('\n') || field.contains('\r'))
            return tr("%1 holds a line break").arg(name);
        if (isNumberField(RecordField(i)) && !isNumberText(field))
            return tr("%1 is not a number: \"%2\"").arg(name, field.left(20));
        const bool last = i + 1 == RecordFieldCount;
        // Every field but the last must fit a print zone with at least one blank after it (13 of
        // 14); the last, the comment, may run to MaxCommentLength.
        if (field.size() > (last ? MaxCommentLength : print_zones::ZoneWidth - 1))
            return tr("%1 is longer than %2 characters")
                .arg(name)
                .arg(last ? MaxCommentLength : print_zones::ZoneWidth - 1);
    }
    // What the loader makes of the row written must be the row again.
    const LoadResult back = parseProfile(encodeHeaderFile({}), encodeCommentFile({}),
                                         encodeMeasurementFile({row}), OpenThreshold);
    if (back.status != LoadStatus::Loaded || back.content.rows.size() != 1 ||
        row_layouts::fullRowLine(back.content.rows.first()) != row_layouts::fullRowLine(row))
        return tr("the row does not read back from the measured-values file");
    return std::nullopt;
}

LoadResult loadProfileFiles(const ProfileFileNames& files, int longRowThreshold)
{
    QByteArray contents[3];
    const QString extensions[3] = {HeaderExtension, CommentExtension, MeasurementExtension};
    const QString paths[3] = {files.header, files.comments, files.measurements};
    // Files are read in the order header, comments, measurements; the first one missing or refused
    // stops the load and names its extension.
    for (int i = 0; i < 3; ++i) {
        if (paths[i].isEmpty())
            return notLoaded(LoadStatus::CannotOpen, extensions[i]);
        bounded_file::Content file = bounded_file::read(paths[i], MaxFileSize);
        switch (file.status) {
        case bounded_file::Status::Read: contents[i] = std::move(file.data); break;
        case bounded_file::Status::Missing:
        case bounded_file::Status::Unreadable:
            return notLoaded(LoadStatus::CannotOpen, extensions[i]);
        case bounded_file::Status::NotAFile:
        case bounded_file::Status::TooLarge: {
            LoadResult refused = notLoaded(LoadStatus::Refused, extensions[i]);
            // The bounded_file result is handed on so the caller can tell a non-file from an
            // oversized file.
            refused.refusal = std::move(file);
            return refused;
        }
        }
    }
    LoadResult result = parseProfile(contents[0], contents[1], contents[2], longRowThreshold);
    // Paths are set only on success; a failed load carries no files to save back to.
    if (result.status == LoadStatus::Loaded)
        result.files = files;
    return result;
}

LoadResult loadProfileFiles(const QString& basePath, int longRowThreshold)
{
    return loadProfileFiles(findProfileFiles(basePath), longRowThreshold);
}

} // namespace profile_files

/*
 * Keeps a journal file beside the profile of the rows added since its last save, written through
 * appendSynced so each line is flushed and fsynced before append returns. attach uses read to
 * decide whether the journal already on disk belongs to the profile. The first append then either
 * continues that journal or sets the old file aside and starts a new one, headed by the hash of
 * the profile's three files. read splits a journal into rows already in the profile and unsaved
 * rows, using the header hash and any later save lines that match the files' current identity.
 * noteSave adds such a line before the files are replaced, and discard or remove delete the
 * journal once it is no longer needed.
 */
#include "profile/profile_journal.h"

#include "profile/profile_file_names.h"
#include "profile/profile_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace {

const QByteArray Magic = QByteArrayLiteral("ZA Dud journal 1 ");
const QByteArray SavedMark = QByteArrayLiteral("saved ");

bool syncToDisk(QFile& file)
{
    // Flushing only hands the data to the operating system; fsync on the handle is what makes it
    // survive a power loss. A failure of either step counts as a failed write.
    return file.flush() && ::fsync(file.handle()) == 0;
}

QByteArray headerLine(const QString& basePath)
{
    // The header names the profile by the hex form of its identity, taken from the files as they
    // are on disk when the journal is started.
    return Magic + ProfileJournal::identity(basePath).toHex() + '\n';
}

QByteArray escaped(const QString& text)
{
    // Only the four bytes that would break the line format are escaped: the backslash, the field
    // separator and the two line-end characters. For example, "a;b" becomes "a\sb". Working on
    // UTF-8 bytes is sound because none of these bytes occur inside a multi-byte sequence.
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case ';': out += "\\s"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

std::optional<QString> unescaped(const QByteArray& text)
{
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash as the last byte has nothing after it, so the field is rejected rather than
        // guessed.
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 's': out += ';'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        // escaped never writes any other escape, so the line is treated as damaged.
        default: return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

// "m" a measurement, "r<slot>" a row read from the instrument, "-" anything else.
QByteArray originText(RowOrigin origin)
{
    switch (origin.operation) {
    case RowOrigin::Operation::Measure: return "m";
    case RowOrigin::Operation::Readout: return 'r' + QByteArray::number(origin.slot);
    case RowOrigin::Operation::Other: break;
    }
    return "-";
}

std::optional<RowOrigin> originFrom(const QByteArray& text)
{
    if (text == "m")
        return RowOrigin::measure();
    if (text == "-")
        return RowOrigin{};
    bool ok = false;
    // Text that does not start with 'r', or whose rest is not a whole number, leaves ok false. For
    // example, "r7" gives slot 7, while "r100" and "r-1" fall outside 0 to 99 and are refused.
    const int slot = text.startsWith('r') ? text.mid(1).toInt(&ok) : -1;
    if (!ok || slot < 0 || slot > 99)
        return std::nullopt;
    return RowOrigin::readout(slot);
}

bool isSaveLine(const QByteArray& line)
{
    // Row lines always contain ';' between their fields. This test keeps a row whose first field
    // begins with the mark, which is possible in rows without an origin, from being taken for a
    // save point.
    return line.startsWith(SavedMark) && !line.contains(';');
}

// Appends data to the journal at path and syncs it; the journal is cut back on failure, since a
// part of a line would spoil the next one too.
bool appendSynced(const QString& path, const QByteArray& data, bool truncate,
                  const ProfileJournal::Sync& sync, QString& error)
{
    QFile file(path);
    // A new journal truncates whatever the file held; otherwise the data goes after the existing
    // lines.
    if (!file.open(QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append))) {
        error = file.errorString();
        return false;
    }
    // This is the size the file is cut back to on failure; after a truncating open it is 0.
    const qint64 sizeBefore = file.size();
    if (file.write(data) != data.size() || !sync(file)) {
        // A short write can leave errorString empty, so a fixed message is used then.
        error = file.errorString().isEmpty() ? QStringLiteral("the disk did not take the data")
                                             : file.errorString();
        file.resize(sizeBefore);
        return false;
    }
    return true;
}

} // namespace

// Syncing goes through fsync unless setSync replaces it.
ProfileJournal::ProfileJournal(QObject* parent) : QObject(parent), sync_(syncToDisk) {}

QString ProfileJournal::pathFor(const QString& basePath)
{
    return basePath + QStringLiteral(".journal");
}

// Each part is hashed as its length, ':' and its bytes, so moving bytes from one file into the
// next changes the hash. For example, "ab" and "c" feed "2:ab1:c", while "a" and "bc" feed
// "1:a2:bc".
QByteArray ProfileJournal::identityOf(const QByteArray& header, const QByteArray& comments,
                                      const QByteArray& measurements)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QByteArray* content : {&header, &comments, &measurements}) {
        hash.addData(QByteArray::number(content->size()) + ':');
        hash.addData(*content);
    }
    return hash.result();
}

QByteArray ProfileJournal::identity(const QString& basePath)
{
    // The files are looked up under their names on disk, whatever the case of their extensions,
    // and read up to profile_files::MaxFileSize.
    const ProfileFileNames files = findProfileFiles(basePath);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : {files.header, files.comments, files.measurements}) {
        const bounded_file::Content file = bounded_file::read(name, profile_files::MaxFileSize);
        // A missing file, an empty one and one that is not read all differ.
        if (!file.isRead()) {
            // Neither marker can match read content, whose hashed form always starts with a digit
            // of its length.
            hash.addData(file.status == bounded_file::Status::Missing
                             ? QByteArrayView("-missing-")
                             : QByteArrayView("-refused-"));
            continue;
        }
        hash.addData(QByteArray::number(file.data.size()) + ':');
        hash.addData(file.data);
    }
    return hash.result();
}

QByteArray ProfileJournal::encodeRow(const MeasurementRecord& record, RowOrigin origin)
{
    // The origin comes first, so a row line has RecordFieldCount + 1 fields; decodeRow tells rows
    // with and without an origin apart by that count.
    QByteArrayList fields{originText(origin)};
    for (const QString& field : record.fields)
        fields.append(escaped(field));
    return fields.join(';') + '\n';
}

std::optional<ProfileJournal::Row> ProfileJournal::decodeRow(const QByteArray& line)
{
    // Splitting on ';' is exact because escaped fields never contain a raw ';'.
    QList<QByteArray> fields = line.split(';');
    Row row;
    // Rows of the first journals have no origin.
    if (fields.size() == RecordFieldCount + 1) {
        const std::optional<RowOrigin> origin = originFrom(fields.takeFirst());
        if (!origin)
            return std::nullopt;
        row.origin = *origin;
    }
    // A line with any other field count is damaged; a row without an origin keeps Row's default
    // origin.
    if (fields.size() != RecordFieldCount)
        return std::nullopt;
    for (int i = 0; i < RecordFieldCount; ++i) {
        const std::optional<QString> text = unescaped(fields[i]);
        if (!text)
            return std::nullopt;
        row.record.fields[std::size_t(i)] = *text;
    }
    return row;
}

ProfileJournal::Recovery ProfileJournal::read(const QString& basePath)
{
    Recovery recovery;
    bounded_file::Content file = bounded_file::read(pathFor(basePath), bounded_file::SideFileLimit);
    if (file.status == bounded_file::Status::Missing)
        return recovery;
    if (!file.isRead()) {
        recovery.status = Status::Refused;
        recovery.refusal = std::move(file);
        return recovery;
    }
    const QByteArray& content = file.data;
    const qsizetype headerEnd = content.indexOf('\n');
    // A file without a complete header line, or without the magic prefix, is not read as a journal
    // at all.
    if (headerEnd < 0 || !content.startsWith(Magic)) {
        recovery.status = Status::Foreign;
        return recovery;
    }
    // The rows after the last point whose hash names the files as they are now are unsaved; the
    // rows before it are in the files. Without such a point the journal is not theirs.
    const QByteArray current = identity(basePath).toHex();
    // An anchor of 0 means the header hash matches the files now, so every row is unsaved; -1
    // means no match yet.
    qsizetype anchor = content.mid(Magic.size(), headerEnd - Magic.size()) == current ? 0 : -1;
    QList<Row> rows;
    // When the content ends with '\n', split leaves an empty last element, which is dropped below.
    QList<QByteArray> lines = content.mid(headerEnd + 1).split('\n');
    // The part after the last newline is a line whose writing was cut off.
    if (!lines.takeLast().isEmpty())
        ++recovery.lostRows;
    for (const QByteArray& line : lines) {
        // Later save lines replace the anchor, and save lines that do not match are ignored. For
        // example, take header hash A, rows 1 and 2, "saved B", then row 3, with the files hashing
        // to B now. The anchor is 2, savedRows holds rows 1 and 2, and rows holds row 3.
        if (isSaveLine(line)) {
            if (line.mid(SavedMark.size()) == current)
                anchor = rows.size();
        } else if (const std::optional<Row> row = decodeRow(line)) {
            rows.append(*row);
        } else {
            ++recovery.lostRows;
        }
    }
    if (anchor < 0) {
        recovery.status = Status::Foreign;
        // Lost lines of a journal that is not this profile's are not reported.
        recovery.lostRows = 0;
        return recovery;
    }
    recovery.status = Status::Found;
    recovery.savedRows = rows.first(anchor);
    recovery.rows = rows.sliced(anchor);
    return recovery;
}

bool ProfileJournal::remove(const QString& basePath)
{
    const QFileInfo info(pathFor(basePath));
    // exists() follows links, so a dangling link reports false; isSymLink catches it. A journal
    // that is not there counts as removed.
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(pathFor(basePath));
}

std::optional<QString> ProfileJournal::setAside(const QString& basePath)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = pathFor(basePath) + '.' + stamp;
    // The loop adds "-2", "-3" and so on until a name is free. A second set-aside in the same
    // second therefore gets "-2" instead of overwriting the first.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = pathFor(basePath) + '.' + stamp + '-' + QString::number(n);
    if (!QFile::rename(pathFor(basePath), target))
        return std::nullopt;
    return target;
}

bool ProfileJournal::rewrite(const QString& basePath, const QList<Row>& rows)
{
    // With the old journal gone, attach finds none, so the first append starts a fresh file headed
    // by the files' current identity. With no rows, no journal is left.
    if (!remove(basePath))
        return false;
    ProfileJournal journal;
    journal.attach(basePath);
    for (const Row& row : rows)
        if (!journal.append(row.record, row.origin))
            return false;
    return true;
}

void ProfileJournal::noteSave(const QString& basePath, const QByteArray& savedIdentity)
{
    // Only a journal that reads as Found for the files as they are now gets the line; a missing,
    // foreign or refused one is left alone.
    if (read(basePath).status != Status::Found)
        return;
    QString error;
    // Best effort: without the line, a crash right after the save leaves a journal that is no
    // longer the profile's, which is set aside, never restored twice.
    appendSynced(pathFor(basePath), SavedMark + savedIdentity.toHex() + '\n', false, syncToDisk,
                 error);
}

void ProfileJournal::attach(const QString& basePath)
{
    basePath_ = basePath;
    error_.clear();
    // Appending continues only a journal that exists and matches these files; in every other case
    // the first append starts over.
    appending_ = !basePath.isEmpty() && read(basePath).status == Status::Found;
}

bool ProfileJournal::append(const MeasurementRecord& record, RowOrigin origin)
{
    if (basePath_.isEmpty())
        return false;
    const QString path = pathFor(basePath_);
    QByteArray data = encodeRow(record, origin);
    if (!appending_) {
        // Whatever is there belongs to other contents: it is kept, under another name.
        if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) && !setAside(basePath_)) {
            error_ = QStringLiteral("%1 cannot be moved out of the way").arg(path);
            return false;
        }
        // The header is computed now, from the files on disk, so it names the contents these rows
        // were added to.
        data.prepend(headerLine(basePath_));
    }
    // The file is truncated when a new journal starts. appending_ is set only after a successful
    // write, so a failed first row is retried with the header next time.
    if (!appendSynced(path, data, !appending_, sync_, error_))
        return false;
    appending_ = true;
    return true;
}

void ProfileJournal::discard()
{
    // The removal result is not checked; with appending_ false, the next append starts a new
    // journal either way.
    if (!basePath_.isEmpty())
        remove(basePath_);
    appending_ = false;
}

#include "profile/profile_journal.h"

#include "profile/profile_file_names.h"

#include <QCryptographicHash>
#include <QFile>

#include <unistd.h>

namespace {

const QByteArray Magic = QByteArrayLiteral("ZA Dud journal 1 ");

bool syncToDisk(QFile& file)
{
    return file.flush() && ::fsync(file.handle()) == 0;
}

QByteArray headerLine(const QString& basePath)
{
    return Magic + ProfileJournal::identity(basePath).toHex() + '\n';
}

// The header the journal at path begins with, empty when there is none.
QByteArray headerOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = file.readLine(512);
    return line.endsWith('\n') ? line : QByteArray();
}

QByteArray escaped(const QString& text)
{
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
        if (++i == text.size())
            return std::nullopt;
        switch (text[i]) {
        case '\\': out += '\\'; break;
        case 's': out += ';'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: return std::nullopt;
        }
    }
    return QString::fromUtf8(out);
}

} // namespace

ProfileJournal::ProfileJournal(QObject* parent) : QObject(parent), sync_(syncToDisk) {}

QString ProfileJournal::pathFor(const QString& basePath)
{
    return basePath + QStringLiteral(".journal");
}

QByteArray ProfileJournal::identity(const QString& basePath)
{
    const ProfileFileNames files = findProfileFiles(basePath);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& name : {files.header, files.comments, files.measurements}) {
        QFile file(name);
        // A missing file and an empty one differ.
        if (!file.open(QIODevice::ReadOnly)) {
            hash.addData(QByteArrayView("-missing-"));
            continue;
        }
        const QByteArray content = file.readAll();
        hash.addData(QByteArray::number(content.size()) + ':');
        hash.addData(content);
    }
    return hash.result();
}

QByteArray ProfileJournal::encodeRow(const MeasurementRecord& record)
{
    QByteArrayList fields;
    for (const QString& field : record.fields)
        fields.append(escaped(field));
    return fields.join(';') + '\n';
}

std::optional<MeasurementRecord> ProfileJournal::decodeRow(const QByteArray& line)
{
    const QList<QByteArray> fields = line.split(';');
    if (fields.size() != RecordFieldCount)
        return std::nullopt;
    MeasurementRecord record;
    for (int i = 0; i < RecordFieldCount; ++i) {
        const std::optional<QString> text = unescaped(fields[i]);
        if (!text)
            return std::nullopt;
        record.fields[std::size_t(i)] = *text;
    }
    return record;
}

ProfileJournal::Recovery ProfileJournal::read(const QString& basePath)
{
    Recovery recovery;
    QFile file(pathFor(basePath));
    if (!file.open(QIODevice::ReadOnly))
        return recovery;
    const QByteArray content = file.readAll();
    const qsizetype headerEnd = content.indexOf('\n');
    if (headerEnd < 0 || content.left(headerEnd + 1) != headerLine(basePath)) {
        recovery.status = Status::Foreign;
        return recovery;
    }
    recovery.status = Status::Found;
    QList<QByteArray> lines = content.mid(headerEnd + 1).split('\n');
    // The part after the last newline is a line whose writing was cut off.
    if (!lines.takeLast().isEmpty())
        ++recovery.lostRows;
    for (const QByteArray& line : lines) {
        if (const std::optional<MeasurementRecord> row = decodeRow(line))
            recovery.rows.append(*row);
        else
            ++recovery.lostRows;
    }
    return recovery;
}

bool ProfileJournal::remove(const QString& basePath)
{
    QFile file(pathFor(basePath));
    return !file.exists() || file.remove();
}

bool ProfileJournal::rewrite(const QString& basePath, const QList<MeasurementRecord>& rows)
{
    if (!remove(basePath))
        return false;
    ProfileJournal journal;
    journal.attach(basePath);
    for (const MeasurementRecord& row : rows)
        if (!journal.append(row))
            return false;
    return true;
}

void ProfileJournal::attach(const QString& basePath)
{
    basePath_ = basePath;
    error_.clear();
    appending_ = !basePath.isEmpty() && headerOf(pathFor(basePath)) == headerLine(basePath);
}

bool ProfileJournal::append(const MeasurementRecord& record)
{
    if (basePath_.isEmpty())
        return false;
    QFile file(pathFor(basePath_));
    QByteArray data = encodeRow(record);
    if (!appending_) {
        data.prepend(headerLine(basePath_));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            error_ = file.errorString();
            return false;
        }
    } else if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        error_ = file.errorString();
        return false;
    }
    const qint64 sizeBefore = file.size();
    if (file.write(data) != data.size() || !sync_(file)) {
        error_ = file.errorString().isEmpty() ? QStringLiteral("the disk did not take the data")
                                              : file.errorString();
        // A part of a line would spoil the next one too.
        file.resize(sizeBefore);
        return false;
    }
    appending_ = true;
    return true;
}

void ProfileJournal::discard()
{
    if (!basePath_.isEmpty())
        remove(basePath_);
    appending_ = false;
}

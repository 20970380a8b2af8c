/*
 * Reads one test's profile files and side file into a TestVersion. readBytes loads each file
 * whole. read requires the header, comments and measurements files to exist and read cleanly,
 * while the side file may be absent. It then parses the profile and fills the version's fields.
 * The hash is taken over the same byte buffers that were parsed, each file entering as a length
 * prefix and its bytes, or as a fixed marker when absent. Origin and recording time come from this
 * machine and the current UTC clock.
 */
#include "history/test_version.h"

#include "assessment/assessment_settings.h"
#include "assessment/previous_test.h"
#include "platform/text_catalogue.h"
#include "profile/profile_file_names.h"
#include "profile/profile_files.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <openssl/evp.h>

#include <initializer_list>
#include <memory>

namespace test_version {

namespace {

// present tells three cases apart: a missing file is false with no error, a read failure is false
// with an error, and an empty file is true with empty content.
struct FileBytes {
    bool present = false;
    QByteArray content;
    QString error;
};

FileBytes readBytes(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, file.errorString()};
    FileBytes bytes{true, file.readAll(), {}};
    // A read that stops part way counts as an error rather than as short content, so a truncated
    // file is never parsed or hashed.
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    return bytes;
}

// What the hash covers of one file: a missing file and an empty one differ.
template <typename Add> void addFile(const FileBytes& bytes, Add add)
{
    if (!bytes.present) {
        add(QByteArrayView("-missing-"));
        return;
    }
    // The length prefix keeps file boundaries in the hash: without it, files "ab" and "c" would
    // hash like "a" and "bc". A 3-byte file adds "3:" before its bytes.
    add(QByteArray::number(bytes.content.size()) + ':');
    add(bytes.content);
}

// Hex SHA-256 of the files through OpenSSL (Qt's own takes longer than reading and parsing them);
// should OpenSSL fail, Qt's gives the same bytes.
QString hashOf(std::initializer_list<const FileBytes*> files)
{
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    // ok turns false at the first failing OpenSSL step and stays false, so later updates are
    // skipped and the whole hash is redone with Qt below.
    bool ok = context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) == 1;
    for (const FileBytes* bytes : files)
        addFile(*bytes, [&](QByteArrayView part) {
            ok = ok && EVP_DigestUpdate(context.get(), part.data(), size_t(part.size())) == 1;
        });
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // size is the digest length OpenSSL reports: 32 bytes for SHA-256, which gives 64 hex
    // characters.
    if (ok && EVP_DigestFinal_ex(context.get(), digest, &size) == 1)
        return QString::fromLatin1(
            QByteArray(reinterpret_cast<const char*>(digest), int(size)).toHex());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const FileBytes* bytes : files)
        addFile(*bytes, [&](QByteArrayView part) { hash.addData(part); });
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace

QString objectKey(const QString& objectId)
{
    // Trimming and case folding make " q12 " and "Q12" the same key.
    return objectId.trimmed().toCaseFolded();
}

ReadResult read(const QString& basePath, int language)
{
    const TextCatalogue tr(language, "test_version");
    const ProfileFileNames files = findProfileFiles(basePath);
    const QString sidePath = side_file::pathFor(basePath);
    const FileBytes header = readBytes(files.header);
    const FileBytes comments = readBytes(files.comments);
    const FileBytes measurements = readBytes(files.measurements);
    const FileBytes side = readBytes(sidePath);
    const std::pair<const FileBytes*, QString> needed[] = {
        {&header, files.header}, {&comments, files.comments}, {&measurements, files.measurements}};
    // The three profile files are checked in this order, and the first failing one decides the
    // problem. For each file, a read error is reported before absence.
    for (const auto& [bytes, path] : needed) {
        if (!bytes->error.isEmpty())
            return {std::nullopt, QStringLiteral("%1: %2").arg(path, bytes->error)};
        if (!bytes->present)
            return {std::nullopt, tr("%1 is missing").arg(path)};
    }
    // A missing side file is allowed: it hashes as the marker and leaves sideFile empty. Only a
    // failed read of an existing side file stops the reading.
    if (!side.error.isEmpty())
        return {std::nullopt, QStringLiteral("%1: %2").arg(sidePath, side.error)};

    const profile_files::LoadResult loaded = profile_files::parseProfile(
        header.content, comments.content, measurements.content, profile_files::OpenThreshold);
    if (loaded.status != profile_files::LoadStatus::Loaded)
        return {std::nullopt, tr("the %1 file is damaged").arg(loaded.failedExtension)};

    TestVersion version;
    version.objectId = loaded.content.header.objectId;
    version.objectType = loaded.content.header.objectType;
    version.operatorName = loaded.content.header.operatorName;
    version.baseName = QFileInfo(basePath).fileName();
    version.basePath = QFileInfo(basePath).absoluteFilePath();
    version.date = previous_test::dateOf(version.baseName);
    version.comments = loaded.content.comments;
    version.rows = loaded.content.rows;
    version.sideFile = side.content;
    // The hash uses the bytes already read rather than a second read, so it cannot differ from
    // what was parsed even if a file changes in between.
    version.hash = hashOf({&header, &comments, &measurements, &side});
    version.origin = thisMachine();
    version.recordedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    return {version, {}};
}

QString thisMachine()
{
    return QSysInfo::machineHostName();
}

} // namespace test_version

#include "profile/file_set_writer.h"

#include <QSaveFile>

#include <memory>
#include <vector>

namespace file_set_writer {

static Result failure(const QString& path, const QString& reason)
{
    return {false, path, reason};
}

Result writeAll(const QList<FileContent>& files)
{
    // A destroyed QSaveFile that was not committed removes its temporary file, so every early
    // return below leaves the old files untouched.
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileContent& file : files) {
        auto out = std::make_unique<QSaveFile>(file.path);
        // Unbuffered: the result of write() is what reached the file. On a full disk (or a file
        // size limit) write() reports fewer bytes without setting an error, and commit() would
        // then happily replace the old file with the truncated one.
        if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return failure(file.path, out->errorString());
        const qint64 count = out->write(file.bytes);
        if (count != file.bytes.size()) {
            const bool systemError = out->error() != QFileDevice::NoError;
            out->cancelWriting();
            return failure(file.path, systemError ? out->errorString() : QString());
        }
        written.push_back(std::move(out));
    }
    for (const auto& out : written)
        if (!out->commit())
            return failure(out->fileName(), out->errorString());
    return {};
}

} // namespace file_set_writer

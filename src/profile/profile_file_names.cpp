/*
 * Resolves a profile's header, comment and measured-values paths from a base path, matching each
 * extension in any case. findProfileFiles decides from the chosen measured-values file whether
 * capitals are preferred. It then asks one FolderNames per call, which tries the exact spellings
 * first and lists the folder only once, on the first miss.
 */
#include "profile/profile_file_names.h"

#include "profile/profile_files.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

class FolderNames {
public:
    FolderNames(const QString& basePath)
        : folder_(QFileInfo(basePath).dir()), baseName_(QFileInfo(basePath).fileName())
    {
    }

    // The file of this base name with `extension` (lower case) spelled as `preferred`, else in
    // lower case, else in any case; the lower-case name when there is none.
    QString find(const QString& extension, const QString& preferred)
    {
        // Two direct probes before any listing: the preferred spelling, then lower case; both are
        // the same string when capitals are not preferred.
        for (const QString& spelling : {preferred, extension}) {
            const QString path = folder_.filePath(baseName_ + spelling);
            if (QFileInfo(path).isFile())
                return path;
        }
        if (!listing_)
            listing_ = folder_.entryList(QDir::Files | QDir::Hidden, QDir::Name);
        const QString wanted = baseName_ + extension;
        // Equal length, a case-sensitive base-name prefix and a case-insensitive suffix together
        // mean exactly the base name plus the extension in another case; the listing is sorted by
        // name, so the first such entry wins.
        for (const QString& name : *listing_) {
            if (name.size() == wanted.size() && name.startsWith(baseName_) &&
                name.endsWith(extension, Qt::CaseInsensitive))
                return folder_.filePath(name);
        }
        return folder_.filePath(wanted);
    }

private:
    QDir folder_;
    QString baseName_;
    std::optional<QStringList> listing_;
};

} // namespace

ProfileFileNames findProfileFiles(const QString& basePath, const QString& measurementsFile)
{
    if (basePath.isEmpty())
        return {};
    const QString chosenExtension =
        measurementsFile.right(profile_files::MeasurementExtension.size());
    // Capitals only when the taken characters contain letters and all of them are upper case:
    // "a.MVS" sets it, while "a.Mvs" does not.
    const bool capitals = !chosenExtension.isEmpty() &&
                          chosenExtension == chosenExtension.toUpper() &&
                          chosenExtension != chosenExtension.toLower();
    const auto spelled = [capitals](const QString& extension) {
        return capitals ? extension.toUpper() : extension;
    };
    FolderNames names(basePath);
    ProfileFileNames files;
    files.header =
        names.find(profile_files::HeaderExtension, spelled(profile_files::HeaderExtension));
    files.comments =
        names.find(profile_files::CommentExtension, spelled(profile_files::CommentExtension));
    files.measurements = QFileInfo(measurementsFile).isFile()
                             ? measurementsFile
                             : names.find(profile_files::MeasurementExtension,
                                          spelled(profile_files::MeasurementExtension));
    return files;
}

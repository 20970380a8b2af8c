#pragma once

#include "platform/bounded_file.h"
#include "platform/language.h"
#include "profile/profile_content.h"
#include "profile/profile_file_names.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The three files of a test object profile: base path + ".hed" (header, written once when the
// profile is created), ".cmt" (comment lines) and ".mvs" (measured values in print zones). All
// are ISO 8859-1 text with CR LF line ends.
namespace profile_files {

inline const QString HeaderExtension = QStringLiteral(".hed");
inline const QString CommentExtension = QStringLiteral(".cmt");
inline const QString MeasurementExtension = QStringLiteral(".mvs");

// Row length from which a measured-values line is read in the full layout: opening a profile
// uses 130, loading a just-created one 150.
inline constexpr int OpenThreshold = 130;
inline constexpr int CreateThreshold = 150;

// A measurement comment longer than this means the file is damaged (the editor allows 45
// characters). It also keeps every row the program writes back well within the line length the
// loader accepts, even after a short-layout row moved into the full layout.
inline constexpr qsizetype MaxCommentLength = 1024;

struct WriteResult {
    bool ok = true;
    QString failedFile; // full path of the file that could not be written
    QString reason;     // the system's words; empty when the disk took only part of the data
};

// Rewrites the comment and measured-values files of a profile (the header file is not touched).
// Both files are written completely before either old one is replaced; on failure both old files
// stay as they were. No files (no profile open) writes nothing and fails.
WriteResult writeProfileData(const ProfileFileNames& files, const QStringList& comments,
                             const QList<MeasurementRecord>& rows);
// The same for the files of the profile at `basePath`, found whatever the case of their
// extensions (findProfileFiles).
WriteResult writeProfileData(const QString& basePath, const QStringList& comments,
                             const QList<MeasurementRecord>& rows);

// Creates (or truncates) the three files of a new profile: the header's six lines, one empty
// comment line and the short-layout title line. Files of that base path that are already there
// are replaced under their own names (findProfileFiles).
WriteResult createProfileFiles(const QString& basePath, const ProfileHeader& header);

// Largest profile file read: far beyond any profile (10,000 measurements take about 2.7 MB), and
// it keeps a wrong file (a device, a huge one) out of memory.
inline constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

// Refused: not a regular file, or larger than MaxFileSize (nothing of it was used).
enum class LoadStatus { Loaded, CannotOpen, Corrupt, Refused };

// Either the whole profile or the extension of the file that stopped loading; never a part.
struct LoadResult {
    LoadStatus status = LoadStatus::Loaded;
    QString failedExtension;       // ".hed", ".cmt" or ".mvs" when not loaded
    ProfileContent content;        // empty unless loaded
    ProfileFileNames files;        // the files read: a save writes back to these names
    bounded_file::Content refusal; // why, when Refused (it names the file)
};

LoadResult loadProfileFiles(const ProfileFileNames& files, int longRowThreshold);
// The profile at `basePath`, its files found whatever the case of their extensions.
LoadResult loadProfileFiles(const QString& basePath, int longRowThreshold);

// Why a row could not be written to the measured-values file and read back as it is (a field
// longer than its zone, a comment too long, a character outside ISO 8859-1, a control character
// or line break): the loader's own rules. Nothing when it can.
std::optional<QString> rowProblem(const MeasurementRecord& row, int language = language::English);

// The file contents themselves, for the loader, the fuzzer and the benchmark.
QByteArray encodeHeaderFile(const ProfileHeader& header);
QByteArray encodeCommentFile(const QStringList& comments);
QByteArray encodeMeasurementFile(const QList<MeasurementRecord>& rows);
QByteArray encodeNewMeasurementFile();
LoadResult parseProfile(const QByteArray& header, const QByteArray& comments,
                        const QByteArray& measurements, int longRowThreshold);

} // namespace profile_files

#pragma once

#include "measurement/measurement_record.h"
#include "platform/bounded_file.h"
#include "profile/row_origin.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QFile;

// The rows added to an open profile since its last save, kept beside it in "<base>.journal" so a
// crash or a power loss loses none of them. The file is UTF-8 text: a header line naming the
// profile it belongs to (a hash of its three files as they were saved), one line per row (where
// it came from, then its nineteen fields, escaped and separated by ';'), and before each save a
// line with the hash the files will have then, so rows journalled before a save that completed
// are known to be in the profile already. Each line is flushed and synced as it is written.
//
// The profile files themselves are never touched here.
class ProfileJournal : public QObject {
    Q_OBJECT
public:
    // Pushes a file's written data to the disk; tests make it fail.
    using Sync = std::function<bool(QFile& file)>;

    struct Row {
        MeasurementRecord record;
        RowOrigin origin;
    };
    enum class Status {
        None,    // no journal beside the profile
        Foreign, // a journal for other contents of those files (never restored)
        Refused, // not a regular file, or too large: not read (refusal says why)
        Found,   // rows that belong to this profile
    };
    struct Recovery {
        Status status = Status::None;
        QList<Row> rows;      // not yet saved, oldest first, in the order they were added
        QList<Row> savedRows; // journalled, and in the profile since a save
        int lostRows = 0; // lines left out: a half-written last one, or one that does not decode
        bounded_file::Content refusal;
    };

    explicit ProfileJournal(QObject* parent = nullptr);

    static QString pathFor(const QString& basePath);
    // What identifies the profile's saved contents: a hash over its three files.
    static QByteArray identity(const QString& basePath);
    // The same for these contents of the three files.
    static QByteArray identityOf(const QByteArray& header, const QByteArray& comments,
                                 const QByteArray& measurements);
    static Recovery read(const QString& basePath);
    static bool remove(const QString& basePath);
    // Moves the journal out of the way to "<base>.journal.<date-time>" (never overwriting one),
    // keeping it whole; the new path, or nothing when it could not be moved.
    static std::optional<QString> setAside(const QString& basePath);
    // A journal of just these rows (a restored one without its broken or refused lines).
    static bool rewrite(const QString& basePath, const QList<Row>& rows);
    // Before the profile's files are replaced: notes in a journal of this profile that its rows
    // so far are in the files once they have the identity `savedIdentity`.
    static void noteSave(const QString& basePath, const QByteArray& savedIdentity);

    // The profile whose rows are journalled from now on (empty: none). A journal already there
    // for this profile is appended to; one for other contents is set aside by the first row.
    void attach(const QString& basePath);
    QString basePath() const { return basePath_; }
    // Appends one row, synced; false (and error() set) when it could not be written.
    bool append(const MeasurementRecord& record, RowOrigin origin = {});
    // The journal is no longer needed: the profile was saved, or its changes were dropped.
    void discard();
    QString error() const { return error_; }

    void setSync(Sync sync) { sync_ = std::move(sync); }

    static QByteArray encodeRow(const MeasurementRecord& record, RowOrigin origin = {});
    static std::optional<Row> decodeRow(const QByteArray& line);

private:
    QString basePath_;
    bool appending_ = false; // the file on disk begins with this profile's header
    Sync sync_;
    QString error_;
};

#pragma once

#include "measurement/measurement_record.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QFile;

// The rows added to an open profile since its last save, kept beside it in "<base>.journal" so a
// crash or a power loss loses none of them. The file is UTF-8 text: a header line naming the
// profile it belongs to (a hash of its three files as they were saved) and one line per row, its
// nineteen fields escaped and separated by ';'. Each line is flushed and synced as it is written.
//
// The profile files themselves are never touched here.
class ProfileJournal : public QObject {
    Q_OBJECT
public:
    // Pushes a file's written data to the disk; tests make it fail.
    using Sync = std::function<bool(QFile& file)>;

    enum class Status {
        None,    // no journal beside the profile
        Foreign, // a journal for other contents of those files (never restored)
        Found,   // rows that belong to this profile
    };
    struct Recovery {
        Status status = Status::None;
        QList<MeasurementRecord> rows; // oldest first, in the order they were added
        int lostRows = 0; // lines left out: a half-written last one, or one that does not decode
    };

    explicit ProfileJournal(QObject* parent = nullptr);

    static QString pathFor(const QString& basePath);
    // What identifies the profile's saved contents: a hash over its three files.
    static QByteArray identity(const QString& basePath);
    static Recovery read(const QString& basePath);
    static bool remove(const QString& basePath);
    // A journal of just these rows (a restored one without its broken last line).
    static bool rewrite(const QString& basePath, const QList<MeasurementRecord>& rows);

    // The profile whose rows are journalled from now on (empty: none). A journal already there
    // for this profile is appended to; one for other contents is replaced by the first row.
    void attach(const QString& basePath);
    QString basePath() const { return basePath_; }
    // Appends one row, synced; false (and error() set) when it could not be written.
    bool append(const MeasurementRecord& record);
    // The journal is no longer needed: the profile was saved, or its changes were dropped.
    void discard();
    QString error() const { return error_; }

    void setSync(Sync sync) { sync_ = std::move(sync); }

    static QByteArray encodeRow(const MeasurementRecord& record);
    static std::optional<MeasurementRecord> decodeRow(const QByteArray& line);

private:
    QString basePath_;
    bool appending_ = false; // the file on disk begins with this profile's header
    Sync sync_;
    QString error_;
};

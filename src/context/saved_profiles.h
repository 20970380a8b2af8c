#pragma once

#include <QObject>
#include <QString>

// Saving notifies, the test history records: the windows that save a profile know no database.
// Whoever records the saved tests hands back a line for the windows to show (what waits, what
// failed); the windows show it without asking anything.
class SavedProfiles : public QObject {
    Q_OBJECT
public:
    // The profile's files (and side file) at basePath are committed.
    void notify(const QString& basePath) { emit saved(basePath); }

    // The local archive the saves go to, where the windows also look up earlier tests; empty
    // when nobody records them.
    QString archivePath() const { return archivePath_; }
    void setArchivePath(const QString& path) { archivePath_ = path; }

    QString historyNote() const { return historyNote_; }
    void setHistoryNote(const QString& note)
    {
        if (note == historyNote_)
            return;
        historyNote_ = note;
        emit historyNoteChanged(note);
    }

signals:
    void saved(const QString& basePath);
    void historyNoteChanged(const QString& note);

private:
    QString archivePath_;
    QString historyNote_;
};

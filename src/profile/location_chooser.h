#pragma once

#include <QListWidget>
#include <QWidget>

class QComboBox;

// Dir_Directorybox: the folders from the drive's root down to the open folder, then the open
// folder's subfolders. A double-click opens a folder; a single click only selects the entry.
class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    // Opens `path` (an existing folder at or below `root`); false and no change otherwise.
    bool open(const QString& path, const QString& root);
    QString path() const { return path_; }

signals:
    void opened(const QString& path);

private:
    void addEntry(const QString& path, const QString& name, int depth, bool isOpen);

    QString path_;
    QString root_;
};

// The drive list Dri_Drivebox above the folder list: choosing a drive opens its root, opening a
// folder keeps the drive list on the drive that holds it.
class LocationChooser : public QWidget {
    Q_OBJECT
public:
    explicit LocationChooser(QWidget* parent = nullptr);

    // Shows `folder` when `drive` is one of the system's and `folder` exists; otherwise it Returns
    // whether the stored place could be shown. shows the user's home folder.
    bool startAt(const QString& drive, const QString& folder);
    // Shows `folder` (on whichever drive holds it) when it exists; false and no change otherwise.
    bool goTo(const QString& folder);
    QString drive() const;
    QString folder() const { return folders_->path(); }
    FolderList* folders() const { return folders_; }

signals:
    void folderChanged(const QString& folder);
    void folderClicked();

private:
    void openDrive(const QString& drive);
    void showDriveOf(const QString& folder);

    QComboBox* drives_;
    FolderList* folders_;
};

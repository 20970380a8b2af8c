/*
 * Builds a drive-and-folder picker: a drive list above a folder list that shows the path from the
 * drive's root down to the open folder, followed by that folder's subfolders. FolderList::open
 * checks that a path lies at or below its root before changing anything, and keeps path_ and root_
 * so that a double-click reopens a folder within the same root. LocationChooser joins the two
 * lists: choosing a drive opens its root, and opening a folder moves the drive list to the drive
 * that holds it without reopening that root. Both report the new folder through folderChanged.
 */
#include "profile/location_chooser.h"

#include "profile/drive_roots.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QVBoxLayout>

FolderList::FolderList(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("Dir_Directorybox"));
    // Each entry carries its full path in Qt::UserRole, because its shown text is indented and
    // holds only the last name. Reopening against root_ keeps the user on the same drive.
    connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (open(item->data(Qt::UserRole).toString(), root_))
            emit opened(path_);
    });
}

void FolderList::addEntry(const QString& path, const QString& name, int depth, bool isOpen)
{
    // Two blanks of indent per level show the depth, so an entry at depth 2 starts with four
    // blanks.
    auto* item = new QListWidgetItem(QString(2 * depth, u' ') + name, this);
    item->setData(Qt::UserRole, path);
    if (isOpen) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        setCurrentItem(item);
    }
}

bool FolderList::open(const QString& path, const QString& root)
{
    // Both paths are made absolute and cleaned, so relativeFilePath compares like with like. A
    // root "C:/" and a path "C:/data/x" give "data/x".
    const QString folder = QDir::cleanPath(QDir(path).absolutePath());
    const QString top = QDir::cleanPath(QDir(root).absolutePath());
    const QString relative = QDir(top).relativeFilePath(folder);
    // A result of "..", or one starting with "../", or one still absolute (a folder on another
    // drive) means the folder is not under the root.
    const bool outsideRoot = relative == QStringLiteral("..") ||
                             relative.startsWith(QStringLiteral("../")) ||
                             QDir::isAbsolutePath(relative);
    // This is checked before anything changes, so on false the list, path_ and root_ stay as they
    // were.
    if (!QFileInfo(folder).isDir() || outsideRoot)
        return false;
    path_ = folder;
    root_ = top;
    clear();
    // relativeFilePath gives "." when the folder is the root itself, which leaves no steps.
    // "data/x" gives the steps ["data", "x"].
    QStringList steps = relative == u'.' ? QStringList() : relative.split(u'/');
    QString step = top;
    addEntry(top, QDir::toNativeSeparators(top), 0, steps.isEmpty());
    for (qsizetype i = 0; i < steps.size(); ++i) {
        step = QDir(step).filePath(steps[i]);
        // Each step adds one name to the path at one level deeper. The last step is the open
        // folder and is made bold and current.
        addEntry(step, steps[i], int(i) + 1, i + 1 == steps.size());
    }
    // The filter lets through symbolic links to devices (for example /dev/stdin); only what
    // really is a folder, directly or through a link, is listed.
    const QFileInfoList children = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);
    // Subfolders sit one level below the open folder, at depth steps.size() + 1.
    for (const QFileInfo& child : children)
        if (child.isDir())
            addEntry(child.filePath(), child.fileName(), int(steps.size()) + 1, false);
    return true;
}

LocationChooser::LocationChooser(QWidget* parent)
    : QWidget(parent), drives_(new QComboBox(this)), folders_(new FolderList(this))
{
    drives_->setObjectName(QStringLiteral("Dri_Drivebox"));
    drives_->addItems(drive_roots::available());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(drives_);
    layout->addWidget(folders_);
    connect(drives_, &QComboBox::currentTextChanged, this, &LocationChooser::openDrive);
    connect(folders_, &FolderList::opened, this, [this](const QString& folder) {
        showDriveOf(folder);
        emit folderChanged(folder);
    });
    connect(folders_, &QListWidget::itemClicked, this, &LocationChooser::folderClicked);
}

QString LocationChooser::drive() const
{
    return drives_->currentText();
}

void LocationChooser::showDriveOf(const QString& folder)
{
    // The signal is blocked so that setting the text does not fire currentTextChanged. Otherwise
    // openDrive would run and replace the open folder with the drive's root.
    const QSignalBlocker quiet(drives_);
    drives_->setCurrentText(drive_roots::driveOf(folder, drive_roots::available()));
}

void LocationChooser::openDrive(const QString& drive)
{
    // The drive's root is passed both as the folder and as its bound.
    if (folders_->open(drive_roots::rootPath(drive), drive_roots::rootPath(drive)))
        emit folderChanged(folders_->path());
}

bool LocationChooser::goTo(const QString& folder)
{
    const QString holder = drive_roots::driveOf(folder, drive_roots::available());
    // An empty holder means that none of the available drives contains the folder.
    if (holder.isEmpty() || !folders_->open(folder, drive_roots::rootPath(holder)))
        return false;
    showDriveOf(folders_->path());
    emit folderChanged(folders_->path());
    return true;
}

bool LocationChooser::startAt(const QString& drive, const QString& folder)
{
    // The checks short-circuit, so goTo is tried only for a non-empty folder on a listed drive,
    // compared without regard to case.
    const bool usable = !folder.isEmpty() &&
                        drive_roots::available().contains(drive, Qt::CaseInsensitive) &&
                        goTo(folder);
    // Without a stored place the user's own folder is where profiles usually go, never the
    // file system's root, where nobody may write.
    if (!usable && !goTo(QDir::homePath()))
        goTo(QDir::rootPath());
    // This reports whether the stored place was shown, even when the home or root fallback then
    // succeeded.
    return usable;
}

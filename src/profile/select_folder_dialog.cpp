/*
 * Lets the user pick the folder in which a new profile's folder is created. The LocationChooser
 * browses folders and mirrors its current folder into the path field. The field can also be typed
 * into, and pathWasTyped() tells the two apart by comparing the field with the chooser.
 * selectLocation() creates the profile folder through createProfileFolder and stores the chosen
 * location only when it was usable. It leaves the status and the new folder's path in the caller's
 * ProfileLocation; cancel() leaves only a cancelled status.
 */
#include "profile/select_folder_dialog.h"

#include "platform/prompter.h"
#include "profile/folder_creation.h"
#include "profile/location_chooser.h"
#include "profile/previous_location.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int OffsetTwips = 900;
} // namespace

SelectFolderDialog::SelectFolderDialog(const ProfileDialogContext& context,
                                       ProfileLocation& location, const QString& objectId,
                                       QWidget* parent)
    : ProfileDialog(context, OffsetTwips, parent), location_(location), objectId_(objectId),
      texts_(SelectFolderTexts::forLanguage(context.language)), chooser_(new LocationChooser(this)),
      folderName_(new QLineEdit(this)), select_(new QPushButton(texts_.select, this)),
      cancel_(new QPushButton(texts_.cancel, this))
{
    setObjectName(QStringLiteral("Frm_SelectFolder"));
    setWindowTitle(texts_.title);
    auto* label = new QLabel(texts_.locationLabel, this);
    label->setObjectName(QStringLiteral("Label1"));
    folderName_->setObjectName(QStringLiteral("Txt_Directoryname"));
    select_->setObjectName(QStringLiteral("But_Laden"));
    cancel_->setObjectName(QStringLiteral("But_Beenden"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(chooser_);
    layout->addWidget(folderName_);
    layout->addLayout(buttons);

    // Browsing and clicking both rewrite the field, so pathWasTyped() stays false until the user
    // edits it.
    const auto showFolder = [this] {
        folderName_->setText(QDir::toNativeSeparators(chooser_->folder()));
    };
    connect(chooser_, &LocationChooser::folderChanged, this, showFolder);
    connect(chooser_, &LocationChooser::folderClicked, this, showFolder);
    connect(select_, &QPushButton::clicked, this, &SelectFolderDialog::selectLocation);
    connect(cancel_, &QPushButton::clicked, this, &SelectFolderDialog::cancel);
    setKeyButtons(select_, cancel_);

    // The chooser starts at the stored location before the dialog is shown.
    showPreviousLocation(*chooser_, location_, StartAt::ProfileLocation);
}

bool SelectFolderDialog::pathWasTyped() const
{
    // This compares the field with the chooser's folder in native form. With the chooser at
    // "C:/data", a field reading "C:\data" on Windows is not a typed path.
    return folderName_->text() != QDir::toNativeSeparators(chooser_->folder());
}

bool SelectFolderDialog::goToTypedFolder()
{
    // A lone "~" or a leading "~/" becomes the home folder; other text starting with "~" is kept
    // as typed.
    QString typed = QDir::fromNativeSeparators(folderName_->text().trimmed());
    if (typed == u'~' || typed.startsWith(QLatin1String("~/")))
        typed.replace(0, 1, QDir::homePath());
    // A relative path is resolved from the folder the chooser shows; an absolute one stands as it
    // is.
    const QString folder = QDir(chooser_->folder()).absoluteFilePath(typed);
    if (chooser_->goTo(folder))
        return true;
    Prompter::Message missing = texts_.missingFolder;
    // The message names the text as typed, not the resolved path.
    missing.text = missing.text.arg(folderName_->text());
    context().prompter.ask(missing);
    focusWithTextSelected(folderName_);
    return false;
}

bool SelectFolderDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the path field goes to the folder typed there; "Select location" then takes it.
    if (watched == folderName_ && event->type() == QEvent::KeyPress && pathWasTyped()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            goToTypedFolder();
            // The key is consumed even when the folder is missing, so the dialog's default button
            // does not also run.
            return true;
        }
    }
    return ProfileDialog::eventFilter(watched, event);
}

void SelectFolderDialog::selectLocation()
{
    // The status is set before the checks below, so the early returns leave Ok in the location
    // while the dialog stays open.
    location_.dialogStatus = dialog_status::Ok;
    if (folderName_->text().isEmpty())
        return;
    // A typed folder that does not exist stops here; the user has been told and the field is
    // focused again.
    if (pathWasTyped() && !goToTypedFolder())
        return;
    location_.folder = chooser_->folder();
    location_.drive = chooser_->drive();
    {
        // The wait cursor is held only while the folder is created.
        const WaitCursor busy;
        location_.dialogStatus =
            createProfileFolder(location_.folder, objectId_, context().folders);
    }
    // The chosen location is stored, not the new profile folder inside it; and only a location
    // that took the folder, so the next dialog never starts at one that failed.
    if (isUsableLocation(location_.dialogStatus))
        PreviousLocation::storeFolder(context().settings, location_.folder, location_.drive);
    // From here, folder is the new profile folder: the chosen location joined with the object id,
    // so "D:/profiles" and "A12" give "D:/profiles/A12". This is set even when creation failed;
    // dialogStatus tells the caller.
    location_.folder = QDir(location_.folder).filePath(objectId_);
    done(QDialog::Accepted);
}

void SelectFolderDialog::cancel()
{
    location_.dialogStatus = dialog_status::Cancelled;
    done(QDialog::Rejected);
}

/*
 * Builds the open dialog: a location chooser beside the list of measured-values files, a file name
 * field, and Open and Exit buttons. A folder change or a folder click refills the file list. A
 * click on a file copies its name; a double-click opens it at once. openProfile stores the place
 * in the settings, resolves the name under a wait cursor and accepts only on Ok; otherwise it
 * warns and stays open. The constructor restores the previous place and selects the stored file.
 */
#include "profile/open_profile_dialog.h"

#include "platform/prompter.h"
#include "profile/location_chooser.h"
#include "profile/open_choice.h"
#include "profile/previous_location.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int OffsetTwips = 600;
} // namespace

OpenProfileDialog::OpenProfileDialog(const ProfileDialogContext& context, ProfileLocation& location,
                                     QWidget* parent)
    : ProfileDialog(context, OffsetTwips, parent), location_(location),
      texts_(OpenProfileTexts::forLanguage(context.language)), chooser_(new LocationChooser(this)),
      files_(new QListWidget(this)), fileName_(new QLineEdit(this)),
      open_(new QPushButton(texts_.open, this)), exit_(new QPushButton(texts_.exit, this))
{
    setObjectName(QStringLiteral("Frm_Open"));
    setWindowTitle(texts_.title);
    files_->setObjectName(QStringLiteral("Fle_Filebox"));
    fileName_->setObjectName(QStringLiteral("Txt_Filename"));
    open_->setObjectName(QStringLiteral("But_Laden"));
    exit_->setObjectName(QStringLiteral("But_Beenden"));

    auto* lists = new QHBoxLayout;
    lists->addWidget(chooser_);
    lists->addWidget(files_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(open_);
    buttons->addWidget(exit_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(fileName_);
    layout->addLayout(buttons);

    // Both a folder change and a plain click in the folder list refill the file list.
    connect(chooser_, &LocationChooser::folderChanged, this, &OpenProfileDialog::listFiles);
    connect(chooser_, &LocationChooser::folderClicked, this, &OpenProfileDialog::listFiles);
    // A single click also records the name in location_, even if the profile is then not opened.
    connect(files_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        fileName_->setText(item->text());
        location_.fileName = item->text();
    });
    connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        fileName_->setText(item->text());
        openProfile();
    });
    connect(open_, &QPushButton::clicked, this, &OpenProfileDialog::openProfile);
    connect(exit_, &QPushButton::clicked, this, &OpenProfileDialog::exitDialog);
    setKeyButtons(open_, exit_);

    // This comes after the connections, so any folderChanged the chooser emits while showing the
    // stored place refills the file list. The list is then searched for the stored name.
    const PreviousLocation previous = showPreviousLocation(*chooser_, location_);
    location_.fileName = previous.fileName;
    fileName_->setText(previous.fileName);
    const QList<QListWidgetItem*> stored = files_->findItems(previous.fileName, Qt::MatchExactly);
    if (!stored.isEmpty())
        files_->setCurrentItem(stored.first());
}

// Points the file list at the open folder; the file name follows its (now empty) choice.
void OpenProfileDialog::listFiles()
{
    files_->clear();
    files_->addItems(listMeasurementFiles(chooser_->folder()));
    const QListWidgetItem* current = files_->currentItem();
    fileName_->setText(current ? current->text() : QString());
}

void OpenProfileDialog::openProfile()
{
    Prompter& prompter = context().prompter;
    // An empty name is refused before anything is stored or looked up.
    if (fileName_->text().isEmpty()) {
        prompter.ask(texts_.wrongFileName);
        fileName_->setFocus();
        return;
    }
    location_.fileName = fileName_->text();
    location_.folder = chooser_->folder();
    location_.drive = chooser_->drive();
    // The place is stored before it is checked, so a name that then fails is still remembered for
    // next time.
    PreviousLocation::storeOpened(context().settings, location_.folder, location_.drive,
                                  location_.fileName);
    OpenChoice choice;
    {
        // The wait cursor lasts only for the lookup and is gone before any message appears.
        const WaitCursor busy;
        choice = chooseProfileFile(location_.folder, location_.fileName);
    }
    // The location is filled in even on failure, so the caller can read from dialogStatus why the
    // dialog did not accept.
    location_.basePath = choice.basePath;
    location_.files = choice.files;
    location_.dialogStatus = choice.status;
    if (choice.status == dialog_status::Ok) {
        done(QDialog::Accepted);
        return;
    }
    // Every failing status gives the same message; the name stays in the field, selected for
    // correction.
    prompter.ask(texts_.wrongFileName);
    fileName_->setText(location_.fileName);
    focusWithTextSelected(fileName_);
}

void OpenProfileDialog::exitDialog()
{
    // The base path and files are cleared, so a cancelled dialog leaves no profile chosen.
    location_.dialogStatus = dialog_status::Cancelled;
    location_.basePath.clear();
    location_.files = {};
    done(QDialog::Rejected);
}

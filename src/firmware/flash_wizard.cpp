/*
 * Guides the user through a firmware replacement and runs it. The steps stay hidden and the
 * receive button disabled until the image has been found and checked, once, in a call posted from
 * the first show. A click calls FlashTransfer::run, which returns only when the transfer ends but
 * serves events meanwhile, so clicks and close requests arrive during it; the running flag,
 * closeRequested_ and the finish step after run keep them apart. The transfer's signals drive the
 * link label and the indicator lamp.
 */
#include "firmware/flash_wizard.h"

#include "common/twips.h"
#include "context/app_context.h"
#include "firmware/firmware_image.h"
#include "firmware/image_location.h"
#include "firmware/image_names.h"
#include "platform/prompter.h"
#include "platform/screen_dpi.h"
#include "platform/text_catalogue.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace flash_wizard_texts {

// All wizard texts for one language; steps holds the four step lines in order, the fourth being
// the warning that buildControls styles bold and red.
struct WizardTexts {
    QString caption;
    QString notCurrent;
    QString announcement; // %1 = version
    std::array<QString, 4> steps;
    QString receive;
    QString exit;
    QString link; // beside the link lamp
};

WizardTexts textsFor(int language)
{
    const TextCatalogue tr(language, "flash_wizard_texts");
    WizardTexts t;
    t.caption = tr("New instrument firmware necessary ...");
    t.notCurrent = tr(
        "The actual installed instrument firmware is not current. To be used with VO-ZAze WIN it "
        "needs to be updated. To install the latest version, exactly follow the procedure below! "
        "To "
        "leave without any changes, click 'Exit'");
    t.announcement = tr(
        "You are about to flush the firmware, installed on the instrument, and replacing it with "
        "version %1. Make sure this version is current!");
    t.steps = {
        tr("Step 1: Turn off the VO-ZAze, leave ZA DUD window as it is. REMOVE all cables except "
           "the "
           "'MAINS' and the 'Serial' cable!"),
        tr("Step 2: Click the button 'Receive mode on'"),
        tr("Step 3: Power up the VO-ZAze, the data transfer automatically begins."),
        tr("W A R N I N G: Never turn the VO-ZAze off or break the data line during the data "
           "transfer!")};
    t.receive = tr("Receive mode on");
    t.exit = tr("E&xit");
    //: Same in all languages: the instrument's own word.
    t.link = tr("Link");
    return t;
}

} // namespace flash_wizard_texts

namespace {

// 300 twips are 300/1440 inch, about 20 pixels at 96 dpi, right of and below the main window's
// stored origin.
constexpr int OffsetFromMainTwips = 300;
constexpr int AnnouncementPointSize = 10;
const QColor Lit(0, 255, 0);

QLabel* wrappedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

// messages_ is built from language_, which works because language_ is declared before it; the
// image name is fixed here, so later changes of the firmware number do not alter it.
FlashWizard::FlashWizard(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), language_(context.state.language),
      messages_(FlashMessages::forLanguage(language_)), transfer_(context.transceiver),
      imageFileName_(firmwareImageFor(context.state.firmwareVersion)),
      imageFolders_(firmware::imageFolders())
{
    setObjectName(QStringLiteral("Frm_Flash"));
    setModal(true);
    buildControls();
    setTexts();
    // Runs before the image check, while imageChecked_ is false: every step is hidden and the
    // receive button disabled.
    showSteps();
    connect(&transfer_, &FlashTransfer::linkStateChanged, linkLabel_, &QLabel::setText);
    connect(&transfer_, &FlashTransfer::indicatorToggled, this, &FlashWizard::showIndicator);
    connect(receiveButton_, &QPushButton::clicked, this, &FlashWizard::runFlashTransfer);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

void FlashWizard::buildControls()
{
    explanationLabel_ = wrappedLabel("Lbl_Erklärung", this);
    const char* stepNames[4] = {"Lbl_Schritt1", "Lbl_Schritt2", "Lbl_Schritt3", "Lbl_Schritt4"};
    for (int i = 0; i < 4; ++i)
        stepLabels_[i] = wrappedLabel(stepNames[i], this);
    QFont warning = stepLabels_[3]->font();
    warning.setBold(true);
    stepLabels_[3]->setFont(warning);
    QPalette warningColours = stepLabels_[3]->palette();
    warningColours.setColor(QPalette::WindowText, Qt::red);
    stepLabels_[3]->setPalette(warningColours);

    linkIndicator_ = new QFrame(this);
    linkIndicator_->setObjectName(QStringLiteral("Shp_Link"));
    linkIndicator_->setFixedSize(16, 16);
    linkIndicator_->setFrameShape(QFrame::Box);
    linkIndicator_->setAutoFillBackground(true);
    showIndicator(false);
    linkLabel_ = new QLabel(flash_wizard_texts::textsFor(language_).link, this);
    linkLabel_->setObjectName(QStringLiteral("Lbl_Link"));
    linkLabel_->setMinimumWidth(120);

    receiveButton_ = new QPushButton(this);
    receiveButton_->setObjectName(QStringLiteral("But_Empfangsmodus"));
    // Neither button is an auto default, so Enter does not start a transfer or leave.
    receiveButton_->setAutoDefault(false);
    exitButton_ = new QPushButton(this);
    exitButton_->setObjectName(QStringLiteral("But_Beenden"));
    exitButton_->setAutoDefault(false);

    auto* linkRow = new QHBoxLayout;
    linkRow->addWidget(linkIndicator_);
    linkRow->addWidget(linkLabel_, 1);
    linkRow->addWidget(receiveButton_);
    linkRow->addWidget(exitButton_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(explanationLabel_);
    layout->addSpacing(8);
    for (QLabel* step : stepLabels_)
        layout->addWidget(step);
    layout->addStretch(1);
    layout->addSpacing(8);
    layout->addLayout(linkRow);
    setMinimumWidth(520);
}

void FlashWizard::setTexts()
{
    const flash_wizard_texts::WizardTexts texts = flash_wizard_texts::textsFor(language_);
    setWindowTitle(texts.caption);
    // manualFlash is set by the serial number entry; only then is the target version announced,
    // e.g. number 330 gives "3.40" in bold 10 point text.
    if (context_.state.manualFlash) {
        QFont announcement = explanationLabel_->font();
        announcement.setPointSize(AnnouncementPointSize);
        announcement.setBold(true);
        explanationLabel_->setFont(announcement);
        explanationLabel_->setText(
            texts.announcement.arg(announcedVersionFor(context_.state.firmwareVersion)));
    } else {
        explanationLabel_->setText(texts.notCurrent);
    }
    for (int i = 0; i < 4; ++i)
        stepLabels_[i]->setText(texts.steps[i]);
    receiveButton_->setText(texts.receive);
    exitButton_->setText(texts.exit);
}

void FlashWizard::showEvent(QShowEvent* event)
{
    const double dpi = screenDotsPerInch(this);
    move(twipsToPixels(context_.state.mainOriginTwips.x() + OffsetFromMainTwips, dpi),
         twipsToPixels(context_.state.mainOriginTwips.y() + OffsetFromMainTwips, dpi));
    QDialog::showEvent(event);
    // Once the window stands, so that its messages and the chooser appear above it.
    if (!imageCheckPosted_) {
        imageCheckPosted_ = true;
        QTimer::singleShot(0, this, &FlashWizard::checkImage);
    }
}

void FlashWizard::checkImage()
{
    // An empty path means the user cancelled or chose a wrongly named file; findOrChooseImage has
    // already told them, so nothing more is said.
    const QString path = findOrChooseImage();
    if (!path.isEmpty()) {
        const firmware::FirmwareImage image = firmware::loadImage(path);
        if (image.isUsable()) {
            imageRecords_ = image.records;
        } else {
            // Missing or unreadable files get the path title and no icon; every other problem
            // counts as a damaged image and is shown as critical.
            const bool notFound = image.problem.kind == firmware::ImageProblem::Kind::Missing ||
                                  image.problem.kind == firmware::ImageProblem::Kind::Unreadable;
            context_.prompter.tell(messages_.imageProblem(image),
                                   notFound ? messages_.pathTitle : messages_.damagedTitle,
                                   notFound ? Prompter::Icon::None : Prompter::Icon::Critical);
        }
    }
    // Set whatever the result, so showSteps can turn the first step into the note about the
    // missing image when no records were taken.
    imageChecked_ = true;
    showSteps();
}

void FlashWizard::showSteps()
{
    // Until the image is settled nobody is told to switch the instrument off.
    const bool imageAtHand = hasImage();
    const flash_wizard_texts::WizardTexts texts = flash_wizard_texts::textsFor(language_);
    // Before the check the first step is hidden; after it without an image it shows the noImage
    // note with the file name; with an image all four steps show.
    stepLabels_[0]->setText(imageAtHand || !imageChecked_ ? texts.steps[0]
                                                          : messages_.noImage.arg(imageFileName_));
    stepLabels_[0]->setVisible(imageAtHand || imageChecked_);
    for (int i = 1; i < 4; ++i)
        stepLabels_[i]->setVisible(imageAtHand);
    receiveButton_->setEnabled(imageAtHand);
    // The wrapped texts decide the height: room for every line at the window's width.
    layout()->activate();
    // activate first applies the visibility changes, so only the shown labels count; resize then
    // shrinks or grows the window to exactly that height.
    setMinimumHeight(layout()->totalHeightForWidth(width()));
    resize(width(), minimumHeight());
}

void FlashWizard::runFlashTransfer()
{
    if (transfer_.isRunning())
        return;
    // Clicks are served while the transfer waits: a second one must not start another.
    receiveButton_->setEnabled(false);
    // Runs on every exit: the button follows hasImage again, and a close asked for during the run
    // is carried out through the base reject, bypassing mayClose.
    const auto finish = [this] {
        receiveButton_->setEnabled(hasImage());
        if (closeRequested_)
            QDialog::reject();
    };

    if (!hasImage())
        return finish();
    // Blocks until the transfer ends; meanwhile events are served, so reject and this slot can be
    // entered again.
    const FlashTransfer::Outcome outcome = transfer_.run(imageRecords_);
    switch (outcome) {
    case FlashTransfer::Outcome::Done:
        context_.prompter.tell(messages_.success, messages_.successTitle);
        break;
    case FlashTransfer::Outcome::Abandoned:
        // Abandoned before the erase order the instrument keeps its firmware: no failure is told
        // and the label drops the transfer's last state text; after that point the abandon falls
        // through to the failure message.
        if (!transfer_.hasPassedPointOfNoReturn()) {
            linkLabel_->setText(flash_wizard_texts::textsFor(language_).link);
            break;
        }
        [[fallthrough]];
    case FlashTransfer::Outcome::Error:
    case FlashTransfer::Outcome::PortFailed:
        context_.prompter.tell(messages_.failure, messages_.failureTitle);
        break;
    }
    finish();
}

QString FlashWizard::findOrChooseImage()
{
    const QString found = firmware::findImage(imageFileName_, imageFolders_);
    if (!found.isEmpty())
        return found;
    context_.prompter.tell(messages_.notFound(imageFileName_, imageFolders_), messages_.pathTitle);
    // The serial number chose the image: another generation's file, or a file by another name,
    // could damage the instrument, so only that name is taken, from whatever folder.
    const QString chosen = context_.prompter.openFileName(
        messages_.chooseImage.arg(imageFileName_), imageFolders_.value(0),
        QStringLiteral("%1 (%1)").arg(imageFileName_));
    // The chooser opens in the first folder (value(0) gives an empty string for an empty list) and
    // filters on the exact name, e.g. "MOD02.duz (MOD02.duz)"; cancelling gives an empty path.
    if (chosen.isEmpty())
        return {};
    // A typed name can get past the filter, so the chosen file's name is checked again, ignoring
    // case.
    if (!firmware::hasImageName(chosen, imageFileName_)) {
        context_.prompter.tell(messages_.pathProblem(chosen), messages_.pathTitle);
        return {};
    }
    return chosen;
}

// Escape, the close box and But_Beenden all come here.
void FlashWizard::reject()
{
    if (mayClose())
        QDialog::reject();
}

bool FlashWizard::mayClose()
{
    if (!transfer_.isRunning())
        return true;
    if (closeRequested_)
        return false;
    // Before the point of no return the abandon needs no question; after it, any answer but Yes
    // keeps the transfer running.
    if (transfer_.hasPassedPointOfNoReturn() &&
        context_.prompter.ask({messages_.stopQuestion, windowTitle(), Prompter::Buttons::YesNo,
                               Prompter::Icon::Exclamation}) != Prompter::Answer::Yes)
        return false;
    // The window closes once the transfer has wound down.
    closeRequested_ = true;
    // The transfer stops at its next wait, run returns and its finish step closes the window;
    // hence false even here.
    transfer_.abandon();
    return false;
}

void FlashWizard::showIndicator(bool lit)
{
    QPalette colours = linkIndicator_->palette();
    colours.setColor(QPalette::Window, lit ? Lit : palette().color(QPalette::Mid));
    linkIndicator_->setPalette(colours);
}

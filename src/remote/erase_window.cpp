/*
 * Shows a modal progress window that erases the instrument memory through RemoteSession. The
 * constructor lays out the widgets, links the memory's slotErased signal to the progress display
 * and starts a single-shot timer. runErase then does the whole erase in one call and closes with
 * Accepted only for Outcome::Done. Cancel, Esc and the close box all lead to cancel(), which
 * either stops the pending timer or asks the session to stop. finished_ decides whether a close
 * request really closes the window.
 */
#include "remote/erase_window.h"

#include "common/twips.h"
#include "platform/screen_dpi.h"
#include "platform/text_catalogue.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Added to both coordinates of the main window's origin. With 1440 twips per inch, 600 twips is 40
// pixels at 96 dpi.
constexpr int OffsetFromMainTwips = 600;
constexpr int StartDelayMs = 10;
// The bar's maximum. showProgress puts the slot number straight into the bar and the label, so
// slot 99 fills the bar while the label reads "99%".
constexpr int LastSlot = 99;
} // namespace

EraseWindow::EraseWindow(RemoteSession& session, int language, QPoint mainOriginTwips,
                         QWidget* parent)
    : QDialog(parent), session_(session)
{
    const TextCatalogue tr(language, "EraseWindow");
    setObjectName(QStringLiteral("Frm_Erase"));
    setWindowTitle(tr("Erase measurements ..."));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    messageLabel_ = new QLabel(tr("Measurement data is being erased... Do not disconnect the "
                                  "datacable!"),
                               this);
    messageLabel_->setObjectName(QStringLiteral("Label1"));
    messageLabel_->setWordWrap(true);
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("Pgb_Erase"));
    progressBar_->setRange(0, LastSlot);
    progressBar_->setValue(0);
    progressBar_->setTextVisible(false);
    percentLabel_ = new QLabel(QStringLiteral("0%"), this);
    percentLabel_->setObjectName(QStringLiteral("Label2"));
    // Room for "100%" is reserved, so the bar does not shrink as the percentage gains digits.
    percentLabel_->setMinimumWidth(
        percentLabel_->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    percentLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cancelButton_ = new QPushButton(tr("&Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("But_Cancel"));
    connect(cancelButton_, &QPushButton::clicked, this, &EraseWindow::cancel);

    auto* progressRow = new QHBoxLayout;
    progressRow->addWidget(progressBar_, 1);
    progressRow->addWidget(percentLabel_);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(messageLabel_);
    layout->addLayout(progressRow);
    layout->addLayout(buttonRow);
    setMinimumWidth(380);

    connect(&session_.memory(), &MemoryOperations::slotErased, this, &EraseWindow::showProgress);
    startTimer_.setObjectName(QStringLiteral("Timer1"));
    startTimer_.setSingleShot(true);
    startTimer_.setInterval(StartDelayMs);
    connect(&startTimer_, &QTimer::timeout, this, &EraseWindow::runErase);
    // The erase starts only when the event loop delivers the timeout, so the window can appear
    // before the long call begins.
    startTimer_.start();

    const double dpi = screenDotsPerInch(parent);
    move(twipsToPixels(mainOriginTwips.x() + OffsetFromMainTwips, dpi),
         twipsToPixels(mainOriginTwips.y() + OffsetFromMainTwips, dpi));
}

void EraseWindow::runErase()
{
    setCursor(Qt::WaitCursor);
    // A blocking call; the wait cursor covers it, and its outcome is kept for outcome() and for
    // the dialog result below.
    outcome_ = session_.eraseInstrumentMemory();
    unsetCursor();
    // finished_ is set before done(), so any later Esc or close request simply closes the window.
    finished_ = true;
    done(outcome_ == RemoteSession::Outcome::Done ? Accepted : Rejected);
}

void EraseWindow::showProgress(int slot)
{
    progressBar_->setValue(slot);
    percentLabel_->setText(QString::number(slot) + QLatin1Char('%'));
}

void EraseWindow::cancel()
{
    // The button is greyed out as soon as a stop is requested.
    cancelButton_->setEnabled(false);
    // An active timer means runErase has not been entered yet.
    if (startTimer_.isActive()) {
        // Not started yet: nothing was sent, nothing needs closing.
        startTimer_.stop();
        finished_ = true;
        outcome_ = RemoteSession::Outcome::Cancelled;
        done(Rejected);
        return;
    }
    // The erase is running: the session is asked to stop, and the window stays open until runErase
    // returns and calls done().
    session_.requestStop();
}

void EraseWindow::reject()
{
    // Once the erase has finished, Esc closes the window normally; before that, it only requests a
    // stop.
    if (finished_) {
        QDialog::reject();
        return;
    }
    cancel(); // Esc: the window closes when the erase has stopped
}

void EraseWindow::closeEvent(QCloseEvent* event)
{
    if (finished_) {
        event->accept();
        return;
    }
    // Ignoring the event keeps the window open; runErase closes it when the erase ends.
    event->ignore();
    cancel();
}

#pragma once

#include "session/remote_session.h"

#include <QDialog>
#include <QPoint>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// Frm_Erase: clears the instrument's record slots with a progress bar and a cancel button. The
// erase starts 10 ms after the window opens and the window closes when it has ended. While it
// runs, Esc and the close box ask it to stop after the slot being written, like "Cancel": the
// window never goes away under the running erase.
class EraseWindow : public QDialog {
    Q_OBJECT
public:
    EraseWindow(RemoteSession& session, int language, QPoint mainOriginTwips,
                QWidget* parent = nullptr);

    // How the erase ended (Refused until it has run).
    RemoteSession::Outcome outcome() const { return outcome_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void runErase();
    void showProgress(int slot);
    void cancel();

    RemoteSession& session_;
    QLabel* messageLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* percentLabel_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QTimer startTimer_; // Timer1
    bool finished_ = false;
    RemoteSession::Outcome outcome_ = RemoteSession::Outcome::Refused;
};

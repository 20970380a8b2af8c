#pragma once

#include "print/protocol_assessment.h"
#include "profile/profile_lists.h"
#include "remote/remote_texts.h"
#include "session/remote_session.h"

#include <QDialog>

#include <memory>

class AppContext;
class DemoPanel;
class MeasurementPanel;
class OptionsPanel;
class PresetPanel;
class PrintModule;
class ProfileMenu;
class ProfileView;
class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QWidget;

// Frm_DUZ_Remote: the working window. Its panels show the instrument's settings, runs and the
// open test object profile; the remote-control session carries out what the user asks and the
// window renders what it reports. Opened modally by the link test, in live or demo mode (fixed
// for its lifetime by the demo flag at opening).
//
// While the session is busy the instrument controls are locked. A close requested meanwhile
// stops the operation at its next safe point and then closes as usual, with the save question.
class RemoteWindow : public QDialog {
    Q_OBJECT
public:
    // printing keeps the print job and the chosen printer for the program's run; without one the
    // window keeps its own.
    explicit RemoteWindow(AppContext& context, QWidget* parent = nullptr,
                          PrintModule* printing = nullptr);
    ~RemoteWindow() override;

    // An operation runs, or the read-back of the opening is still to come.
    bool isBusy() const { return session_.isBusy() || readBackPending_; }
    bool isDemo() const { return session_.isDemo(); }
    RemoteSession& session() { return session_; }
    ProfileLists& lists() { return lists_; }
    const RemoteTexts& texts() const { return texts_; }
    double dotsPerInch() const;
    // Where the open profile lies (base path without extension), empty when none is open.
    QString profileBasePath() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void connectSession();
    void applyTexts();
    void placeWindow();
    int px(int twips) const;

    void setLocked(bool locked);
    void showHistoryNote(const QString& note);
    void busyChanged(bool busy);
    void showPanel();
    // Tells the user why an operation failed (once; nothing when the link told already).
    void report(RemoteSession::Outcome outcome);
    template <typename Operation> void withWaitCursor(Operation operation);

    void readInstrumentSettings();
    void choosePreset(int index);
    void toggleOption(int bit, bool on);
    void toggleClamp(bool on);
    void applyClampSensitivity();
    void startClicked();
    void printOnInstrument();
    // The instrument menu: the readout into the open profile (Esc stops it after the current
    // slot) and the erase behind its question; the readout entry needs an open profile.
    void readInstrumentMemory();
    void eraseInstrumentMemory();
    void updateReadoutEntry();
    // The window's state at closing: presets stored, the save question; false keeps it open.
    bool unload();
    void printProtocol();
    std::optional<ProtocolAssessment> protocolAssessment();
    // The open profile changed: its assessment (side file, previous test) follows.
    void assessmentProfileChanged();
    void editAssessment();

    AppContext& context_;
    const RemoteTexts texts_;
    ProfileLists lists_;
    RemoteSession session_;
    bool closePending_ = false;
    bool settingsRead_ = false;
    bool readBackPending_ = false;
    bool readingMemory_ = false;

    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* instrumentMenu_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* limitsAction_ = nullptr;
    QAction* exportAssessmentAction_ = nullptr;
    QAction* readoutAction_ = nullptr;
    QAction* eraseAction_ = nullptr;

    QWidget* settingsArea_ = nullptr;
    QLabel* historyNote_ = nullptr;
    // The previous tests from the test history as well as the profile's folder.
    std::unique_ptr<PreviousTestSource> previousTests_;
    PresetPanel* presets_ = nullptr;
    OptionsPanel* options_ = nullptr;
    MeasurementPanel* measurement_ = nullptr;
    DemoPanel* demo_ = nullptr;
    ProfileView* profileView_ = nullptr;
    ProfileMenu* profileMenu_ = nullptr;
    std::unique_ptr<PrintModule> ownPrinting_;
    PrintModule* printing_ = nullptr;
};

#pragma once

#include "profile/profile_location.h"
#include "profile/profile_saving.h"
#include "session/instrument_settings.h"
#include "measurement/measurement_cycle.h"
#include "profile/profile_lists.h"
#include "remote/remote_texts.h"

#include <QDialog>

#include <array>
#include <functional>

class AppContext;
class Lamp;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeView;
class QWidget;

// Frm_DUZ_Remote: the working window. It shows and programs the instrument's settings, starts
// measurements and holds the open test object profile. Opened modally by the link test, in live
// or demo mode (fixed for its lifetime by the demo flag at opening).
//
// Instrument actions wait for the instrument inside the event loop; LockControls/UnlockControls
// keep a second action from starting meanwhile, and a close requested during an action is
// carried out when the action has finished.
class RemoteWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int PresetCount = 6;

    explicit RemoteWindow(AppContext& context, QWidget* parent = nullptr);
    ~RemoteWindow() override;

    // The settings panel's state, for the window's own parts and for tests.
    bool isBusy() const { return busy_; }
    int optionWord() const { return optionWord_; }
    int presetCurrent(int index) const { return presetCurrent_[index]; }
    bool clampOn() const { return clampOn_; }
    int clampSensRaw() const { return clampSensRaw_; }
    std::array<int, 3> rampTimes() const { return rampTimes_; }
    bool isDemo() const { return demo_; }
    int demoCurrent() const { return demoCurrent_; }
    double demoResistance() const { return demoResistance_; }
    const RemoteTexts& texts() const { return texts_; }
    MeasurementCycle& cycle() { return cycle_; }
    ProfileLists& lists() { return lists_; }
    // Where the open profile lies (base path without extension), empty when none is open.
    QString profileBasePath() const { return isProfileOpen() ? location_.basePath : QString(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // remote_layout.cpp
    void buildControls();
    QWidget* buildPresetPanel();
    QWidget* buildOptionsPanel();
    QWidget* buildMeasurementPanel();
    QWidget* buildDemoPanel();
    void buildProfileArea();
    void buildMenus();
    void applyTexts();
    void placeWindow();
    double dotsPerInch() const;
    int px(int twips) const;

    // remote_window.cpp
    void load();
    void unload();
    void showDemoControls(bool demo);
    void loadPresets();
    void storePresets();

    // settings_panel.cpp
    void lockControls();
    void unlockControls();
    void applyPresetEntry(int index);
    void commitPresetField(int index, bool moveFocus);
    void selectPreset(int index);
    void toggleOption(QCheckBox* box, int bit);
    void toggleClamp();
    void applyClampSensitivity();
    void readInstrumentSettings();
    void refreshInstrumentSettings();
    void commonReadBack();
    void showFirmware(int firmware);
    void printOnInstrument();
    void withWaitCursor(const std::function<void()>& action);

    // measurement_panel.cpp
    void startClicked();
    void runMeasurement();
    MeasurementCycle::Run currentRun() const;
    void showStatus(int statusWord);
    void showActiveLamp(bool on);
    void endRun();
    void takeMeasurement(const TakenMeasurement& taken);

    // profile_menu.cpp
    void connectProfileMenu();
    struct ProfileDialogContext profileDialogContext() const;
    profile_saving::ProfileData profileData() const;
    template <typename Save> void saveWith(Save save);
    void saveChangedProfile();
    void saveProfile();
    void clearProfileView();
    void newProfile();
    void openProfile();
    void loadProfile(int longRowThreshold);

    // profile_lists_view.cpp
    void connectLists();
    bool listEvent(QTreeView* list, QEvent* event);
    void commentsClicked();
    void commentsDoubleClicked();
    void measurementsDoubleClicked();
    bool isProfileOpen() const;

    // demo_fields.cpp
    void initialiseDemoFields();
    void commitDemoCurrent(bool moveFocus);
    void commitDemoResistance(bool moveFocus);

    AppContext& context_;
    InstrumentSettings instrument_;
    const bool demo_;
    RemoteTexts texts_;

    // Settings panel state
    std::array<int, PresetCount> presetCurrent_{};
    int optionWord_ = 0;
    bool clampOn_ = false;
    int clampSensRaw_ = 0;
    double clampSens_ = 0.0;
    std::array<int, 3> rampTimes_{};
    bool suppressOptionEvents_ = false;
    bool busy_ = false;
    bool closePending_ = false;
    bool settingsRead_ = false;
    bool listsSetUp_ = false;

    MeasurementCycle cycle_;
    ProfileLists lists_;
    ProfileLocation location_;

    // Demo state
    int demoCurrent_ = 200;
    double demoResistance_ = 0.3;

    // Controls (objectName = design name)
    QMenuBar* menuBar_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* instrumentMenu_ = nullptr;
    QAction* mnuNew_ = nullptr;
    QAction* mnuOpen_ = nullptr;
    QAction* mnuSave_ = nullptr;
    QAction* mnuPrint_ = nullptr;
    QAction* mnuExit_ = nullptr;
    QAction* mnuReadout_ = nullptr;
    QAction* mnuClear_ = nullptr;

    std::array<QLineEdit*, PresetCount> txtStrom_{};
    std::array<QPushButton*, PresetCount> butStrom_{};
    std::array<QCheckBox*, PresetCount> chkStrom_{};
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLineEdit* txtClampsens_ = nullptr;
    QPushButton* butClampsens_ = nullptr;
    QCheckBox* chk12h_ = nullptr;
    QCheckBox* chkClamp_ = nullptr;
    QCheckBox* chkDauerbetrieb_ = nullptr;
    QCheckBox* chkDruckErweitert_ = nullptr;
    QCheckBox* chkPiepser_ = nullptr;
    QCheckBox* chkTempComp_ = nullptr;
    QCheckBox* chkUs_ = nullptr;
    QLabel* label16_ = nullptr;
    QLineEdit* txtActual_ = nullptr;
    QLabel* label14_ = nullptr;
    QLabel* lblFirmware_ = nullptr;

    QPushButton* butStart_ = nullptr;
    QPushButton* butPrint_ = nullptr;
    QLineEdit* txtMesswert_ = nullptr;
    QLineEdit* txtMessstrom_ = nullptr;
    QLabel* label15_ = nullptr;
    QLineEdit* txtClampcurrent_ = nullptr;
    Lamp* shpUOhm_ = nullptr;
    Lamp* shpMOhm_ = nullptr;
    Lamp* shpLed1_ = nullptr;
    Lamp* shpLed2_ = nullptr;
    Lamp* shpLed3_ = nullptr;
    Lamp* shpIset_ = nullptr;
    Lamp* shpActive_ = nullptr;
    QLabel* lblIset_ = nullptr;

    QWidget* lneDemoMode_ = nullptr;
    QLabel* lblDemoMode_ = nullptr;
    QLabel* lblDemoMessstrom_ = nullptr;
    QLabel* lblDemoMesswiderstand_ = nullptr;
    QLabel* lblDemoRange_ = nullptr;
    QLabel* lblDemoMOhm_ = nullptr;
    QLineEdit* txtDemoMessstrom_ = nullptr;
    QLineEdit* txtDemoWiderstand_ = nullptr;

    QWidget* settingsArea_ = nullptr;
    QWidget* profileHeader_ = nullptr;
    QLabel* lblHdObjectIdLbl_ = nullptr;
    QLabel* lblHdObjectTypeLbl_ = nullptr;
    QLabel* lblHdOperatorLbl_ = nullptr;
    QLabel* lblHdNameLbl_ = nullptr;
    QLabel* lblHdObjectId_ = nullptr;
    QLabel* lblHdObjectType_ = nullptr;
    QLabel* lblHdOperator_ = nullptr;
    QLabel* lblHdName_ = nullptr;
    QLabel* label11_ = nullptr;
    QTreeView* lsvComment_ = nullptr;
    QTreeView* lsvMeasurements_ = nullptr;
};

// The instrument settings panel: presets, CT sensitivity, option switches, the read-back of the
// instrument's settings, and the lock that keeps the user out while the link is busy.
#include "remote/remote_window.h"

#include "common/display_format.h"
#include "state/program_state.h"
#include "link/instrument_memory.h"
#include "link/instrument_words.h"
#include "session/settings_rules.h"
#include "context/app_context.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

// Sets busy_ and disables every instrument control and the six file and instrument menu entries,
// so no second telegram sequence can start while one runs. Each caller in this file pairs it with
// unlockControls() around its exchange.
void RemoteWindow::lockControls()
{
    busy_ = true;
    for (QWidget* control : std::initializer_list<QWidget*>{
             butClampsens_, butPrint_, butStart_, butStrom_[0], butStrom_[1], butStrom_[2],
             butStrom_[3], butStrom_[4], butStrom_[5], chk12h_, chkClamp_, chkDauerbetrieb_,
             chkDruckErweitert_, chkPiepser_, chkUs_, chkTempComp_, txtDemoWiderstand_,
             txtDemoMessstrom_})
        control->setEnabled(false);
    for (QAction* entry : {mnuNew_, mnuOpen_, mnuPrint_, mnuSave_, mnuReadout_, mnuClear_})
        entry->setEnabled(false);
}

// Re-enables only part of what lockControls() disabled. The start button, the six preset buttons,
// chk12h_, chkUs_, both demo fields and the menu entries always come back; the clamp controls, the
// print button and the instrument-only switches come back only outside demo mode, so in demo they
// stay disabled.
void RemoteWindow::unlockControls()
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{butStart_, butStrom_[0], butStrom_[1], butStrom_[2],
                                         butStrom_[3], butStrom_[4], butStrom_[5], chk12h_, chkUs_})
        control->setEnabled(true);
    if (!demo_)
        for (QWidget* control : std::initializer_list<QWidget*>{
                 butClampsens_, butPrint_, chkDauerbetrieb_, chkDruckErweitert_, chkPiepser_,
                 chkTempComp_, chkClamp_})
            control->setEnabled(true);
    txtDemoWiderstand_->setEnabled(true);
    txtDemoMessstrom_->setEnabled(true);
    for (QAction* entry : {mnuNew_, mnuOpen_, mnuPrint_, mnuSave_, mnuReadout_, mnuClear_})
        entry->setEnabled(true);
    // busy_ is cleared before a pending close is handled. That close is queued with a zero-delay
    // timer, so it runs from the event loop once the current call chain has returned, not inside
    // it.
    busy_ = false;
    if (closePending_)
        QTimer::singleShot(0, this, &QWidget::close);
}

// Shows the wait cursor on this window for as long as action runs.
void RemoteWindow::withWaitCursor(const std::function<void()>& action)
{
    setCursor(Qt::WaitCursor);
    action();
    unsetCursor();
}

// The allowed maximum comes from the option word and the demo flag. When presetFromEntry yields no
// value, the stored preset stays as it was.
void RemoteWindow::applyPresetEntry(int index)
{
    const int maximum = settings_rules::maximumCurrent(optionWord_, demo_);
    if (const std::optional<int> value =
            settings_rules::presetFromEntry(txtStrom_[index]->text(), maximum))
        presetCurrent_[index] = *value;
}

// Writing the stored value back into the field makes a rejected entry show the previous preset
// again. Focus moves to the preset's button only while that button is enabled.
void RemoteWindow::commitPresetField(int index, bool moveFocus)
{
    applyPresetEntry(index);
    txtStrom_[index]->setText(QString::number(presetCurrent_[index]));
    if (moveFocus && butStrom_[index]->isEnabled())
        butStrom_[index]->setFocus();
}

void RemoteWindow::selectPreset(int index)
{
    lockControls();
    const int current = presetCurrent_[index];
    // Word 18 and "A1" inside one write phase; the window shows the new current meanwhile.
    instrument_.selectCurrent(current);
    // In demo mode both the demo current field and demoCurrent_ take the preset value.
    if (demo_) {
        txtDemoMessstrom_->setText(QString::number(current));
        demoCurrent_ = current;
    }
    txtActual_->setText(formatPattern(current, u"##0"));
    // A checked chkStrom_ box starts a measurement right after the selection. Inside the lock the
    // start button is enabled only when the option word has Continuous set; otherwise it stays
    // disabled until unlockControls().
    if (chkStrom_[index]->isChecked()) {
        // In continuous mode the start button stops the run.
        if (optionWord_ & option::Continuous)
            butStart_->setEnabled(true);
        runMeasurement();
    }
    unlockControls();
}

// Returns at once while suppressOptionEvents_ is set, so the setChecked calls of a read-back are
// not written back to the instrument. Otherwise the box sets or clears bit and the whole word is
// written: optionWord_ 0x05 with bit 0x02 checked becomes 0x07, unchecked stays 0x05.
void RemoteWindow::toggleOption(QCheckBox* box, int bit)
{
    if (suppressOptionEvents_)
        return;
    lockControls();
    withWaitCursor([&] {
        if (box->isChecked())
            optionWord_ |= bit;
        else
            optionWord_ &= ~bit;
        instrument_.writeOptionWord(optionWord_);
    });
    unlockControls();
}

void RemoteWindow::toggleClamp()
{
    if (suppressOptionEvents_)
        return;
    lockControls();
    withWaitCursor([&] {
        clampOn_ = chkClamp_->isChecked();
        instrument_.writeClamp(clampOn_);
    });
    unlockControls();
}

// A rejected entry resets the field to 10.00 and returns from the lambda only, leaving clampSens_,
// clampSensRaw_ and the instrument untouched. The cursor and the lock are still restored. An
// accepted value is reformatted and its raw form is written.
void RemoteWindow::applyClampSensitivity()
{
    lockControls();
    withWaitCursor([&] {
        const std::optional<double> value =
            settings_rules::clampSensitivityFromEntry(txtClampsens_->text());
        if (!value) {
            txtClampsens_->setText(QStringLiteral("10.00"));
            return;
        }
        clampSens_ = *value;
        txtClampsens_->setText(formatPattern(*value, u"#0.#0"));
        clampSensRaw_ = settings_rules::clampSensitivityRaw(*value);
        instrument_.writeClampSensitivity(clampSensRaw_);
    });
    unlockControls();
}

// Firmware numbers below 400 hide the firmware label, label14_ and chkTempComp_. DemoFirmware 999
// passes, so demo mode shows them. A number of 412 is formatted from 412 / 100.0 = 4.12.
void RemoteWindow::showFirmware(int firmware)
{
    const bool shown = firmware >= 400;
    if (shown)
        lblFirmware_->setText(formatPattern(firmware / 100.0, u"#.#0"));
    lblFirmware_->setVisible(shown);
    label14_->setVisible(shown);
    chkTempComp_->setVisible(shown);
}

void RemoteWindow::readInstrumentSettings()
{
    // Set before any box changes, so the read-back's setChecked calls do not trigger toggleOption
    // or toggleClamp.
    suppressOptionEvents_ = true;
    lockControls();
    setCursor(Qt::WaitCursor);
    int firmware = InstrumentSettings::DemoFirmware;
    bool accepted = true;
    if (demo_) {
        instrument_.beginDemoReadBack();
    } else if (const std::optional<int> reported = instrument_.beginReadBack()) {
        firmware = *reported;
    } else {
        accepted = false;
    }
    // When the instrument refuses the read-back, the firmware display and all boxes keep their
    // previous state, but the cursor, the lock and the suppression are still released.
    if (accepted) {
        showFirmware(firmware);
        commonReadBack();
    }
    unsetCursor();
    unlockControls();
    suppressOptionEvents_ = false;
}

// Only the suppression surrounds this read-back: there is no firmware step, no lock and no wait
// cursor.
void RemoteWindow::refreshInstrumentSettings()
{
    suppressOptionEvents_ = true;
    commonReadBack();
    suppressOptionEvents_ = false;
}

void RemoteWindow::commonReadBack()
{
    const InstrumentReadBack read = instrument_.readBack(demo_);
    optionWord_ = read.optionWord;
    chk12h_->setChecked(optionWord_ & option::TwelveHour);
    chkUs_->setChecked(optionWord_ & option::MonthFirst);
    // Cleared first, so in demo mode, where the live branch is skipped, chkPiepser_ always ends
    // unchecked.
    chkPiepser_->setChecked(false);
    if (demo_) {
        // The boxes of the instrument-only switches were cleared when the window opened.
        clampOn_ = false;
        optionWord_ &= option::DemoClearedMask;
    } else {
        chkDauerbetrieb_->setChecked(optionWord_ & option::Continuous);
        chkPiepser_->setChecked(optionWord_ & option::Buzzer);
        chkTempComp_->setChecked(optionWord_ & option::TemperatureCompensation);
        chkDruckErweitert_->setChecked(optionWord_ & option::PrintAll);
        clampOn_ = read.clampOn;
        chkClamp_->setChecked(clampOn_);
    }

    // clampSens_ is the raw value divided by 100: raw 1000 gives 10.00, the same value
    // applyClampSensitivity falls back to.
    clampSensRaw_ = read.clampSensRaw;
    clampSens_ = clampSensRaw_ / 100.0;
    txtClampsens_->setText(formatPattern(clampSens_, u"#0.#0"));

    // In demo the shown current is whatever the demo current field holds. Live, the set current
    // passes through shownSetCurrent and is also copied into the demo field.
    if (demo_) {
        txtActual_->setText(txtDemoMessstrom_->text());
    } else {
        txtActual_->setText(
            formatPattern(settings_rules::shownSetCurrent(read.setCurrent), u"##0"));
        txtDemoMessstrom_->setText(txtActual_->text());
    }
    rampTimes_ = read.rampTimes;
}

void RemoteWindow::printOnInstrument()
{
    lockControls();
    instrument_.printOnInstrument();
    unlockControls();
}

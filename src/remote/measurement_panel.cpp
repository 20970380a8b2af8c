// The start button, the status lamps and the result fields of the remote window.
#include "remote/remote_window.h"

#include "common/display_format.h"
#include "link/instrument_words.h"
#include "remote/lamp.h"
#include "context/app_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void RemoteWindow::startClicked()
{
    if (cycle_.isRunning()) {
        // Pressed during a continuous run: end it. Nothing is read here, because the run may be
        // waiting for the instrument in the middle of an exchange.
        cycle_.stop();
        return;
    }
    refreshInstrumentSettings();
    lockControls();
    if (optionWord_ & option::Continuous)
        butStart_->setEnabled(true); // the same button stops the run
    runMeasurement();
    unlockControls();
}

MeasurementCycle::Run RemoteWindow::currentRun() const
{
    MeasurementCycle::Run run;
    run.optionWord = optionWord_;
    run.rampTimes = rampTimes_;
    run.clampOn = clampOn_;
    run.clampSensRaw = clampSensRaw_;
    run.demo = demo_;
    run.demoCurrent = demoCurrent_;
    run.demoResistance = demoResistance_;
    run.demoClampSensitivity = clampSens_;
    return run;
}

void RemoteWindow::runMeasurement()
{
    cycle_.run(currentRun());
}

void RemoteWindow::showStatus(int statusWord)
{
    const auto set = [statusWord](Lamp* lamp, int bit, const QColor& on, const QColor& off) {
        lamp->setColor((statusWord & bit) ? on : off);
    };
    set(shpUOhm_, status::MicroohmRange, Lamp::Green, Lamp::DarkGreen);
    set(shpMOhm_, status::MilliohmRange, Lamp::Green, Lamp::DarkGreen);
    set(shpLed1_, status::Rising, Lamp::Green, Lamp::DarkGreen);
    set(shpLed2_, status::Holding, Lamp::Green, Lamp::DarkGreen);
    set(shpLed3_, status::Falling, Lamp::Green, Lamp::DarkGreen);
    set(shpIset_, status::CurrentOff, Lamp::Red, Lamp::DarkRed);
}

void RemoteWindow::showActiveLamp(bool on)
{
    shpActive_->setColor(on ? Lamp::Red : Lamp::DarkRed);
}

void RemoteWindow::endRun()
{
    shpActive_->setColor(Lamp::DarkRed);
    for (Lamp* ramp : {shpLed1_, shpLed2_, shpLed3_})
        ramp->setColor(Lamp::DarkGreen);
}

void RemoteWindow::takeMeasurement(const TakenMeasurement& taken)
{
    clampSensRaw_ = taken.extras.clampSensRaw;
    txtClampsens_->setText(formatPattern(clampSensRaw_ / 100.0, u"#0.#0"));
    txtMessstrom_->setText(QString::number(taken.record.current));
    txtMesswert_->setText(taken.record.valueText);
    txtClampcurrent_->setText(taken.clampCurrentText);
    if (!isProfileOpen())
        return;
    lists_.insertMeasurement(buildMeasurementRecord(lists_.nextMeasurementIndex(), taken.record,
                                                    taken.extras, taken.clampCurrentMeasured));
}

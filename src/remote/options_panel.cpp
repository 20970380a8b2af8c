/*
 * Builds the instrument settings panel: a clamp sensitivity row, a two-column grid of option
 * checkboxes plus the clamp box, and a row with the set current and the firmware number. showPanel
 * copies an InstrumentPanel snapshot into the controls; user clicks leave as signals carrying the
 * option bit, so nothing here writes to the instrument. In demo mode the instrument-only controls
 * are disabled, showPanel skips them and setLocked keeps them disabled. Enter in the sensitivity
 * field is caught by an event filter and treated like the button.
 */
#include "remote/options_panel.h"

#include "common/display_format.h"
#include "link/instrument_words.h"
#include "remote/remote_texts.h"
#include "remote/widget_factory.h"
#include "session/remote_session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

OptionsPanel::OptionsPanel(bool demo, QWidget* parent) : QWidget(parent), demo_(demo)
{
    using namespace widgets;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    sensitivityLabel_ = named(new QLabel, "Label2");
    sensitivityField_ = numberField("Txt_Clampsens", 60);
    // The filter turns Enter in this field into clampSensitivityEntered instead of letting the
    // line edit handle the key.
    sensitivityField_->installEventFilter(this);
    sensitivityButton_ = button("But_Clampsens");
    connect(sensitivityButton_, &QPushButton::clicked, this,
            &OptionsPanel::clampSensitivityEntered);
    auto* clampRow = new QHBoxLayout;
    clampRow->addWidget(sensitivityLabel_);
    clampRow->addWidget(sensitivityField_);
    clampRow->addWidget(sensitivityButton_);
    clampRow->addStretch();
    grid->addLayout(clampRow, 0, 0, 1, 2);

    continuousBox_ = named(new QCheckBox, "Chk_Dauerbetrieb");
    twelveHourBox_ = named(new QCheckBox, "Chk_12h");
    monthFirstBox_ = named(new QCheckBox, "Chk_US");
    buzzerBox_ = named(new QCheckBox, "Chk_Piepser");
    temperatureCompensationBox_ = named(new QCheckBox, "Chk_Temp_Comp");
    printAllBox_ = named(new QCheckBox, "Chk_Druck_erweitert");
    clampBox_ = named(new QCheckBox, "Chk_Clamp");
    // Pairs each box with its option bit; this order also sets the grid order below.
    optionBoxes_ = {{continuousBox_, option::Continuous},
                    {twelveHourBox_, option::TwelveHour},
                    {monthFirstBox_, option::MonthFirst},
                    {buzzerBox_, option::Buzzer},
                    {temperatureCompensationBox_, option::TemperatureCompensation},
                    {printAllBox_, option::PrintAll}};
    // Boxes fill two columns left to right from row 1: the six boxes take rows 1 to 3, which
    // leaves column 0 of row 4 for the clamp box.
    int row = 1;
    int column = 0;
    for (auto [box, bit] : optionBoxes_) {
        grid->addWidget(box, row, column);
        // clicked, not toggled: only the user's clicks write to the instrument.
        connect(box, &QCheckBox::clicked, this,
                [this, bit = bit](bool on) { emit optionClicked(bit, on); });
        column = 1 - column;
        row += column == 0 ? 1 : 0;
    }
    grid->addWidget(clampBox_, row, column);
    // The clamp box has no option bit and reports through its own signal.
    connect(clampBox_, &QCheckBox::clicked, this, &OptionsPanel::clampClicked);

    actualCurrentLabel_ = named(new QLabel, "Label16");
    actualCurrentField_ = readOnlyField("Txt_Actual");
    actualCurrentField_->setMaximumWidth(60);
    actualCurrentField_->setAlignment(Qt::AlignRight);
    firmwareLabel_ = named(new QLabel, "Label14");
    firmwareValue_ = named(new QLabel, "Lbl_firmware");
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(actualCurrentLabel_);
    infoRow->addWidget(actualCurrentField_);
    infoRow->addSpacing(16);
    infoRow->addWidget(firmwareLabel_);
    infoRow->addSpacing(4);
    infoRow->addWidget(firmwareValue_);
    infoRow->addStretch();
    // With the clamp box on row 4, this row goes on row 5.
    grid->addLayout(infoRow, row + 1, 0, 1, 2);

    if (demo_) {
        // The demo has no clamp and none of the switches only the instrument uses.
        for (QCheckBox* box :
             {continuousBox_, buzzerBox_, printAllBox_, temperatureCompensationBox_, clampBox_}) {
            box->setEnabled(false);
            // Unchecked too, and showPanel skips these boxes in demo mode, so they stay unchecked.
            box->setChecked(false);
        }
        sensitivityField_->setEnabled(false);
        sensitivityButton_->setEnabled(false);
    }
}

void OptionsPanel::applyTexts(const RemoteTexts& t)
{
    sensitivityLabel_->setText(t.clampSensLabel);
    sensitivityButton_->setText(t.setClampSens);
    sensitivityButton_->setToolTip(t.setClampSensTip);
    twelveHourBox_->setText(t.time12h);
    clampBox_->setText(t.clampOn);
    continuousBox_->setText(t.continuous);
    printAllBox_->setText(t.printAll);
    buzzerBox_->setText(t.buzzer);
    temperatureCompensationBox_->setText(t.tempComp);
    monthFirstBox_->setText(t.dateUs);
    actualCurrentLabel_->setText(t.actualCurrentLabel);
    firmwareLabel_->setText(t.firmwareLabel);
}

void OptionsPanel::showPanel(const InstrumentPanel& panel)
{
    const int word = panel.optionWord;
    // The two display switches are shown in every mode; the other switches and the clamp state
    // only outside demo mode.
    twelveHourBox_->setChecked(word & option::TwelveHour);
    monthFirstBox_->setChecked(word & option::MonthFirst);
    if (!demo_) {
        continuousBox_->setChecked(word & option::Continuous);
        buzzerBox_->setChecked(word & option::Buzzer);
        temperatureCompensationBox_->setChecked(word & option::TemperatureCompensation);
        printAllBox_->setChecked(word & option::PrintAll);
        clampBox_->setChecked(panel.clampOn);
    }
    // The raw sensitivity is divided by 100 before formatting, so raw 250 is shown from the value
    // 2.5.
    showClampSensitivity(panel.clampSensRaw);
    showActualCurrent(formatPattern(panel.setCurrent, u"##0"));
    // firmware is optional; without it the firmware label, value and temperature box keep their
    // current visibility.
    if (panel.firmware)
        showFirmware(*panel.firmware);
}

void OptionsPanel::showClampSensitivity(int raw)
{
    sensitivityField_->setText(formatPattern(raw / 100.0, u"#0.#0"));
}

void OptionsPanel::showActualCurrent(const QString& text)
{
    actualCurrentField_->setText(text);
}

QString OptionsPanel::clampSensitivityEntry() const
{
    return sensitivityField_->text();
}

void OptionsPanel::showClampSensitivityText(const QString& text)
{
    sensitivityField_->setText(text);
}

void OptionsPanel::showFirmware(int firmware)
{
    // Firmware numbers are hundredths as well: 412 is formatted from 4.12, while anything below
    // 400, such as 399, hides the number, its label and the temperature compensation box.
    const bool shown = firmware >= 400;
    if (shown)
        firmwareValue_->setText(formatPattern(firmware / 100.0, u"#.#0"));
    firmwareValue_->setVisible(shown);
    firmwareLabel_->setVisible(shown);
    temperatureCompensationBox_->setVisible(shown);
}

void OptionsPanel::setLocked(bool locked)
{
    twelveHourBox_->setEnabled(!locked);
    monthFirstBox_->setEnabled(!locked);
    // The instrument-only controls stay disabled in demo mode.
    const bool instrumentOnly = !locked && !demo_;
    for (QWidget* control :
         std::initializer_list<QWidget*>{sensitivityButton_, continuousBox_, buzzerBox_,
                                         printAllBox_, temperatureCompensationBox_, clampBox_})
        control->setEnabled(instrumentOnly);
}

bool OptionsPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only Enter in the sensitivity field is taken, and returning true keeps the line edit from
    // seeing it.
    if (watched == sensitivityField_ && event->type() == QEvent::KeyPress &&
        widgets::isEnterKey(static_cast<QKeyEvent*>(event)->key())) {
        emit clampSensitivityEntered();
        // Focus moves to the button only if it is enabled; in demo mode it stays in the field.
        if (sensitivityButton_->isEnabled())
            sensitivityButton_->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

/*
 * Lays out a run's controls in a three-row grid: a tall start button beside an enlarged value with
 * its unit, the measuring and clamp current fields, and a row of lamps ending in the print button.
 * The owner drives it: showStatus lights lamps from bits of a status word, showActiveLamp and
 * endRun mark a run's start and end, and showMeasurement or showStoredRecord fill the fields from
 * a taken or read-back record. Its only output is the start and print clicks, passed on as
 * signals; setLocked and demo mode decide which of the two buttons work.
 */
#include "remote/measurement_panel.h"

#include "link/instrument_words.h"
#include "measurement/measurement_cycle.h"
#include "remote/lamp.h"
#include "remote/remote_texts.h"
#include "remote/widget_factory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {
// Captions get a 10-pixel floor so a single symbol such as an arrow keeps room next to its lamp.
QLabel* lampLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setMinimumWidth(10);
    return label;
}
} // namespace

MeasurementPanel::MeasurementPanel(bool demo, QWidget* parent) : QFrame(parent), demo_(demo)
{
    using namespace widgets;
    setObjectName(QStringLiteral("Fra_Measurement"));
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(4);

    // The start button spans two grid rows at the left, and its 40-pixel height floor makes it the
    // largest target.
    startButton_ = button("But_Start");
    startButton_->setMinimumHeight(40);
    connect(startButton_, &QPushButton::clicked, this, &MeasurementPanel::startClicked);
    valueField_ = readOnlyField("Txt_Messwert");
    // Value and unit share a doubled bold font; the unit label reserves at least the width of "mΩ
    // " so clearing the unit keeps its space.
    QFont big = valueField_->font();
    big.setPointSizeF(big.pointSizeF() * 2.0);
    big.setBold(true);
    valueField_->setFont(big);
    valueField_->setAlignment(Qt::AlignRight);
    // Four dashes is the same placeholder an empty slot 0 shows.
    valueField_->setText(QStringLiteral("----"));
    unitLabel_ = named(new QLabel, "Lbl_Unit");
    unitLabel_->setFont(big);
    unitLabel_->setMinimumWidth(unitLabel_->fontMetrics().horizontalAdvance(QStringLiteral("mΩ ")));
    currentField_ = readOnlyField("Txt_Messstrom");
    currentField_->setAlignment(Qt::AlignRight);
    currentField_->setMaximumWidth(60);
    clampCurrentLabel_ = named(new QLabel, "Label15");
    clampCurrentField_ = readOnlyField("Txt_Clampcurrent");
    clampCurrentField_->setAlignment(Qt::AlignRight);
    clampCurrentField_->setMaximumWidth(60);
    clampCurrentField_->setText(QStringLiteral("0.0"));
    printButton_ = button("But_print");
    connect(printButton_, &QPushButton::clicked, this, &MeasurementPanel::printClicked);
    // Printing starts disabled in demo mode, and setLocked never enables it there.
    if (demo_)
        printButton_->setEnabled(false);

    grid->addWidget(startButton_, 0, 0, 2, 1);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(valueField_, 1);
    valueRow->addWidget(unitLabel_);
    // The value row spans columns 1 to 3; column 3 takes all spare width (set below), so the clamp
    // current pair sits at the right.
    grid->addLayout(valueRow, 0, 1, 1, 3);
    currentLabel_ = new QLabel;
    grid->addWidget(currentLabel_, 1, 1);
    grid->addWidget(currentField_, 1, 2);
    auto* clampRow = new QHBoxLayout;
    clampRow->addWidget(clampCurrentLabel_);
    clampRow->addWidget(clampCurrentField_);
    grid->addLayout(clampRow, 1, 3);

    // Green lamps start dark green and red ones dark red, so every lamp starts off.
    microohmLamp_ = new Lamp(QStringLiteral("Shp_uOhm"), Lamp::DarkGreen);
    milliohmLamp_ = new Lamp(QStringLiteral("Shp_mOhm"), Lamp::DarkGreen);
    risingLamp_ = new Lamp(QStringLiteral("Shp_Led1"), Lamp::DarkGreen);
    holdingLamp_ = new Lamp(QStringLiteral("Shp_Led2"), Lamp::DarkGreen);
    fallingLamp_ = new Lamp(QStringLiteral("Shp_Led3"), Lamp::DarkGreen);
    currentDiffersLamp_ = new Lamp(QStringLiteral("Shp_Iset"), Lamp::DarkRed);
    activeLamp_ = new Lamp(QStringLiteral("Shp_Active"), Lamp::DarkRed);
    currentDiffersLabel_ = named(new QLabel, "Lbl_Iset");
    auto* lamps = new QHBoxLayout;
    lamps->setSpacing(4);
    lamps->addWidget(activeLamp_);
    lamps->addSpacing(10);
    lamps->addWidget(microohmLamp_);
    lamps->addWidget(named(lampLabel(QStringLiteral("µΩ")), "Lbl_uOhm"));
    lamps->addWidget(milliohmLamp_);
    lamps->addWidget(named(lampLabel(QStringLiteral("mΩ")), "Lbl_mOhm"));
    lamps->addSpacing(10);
    lamps->addWidget(risingLamp_);
    lamps->addWidget(lampLabel(QStringLiteral("↗")));
    lamps->addWidget(holdingLamp_);
    lamps->addWidget(lampLabel(QStringLiteral("→")));
    lamps->addWidget(fallingLamp_);
    lamps->addWidget(lampLabel(QStringLiteral("↘")));
    lamps->addSpacing(10);
    lamps->addWidget(currentDiffersLamp_);
    lamps->addWidget(currentDiffersLabel_);
    lamps->addStretch();
    lamps->addWidget(printButton_);
    // The lamp row spans all four columns under everything else.
    grid->addLayout(lamps, 2, 0, 1, 4);
    grid->setColumnStretch(3, 1);
}

void MeasurementPanel::applyTexts(const RemoteTexts& t)
{
    startButton_->setText(t.start);
    printButton_->setText(t.print);
    currentLabel_->setText(t.currentLabel);
    clampCurrentLabel_->setText(t.clampCurrentLabel);
    currentDiffersLabel_->setText(t.currentDiffers);
}

void MeasurementPanel::setLocked(bool locked)
{
    // Locking disables both buttons; unlocking enables print again only outside demo mode.
    startButton_->setEnabled(!locked);
    printButton_->setEnabled(!locked && !demo_);
}

void MeasurementPanel::enableStop()
{
    // Only the start button is enabled, so print stays as setLocked left it.
    startButton_->setEnabled(true);
}

void MeasurementPanel::showStatus(int statusWord)
{
    // Each lamp follows one bit of the status word: set gives its bright colour, clear its dark
    // one. Example: a word with only status::Rising and status::MicroohmRange set lights those two
    // and darkens the other four; the active lamp is not touched.
    const auto set = [statusWord](Lamp* lamp, int bit, const QColor& on, const QColor& off) {
        lamp->setColor((statusWord & bit) ? on : off);
    };
    set(microohmLamp_, status::MicroohmRange, Lamp::Green, Lamp::DarkGreen);
    set(milliohmLamp_, status::MilliohmRange, Lamp::Green, Lamp::DarkGreen);
    set(risingLamp_, status::Rising, Lamp::Green, Lamp::DarkGreen);
    set(holdingLamp_, status::Holding, Lamp::Green, Lamp::DarkGreen);
    set(fallingLamp_, status::Falling, Lamp::Green, Lamp::DarkGreen);
    set(currentDiffersLamp_, status::CurrentOff, Lamp::Red, Lamp::DarkRed);
}

void MeasurementPanel::showActiveLamp(bool on)
{
    activeLamp_->setColor(on ? Lamp::Red : Lamp::DarkRed);
}

void MeasurementPanel::endRun()
{
    // Only the active lamp and the three ramp lamps are reset; range and current lamps keep the
    // last status shown.
    activeLamp_->setColor(Lamp::DarkRed);
    for (Lamp* ramp : {risingLamp_, holdingLamp_, fallingLamp_})
        ramp->setColor(Lamp::DarkGreen);
}

void MeasurementPanel::showMeasurement(const TakenMeasurement& taken)
{
    // The current is formatted by QString::number with its defaults, the value and unit by
    // showValue, and the clamp current arrives as ready text.
    currentField_->setText(QString::number(taken.record.current));
    showValue(taken.record);
    clampCurrentField_->setText(taken.clampCurrentText);
}

void MeasurementPanel::showStoredRecord(int slot, const DecodedRecord& record)
{
    // A valid record fills value, unit and current; an invalid one leaves the current field as it
    // was.
    if (record.valid) {
        showValue(record);
        currentField_->setText(QString::number(record.current));
        return;
    }
    valueField_->setText(slot == 0 ? QStringLiteral("----") : QString::number(slot) + ":--");
    unitLabel_->clear();
}

void MeasurementPanel::showValue(const DecodedRecord& record)
{
    valueField_->setText(record.valueText);
    // An over-range reading ("----") has no unit to show.
    const bool number = !record.valueText.trimmed().startsWith(QLatin1String("--"));
    unitLabel_->setText(!number           ? QString()
                        : record.milliohm ? QStringLiteral("mΩ")
                                          : QStringLiteral("µΩ"));
}

/*
 * Builds the demo panel's grid: a separator, then the title and current row, then the resistance
 * row. It keeps the two fields in step with the RemoteSession's demo values. Pressing Enter in a
 * field, or leaving it, commits that field. The text is parsed by demo_entry, stored in the
 * session and written back in normalised form. Committing the current also emits currentCommitted.
 * Whether the panel is visible and enabled is decided once, from the session's demo state;
 * afterwards setLocked only toggles the two fields.
 */
#include "remote/demo_panel.h"

#include "common/display_format.h"
#include "measurement/demo_entry.h"
#include "remote/remote_texts.h"
#include "remote/widget_factory.h"
#include "session/remote_session.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

DemoPanel::DemoPanel(RemoteSession& session, QWidget* parent) : QWidget(parent), session_(session)
{
    using namespace widgets;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    auto* line = named(new QFrame, "Lne_DemoMode");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    titleLabel_ = named(new QLabel, "Lbl_DemoMode");
    QFont bold = titleLabel_->font();
    bold.setBold(true);
    titleLabel_->setFont(bold);
    currentLabel_ = named(new QLabel, "Lbl_DemoMessstrom");
    currentField_ = numberField("Txt_DemoMessstrom", 70);
    // The filter sends this field's Enter presses and focus loss to eventFilter, which commits the
    // current.
    currentField_->installEventFilter(this);
    resistanceLabel_ = named(new QLabel, "Lbl_DemoMesswiderstand");
    // The range text and the unit label sit side by side with zero spacing, so together they read
    // "(0 - 999.9mΩ):".
    auto* range = named(new QLabel(QStringLiteral("(0 - 999.9m")), "Lbl_DemoRange");
    auto* unit = named(new QLabel(QStringLiteral("Ω):")), "Lbl_Demo_mOhm");
    resistanceField_ = numberField("Txt_DemoWiderstand", 70);
    resistanceField_->installEventFilter(this);

    grid->addWidget(line, 0, 0, 1, 4);
    grid->addWidget(titleLabel_, 1, 0);
    grid->addWidget(currentLabel_, 1, 1);
    grid->addWidget(currentField_, 1, 2);
    auto* resistanceTitle = new QHBoxLayout;
    resistanceTitle->setSpacing(0);
    resistanceTitle->addWidget(resistanceLabel_);
    resistanceTitle->addSpacing(4);
    resistanceTitle->addWidget(range);
    resistanceTitle->addWidget(unit);
    resistanceTitle->addStretch();
    grid->addLayout(resistanceTitle, 2, 1);
    grid->addWidget(resistanceField_, 2, 2);
    // Column 3 takes all spare width, so the labels and fields keep their own widths at the left.
    grid->setColumnStretch(3, 1);

    currentField_->setText(QString::number(session_.demoCurrent()));
    resistanceField_->setText(formatPattern(session_.demoResistance(), u"##0.###0"));
    // The demo state is read only here; no member of this class changes visibility later.
    setVisible(session_.isDemo());
    setEnabled(session_.isDemo());
}

void DemoPanel::applyTexts(const RemoteTexts& t)
{
    titleLabel_->setText(t.demoMode);
    currentLabel_->setText(t.demoCurrentLabel);
    resistanceLabel_->setText(t.demoResistanceLabel);
}

void DemoPanel::setLocked(bool locked)
{
    currentField_->setEnabled(!locked);
    resistanceField_->setEnabled(!locked);
}

// showCurrent changes only the text; the session keeps its value until the field is committed.
void DemoPanel::showCurrent(int amperes)
{
    currentField_->setText(QString::number(amperes));
}

void DemoPanel::commitCurrent(bool moveFocus)
{
    // Only the parsed value is used. It goes to the session first and then replaces the typed
    // text, so the field shows exactly what the next demo run uses.
    const int current = demo_entry::current(currentField_->text()).value;
    session_.setDemoCurrent(current);
    currentField_->setText(QString::number(current));
    // The signal carries the normalised text, not the raw entry.
    emit currentCommitted(currentField_->text());
    // Focus moves only on Enter, and only to an enabled field, so a locked panel never pulls
    // focus.
    if (moveFocus && resistanceField_->isEnabled())
        resistanceField_->setFocus();
}

void DemoPanel::commitResistance(bool moveFocus)
{
    const double resistance = demo_entry::resistance(resistanceField_->text()).value;
    session_.setDemoResistance(resistance);
    resistanceField_->setText(formatPattern(resistance, u"##0.###0"));
    if (moveFocus && currentField_->isEnabled())
        currentField_->setFocus();
}

bool DemoPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::KeyPress &&
                       widgets::isEnterKey(static_cast<QKeyEvent*>(event)->key());
    // Every event other than an Enter key press or focus loss passes on unchanged.
    if (!enter && event->type() != QEvent::FocusOut)
        return QWidget::eventFilter(watched, event);
    if (watched == currentField_) {
        commitCurrent(enter);
        // Returning true on Enter consumes the key press, so the line edit does not also handle
        // it. On focus loss, false lets the field finish its own focus-out handling.
        return enter;
    }
    if (watched == resistanceField_) {
        commitResistance(enter);
        return enter;
    }
    return QWidget::eventFilter(watched, event);
}

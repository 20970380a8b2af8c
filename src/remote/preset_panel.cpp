/*
 * Holds six current presets, each with a number field, a button that chooses it and an
 * immediate-start box, and keeps them in a settings store section. presets_ holds the accepted
 * amperes; a field's text becomes a preset only when commitField checks it on Enter, focus loss or
 * a button click, and the field then shows the accepted number again. When the check changed an
 * entry, the typed text is kept for the owner to collect once with takeAdjustedEntry.
 */
#include "remote/preset_panel.h"

#include "platform/settings_store.h"
#include "remote/remote_texts.h"
#include "remote/widget_factory.h"
#include "session/settings_rules.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include <utility>

namespace {
const QString Section = QStringLiteral("DUZ_Remote");
// Used when a stored preset is missing or not a number.
constexpr int DefaultPresets[PresetPanel::Count] = {50, 80, 100, 120, 150, 190};

QString presetKey(int index)
{
    // Preset 0 uses the key STROM and the others STROM1 to STROM5; the widget names follow the
    // same pattern.
    return index == 0 ? QStringLiteral("STROM") : QStringLiteral("STROM%1").arg(index);
}

QString checkBoxKey(int index)
{
    return QStringLiteral("CHKBOX%1").arg(index);
}
} // namespace

PresetPanel::PresetPanel(QWidget* parent) : QWidget(parent)
{
    using namespace widgets;
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(3);
    title_ = named(new QLabel, "Label1");
    grid->addWidget(title_, 0, 0, 1, 3);
    // Row 0 holds the title, and preset i sits on row i + 1.
    for (int i = 0; i < Count; ++i) {
        const QByteArray suffix = i == 0 ? QByteArray() : QByteArray::number(i);
        fields_[i] = numberField(("Txt_Strom" + suffix).constData(), 60);
        fields_[i]->installEventFilter(this);
        buttons_[i] = button(("But_Strom" + suffix).constData());
        immediateBoxes_[i] = named(new QCheckBox, ("Chk_Strom" + suffix).constData());
        grid->addWidget(fields_[i], i + 1, 0);
        grid->addWidget(buttons_[i], i + 1, 1);
        grid->addWidget(immediateBoxes_[i], i + 1, 2);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] {
            commitField(i, false); // a click by keyboard leaves the field without a focus change
            // Emitted after the commit, so presets_ already holds the checked value.
            emit presetChosen(i);
        });
    }
    grid->setColumnStretch(1, 1);
}

void PresetPanel::applyTexts(const RemoteTexts& texts)
{
    title_->setText(texts.presetValues);
    for (int i = 0; i < Count; ++i) {
        buttons_[i]->setText(texts.presetButton[i]);
        buttons_[i]->setToolTip(texts.presetButtonTip);
        fields_[i]->setToolTip(texts.presetFieldTip);
        immediateBoxes_[i]->setText(texts.immediateStart);
        immediateBoxes_[i]->setToolTip(texts.immediateStartTip[i]);
    }
}

void PresetPanel::load(const SettingsStore& settings)
{
    for (int i = 0; i < Count; ++i) {
        // A box is checked when its key is absent (default "1") or holds a non-zero number; a
        // non-numeric value reads as 0 and unchecks it.
        immediateBoxes_[i]->setChecked(
            settings.get(Section, checkBoxKey(i), QStringLiteral("1")).trimmed().toInt() != 0);
        bool ok = false;
        // A missing or non-numeric value falls back to that slot's default, for example 100 for
        // slot 2; stored numbers are not range-checked here.
        const int stored = settings.get(Section, presetKey(i)).trimmed().toInt(&ok);
        presets_[i] = ok ? stored : DefaultPresets[i];
        fields_[i]->setText(QString::number(presets_[i]));
    }
}

void PresetPanel::store(SettingsStore& settings) const
{
    for (int i = 0; i < Count; ++i) {
        // Writes the accepted presets, not the field texts, so an edit that was never committed is
        // not saved.
        settings.save(Section, checkBoxKey(i), immediateBoxes_[i]->isChecked() ? 1 : 0);
        settings.save(Section, presetKey(i), presets_[i]);
    }
}

bool PresetPanel::immediateStart(int index) const
{
    return immediateBoxes_[index]->isChecked();
}

void PresetPanel::setLocked(bool locked)
{
    // The fields and the immediate-start boxes stay usable: they send nothing.
    for (QPushButton* button : buttons_)
        button->setEnabled(!locked);
}

std::optional<QString> PresetPanel::takeAdjustedEntry(int index)
{
    // Returns the pending adjusted entry and clears it, so each adjustment is reported at most
    // once.
    return std::exchange(adjustedEntries_[index], std::nullopt);
}

void PresetPanel::commitField(int index, bool moveFocus)
{
    const QString entry = fields_[index]->text();
    // Text matching the current preset skips the check and leaves any pending adjusted entry as it
    // is.
    if (entry != QString::number(presets_[index])) {
        const settings_rules::PresetEntry checked =
            settings_rules::checkPresetEntry(entry, maximumCurrent_, presets_[index]);
        presets_[index] = checked.amperes;
        adjustedEntries_[index] = checked.adjusted ? std::optional(entry) : std::nullopt;
    }
    // Rewritten even when nothing changed, so the field always shows the stored number.
    fields_[index]->setText(QString::number(presets_[index]));
    // Focus moves only on Enter and only to an enabled button; while locked it stays in the field.
    if (moveFocus && buttons_[index]->isEnabled())
        buttons_[index]->setFocus();
}

bool PresetPanel::eventFilter(QObject* watched, QEvent* event)
{
    const bool enter = event->type() == QEvent::KeyPress &&
                       widgets::isEnterKey(static_cast<QKeyEvent*>(event)->key());
    // Enter and focus loss both commit; Enter is swallowed by returning true, while the focus-out
    // event still goes on to the field.
    if (enter || event->type() == QEvent::FocusOut)
        for (int i = 0; i < Count; ++i)
            if (watched == fields_[i]) {
                commitField(i, enter);
                return enter;
            }
    return QWidget::eventFilter(watched, event);
}

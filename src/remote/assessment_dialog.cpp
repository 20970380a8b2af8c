/*
 * Edits assessment settings: limits per measuring point plus a default, pole groups, four numbers
 * and two switches. The constructor fills the widgets from the given settings and records in each
 * table cell what it showed. settings() replays only the entries that differ onto an
 * AssessmentEditor started from the original, and collects each problem as text. accept() runs
 * that check and keeps the dialog open, telling the problems, while any remain.
 */
#include "remote/assessment_dialog.h"

#include "assessment/assessment_editor.h"
#include "assessment/pole_groups.h"
#include "platform/prompter.h"
#include "remote/widget_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These units are offered both for the default limit and for each point's limit.
const QStringList Units = {QStringLiteral("mOhm"), QStringLiteral("uOhm")};
// What a cell showed when the dialog opened: only a changed entry goes to the editor.
constexpr int ShownRole = Qt::UserRole;
// The unit is recorded next to the value, so changing only the unit counts as a change.
constexpr int ShownUnitRole = Qt::UserRole + 1;

// These name the limits table's columns; the header labels in the constructor follow this order.
enum LimitColumn { PointColumn, ValueColumn, UnitColumn, NoteColumn };

using Setting = assessment_rules::Setting;

// This gives the trimmed text of a cell, empty when the cell has no item.
QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text().trimmed() : QString();
}

QString shownNumber(const AssessmentSettings& settings, Setting setting)
{
    // An unset minimum current shows as an empty field rather than going through settingText.
    if (setting == Setting::MinimumCurrent && !settings.minimumCurrent)
        return {};
    // The same text serves as the field's start value and as applyNumbers' comparison, so an
    // untouched field never counts as changed.
    return side_file::settingText(settings, setting);
}

QLineEdit* numberEdit(const char* name, const QString& text)
{
    auto* edit = widgets::named(new QLineEdit(text), name);
    edit->setMaximumWidth(90);
    return edit;
}

} // namespace

AssessmentDialog::AssessmentDialog(const AssessmentSettings& settings, const QStringList& points,
                                   int language, Prompter& prompter, QWidget* parent)
    : QDialog(parent), original_(settings), language_(language),
      texts_(AssessmentDialogTexts::forLanguage(language)), prompter_(prompter)
{
    using widgets::named;
    setObjectName(QStringLiteral("Dlg_Assessment"));
    setWindowTitle(texts_.caption);

    defaultValue_ = named(new QLineEdit, "Txt_DefaultLimit");
    defaultValue_->setMaximumWidth(90);
    defaultUnit_ = named(new QComboBox, "Cmb_DefaultUnit");
    defaultUnit_->addItems(Units);
    // Without a default, the field stays empty and the unit stays at the first entry.
    if (settings.defaultLimit) {
        defaultValue_->setText(side_file::limitNumber(*settings.defaultLimit));
        defaultUnit_->setCurrentText(settings.defaultLimit->unit);
    }
    // This is only a placeholder, seen while the field is empty.
    if (settings.damagedDefault)
        defaultValue_->setPlaceholderText(texts_.damaged);
    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(defaultValue_);
    defaultRow->addWidget(defaultUnit_);
    defaultRow->addStretch();

    limits_ = named(new QTableWidget(0, 4), "Lsv_Limits");
    limits_->setHorizontalHeaderLabels(
        {texts_.pointColumn, texts_.limitColumn, texts_.unitColumn, texts_.noteColumn});
    // Offered points are the rows' points followed by each point with a limit or a damaged limit
    // that has no row, trimmed and compared case-insensitively. This way a limit for a point
    // without measurements can still be seen and cleared.
    QStringList offered = points;
    for (const QString& point : settings.limits.keys() + settings.damagedLimits)
        if (!offered.contains(point.trimmed(), Qt::CaseInsensitive))
            offered.append(point.trimmed());
    // Points that pole_groups leaves in no group get a note in the table.
    const QStringList ungrouped = pole_groups::group(points, settings).ungrouped;
    for (const QString& point : offered) {
        QStringList notes;
        // The notes are joined by commas, so a point with a damaged limit and no row shows both
        // notes.
        if (!points.contains(point, Qt::CaseInsensitive))
            notes.append(texts_.noRow);
        if (settings.damagedLimits.contains(point, Qt::CaseInsensitive))
            notes.append(texts_.damaged);
        if (ungrouped.contains(point, Qt::CaseInsensitive))
            notes.append(texts_.ungrouped);
        // Rows from the settings keep their point names fixed; only rows added by the button can
        // be named.
        addLimitRow(point, false, notes.join(QStringLiteral(", ")));
    }
    limits_->horizontalHeader()->setSectionResizeMode(PointColumn, QHeaderView::Stretch);
    limits_->verticalHeader()->hide();
    auto* addLimit = widgets::button("But_AddLimit");
    addLimit->setText(texts_.addLimit);
    connect(addLimit, &QPushButton::clicked, this, [this] { addLimitRow({}, true, {}); });

    groups_ = named(new QTableWidget(0, 2), "Lsv_Groups");
    groups_->setHorizontalHeaderLabels({texts_.groupColumn, texts_.groupPointsColumn});
    for (const PoleGroup& group : settings.groups)
        addGroupRow(group.name, group.points.join(QStringLiteral("; ")));
    // One empty row at the end is ready for a new group.
    addGroupRow({}, {});
    groups_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    groups_->verticalHeader()->hide();
    groups_->setMaximumHeight(130);
    limits_->setMinimumHeight(240);
    auto* addGroup = widgets::button("But_AddGroup");
    addGroup->setText(texts_.addGroup);
    connect(addGroup, &QPushButton::clicked, this, [this] { addGroupRow({}, {}); });

    autoGroups_ = named(new QCheckBox(texts_.autoGroups), "Chk_AutoGroups");
    autoGroups_->setChecked(settings.autoGroups);
    balance_ = numberEdit("Txt_Balance", shownNumber(settings, Setting::Balance));
    change_ = numberEdit("Txt_Change", shownNumber(settings, Setting::Change));
    reference_ = numberEdit("Txt_Reference", shownNumber(settings, Setting::Reference));
    minimumCurrent_ =
        numberEdit("Txt_MinimumCurrent", shownNumber(settings, Setting::MinimumCurrent));
    minimumCurrent_->setToolTip(texts_.minimumCurrentTip);
    checkCorrected_ = named(new QCheckBox(texts_.checkCorrected), "Chk_CheckCorrected");
    checkCorrected_->setChecked(settings.checkCorrected);

    auto* form = new QFormLayout;
    form->addRow(texts_.defaultLimit, defaultRow);
    form->addRow(limits_);
    form->addRow(QString(), addLimit);
    form->addRow(new QLabel(texts_.poleGroups));
    form->addRow(groups_);
    form->addRow(QString(), addGroup);
    form->addRow(autoGroups_);
    form->addRow(texts_.balance, balance_);
    form->addRow(texts_.change, change_);
    form->addRow(texts_.reference, reference_);
    form->addRow(texts_.minimumCurrent, minimumCurrent_);
    form->addRow(checkCorrected_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("But_Save"));
    buttons->button(QDialogButtonBox::Ok)->setText(texts_.save);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("But_Cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(texts_.cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(600, 700);
}

void AssessmentDialog::addLimitRow(const QString& point, bool nameEditable, const QString& note)
{
    const int row = limits_->rowCount();
    limits_->insertRow(row);
    auto* name = new QTableWidgetItem(point);
    if (!nameEditable)
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
    limits_->setItem(row, PointColumn, name);
    // The point's own limit fills only fixed rows; an added row starts empty even when its text
    // matches a point.
    const auto own = original_.ownLimit(point);
    auto* value =
        new QTableWidgetItem(own && !nameEditable ? side_file::limitNumber(*own) : QString());
    auto* unit = new QComboBox;
    unit->addItems(Units);
    if (own && !nameEditable)
        unit->setCurrentText(own->unit);
    // Only fixed rows record what they showed. applyLimits tells added rows by the missing
    // ShownRole.
    if (!nameEditable) {
        value->setData(ShownRole, value->text());
        value->setData(ShownUnitRole, unit->currentText());
    }
    limits_->setItem(row, ValueColumn, value);
    limits_->setCellWidget(row, UnitColumn, unit);
    auto* noteItem = new QTableWidgetItem(note);
    // The note column is read-only.
    noteItem->setFlags(noteItem->flags() & ~Qt::ItemIsEditable);
    limits_->setItem(row, NoteColumn, noteItem);
}

void AssessmentDialog::addGroupRow(const QString& name, const QString& points)
{
    const int row = groups_->rowCount();
    groups_->insertRow(row);
    auto* nameItem = new QTableWidgetItem(name);
    auto* pointsItem = new QTableWidgetItem(points);
    // Only named rows record what they showed; the empty trailing row and added rows have no
    // ShownRole and count as new groups.
    if (!name.isEmpty()) {
        nameItem->setData(ShownRole, name);
        pointsItem->setData(ShownRole, points);
    }
    groups_->setItem(row, 0, nameItem);
    groups_->setItem(row, 1, pointsItem);
}

void AssessmentDialog::applyLimits(AssessmentEditor& editor, QStringList& problems) const
{
    const auto note = [&](const QString& subject, const assessment_rules::Problem& problem) {
        if (problem)
            problems.append(QStringLiteral("%1: %2").arg(subject, problem.text(language_)));
    };
    // The default's shown text is rebuilt the same way as in the constructor, so an untouched
    // field matches it.
    const QString shownDefault =
        original_.defaultLimit ? side_file::limitNumber(*original_.defaultLimit) : QString();
    const QString defaultText = defaultValue_->text().trimmed();
    // The unit counts only when a default existed. With none, an empty field with a changed unit
    // changes nothing.
    if (defaultText != shownDefault ||
        (original_.defaultLimit && defaultUnit_->currentText() != original_.defaultLimit->unit)) {
        // Clearing the field removes the default.
        if (defaultText.isEmpty())
            editor.removeDefault();
        else
            note(texts_.defaultLimit, editor.setDefault(defaultText, defaultUnit_->currentText()));
    }
    for (int row = 0; row < limits_->rowCount(); ++row) {
        const QString point = cellText(limits_, row, PointColumn);
        const QTableWidgetItem* value = limits_->item(row, ValueColumn);
        const QString text = value ? value->text().trimmed() : QString();
        const QString unit =
            qobject_cast<QComboBox*>(limits_->cellWidget(row, UnitColumn))->currentText();
        // A known row is one that came from the settings.
        const bool known = value && value->data(ShownRole).isValid();
        // Same text, and either empty or the same unit: the row is skipped. A unit changed beside
        // an empty value is ignored.
        if (known && text == value->data(ShownRole).toString() &&
            (text.isEmpty() || unit == value->data(ShownUnitRole).toString()))
            continue; // left alone
        // An added row with a name but no value goes on to removeLimit with that name.
        if (!known && point.isEmpty() && text.isEmpty())
            continue; // an added row left empty
        if (text.isEmpty())
            editor.removeLimit(point);
        else
            note(point.isEmpty() ? texts_.pointColumn : point, editor.setLimit(point, text, unit));
    }
}

void AssessmentDialog::applyGroups(AssessmentEditor& editor, QStringList& problems) const
{
    for (int row = 0; row < groups_->rowCount(); ++row) {
        const QString name = cellText(groups_, row, 0);
        const QString points = cellText(groups_, row, 1);
        // addGroupRow gives every row both items, so these lookups find a cell.
        const QString shownName = groups_->item(row, 0)->data(ShownRole).toString();
        const QString shownPoints = groups_->item(row, 1)->data(ShownRole).toString();
        assessment_rules::Problem problem;
        // Without a shown name the row is new, and only a filled one is added.
        if (shownName.isEmpty()) {
            if (!name.isEmpty() || !points.isEmpty())
                problem = editor.addGroup(name, points);
        } else if (name.isEmpty() && points.isEmpty()) {
            editor.removeGroup(shownName);
        } else {
            // The rename comes first, so the points are set under the new name; a failed rename
            // skips the points.
            if (name != shownName)
                problem = editor.renameGroup(shownName, name);
            if (!problem && points != shownPoints)
                problem = editor.setGroup(name, points);
        }
        if (problem)
            problems.append(problem.text(language_));
    }
}

void AssessmentDialog::applyNumbers(AssessmentEditor& editor, QStringList& problems) const
{
    // Each field is paired with its setting. Only a field whose trimmed text differs from
    // shownNumber is sent to the editor, and it is sent as typed.
    const std::pair<QLineEdit*, Setting> numbers[] = {{balance_, Setting::Balance},
                                                      {change_, Setting::Change},
                                                      {reference_, Setting::Reference},
                                                      {minimumCurrent_, Setting::MinimumCurrent}};
    for (const auto& [edit, setting] : numbers)
        if (edit->text().trimmed() != shownNumber(original_, setting))
            if (const auto problem = editor.setNumber(setting, edit->text()))
                problems.append(problem.text(language_));
    // The check boxes are passed on every time, changed or not.
    editor.setAutoGroups(autoGroups_->isChecked());
    editor.setCheckCorrected(checkCorrected_->isChecked());
}

AssessmentSettings AssessmentDialog::settings(QStringList& problems) const
{
    // Each call starts a fresh editor from the original, so calling settings() again does not
    // apply the changes twice.
    AssessmentEditor editor(original_);
    applyLimits(editor, problems);
    applyGroups(editor, problems);
    applyNumbers(editor, problems);
    return editor.settings();
}

void AssessmentDialog::accept()
{
    QStringList problems;
    // Only the problems are used here; the caller gets the settings by calling settings() itself.
    settings(problems);
    if (!problems.isEmpty()) {
        prompter_.tell(problems.join(QLatin1Char('\n')), texts_.checkEntry,
                       Prompter::Icon::Exclamation);
        // The dialog stays open so the entries can be corrected.
        return;
    }
    QDialog::accept();
}

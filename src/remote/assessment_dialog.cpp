#include "remote/assessment_dialog.h"

#include "common/language.h"
#include "platform/prompter.h"
#include "remote/widget_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString text(int language, const char* german, const char* english)
{
    return pickText(language, QString::fromUtf8(german), QString::fromUtf8(english),
                    QString::fromUtf8(english));
}

const QStringList Units = {QStringLiteral("mOhm"), QStringLiteral("uOhm")};

QDoubleSpinBox* spin(const char* name, double minimum, double maximum, double value,
                     const QString& suffix)
{
    auto* box = widgets::named(new QDoubleSpinBox, name);
    box->setRange(minimum, maximum);
    box->setDecimals(1);
    box->setValue(value);
    box->setSuffix(suffix);
    return box;
}

QString numberText(double value) { return QString::number(value, 'g', 12); }

} // namespace

AssessmentDialog::AssessmentDialog(const AssessmentSettings& settings, const QStringList& points,
                                   int language, Prompter& prompter, QWidget* parent)
    : QDialog(parent), original_(settings), language_(language), prompter_(prompter)
{
    using widgets::named;
    setObjectName(QStringLiteral("Dlg_Assessment"));
    setWindowTitle(text(language, "Grenzwerte und Bewertung ...", "Limits and assessment ..."));

    defaultValue_ = named(new QLineEdit, "Txt_DefaultLimit");
    defaultValue_->setMaximumWidth(90);
    defaultUnit_ = named(new QComboBox, "Cmb_DefaultUnit");
    defaultUnit_->addItems(Units);
    if (settings.defaultLimit) {
        defaultValue_->setText(numberText(settings.defaultLimit->value));
        defaultUnit_->setCurrentText(settings.defaultLimit->unit);
    }
    auto* defaultRow = new QHBoxLayout;
    defaultRow->addWidget(defaultValue_);
    defaultRow->addWidget(defaultUnit_);
    defaultRow->addStretch();

    limits_ = named(new QTableWidget(0, 3), "Lsv_Limits");
    limits_->setHorizontalHeaderLabels({text(language, "Messpunkt", "Measuring point"),
                                        text(language, "Grenzwert", "Limit"),
                                        text(language, "Einheit", "Unit")});
    QStringList offered = points;
    for (const QString& point : settings.limits.keys())
        if (!offered.contains(point))
            offered.append(point);
    for (const QString& point : offered) {
        const int row = limits_->rowCount();
        limits_->insertRow(row);
        auto* name = new QTableWidgetItem(point);
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        limits_->setItem(row, 0, name);
        const auto own = settings.limits.constFind(point);
        limits_->setItem(row, 1, new QTableWidgetItem(
                                     own == settings.limits.cend() ? QString() : numberText(own->value)));
        auto* unit = new QComboBox;
        unit->addItems(Units);
        if (own != settings.limits.cend())
            unit->setCurrentText(own->unit);
        limits_->setCellWidget(row, 2, unit);
    }
    limits_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    limits_->verticalHeader()->hide();

    groups_ = named(new QTableWidget(0, 2), "Lsv_Groups");
    groups_->setHorizontalHeaderLabels(
        {text(language, "Gruppe", "Group"),
         text(language, "Messpunkte (mit ; getrennt)", "Measuring points (separated by ;)")});
    for (const PoleGroup& group : settings.groups)
        addGroupRow(group.name, group.points.join(QStringLiteral("; ")));
    addGroupRow({}, {});
    groups_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    groups_->verticalHeader()->hide();
    groups_->setMaximumHeight(130);
    limits_->setMinimumHeight(240);
    auto* addGroup = widgets::button("But_AddGroup");
    addGroup->setText(text(language, "Gruppe &hinzufügen", "&Add group"));
    connect(addGroup, &QPushButton::clicked, this, [this] { addGroupRow({}, {}); });

    autoGroups_ = named(new QCheckBox(text(language,
                                           "Pole nach Phasenkennung gruppieren (L1/L2/L3, A/B/C)",
                                           "Group poles by phase mark (L1/L2/L3, A/B/C)")),
                        "Chk_AutoGroups");
    autoGroups_->setChecked(settings.autoGroups);
    balance_ = spin("Txt_Balance", 0, 1000, settings.balanceThreshold, QStringLiteral(" %"));
    change_ = spin("Txt_Change", 0, 1000, settings.changeThreshold, QStringLiteral(" %"));
    reference_ = spin("Txt_Reference", -50, 150, settings.referenceTemperature,
                      QStringLiteral(" °C"));
    checkCorrected_ = named(
        new QCheckBox(text(language, "Grenzwerte mit dem temperaturkorrigierten Wert prüfen",
                           "Check limits against the temperature-corrected value")),
        "Chk_CheckCorrected");
    checkCorrected_->setChecked(settings.checkCorrected);

    auto* form = new QFormLayout;
    form->addRow(text(language, "Grenzwert für alle Messpunkte:", "Limit for all points:"),
                 defaultRow);
    form->addRow(limits_);
    form->addRow(new QLabel(text(language, "Polgruppen:", "Pole groups:")));
    form->addRow(groups_);
    form->addRow(QString(), addGroup);
    form->addRow(autoGroups_);
    form->addRow(text(language, "Pol-Abweichung ab:", "Pole deviation above:"), balance_);
    form->addRow(text(language, "Änderung zur vorigen Prüfung ab:",
                      "Change against the previous test above:"),
                 change_);
    form->addRow(text(language, "Bezugstemperatur:", "Reference temperature:"), reference_);
    form->addRow(checkCorrected_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("But_Save"));
    buttons->button(QDialogButtonBox::Ok)->setText(text(language, "&Speichern", "&Save"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("But_Cancel"));
    buttons->button(QDialogButtonBox::Cancel)->setText(text(language, "&Abbrechen", "&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(560, 640);
}

void AssessmentDialog::addGroupRow(const QString& name, const QString& points)
{
    const int row = groups_->rowCount();
    groups_->insertRow(row);
    groups_->setItem(row, 0, new QTableWidgetItem(name));
    groups_->setItem(row, 1, new QTableWidgetItem(points));
}

AssessmentSettings AssessmentDialog::settings(QStringList& problems) const
{
    AssessmentSettings result = original_;
    const QString badLimit = text(language_, "„%1“ ist kein Grenzwert (%2).",
                                  "\"%1\" is no limit (%2).");
    result.defaultLimit.reset();
    if (!defaultValue_->text().trimmed().isEmpty()) {
        result.defaultLimit = side_file::parseLimit(defaultValue_->text(), defaultUnit_->currentText());
        if (!result.defaultLimit)
            problems.append(badLimit.arg(defaultValue_->text(),
                                         text(language_, "alle Messpunkte", "all points")));
    }
    result.limits.clear();
    for (int row = 0; row < limits_->rowCount(); ++row) {
        const QString point = limits_->item(row, 0)->text();
        const QString value = limits_->item(row, 1) ? limits_->item(row, 1)->text().trimmed() : QString();
        if (value.isEmpty())
            continue;
        const auto* unit = qobject_cast<QComboBox*>(limits_->cellWidget(row, 2));
        const auto limit = side_file::parseLimit(value, unit->currentText());
        if (limit)
            result.limits.insert(point, *limit);
        else
            problems.append(badLimit.arg(value, point));
    }
    result.groups.clear();
    for (int row = 0; row < groups_->rowCount(); ++row) {
        const QString name = groups_->item(row, 0) ? groups_->item(row, 0)->text().trimmed() : QString();
        QStringList points;
        if (groups_->item(row, 1))
            for (const QString& point : groups_->item(row, 1)->text().split(QLatin1Char(';')))
                if (!point.trimmed().isEmpty())
                    points.append(point.trimmed());
        if (name.isEmpty() && points.isEmpty())
            continue;
        if (name.isEmpty() || points.isEmpty())
            problems.append(text(language_, "Eine Gruppe braucht einen Namen und Messpunkte.",
                                 "A group needs a name and measuring points."));
        else
            result.groups.append({name, points});
    }
    result.autoGroups = autoGroups_->isChecked();
    result.balanceThreshold = balance_->value();
    result.changeThreshold = change_->value();
    result.referenceTemperature = reference_->value();
    result.checkCorrected = checkCorrected_->isChecked();
    return result;
}

void AssessmentDialog::accept()
{
    QStringList problems;
    settings(problems);
    if (!problems.isEmpty()) {
        prompter_.tell(problems.join(QLatin1Char('\n')),
                       text(language_, "Eingabe prüfen", "Check the entry"),
                       Prompter::Icon::Exclamation);
        return;
    }
    QDialog::accept();
}

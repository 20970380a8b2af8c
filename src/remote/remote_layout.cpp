// Building the remote window's controls and setting their texts.
#include "remote/remote_window.h"

#include "state/program_state.h"
#include "common/twips.h"
#include "remote/lamp.h"
#include "context/app_context.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Sets the object name from a Latin-1 literal and returns the same pointer, so a widget can be
// created, named and stored in one expression.
template <typename T> T* named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPushButton* button(const char* name)
{
    auto* b = named(new QPushButton, name);
    // Enter belongs to the entry fields, never to a default button.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// Display only: read-only and out of the focus chain, so Tab skips it and it never takes keyboard
// input.
QLineEdit* readOnlyField(const char* name)
{
    auto* field = named(new QLineEdit, name);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

// A grid without margins for one section of the settings panel.
QGridLayout* sectionGrid(QWidget* section, int rowSpacing)
{
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(rowSpacing);
    return grid;
}

// A short right-aligned number field.
QLineEdit* numberField(const char* name, int maximumWidth)
{
    auto* field = named(new QLineEdit, name);
    field->setMaximumWidth(maximumWidth);
    field->setAlignment(Qt::AlignRight);
    return field;
}

// Small caption beside a lamp; the minimum width keeps even a one-character arrow at least 10
// pixels wide.
QLabel* lampLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setMinimumWidth(10);
    return label;
}

} // namespace

// Row 0 holds the title. Preset i sits on grid row i + 1, with its field, button and
// immediate-start box in columns 0 to 2.
QWidget* RemoteWindow::buildPresetPanel()
{
    auto* box = new QWidget;
    auto* grid = sectionGrid(box, 3);
    label1_ = named(new QLabel, "Label1");
    grid->addWidget(label1_, 0, 0, 1, 3);
    for (int i = 0; i < PresetCount; ++i) {
        // The first preset gets the bare name and the others their index: Txt_Strom, then
        // Txt_Strom1, Txt_Strom2 and so on. But_Strom and Chk_Strom follow the same pattern.
        const QByteArray suffix = i == 0 ? QByteArray() : QByteArray::number(i);
        txtStrom_[i] = numberField(("Txt_Strom" + suffix).constData(), 60);
        // Every event of the field passes through this window's eventFilter before the field sees
        // it.
        txtStrom_[i]->installEventFilter(this);
        butStrom_[i] = button(("But_Strom" + suffix).constData());
        chkStrom_[i] = named(new QCheckBox, ("Chk_Strom" + suffix).constData());
        grid->addWidget(txtStrom_[i], i + 1, 0);
        grid->addWidget(butStrom_[i], i + 1, 1);
        grid->addWidget(chkStrom_[i], i + 1, 2);
        // i is captured by value, so each button selects its own preset.
        connect(butStrom_[i], &QPushButton::clicked, this, [this, i] { selectPreset(i); });
    }
    // Only the button column stretches; the field stays within its 60-pixel maximum.
    grid->setColumnStretch(1, 1);
    return box;
}

QWidget* RemoteWindow::buildOptionsPanel()
{
    auto* box = new QWidget;
    auto* grid = sectionGrid(box, 2);
    label2_ = named(new QLabel, "Label2");
    txtClampsens_ = numberField("Txt_Clampsens", 60);
    // Like the preset fields, this field's events go through the window's eventFilter first.
    txtClampsens_->installEventFilter(this);
    butClampsens_ = button("But_Clampsens");
    connect(butClampsens_, &QPushButton::clicked, this, &RemoteWindow::applyClampSensitivity);
    auto* clampRow = new QHBoxLayout;
    clampRow->addWidget(label2_);
    clampRow->addWidget(txtClampsens_);
    clampRow->addWidget(butClampsens_);
    clampRow->addStretch();
    grid->addLayout(clampRow, 0, 0, 1, 2);

    chkDauerbetrieb_ = named(new QCheckBox, "Chk_Dauerbetrieb");
    chk12h_ = named(new QCheckBox, "Chk_12h");
    chkUs_ = named(new QCheckBox, "Chk_US");
    chkPiepser_ = named(new QCheckBox, "Chk_Piepser");
    chkTempComp_ = named(new QCheckBox, "Chk_Temp_Comp");
    chkDruckErweitert_ = named(new QCheckBox, "Chk_Druck_erweitert");
    chkClamp_ = named(new QCheckBox, "Chk_Clamp");
    // Each box is paired with the value that toggleOption receives for it. The clamp box is placed
    // after these boxes but is wired to toggleClamp instead.
    const std::pair<QCheckBox*, int> optionBoxes[] = {
        {chkDauerbetrieb_, 0x0001}, {chk12h_, 0x0002},      {chkUs_, 0x0004},
        {chkPiepser_, option::Buzzer}, {chkTempComp_, option::TemperatureCompensation}, {chkDruckErweitert_, option::PrintAll}};
    int row = 1;
    int column = 0;
    // Two boxes per row, starting at grid row 1: the six boxes land at (1,0), (1,1), (2,0), (2,1),
    // (3,0) and (3,1), which leaves row 4, column 0 for the clamp box.
    for (auto [box, bit] : optionBoxes) {
        grid->addWidget(box, row, column);
        // clicked, not toggled: only the user's clicks write to the instrument.
        connect(box, &QCheckBox::clicked, this,
                [this, box = box, bit = bit] { toggleOption(box, bit); });
        column = 1 - column;
        row += column == 0 ? 1 : 0;
    }
    grid->addWidget(chkClamp_, row, column);
    connect(chkClamp_, &QCheckBox::clicked, this, &RemoteWindow::toggleClamp);

    label16_ = named(new QLabel, "Label16");
    txtActual_ = readOnlyField("Txt_Actual");
    txtActual_->setMaximumWidth(60);
    txtActual_->setAlignment(Qt::AlignRight);
    label14_ = named(new QLabel, "Label14");
    lblFirmware_ = named(new QLabel, "Lbl_firmware");
    auto* infoRow = new QHBoxLayout;
    infoRow->addWidget(label16_);
    infoRow->addWidget(txtActual_);
    infoRow->addSpacing(16);
    infoRow->addWidget(label14_);
    infoRow->addWidget(lblFirmware_);
    infoRow->addStretch();
    // The current and firmware row goes one row below the clamp box, which is row 5 with six boxes
    // above.
    grid->addLayout(infoRow, row + 1, 0, 1, 2);
    return box;
}

// A framed grid: Start spans rows 0 and 1 on the left, the measured value fills the rest of row 0,
// row 1 holds the current and the clamp current, and row 2 the lamps with the print button.
QWidget* RemoteWindow::buildMeasurementPanel()
{
    auto* frame = named(new QFrame, "Fra_Measurement");
    frame->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(frame);
    grid->setVerticalSpacing(4);

    butStart_ = button("But_Start");
    butStart_->setMinimumHeight(40);
    txtMesswert_ = readOnlyField("Txt_Messwert");
    QFont big = txtMesswert_->font();
    // Twice the default point size and bold; the field shows dashes until a value is written into
    // it.
    big.setPointSizeF(big.pointSizeF() * 2.0);
    big.setBold(true);
    txtMesswert_->setFont(big);
    txtMesswert_->setAlignment(Qt::AlignRight);
    txtMesswert_->setText(QStringLiteral("----"));
    txtMessstrom_ = readOnlyField("Txt_Messstrom");
    txtMessstrom_->setAlignment(Qt::AlignRight);
    txtMessstrom_->setMaximumWidth(60);
    label15_ = named(new QLabel, "Label15");
    txtClampcurrent_ = readOnlyField("Txt_Clampcurrent");
    txtClampcurrent_->setAlignment(Qt::AlignRight);
    txtClampcurrent_->setMaximumWidth(60);
    txtClampcurrent_->setText(QStringLiteral("0.0"));
    butPrint_ = button("But_print");
    connect(butPrint_, &QPushButton::clicked, this, &RemoteWindow::printOnInstrument);

    grid->addWidget(butStart_, 0, 0, 2, 1);
    grid->addWidget(txtMesswert_, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("I [A]")), 1, 1);
    grid->addWidget(txtMessstrom_, 1, 2);
    auto* clampRow = new QHBoxLayout;
    clampRow->addWidget(label15_);
    clampRow->addWidget(txtClampcurrent_);
    grid->addLayout(clampRow, 1, 3);

    shpUOhm_ = new Lamp(QStringLiteral("Shp_uOhm"), Lamp::DarkGreen);
    shpMOhm_ = new Lamp(QStringLiteral("Shp_mOhm"), Lamp::DarkGreen);
    shpLed1_ = new Lamp(QStringLiteral("Shp_Led1"), Lamp::DarkGreen);
    shpLed2_ = new Lamp(QStringLiteral("Shp_Led2"), Lamp::DarkGreen);
    shpLed3_ = new Lamp(QStringLiteral("Shp_Led3"), Lamp::DarkGreen);
    shpIset_ = new Lamp(QStringLiteral("Shp_Iset"), Lamp::DarkRed);
    shpActive_ = new Lamp(QStringLiteral("Shp_Active"), Lamp::DarkRed);
    lblIset_ = named(new QLabel, "Lbl_Iset");
    auto* lamps = new QHBoxLayout;
    lamps->setSpacing(4);
    lamps->addWidget(shpActive_);
    lamps->addSpacing(10);
    lamps->addWidget(shpUOhm_);
    lamps->addWidget(named(lampLabel(QStringLiteral("µΩ")), "Lbl_uOhm"));
    lamps->addWidget(shpMOhm_);
    lamps->addWidget(named(lampLabel(QStringLiteral("mΩ")), "Lbl_mOhm"));
    lamps->addSpacing(10);
    lamps->addWidget(shpLed1_);
    lamps->addWidget(lampLabel(QStringLiteral("↗")));
    lamps->addWidget(shpLed2_);
    lamps->addWidget(lampLabel(QStringLiteral("→")));
    lamps->addWidget(shpLed3_);
    lamps->addWidget(lampLabel(QStringLiteral("↘")));
    lamps->addSpacing(10);
    lamps->addWidget(shpIset_);
    lamps->addWidget(lblIset_);
    // The stretch pushes the print button to the right end of the lamp row.
    lamps->addStretch();
    lamps->addWidget(butPrint_);
    grid->addLayout(lamps, 2, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    return frame;
}

// A sunken line, a bold title and two number fields, each filtered by this window like the preset
// fields.
QWidget* RemoteWindow::buildDemoPanel()
{
    auto* box = new QWidget;
    auto* grid = sectionGrid(box, 2);
    auto* line = named(new QFrame, "Lne_DemoMode");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    lneDemoMode_ = line;
    lblDemoMode_ = named(new QLabel(QStringLiteral("Demo Mode")), "Lbl_DemoMode");
    QFont bold = lblDemoMode_->font();
    bold.setBold(true);
    lblDemoMode_->setFont(bold);
    lblDemoMessstrom_ = named(new QLabel, "Lbl_DemoMessstrom");
    txtDemoMessstrom_ = numberField("Txt_DemoMessstrom", 70);
    txtDemoMessstrom_->installEventFilter(this);
    lblDemoMesswiderstand_ = named(new QLabel, "Lbl_DemoMesswiderstand");
    // The resistance caption is three labels with no spacing between the range and the unit, so
    // they read as one text. Only the first label gets translated text in applyTexts; the other
    // two keep these fixed texts.
    lblDemoRange_ = named(new QLabel(QStringLiteral("(0 - 999.9m")), "Lbl_DemoRange");
    lblDemoMOhm_ = named(new QLabel(QStringLiteral("Ω):")), "Lbl_Demo_mOhm");
    txtDemoWiderstand_ = numberField("Txt_DemoWiderstand", 70);
    txtDemoWiderstand_->installEventFilter(this);

    grid->addWidget(lneDemoMode_, 0, 0, 1, 4);
    grid->addWidget(lblDemoMode_, 1, 0);
    grid->addWidget(lblDemoMessstrom_, 1, 1);
    grid->addWidget(txtDemoMessstrom_, 1, 2);
    auto* resistanceLabel = new QHBoxLayout;
    resistanceLabel->setSpacing(0);
    resistanceLabel->addWidget(lblDemoMesswiderstand_);
    resistanceLabel->addSpacing(4);
    resistanceLabel->addWidget(lblDemoRange_);
    resistanceLabel->addWidget(lblDemoMOhm_);
    resistanceLabel->addStretch();
    grid->addLayout(resistanceLabel, 2, 1);
    grid->addWidget(txtDemoWiderstand_, 2, 2);
    grid->setColumnStretch(3, 1);
    return box;
}

// The header and both lists are children of the window itself, not of the settings area, and are
// put into no layout here. connectLists sets their models and viewport filters, so it needs them
// built first.
void RemoteWindow::buildProfileArea()
{
    profileHeader_ = named(new QWidget(this), "Fra_ProfileHeader");
    auto* grid = new QGridLayout(profileHeader_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    lblHdObjectIdLbl_ = named(new QLabel, "Lbl_HdObjectID_Lbl");
    lblHdObjectTypeLbl_ = named(new QLabel, "Lbl_HdObjectType_Lbl");
    lblHdOperatorLbl_ = named(new QLabel, "Lbl_HdOperator_Lbl");
    lblHdNameLbl_ = named(new QLabel, "Lbl_HdName_Lbl");
    // Every value label starts as "none"; isProfileOpen compares the name label with this same
    // text.
    const QString none = QStringLiteral("none");
    lblHdObjectId_ = named(new QLabel(none), "Lbl_HdObjectID_Wert");
    lblHdObjectType_ = named(new QLabel(none), "Lbl_HdObjectType_Wert");
    lblHdOperator_ = named(new QLabel(none), "Lbl_HdOperator_Wert");
    lblHdName_ = named(new QLabel(none), "Lbl_HdName_Wert");
    for (QLabel* value : {lblHdObjectId_, lblHdObjectType_, lblHdOperator_, lblHdName_}) {
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    grid->addWidget(lblHdObjectIdLbl_, 0, 0);
    grid->addWidget(lblHdObjectId_, 0, 1);
    grid->addWidget(lblHdObjectTypeLbl_, 0, 2);
    grid->addWidget(lblHdObjectType_, 0, 3);
    grid->addWidget(lblHdOperatorLbl_, 1, 0);
    grid->addWidget(lblHdOperator_, 1, 1);
    grid->addWidget(lblHdNameLbl_, 2, 0);
    grid->addWidget(lblHdName_, 2, 1, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    label11_ = named(new QLabel(this), "Label11");
    lsvComment_ = named(new QTreeView(this), "Lsv_Comment");
    lsvMeasurements_ = named(new QTreeView(this), "Lsv_Measurements");
    for (QTreeView* list : {lsvComment_, lsvMeasurements_}) {
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setAlternatingRowColors(true);
        list->setSortingEnabled(false);
        list->header()->setSectionsClickable(false);
        // This filter covers the tree views themselves; the filters on their viewports are added
        // in connectLists.
        list->installEventFilter(this);
    }
}

// Menus and actions are created with empty titles, which applyTexts fills in. Of these actions,
// only Exit is connected here, to closing the window.
void RemoteWindow::buildMenus()
{
    menuBar_ = named(new QMenuBar(this), "MenuBar");
    fileMenu_ = named(menuBar_->addMenu(QString()), "Mnu_Datei");
    mnuNew_ = named(fileMenu_->addAction(QString()), "mnu_newbraker");
    mnuOpen_ = named(fileMenu_->addAction(QString()), "mnu_openbreaker");
    named(fileMenu_->addSeparator(), "Separator1");
    mnuSave_ = named(fileMenu_->addAction(QString()), "Mnu_Save");
    mnuPrint_ = named(fileMenu_->addAction(QString()), "mnu_Print");
    named(fileMenu_->addSeparator(), "Separator2");
    mnuExit_ = named(fileMenu_->addAction(QString()), "mnu_beenden");
    connect(mnuExit_, &QAction::triggered, this, &QWidget::close);
    instrumentMenu_ = named(menuBar_->addMenu(QString()), "mnu_instrument");
    mnuReadout_ = named(instrumentMenu_->addAction(QString()), "mnu_readeeprom");
    mnuClear_ = named(instrumentMenu_->addAction(QString()), "mnu_clear");
}

// Menus come first, then the settings column with its four panels stacked top to bottom and a
// stretch taking the spare height, then the profile area. Every pointer that applyTexts uses is
// set here, so this must run before applyTexts.
void RemoteWindow::buildControls()
{
    buildMenus();
    settingsArea_ = named(new QWidget(this), "Fra_Settings");
    auto* column = new QVBoxLayout(settingsArea_);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(6);
    column->addWidget(buildPresetPanel());
    column->addWidget(buildOptionsPanel());
    column->addWidget(buildMeasurementPanel());
    column->addWidget(buildDemoPanel());
    column->addStretch();
    buildProfileArea();
}

// Needs buildControls to have run. presetButton and immediateStartTip in texts_ are read at
// indexes 0 to PresetCount - 1, so each must hold that many entries. The unit captions, the lamp
// arrows and the demo range keep the texts they got at build time.
void RemoteWindow::applyTexts()
{
    const RemoteTexts& t = texts_;
    setWindowTitle(t.caption);
    butStart_->setText(t.start);
    butPrint_->setText(t.print);
    for (int i = 0; i < PresetCount; ++i) {
        butStrom_[i]->setText(t.presetButton[i]);
        butStrom_[i]->setToolTip(t.presetButtonTip);
        txtStrom_[i]->setToolTip(t.presetFieldTip);
        chkStrom_[i]->setText(t.immediateStart);
        chkStrom_[i]->setToolTip(t.immediateStartTip[i]);
    }
    butClampsens_->setText(t.setClampSens);
    butClampsens_->setToolTip(t.setClampSensTip);
    chk12h_->setText(t.time12h);
    chkClamp_->setText(t.clampOn);
    chkDauerbetrieb_->setText(t.continuous);
    chkDruckErweitert_->setText(t.printAll);
    chkPiepser_->setText(t.buzzer);
    chkTempComp_->setText(t.tempComp);
    chkUs_->setText(t.dateUs);
    label1_->setText(t.presetValues);
    label2_->setText(t.clampSensLabel);
    lblHdObjectIdLbl_->setText(t.objectIdLabel);
    lblHdObjectTypeLbl_->setText(t.objectTypeLabel);
    lblHdOperatorLbl_->setText(t.operatorLabel);
    label11_->setText(t.miscItems);
    lblHdNameLbl_->setText(t.projectName);
    label14_->setText(t.firmwareLabel);
    label15_->setText(t.clampCurrentLabel);
    label16_->setText(t.actualCurrentLabel);
    lblIset_->setText(t.currentDiffers);
    lblDemoMessstrom_->setText(t.demoCurrentLabel);
    lblDemoMesswiderstand_->setText(t.demoResistanceLabel);
    fileMenu_->setTitle(t.menuFile);
    mnuNew_->setText(t.menuNew);
    mnuOpen_->setText(t.menuOpen);
    mnuSave_->setText(t.menuSave);
    mnuPrint_->setText(t.menuPrint);
    mnuExit_->setText(t.menuExit);
    instrumentMenu_->setTitle(t.menuInstrument);
    mnuReadout_->setText(t.menuReadout);
    mnuClear_->setText(t.menuClear);
}

#include "remote/remote_window.h"

#include "state/program_state.h"
#include "common/twips.h"
#include "platform/screen_dpi.h"
#include "platform/settings_store.h"
#include "profile/list_columns.h"
#include "remote/list_view_setup.h"
#include "context/app_context.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

namespace {
const QString PresetSection = QStringLiteral("DUZ_Remote");
constexpr int DefaultPresets[RemoteWindow::PresetCount] = {50, 80, 100, 120, 150, 190};

// Window size and the layout rule of the two lists, in twips.
constexpr int WindowWidthTwips = 14220;
constexpr int WindowHeightTwips = 8970;
constexpr int ListsLeftTwips = 7200;
constexpr int ListWidthAllowanceTwips = 7305;
constexpr int ListHeightAllowanceTwips = 3075;
constexpr int MeasurementsTopTwips = 2975;

QString presetKey(int index)
{
    return index == 0 ? QStringLiteral("STROM") : QStringLiteral("STROM%1").arg(index);
}

QString checkBoxKey(int index)
{
    return QStringLiteral("CHKBOX%1").arg(index);
}
} // namespace

RemoteWindow::RemoteWindow(AppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), instrument_(context.transceiver, context.memory),
      demo_(context.state.demoActive), texts_(RemoteTexts::forLanguage(context.state.language)),
      cycle_(context.transceiver, context.memory, context.settings, context.clock),
      lists_(context.state.language)
{
    setObjectName(QStringLiteral("Frm_DUZ_Remote"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    buildControls();
    connectLists();
    connectProfileMenu();
    connect(butStart_, &QPushButton::clicked, this, &RemoteWindow::startClicked);
    connect(&cycle_, &MeasurementCycle::statusPolled, this, &RemoteWindow::showStatus);
    connect(&cycle_, &MeasurementCycle::activeLampChanged, this, &RemoteWindow::showActiveLamp);
    connect(&cycle_, &MeasurementCycle::runEnded, this, &RemoteWindow::endRun);
    connect(&cycle_, &MeasurementCycle::measurementTaken, this, &RemoteWindow::takeMeasurement);
    load();
}

RemoteWindow::~RemoteWindow() = default;

double RemoteWindow::dotsPerInch() const
{
    return screenDotsPerInch(this);
}

int RemoteWindow::px(int twips) const
{
    return twipsToPixels(twips, dotsPerInch());
}

void RemoteWindow::load()
{
    // The window sees key presses before its controls (Esc, Enter in the entry fields).
    applyTexts();
    showDemoControls(demo_);
    loadPresets();
    // Lists and profile state start empty; the measuring state is idle.
    placeWindow();
}

void RemoteWindow::showDemoControls(bool demo)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             lneDemoMode_, lblDemoMode_, lblDemoMessstrom_, lblDemoMesswiderstand_, lblDemoRange_,
             lblDemoMOhm_, txtDemoMessstrom_, txtDemoWiderstand_}) {
        control->setVisible(demo);
        control->setEnabled(demo);
    }
    if (!demo)
        return;
    for (QCheckBox* box :
         {chkDauerbetrieb_, chkPiepser_, chkDruckErweitert_, chkTempComp_, chkClamp_}) {
        box->setEnabled(false);
        box->setChecked(false);
    }
    butPrint_->setEnabled(false);
    txtClampsens_->setEnabled(false);
    butClampsens_->setEnabled(false);
    initialiseDemoFields();
}

void RemoteWindow::loadPresets()
{
    const SettingsStore& settings = context_.settings;
    for (int i = 0; i < PresetCount; ++i) {
        chkStrom_[i]->setChecked(
            settings.get(PresetSection, checkBoxKey(i), QStringLiteral("1")).trimmed().toInt() !=
            0);
        bool ok = false;
        const int stored = settings.get(PresetSection, presetKey(i)).trimmed().toInt(&ok);
        presetCurrent_[i] = ok ? stored : DefaultPresets[i];
        txtStrom_[i]->setText(QString::number(presetCurrent_[i]));
    }
}

void RemoteWindow::storePresets()
{
    for (int i = 0; i < PresetCount; ++i) {
        context_.settings.save(PresetSection, checkBoxKey(i), chkStrom_[i]->isChecked() ? 1 : 0);
        context_.settings.save(PresetSection, presetKey(i), presetCurrent_[i]);
    }
}

void RemoteWindow::placeWindow()
{
    const QPoint origin = context_.state.mainOriginTwips;
    move(px(origin.x() + 300), px(origin.y() + 300));
    resize(px(WindowWidthTwips), px(WindowHeightTwips));
}

void RemoteWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    const int listsLeft = px(ListsLeftTwips);
    settingsArea_->setGeometry(0, menuHeight, listsLeft, height() - menuHeight);

    // The lists grow with the window; a window too small for them leaves them as they were.
    const int widthTwips = pixelsToTwips(width(), dotsPerInch());
    const int heightTwips = pixelsToTwips(height(), dotsPerInch());
    int listWidth = lsvMeasurements_->width();
    if (widthTwips > ListWidthAllowanceTwips)
        listWidth = px(widthTwips - ListWidthAllowanceTwips);
    int listHeight = lsvMeasurements_->height();
    if (heightTwips > ListHeightAllowanceTwips)
        listHeight = px(heightTwips - ListHeightAllowanceTwips);

    const int headerTop = menuHeight + 4;
    const int headerHeight = profileHeader_->sizeHint().height();
    profileHeader_->setGeometry(listsLeft, headerTop, listWidth, headerHeight);
    const int labelTop = headerTop + headerHeight + 4;
    label11_->setGeometry(listsLeft, labelTop, listWidth, label11_->sizeHint().height());
    const int measurementsTop = px(MeasurementsTopTwips);
    const int commentTop = labelTop + label11_->sizeHint().height() + 2;
    lsvComment_->setGeometry(listsLeft, commentTop, listWidth,
                             qMax(40, measurementsTop - commentTop - 6));
    lsvMeasurements_->setGeometry(listsLeft, measurementsTop, listWidth, listHeight);
    if (!listsSetUp_ && listWidth > 0) {
        // Column widths are fixed from the list width the window opens with.
        setUpListView(*lsvMeasurements_, list_columns::measurementColumns());
        setUpListView(*lsvComment_, list_columns::commentColumns());
        listsSetUp_ = true;
    }
}

void RemoteWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (settingsRead_)
        return;
    settingsRead_ = true;
    // Read the instrument once the window stands, so a slow instrument shows a locked window
    // with a wait cursor rather than nothing at all.
    lockControls();
    QTimer::singleShot(0, this, &RemoteWindow::readInstrumentSettings);
}

void RemoteWindow::unload()
{
    storePresets();
    context_.state.demoActive = false;
    context_.settings.sync();
    saveChangedProfile();
}

void RemoteWindow::closeEvent(QCloseEvent* event)
{
    if (busy_ || cycle_.isRunning() || context_.transceiver.isExchanging()) {
        // An instrument action is waiting inside this window; close when it has finished.
        closePending_ = true;
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

void RemoteWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the working window; Enter belongs to the entry fields.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool RemoteWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Events arrive while the controls are still being built.
    for (QTreeView* list : {lsvComment_, lsvMeasurements_})
        if (list && (watched == list || watched == list->viewport()))
            return listEvent(list, event) || QDialog::eventFilter(watched, event);

    const bool enter = event->type() == QEvent::KeyPress &&
                       (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
    const bool focusLost = event->type() == QEvent::FocusOut;
    if (!enter && !focusLost)
        return QDialog::eventFilter(watched, event);

    for (int i = 0; i < PresetCount; ++i)
        if (watched == txtStrom_[i]) {
            commitPresetField(i, enter);
            return enter;
        }
    if (watched == txtClampsens_ && enter) {
        applyClampSensitivity();
        if (butClampsens_->isEnabled())
            butClampsens_->setFocus();
        return true;
    }
    if (watched == txtDemoMessstrom_) {
        commitDemoCurrent(enter);
        return enter;
    }
    if (watched == txtDemoWiderstand_) {
        commitDemoResistance(enter);
        return enter;
    }
    return QDialog::eventFilter(watched, event);
}

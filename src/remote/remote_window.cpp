/*
 * The modal remote-control dialog for the instrument. It owns a RemoteSession built on the profile
 * lists. A left settings column stacks the preset, option, measurement and demo panels, a
 * ProfileView to the right shows the lists, and menus cover profile files, printing, limits,
 * assessment export and instrument memory. Panel signals become session calls, mostly through
 * withWaitCursor and report, while session and measurement-cycle signals update the panels. The
 * instrument settings are read once, after the first show. Whenever the session is busy, the
 * panels and most menu entries are locked. A close requested during an operation is deferred: the
 * session is told to abandon, and the close is retried when busy clears.
 */
#include "remote/remote_window.h"

#include "assessment/assessed_list_model.h"
#include "assessment/measuring_points.h"
#include "common/display_format.h"
#include "common/twips.h"
#include "context/app_context.h"
#include "history/archived_previous_tests.h"
#include "platform/language.h"
#include "platform/prompter.h"
#include "platform/screen_dpi.h"
#include "platform/settings_store.h"
#include "print/print_dialog.h"
#include "remote/assessment_dialog.h"
#include "remote/assessment_export_action.h"
#include "remote/demo_panel.h"
#include "remote/erase_window.h"
#include "remote/measurement_panel.h"
#include "remote/options_panel.h"
#include "remote/preset_panel.h"
#include "remote/profile_menu.h"
#include "remote/profile_view.h"
#include "remote/widget_factory.h"
#include "session/session_messages.h"
#include "session/settings_rules.h"
#include "state/program_state.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Window size and the layout rule of the two lists, in twips.
constexpr int WindowWidthTwips = 14220;
constexpr int WindowHeightTwips = 8970;
constexpr int ListsLeftTwips = 7200;
constexpr int ListWidthAllowanceTwips = 7305;
constexpr int ListHeightAllowanceTwips = 3075;
constexpr int MeasurementsTopTwips = 2975;
} // namespace

// session_ is constructed on lists_, so lists_ has to exist before it. texts_ and lists_ both
// follow the language held in the program state at construction.
RemoteWindow::RemoteWindow(AppContext& context, QWidget* parent, PrintModule* printing)
    : QDialog(parent), context_(context), texts_(RemoteTexts::forLanguage(context.state.language)),
      lists_(context.state.language), session_(context, lists_), printing_(printing)
{
    // Without a caller's PrintModule the window makes its own. printing_ then points into
    // ownPrinting_ and stays valid for as long as the window lives.
    if (!printing_) {
        ownPrinting_ = std::make_unique<PrintModule>(context.prompter, context.clock);
        printing_ = ownPrinting_.get();
    }
    setObjectName(QStringLiteral("Frm_DUZ_Remote"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    buildMenus();
    settingsArea_ = widgets::named(new QWidget(this), "Fra_Settings");
    // The panels are created without a parent; adding them to settingsArea_'s layout reparents
    // them, so the window owns them.
    presets_ = new PresetPanel;
    options_ = new OptionsPanel(session_.isDemo());
    measurement_ = new MeasurementPanel(session_.isDemo());
    demo_ = new DemoPanel(session_);
    auto* column = new QVBoxLayout(settingsArea_);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(6);
    for (QWidget* panel : std::initializer_list<QWidget*>{presets_, options_, measurement_, demo_})
        column->addWidget(panel);
    column->addStretch();
    // What waits for the test history or failed there; the user is never asked about it.
    historyNote_ = widgets::named(new QLabel(settingsArea_), "Lbl_History");
    historyNote_->setWordWrap(true);
    column->addWidget(historyNote_);
    // Shows the current note first, then follows later changes. An empty note hides the label
    // rather than leaving a blank line in the column.
    showHistoryNote(context_.savedProfiles.historyNote());
    connect(&context_.savedProfiles, &SavedProfiles::historyNoteChanged, this,
            &RemoteWindow::showHistoryNote);
    profileView_ = new ProfileView(lists_, context_.prompter, context_.state.language,
                                   context_.state.mainOriginTwips, this);
    profileMenu_ = new ProfileMenu(context_, lists_, *profileView_, this);
    // A source of previous tests is attached to the assessed model only when the saved profiles
    // report a non-empty archive path. The archive object is kept in previousTests_, and the model
    // receives only its address.
    if (const QString archive = context_.savedProfiles.archivePath(); !archive.isEmpty()) {
        previousTests_ = std::make_unique<ArchivedPreviousTests>(ArchiveAddress::file(archive));
        profileView_->assessedModel().setPreviousTestSource(previousTests_.get());
    }

    connectSession();
    applyTexts();
    presets_->load(context_.settings);
    presets_->setMaximumCurrent(session_.maximumCurrent());
    // In demo mode the actual-current field starts with the session's demo current instead of
    // staying empty until a preset is selected.
    if (session_.isDemo())
        options_->showActualCurrent(QString::number(session_.demoCurrent()));
    // Moving and resizing here also triggers resizeEvent, which places the menu bar, the settings
    // column and the lists.
    placeWindow();
}

void RemoteWindow::showHistoryNote(const QString& note)
{
    historyNote_->setText(note);
    historyNote_->setVisible(!note.isEmpty());
}

RemoteWindow::~RemoteWindow()
{
    // Hiding moves the focus, and a field that loses it commits its value to the session: that
    // must happen while the session still exists, not in QDialog's destructor after it is gone.
    hide();
}

void RemoteWindow::buildMenus()
{
    using widgets::named;
    menuBar_ = named(new QMenuBar(this), "MenuBar");
    fileMenu_ = named(menuBar_->addMenu(QString()), "Mnu_Datei");
    newAction_ = named(fileMenu_->addAction(QString()), "mnu_newbraker");
    openAction_ = named(fileMenu_->addAction(QString()), "mnu_openbreaker");
    named(fileMenu_->addSeparator(), "Separator1");
    saveAction_ = named(fileMenu_->addAction(QString()), "Mnu_Save");
    printAction_ = named(fileMenu_->addAction(QString()), "mnu_Print");
    limitsAction_ = named(fileMenu_->addAction(QString()), "mnu_Limits");
    exportAssessmentAction_ = named(fileMenu_->addAction(QString()), "mnu_ExportAssessment");
    named(fileMenu_->addSeparator(), "Separator2");
    exitAction_ = named(fileMenu_->addAction(QString()), "mnu_beenden");
    instrumentMenu_ = named(menuBar_->addMenu(QString()), "mnu_instrument");
    readoutAction_ = named(instrumentMenu_->addAction(QString()), "mnu_readeeprom");
    eraseAction_ = named(instrumentMenu_->addAction(QString()), "mnu_clear");
}

void RemoteWindow::connectSession()
{
    connect(&session_, &RemoteSession::busyChanged, this, &RemoteWindow::busyChanged);
    connect(&session_, &RemoteSession::panelChanged, this, &RemoteWindow::showPanel);
    connect(&session_, &RemoteSession::currentSelected, this, [this](int amperes) {
        // The actual-current field follows every current the session selects. In demo mode the
        // demo panel is kept in step with it.
        options_->showActualCurrent(formatPattern(amperes, u"##0"));
        if (session_.isDemo())
            demo_->showCurrent(amperes);
    });
    connect(&session_, &RemoteSession::continuousRunStarted, measurement_,
            &MeasurementPanel::enableStop);
    connect(&session_, &RemoteSession::measurementTaken, this,
            [this](const TakenMeasurement& taken) {
                options_->showClampSensitivity(taken.extras.clampSensRaw);
                measurement_->showMeasurement(taken);
                // The run's compensation state was just noted in the side file.
                profileView_->assessedModel().reload();
            });
    MeasurementCycle& cycle = session_.cycle();
    connect(&cycle, &MeasurementCycle::statusPolled, measurement_, &MeasurementPanel::showStatus);
    connect(&cycle, &MeasurementCycle::activeLampChanged, measurement_,
            &MeasurementPanel::showActiveLamp);
    connect(&cycle, &MeasurementCycle::runEnded, measurement_, &MeasurementPanel::endRun);

    connect(presets_, &PresetPanel::presetChosen, this, &RemoteWindow::choosePreset);
    connect(options_, &OptionsPanel::optionClicked, this, &RemoteWindow::toggleOption);
    connect(options_, &OptionsPanel::clampClicked, this, &RemoteWindow::toggleClamp);
    connect(options_, &OptionsPanel::clampSensitivityEntered, this,
            &RemoteWindow::applyClampSensitivity);
    connect(measurement_, &MeasurementPanel::startClicked, this, &RemoteWindow::startClicked);
    connect(measurement_, &MeasurementPanel::printClicked, this, &RemoteWindow::printOnInstrument);
    connect(demo_, &DemoPanel::currentCommitted, options_, &OptionsPanel::showActualCurrent);

    connect(newAction_, &QAction::triggered, profileMenu_, &ProfileMenu::newProfile);
    connect(openAction_, &QAction::triggered, profileMenu_, &ProfileMenu::openProfile);
    connect(saveAction_, &QAction::triggered, this, [this] {
        // Presets are written to the settings before the profile is saved, so they are kept even
        // if the profile save does not go through.
        presets_->store(context_.settings);
        profileMenu_->save();
    });
    connect(printAction_, &QAction::triggered, this, &RemoteWindow::printProtocol);
    connect(limitsAction_, &QAction::triggered, this, &RemoteWindow::editAssessment);
    connect(fileMenu_, &QMenu::aboutToShow, this, [this] {
        // These two entries are outside setLocked's list, so they are re-evaluated each time the
        // menu opens. Limits needs an open profile and an idle session; export needs only an open
        // profile.
        limitsAction_->setEnabled(lists_.isOpen() && !isBusy());
        exportAssessmentAction_->setEnabled(lists_.isOpen());
    });
    connect(exportAssessmentAction_, &QAction::triggered, this, [this] {
        // With no profile open protocolAssessment is empty and nothing is exported.
        if (const auto assessment = protocolAssessment())
            assessment_export_action::run(context_.prompter, context_.state.language,
                                          profileBasePath(), profileMenu_->header().objectId,
                                          lists_.measurementRecords(), *assessment);
    });
    connect(profileMenu_, &ProfileMenu::profileChanged, this,
            &RemoteWindow::assessmentProfileChanged);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);

    connect(instrumentMenu_, &QMenu::aboutToShow, this, &RemoteWindow::updateReadoutEntry);
    connect(readoutAction_, &QAction::triggered, this, &RemoteWindow::readInstrumentMemory);
    connect(eraseAction_, &QAction::triggered, this, &RemoteWindow::eraseInstrumentMemory);
    connect(&session_.memory(), &MemoryOperations::slotRead, measurement_,
            &MeasurementPanel::showStoredRecord);
}

void RemoteWindow::applyTexts()
{
    const RemoteTexts& t = texts_;
    setWindowTitle(t.caption);
    presets_->applyTexts(t);
    options_->applyTexts(t);
    measurement_->applyTexts(t);
    demo_->applyTexts(t);
    profileView_->applyTexts(t);
    fileMenu_->setTitle(t.menuFile);
    newAction_->setText(t.menuNew);
    openAction_->setText(t.menuOpen);
    saveAction_->setText(t.menuSave);
    printAction_->setText(t.menuPrint);
    limitsAction_->setText(t.menuLimits);
    exportAssessmentAction_->setText(assessment_export_action::menuText(context_.state.language));
    exitAction_->setText(t.menuExit);
    instrumentMenu_->setTitle(t.menuInstrument);
    readoutAction_->setText(t.menuReadout);
    eraseAction_->setText(t.menuClear);
}

double RemoteWindow::dotsPerInch() const
{
    return screenDotsPerInch(this);
}

int RemoteWindow::px(int twips) const
{
    return twipsToPixels(twips, dotsPerInch());
}

QString RemoteWindow::profileBasePath() const
{
    return profileMenu_->basePath();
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
    // Layout is manual: the menu bar spans the top, and the settings column fills the height below
    // it, up to the lists' left edge.
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    const int listsLeft = px(ListsLeftTwips);
    settingsArea_->setGeometry(0, menuHeight, listsLeft, height() - menuHeight);

    // The lists grow with the window; a window too small for them leaves them as they were.
    const int widthTwips = pixelsToTwips(width(), dotsPerInch());
    const int heightTwips = pixelsToTwips(height(), dotsPerInch());
    // Example at the initial size of 14220 by 8970 twips: listWidth = px(14220 - 7305) = px(6915)
    // and listHeight = px(8970 - 3075) = px(5895). The qMax calls keep the view at least big
    // enough for the lists even when the window is smaller.
    int listWidth = profileView_->listWidth();
    if (widthTwips > ListWidthAllowanceTwips)
        listWidth = px(widthTwips - ListWidthAllowanceTwips);
    int listHeight = profileView_->listHeight();
    if (heightTwips > ListHeightAllowanceTwips)
        listHeight = px(heightTwips - ListHeightAllowanceTwips);
    profileView_->setGeometry(listsLeft, menuHeight, qMax(width() - listsLeft, listWidth),
                              qMax(height() - menuHeight, px(MeasurementsTopTwips) + listHeight));
    // The measurements' top is given relative to the view, which itself starts below the menu bar;
    // hence the menu height is subtracted.
    profileView_->layOut(listWidth, listHeight, px(MeasurementsTopTwips) - menuHeight);
}

void RemoteWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // settingsRead_ limits the instrument read to the first show; later shows, for example after a
    // minimise, read nothing.
    if (settingsRead_)
        return;
    settingsRead_ = true;
    // Read the instrument once the window stands, so a slow instrument shows a locked window
    // with a wait cursor rather than nothing at all.
    readBackPending_ = true;
    setLocked(true);
    // The zero-delay timer runs the read only after the show event returns, once the locked window
    // has been painted.
    QTimer::singleShot(0, this, &RemoteWindow::readInstrumentSettings);
}

void RemoteWindow::setLocked(bool locked)
{
    presets_->setLocked(locked);
    options_->setLocked(locked);
    measurement_->setLocked(locked);
    demo_->setLocked(locked);
    profileView_->setLocked(locked);
    // limitsAction_ and exportAssessmentAction_ are left out here; the file menu's aboutToShow
    // handler decides their state.
    for (QAction* entry :
         {newAction_, openAction_, printAction_, saveAction_, readoutAction_, eraseAction_})
        entry->setEnabled(!locked);
    // The loop above enables the readout entry unconditionally. Calling updateReadoutEntry
    // disables it again when no profile is open.
    if (!locked)
        updateReadoutEntry();
}

void RemoteWindow::updateReadoutEntry()
{
    readoutAction_->setEnabled(!isBusy() && lists_.isOpen());
}

void RemoteWindow::busyChanged(bool busy)
{
    setLocked(busy);
    // The close is queued rather than called here, so it runs after the handler of the busy signal
    // has returned and the lock has been lifted.
    if (!busy && closePending_)
        QTimer::singleShot(0, this, &QWidget::close);
}

void RemoteWindow::showPanel()
{
    options_->showPanel(session_.panel());
    if (session_.isDemo())
        options_->showActualCurrent(QString::number(session_.demoCurrent()));
    presets_->setMaximumCurrent(session_.maximumCurrent());
}

void RemoteWindow::report(RemoteSession::Outcome outcome)
{
    // Only failures are shown. While a close is pending, failures are silent, because they usually
    // stem from the abandon that the close asked for.
    if (outcome != RemoteSession::Outcome::Failed || closePending_)
        return;
    if (const std::optional<Prompter::Message> message = session_.failureMessage())
        context_.prompter.ask(*message);
}

template <typename Operation> void RemoteWindow::withWaitCursor(Operation operation)
{
    // The cursor is restored before report runs, so a failure box never appears under a wait
    // cursor.
    setCursor(Qt::WaitCursor);
    const RemoteSession::Outcome outcome = operation();
    unsetCursor();
    report(outcome);
}

void RemoteWindow::readInstrumentSettings()
{
    // When a close was requested before the timer fired, the read is skipped and the close is
    // retried. readBackPending_ is cleared on both paths.
    if (closePending_) {
        readBackPending_ = false;
        close();
        return;
    }
    withWaitCursor([this] {
        const RemoteSession::Outcome outcome = session_.readInstrumentSettings();
        readBackPending_ = false;
        return outcome;
    });
}

void RemoteWindow::choosePreset(int index)
{
    // A typing error never starts a run at a current nobody asked for: the instrument gets the
    // current the field now shows, the user is told, and the next click starts the run.
    const std::optional<QString> adjusted = presets_->takeAdjustedEntry(index);
    const bool immediate = presets_->immediateStart(index);
    const int amperes = presets_->preset(index);
    // Example: a preset with immediate start whose entry was adjusted calls selectPreset(amperes,
    // false). The message then gets presetAdjustedStart appended, telling the user that the next
    // click starts the run.
    const RemoteSession::Outcome outcome = session_.selectPreset(amperes, immediate && !adjusted);
    report(outcome);
    // The adjustment notice is shown only when the instrument accepted the current. A failure has
    // already been reported above.
    if (!adjusted || outcome != RemoteSession::Outcome::Done)
        return;
    const QString text = texts_.presetAdjusted.arg(*adjusted)
                             .arg(amperes)
                             .arg(settings_rules::MinimumCurrent)
                             .arg(session_.maximumCurrent()) +
                         (immediate ? texts_.presetAdjustedStart : QString());
    context_.prompter.tell(text, texts_.presetAdjustedTitle, Prompter::Icon::Information);
}

void RemoteWindow::toggleOption(int bit, bool on)
{
    withWaitCursor([&] { return session_.setOption(bit, on); });
}

void RemoteWindow::toggleClamp(bool on)
{
    withWaitCursor([&] { return session_.setClamp(on); });
}

void RemoteWindow::applyClampSensitivity()
{
    // Enter in the field reaches here during a run too; the field is never locked.
    if (session_.isBusy())
        return;
    const std::optional<double> value =
        settings_rules::clampSensitivityFromEntry(options_->clampSensitivityEntry());
    if (!value) {
        // An entry that cannot be read resets the field to "10.00" and sends nothing to the
        // instrument.
        options_->showClampSensitivityText(QStringLiteral("10.00"));
        return;
    }
    const int raw = settings_rules::clampSensitivityRaw(*value);
    // The field is redrawn from the raw value, so it shows what the instrument is about to receive
    // rather than the text as typed.
    options_->showClampSensitivity(raw);
    withWaitCursor([&] { return session_.setClampSensitivity(raw); });
}

void RemoteWindow::startClicked()
{
    report(session_.startStop());
}

void RemoteWindow::printOnInstrument()
{
    report(session_.printOnInstrument());
}

void RemoteWindow::readInstrumentMemory()
{
    if (isBusy() || !lists_.isOpen())
        return;
    withWaitCursor([this] {
        // readingMemory_ is true only for the duration of the readout; keyPressEvent uses it to
        // let Esc request a stop.
        readingMemory_ = true;
        const RemoteSession::Outcome outcome = session_.readInstrumentMemory();
        readingMemory_ = false;
        return outcome;
    });
    // After a close was requested, the notices about the memory's contents are skipped.
    if (closePending_)
        return;
    const int language = context_.state.language;
    if (session_.memory().foundNoMeasurements())
        context_.prompter.ask(session_messages::memoryHoldsNoMeasurements(language));
    else if (const auto held = session_.memory().alreadyHeldMessage(language))
        context_.prompter.ask(*held);
}

void RemoteWindow::eraseInstrumentMemory()
{
    if (isBusy())
        return;
    // Only an explicit Yes starts the irreversible erase; a closed or escaped box is a No.
    const Prompter::Answer answer = context_.prompter.ask(
        {texts_.eraseQuestion, texts_.eraseQuestionTitle, Prompter::Buttons::YesNo,
         Prompter::Icon::Exclamation, Prompter::Answer::No});
    if (answer != Prompter::Answer::Yes)
        return;
    EraseWindow eraseWindow(session_, context_.state.language, context_.state.mainOriginTwips,
                            this);
    // EraseWindow runs modally and carries out the erase; its outcome is reported once it has
    // closed.
    eraseWindow.exec();
    report(eraseWindow.outcome());
}

bool RemoteWindow::unload()
{
    // The presets are stored and synced before the profile question, so they survive even when the
    // save is declined and the window stays open.
    presets_->store(context_.settings);
    context_.settings.sync();
    if (!profileMenu_->saveChangedProfile())
        return false;
    profileMenu_->releaseProfile();
    // The demo flag is cleared only when the window really unloads.
    context_.state.demoActive = false;
    return true;
}

std::optional<ProtocolAssessment> RemoteWindow::protocolAssessment()
{
    // With no open profile there is nothing to assess; printing then receives an empty assessment.
    if (!lists_.isOpen())
        return std::nullopt;
    const AssessedListModel& model = profileView_->assessedModel();
    return ProtocolAssessment{model.settings(), model.assessed(), model.previousTest(),
                              model.problems()};
}

void RemoteWindow::printProtocol()
{
    showPrintDialog(context_, *printing_,
                    PrintSource{profileMenu_->header(), profileMenu_->headerFile(),
                                lists_.commentLines(), lists_.measurementRecords(),
                                protocolAssessment()},
                    this);
}

void RemoteWindow::closeEvent(QCloseEvent* event)
{
    // A running data exchange on the transceiver also counts as busy, even when the session itself
    // is not.
    if (isBusy() || context_.transceiver.isExchanging()) {
        // An operation is waiting inside this window: stop it at its next safe point, then
        // close.
        closePending_ = true;
        session_.abandon();
        event->ignore();
        return;
    }
    // Reset here so that a close refused below does not leave later failures silenced.
    closePending_ = false;
    if (!unload()) {
        event->ignore(); // the profile could not be saved: keep it and the window
        return;
    }
    event->accept();
}

void RemoteWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close the working window, but stops a memory readout after the current slot;
    // Enter belongs to the entry fields.
    if (event->key() == Qt::Key_Escape && readingMemory_)
        session_.requestStop();
    // Accepting both keys keeps QDialog from rejecting the dialog on Esc or pressing a default
    // button on Enter.
    if (event->key() == Qt::Key_Escape || widgets::isEnterKey(event->key())) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RemoteWindow::assessmentProfileChanged()
{
    const QString basePath = profileBasePath();
    // An unchanged base path returns early. That is what limits the problem notice to once per
    // opened profile.
    if (basePath == profileView_->assessedModel().basePath())
        return;
    session_.setProfileBasePath(basePath);
    // Said once per opened profile; the damaged lines stay in the file as they are.
    const QStringList problems = profileView_->assessedModel().openProfile(basePath);
    if (!problems.isEmpty())
        context_.prompter.tell(side_file::problemLines(basePath, problems, context_.state.language)
                                   .join(QLatin1Char('\n')),
                               texts_.limitsTitle, Prompter::Icon::Exclamation);
}

void RemoteWindow::editAssessment()
{
    const QString basePath = profileBasePath();
    // Limits can be edited only for a profile with a base path, and never while the session is
    // busy.
    if (basePath.isEmpty() || session_.isBusy())
        return;
    AssessedListModel& model = profileView_->assessedModel();
    model.reload(); // notes a run made meanwhile are kept
    AssessmentDialog dialog(model.settings(),
                            assessment::measuringPoints(lists_.measurementRecords()),
                            context_.state.language, context_.prompter, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QStringList problems;
    const AssessmentSettings settings = dialog.settings(problems);
    // A non-empty result is the save's error text. The message names the side file's path in
    // native separators, and the model keeps its old settings.
    if (const auto failed = side_file::save(basePath, settings)) {
        context_.prompter.tell(side_file::pathFor(QDir::toNativeSeparators(basePath)) +
                                   QStringLiteral(": ") + *failed,
                               texts_.limitsTitle, Prompter::Icon::Critical);
        return;
    }
    model.setSettings(settings);
    // Other users of the saved profiles are notified only after the side file has been written and
    // the model updated.
    context_.savedProfiles.notify(basePath);
}

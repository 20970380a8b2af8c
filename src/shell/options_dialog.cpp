/*
 * Builds the options dialog: fifteen port options with device lines from a port survey, one option
 * per offered language, a telegram log file field with a chooser, and a history server field. OK
 * checks the log file and server address first. It then keeps a snapshot of what is in use, closes
 * the port, takes the port and language, switches the main window's texts and searches for a port.
 * Only when a port opens are the log and choices saved and the dialog accepted. Cancel after a
 * failed OK restores the snapshot. The dialog's own texts stay in the language it opened in.
 */
#include "shell/options_dialog.h"

#include "common/twips.h"
#include "context/app_context.h"
#include "context/port_search.h"
#include "context/settings_catalogue.h"
#include "history/archive_address.h"
#include "platform/prompter.h"
#include "platform/screen_dpi.h"
#include "shell/main_window.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// For example, 3 gives "COM&3", shown as COM3 with an underlined 3, and 12 gives "COM12".
QString portCaption(int number)
{
    // The first nine carry their digit as the access key.
    return number <= 9 ? QStringLiteral("COM&%1").arg(number) : QStringLiteral("COM%1").arg(number);
}
} // namespace

OptionsDialog::OptionsDialog(AppContext& context, MainWindow& main,
                             std::function<void()> openSerialNumberEntry, PortSurvey survey,
                             QWidget* parent)
    : QDialog(parent), context_(context), main_(main),
      openSerialNumberEntry_(std::move(openSerialNumberEntry)), survey_(std::move(survey)),
      openedInLanguage_(context.state.language),
      texts_(OptionsTexts::forLanguage(context.state.language))
{
    // openedInLanguage_ and texts_ are fixed at construction, so the dialog keeps its language
    // even after OK changes the program's language.
    setObjectName(QStringLiteral("Frm_Optionen"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildControls();

    const int port = context_.state.comPort;
    // A port outside 1 to 15 checks COM1. Button ids equal port numbers, so checkedId maps
    // straight back to a port. A language without a button leaves every language option unchecked,
    // and checkedId is then -1.
    ports_->button(port >= 1 && port <= 15 ? port : 1)->setChecked(true);
    if (QAbstractButton* language = languages_->button(context_.state.language))
        language->setChecked(true);
    // Device lines are filled only after the controls exist, because showPortLines finds the
    // labels by object name.
    showPortLines();

    const double dpi = screenDotsPerInch(&main);
    // The dialog is placed 300 twips right of and below the main window's origin as stored in
    // startUp, converted at the main window's dpi.
    const QPoint origin = context_.state.mainOriginTwips + QPoint(300, 300);
    move(twipsToPixels(origin.x(), dpi), twipsToPixels(origin.y(), dpi));
}

void OptionsDialog::buildControls()
{
    setWindowTitle(texts_.caption);

    auto* portFrame = new QGroupBox(texts_.portFrame, this);
    portFrame->setObjectName(QStringLiteral("Fra_Schnittstelle"));
    auto* portGrid = new QGridLayout(portFrame);
    portGrid->setHorizontalSpacing(14);
    portGrid->setVerticalSpacing(2);
    ports_ = new QButtonGroup(this);
    // Each row pairs a port option with a label named after its number, which is the name
    // showPortLines looks up.
    for (int number = 1; number <= 15; ++number) {
        auto* option = new QRadioButton(portCaption(number), portFrame);
        option->setObjectName(QStringLiteral("Opt_Com%1").arg(number));
        ports_->addButton(option, number);
        auto* device = new QLabel(portFrame);
        device->setObjectName(QStringLiteral("Lbl_Com%1Device").arg(number));
        device->setTextInteractionFlags(Qt::TextSelectableByMouse);
        portGrid->addWidget(option, number - 1, 0);
        portGrid->addWidget(device, number - 1, 1);
    }
    portGrid->setColumnStretch(1, 1);

    auto* languageFrame = new QGroupBox(texts_.languageFrame, this);
    languageFrame->setObjectName(QStringLiteral("Fra_Sprache"));
    auto* languageColumn = new QVBoxLayout(languageFrame);
    languages_ = new QButtonGroup(this);
    // Each option's button id is the language's value, the number that applyChoice passes to
    // language::fromNumber.
    for (const language::Code& offered : language::Codes) {
        auto* option = new QRadioButton(QString::fromUtf8(offered.name), languageFrame);
        option->setObjectName(QString::fromLatin1(offered.option));
        languages_->addButton(option, offered.value);
        languageColumn->addWidget(option);
    }

    auto* ok = new QPushButton(texts_.ok, this);
    ok->setObjectName(QStringLiteral("But_Ok"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(texts_.cancel, this);
    cancel->setObjectName(QStringLiteral("But_Abbrechen"));
    auto* firmware = new QPushButton(texts_.firmware, this);
    firmware->setObjectName(QStringLiteral("But_Firmware"));
    // applyChoice's result is dropped here. A failed OK keeps the dialog open because accept is
    // called only on success.
    connect(ok, &QPushButton::clicked, this, &OptionsDialog::applyChoice);
    connect(cancel, &QPushButton::clicked, this, &OptionsDialog::reject);
    // The firmware button also applies the whole choice first.
    connect(firmware, &QPushButton::clicked, this, &OptionsDialog::firmwareClicked);

    auto* side = new QVBoxLayout;
    side->addWidget(languageFrame);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);
    side->addSpacing(12);
    side->addWidget(firmware);

    auto* top = new QHBoxLayout;
    top->addWidget(portFrame, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // The log and history frames create the line edits that applyChoice reads, so they must be
    // built before any OK.
    layout->addWidget(buildLogFrame());
    layout->addWidget(buildHistoryFrame());
}

QWidget* OptionsDialog::buildHistoryFrame()
{
    auto* frame = new QGroupBox(texts_.historyFrame, this);
    frame->setObjectName(QStringLiteral("Fra_HistoryServer"));
    // The field starts with the saved server text; the placeholder shows when it is empty.
    historyServer_ = new QLineEdit(
        settings_catalogue::text(context_.settings, settings_catalogue::historyServer()), frame);
    historyServer_->setObjectName(QStringLiteral("Txt_HistoryServer"));
    historyServer_->setPlaceholderText(texts_.historyNone);
    historyServer_->setClearButtonEnabled(true);
    historyServer_->setToolTip(texts_.historyHint);
    auto* column = new QVBoxLayout(frame);
    column->addWidget(historyServer_);
    return frame;
}

bool OptionsDialog::historyServerUsable()
{
    // Surrounding spaces are ignored, and an empty field means no server and is accepted.
    const QString text = historyServer_->text().trimmed();
    if (text.isEmpty())
        return true;
    QString reason;
    // parse gets the dialog's language and somewhere to put its reason for a refusal.
    const std::optional<ArchiveAddress> address =
        ArchiveAddress::parse(text, openedInLanguage_, &reason);
    if (address && address->isServer())
        return true;
    if (address)
        reason = text; // a file path: the server field takes only a postgresql:// address
    // The message is the unusable text, a line break and the reason, under the frame's caption.
    context_.prompter.tell(texts_.historyUnusable + QLatin1Char('\n') + reason, texts_.historyFrame,
                           Prompter::Icon::Critical);
    return false;
}

QWidget* OptionsDialog::buildLogFrame()
{
    auto* frame = new QGroupBox(texts_.logFrame, this);
    frame->setObjectName(QStringLiteral("Fra_TelegramLog"));
    // The field starts with the log's current path. logState_ shows the log's error after the
    // switched-off text and is hidden when there is no error.
    logFile_ = new QLineEdit(context_.telegramLog.path(), frame);
    logFile_->setObjectName(QStringLiteral("Txt_LogFile"));
    logFile_->setPlaceholderText(texts_.logOff);
    logFile_->setClearButtonEnabled(true);
    auto* choose = new QPushButton(QStringLiteral("…"), frame);
    choose->setObjectName(QStringLiteral("But_LogFile"));
    choose->setToolTip(texts_.logChooser);
    choose->setAccessibleName(texts_.logChooser);
    // The chooser button is at most two ellipsis widths plus 24 pixels wide.
    choose->setMaximumWidth(choose->fontMetrics().horizontalAdvance(QStringLiteral("……")) + 24);
    connect(choose, &QPushButton::clicked, this, &OptionsDialog::chooseLogFile);
    logState_ = new QLabel(frame);
    logState_->setObjectName(QStringLiteral("Lbl_LogState"));
    logState_->setWordWrap(true);
    const QString error = context_.telegramLog.error();
    logState_->setText(error.isEmpty() ? QString()
                                       : texts_.logSwitchedOff + QLatin1Char(' ') + error);
    logState_->setVisible(!error.isEmpty());

    auto* grid = new QGridLayout(frame);
    grid->addWidget(logFile_, 0, 0);
    grid->addWidget(choose, 0, 1);
    grid->addWidget(logState_, 1, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return frame;
}

void OptionsDialog::chooseLogFile()
{
    const QString current = logFile_->text();
    // The chooser opens in the current file's folder, or with no folder for an empty field. A
    // cancelled chooser returns empty and leaves the field as it was.
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = context_.prompter.saveFileName(
        texts_.logChooser, folder, QStringLiteral("Log (*.log *.txt);;* (*)"));
    if (!chosen.isEmpty())
        logFile_->setText(chosen);
}

qint64 OptionsDialog::logLimitBytes() const
{
    // The limit is stored in KiB. For example, 512 gives 524288 bytes.
    return settings_catalogue::number(context_.settings,
                                      settings_catalogue::telegramLogLimitKib()) *
           1024;
}

bool OptionsDialog::logFileWritable(const QString& file)
{
    TelegramLog& log = context_.telegramLog;
    // before is the active path, or empty when the log is off. An unchanged choice, including an
    // empty field with the log off, is accepted without a trial.
    const QString before = log.isActive() ? log.path() : QString();
    if (file == before)
        return true;
    // Tried on the log itself, which then goes on as before until the whole choice applies.
    const bool writable = log.start(file, logLimitBytes());
    // The reason is read before the restart below, so the message describes the file that was
    // tried.
    const QString reason = log.error();
    log.start(before, logLimitBytes());
    if (!writable) {
        // These texts are built fresh in the program's current language, unlike texts_.
        // applyLogFile calls this after OK may have changed the language.
        const OptionsTexts texts = OptionsTexts::forLanguage(context_.state.language);
        context_.prompter.tell(texts.logUnwritable + QLatin1Char('\n') +
                                   QDir::toNativeSeparators(file) + QLatin1Char('\n') + reason,
                               texts.logFrame, Prompter::Icon::Critical);
    }
    return writable;
}

bool OptionsDialog::applyLogFile(const QString& file)
{
    TelegramLog& log = context_.telegramLog;
    const QString before = log.isActive() ? log.path() : QString();
    // An unchanged file is not restarted. Either way the path is saved below, an empty one
    // included.
    if (file != before && !log.start(file, logLimitBytes())) {
        // It could be written a moment ago: said like any other unwritable file.
        log.start(before, logLimitBytes());
        return logFileWritable(file);
    }
    const SettingKey fileKey = settings_catalogue::telegramLogFile();
    // Saved at once; sync follows in applyChoice with the other choices.
    context_.settings.save(fileKey.section, fileKey.key, file);
    return true;
}

void OptionsDialog::showPortLines()
{
    // Each port the survey reports gets "device[, description] — presence" on its row. Missing
    // ports are greyed out.
    for (const PortInfo& port : survey_.survey(context_.ports)) {
        QString presence = texts_.missing;
        if (port.presence == PortInfo::Presence::Present)
            presence = texts_.present;
        else if (port.presence == PortInfo::Presence::NoPermission)
            presence = texts_.noPermission;
        QStringList parts{port.device};
        if (!port.description.isEmpty())
            parts.append(port.description);
        auto* line = findChild<QLabel*>(QStringLiteral("Lbl_Com%1Device").arg(port.number));
        line->setText(QStringLiteral("%1 — %2").arg(parts.join(QStringLiteral(", ")), presence));
        line->setEnabled(port.presence != PortInfo::Presence::Missing);
    }
}

bool OptionsDialog::applyChoice()
{
    // The log file is checked first: a choice that cannot be written changes nothing else. It
    // is taken only with the rest, once a port opened: a refused choice leaves the log alone.
    const QString logFile = logFile_->text().trimmed();
    // Both checks run before anything changes, so a refusal here leaves port, language and log
    // untouched.
    if (!logFileWritable(logFile) || !historyServerUsable())
        return false;
    ProgramState& state = context_.state;
    // The snapshot is taken only at the first of a series of failed OKs. Cancel then returns to
    // the state before the first attempt, not the last.
    if (!beforeFailedChoice_)
        beforeFailedChoice_ =
            InUse{state.comPort, state.language, context_.port->isOpen(), main_.texts()};

    // The port is closed so the search below starts from a closed port.
    if (context_.port->isOpen())
        context_.port->close();
    // With no port checked, COM1 is used. With no language checked, the language in use stays.
    state.comPort = ports_->checkedId() > 0 ? ports_->checkedId() : 1;
    if (languages_->checkedId() > 0)
        state.language = language::fromNumber(languages_->checkedId());
    const int chosen = state.comPort;
    const int language = state.language;
    // The main window's texts switch before the search, so its failure messages appear in the new
    // language.
    main_.setLanguageTexts(MainTexts::fromOptions(language), language);

    // If the search settles on another port, state.comPort no longer equals chosen and the user is
    // told which port was taken.
    const PortSearch search = port_search::run(context_.transceiver);
    const MainTexts& messages = main_.texts();
    if (!search.opened) {
        context_.prompter.tell(
            port_search::withPortNotes(messages.noSerialPort, language, context_.ports, search),
            messages.serialPortError, Prompter::Icon::Critical);
        // The device lines are refreshed and the dialog stays open. The snapshot is kept for
        // Cancel.
        showPortLines();
        return false;
    }
    // One of the dialog's own texts: in the language the dialog was opened in.
    if (state.comPort != chosen)
        context_.prompter.tell(port_search::withPortNotes(texts_.portTaken(chosen, state.comPort),
                                                          openedInLanguage_, context_.ports,
                                                          search),
                               texts_.portTitle, Prompter::Icon::Critical);
    // The log is taken only once a port is open. A failure here keeps the dialog open with the new
    // port and language in effect and the snapshot kept.
    if (!applyLogFile(logFile))
        return false;

    const SettingKey portKey = settings_catalogue::comPort();
    const SettingKey languageKey = settings_catalogue::language();
    // Port, language and server are saved only after the log applied. After sync the snapshot is
    // dropped because the choice now stands.
    context_.settings.save(portKey.section, portKey.key, state.comPort);
    context_.settings.save(languageKey.section, languageKey.key, state.language);
    const SettingKey serverKey = settings_catalogue::historyServer();
    context_.settings.save(serverKey.section, serverKey.key, historyServer_->text().trimmed());
    context_.settings.sync();
    beforeFailedChoice_.reset();
    accept();
    return true;
}

void OptionsDialog::firmwareClicked()
{
    // The serial number entry opens only after a successful OK, by which point the dialog has been
    // accepted.
    if (applyChoice() && openSerialNumberEntry_)
        openSerialNumberEntry_();
}

void OptionsDialog::restore(const InUse& before)
{
    ProgramState& state = context_.state;
    // The port is closed, the language and main window texts are put back, and the port is
    // reopened only if it was open before.
    if (context_.port->isOpen())
        context_.port->close();
    state.language = before.language;
    main_.setLanguageTexts(before.mainTexts, before.language);
    state.comPort = before.comPort;
    if (before.portOpen)
        context_.transceiver.openSerialPort();
    // A port that went away meanwhile stays closed; the number in use stays what it was.
    state.comPort = before.comPort;
}

void OptionsDialog::reject()
{
    // Only a failed OK leaves a snapshot. Otherwise cancelling changes nothing.
    if (beforeFailedChoice_) {
        restore(*beforeFailedChoice_);
        beforeFailedChoice_.reset();
    }
    QDialog::reject();
}

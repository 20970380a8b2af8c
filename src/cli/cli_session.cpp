/*
 * Holds the state of one command-line run that the commands share: output streams, message
 * language, serial link, progress display and test history. The history recorder and the
 * previous-test source are created on first use and kept for the whole run, so several saves share
 * one recorder. finishHistory must be called at the end to wait for the recorder and print its
 * problems. Errors go through fail, which first closes any open progress line so the message
 * starts on its own line.
 */
#include "cli/cli_session.h"

#include "cli/exit_codes.h"
#include "context/app_context.h"
#include "context/port_search.h"
#include "context/settings_catalogue.h"
#include "history/archived_previous_tests.h"
#include "history/history_recorder.h"
#include "platform/qt_serial_port.h"
#include "platform/text_catalogue.h"

CliSession::CliSession(AppContext& context, QTextStream& output, QTextStream& errorOutput,
                       bool progressShown)
    : app(context), out(output), errors(errorOutput), showProgress(progressShown)
{
}

CliSession::~CliSession() = default;

int CliSession::language() const
{
    return app.state.language;
}

std::optional<ArchiveAddress> CliSession::archiveAddress(QString* error) const
{
    // Without --db, the local archive file is used. With --db, a parse error is prefixed with the
    // option name.
    if (database.isEmpty())
        return ArchiveAddress::file(localArchive);
    const auto given = ArchiveAddress::parse(database, language(), error);
    if (!given && error)
        *error = QStringLiteral("--db: ") + *error;
    return given;
}

std::optional<ArchiveAddress> CliSession::serverAddress(QString* error) const
{
    const QString text =
        settings_catalogue::text(app.settings, settings_catalogue::historyServer());
    // A blank setting means there is no server. This is not an error, and *error is left
    // untouched.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const auto address = ArchiveAddress::parse(text, language(), error);
    // An address that parses but is not a server address is rejected with its own message.
    if (address && !address->isServer()) {
        const TextCatalogue tr(language(), "CliSession");
        *error = tr("%1 is no postgresql:// address").arg(text);
        return std::nullopt;
    }
    return address;
}

void CliSession::recordSaved(const QString& basePath)
{
    // The recorder is built on the first save and then reused. When the archive address cannot be
    // used, the save is only reported and not recorded, and the save itself still stands.
    if (!history_) {
        QString error;
        const std::optional<ArchiveAddress> local = archiveAddress(&error);
        if (!local) {
            const TextCatalogue tr(language(), "CliSession");
            errors << "zadud-cli: " << tr("the test is not in the test history: %1").arg(error)
                   << Qt::endl;
            return;
        }
        HistoryRecorder::Options options{*local, serverAddress(&error), false, language()};
        history_ = std::make_unique<HistoryRecorder>(options);
    }
    history_->record(basePath);
}

const PreviousTestSource& CliSession::previousTests()
{
    // Created once. An unusable archive address selects the folder-only source, and the reason is
    // dropped here.
    if (!previousTests_) {
        QString error; // said by the commands that use the archive itself
        if (const std::optional<ArchiveAddress> address = archiveAddress(&error))
            previousTests_ = std::make_unique<ArchivedPreviousTests>(*address);
        else
            previousTests_ = std::make_unique<FolderPreviousTests>();
    }
    return *previousTests_;
}

void CliSession::finishHistory()
{
    if (!history_)
        return;
    // Waiting first ensures that problems from saves still in progress are included in the report.
    history_->waitUntilDone();
    for (const QString& problem : history_->problems())
        errors << "zadud-cli: " << problem << Qt::endl;
}

bool CliSession::openLink(const GlobalOptions& options)
{
    // Demo mode needs no port, so the link counts as open.
    if (app.state.demoActive)
        return true;
    SerialPort& port = *app.port;
    QString device;
    // --port names a device directly. Otherwise --com, when not 0, replaces the stored COM number,
    // which is then mapped to a device path for the messages.
    if (!options.port.isEmpty()) {
        device = options.port;
        port.openDevice(device);
    } else {
        if (options.com != 0)
            app.state.comPort = options.com;
        device = app.ports.devicePath(app.state.comPort);
        port.open(app.state.comPort);
    }
    if (port.isOpen())
        return true;
    QString reason;
    // Only the Qt port carries an error text. With any other port, the shorter message is used.
    if (auto* qtPort = qobject_cast<QtSerialPort*>(&port))
        reason = qtPort->lastError();
    const TextCatalogue tr(language(), "CliSession");
    QString message = reason.isEmpty()
                          ? tr("cannot open the serial port %1").arg(device)
                          : tr("cannot open the serial port %1: %2").arg(device, reason);
    // A device that is there but refused is a missing group membership, not a missing adapter.
    if (port.lastOpenFailure() == SerialPort::OpenFailure::PermissionDenied)
        message += QLatin1Char('\n') +
                   (options.port.isEmpty()
                        ? port_search::permissionNote(language(), app.ports, {app.state.comPort})
                        : port_search::devicePermissionNote(language(), device));
    // The code passed to fail is not used, because the caller returns NoAnswer itself.
    fail(0, message);
    return false;
}

int CliSession::fail(int code, const QString& message)
{
    endProgress();
    errors << "zadud-cli: " << message << Qt::endl;
    return code;
}

int CliSession::failNoAnswer(const QString& message)
{
    // When the transceiver has already told the user why it failed, only the progress line is
    // closed, so the failure is not printed twice.
    if (!app.transceiver.failureWasTold())
        return fail(exit_code::NoAnswer, message);
    endProgress();
    return exit_code::NoAnswer;
}

void CliSession::progress(const QString& line)
{
    if (!showProgress)
        return;
    // A carriage return plus the erase-to-end-of-line escape overwrite the previous progress line
    // in place. The line is not ended until endProgress.
    errors << '\r' << line << "\x1b[K" << Qt::flush;
    progressShown_ = true;
}

void CliSession::endProgress()
{
    // The newline is only needed when a progress line is open, so other messages are not preceded
    // by blank lines.
    if (!progressShown_)
        return;
    errors << Qt::endl;
    progressShown_ = false;
}

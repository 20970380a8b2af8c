#include "cli/cli_main.h"

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/console_prompter.h"
#include "cli/exit_codes.h"
#include "context/app_context.h"
#include "context/program_version.h"
#include "context/settings_catalogue.h"
#include "context/startup.h"
#include "platform/clock.h"

namespace {
// The program's own settings, whatever this executable is called.
const QString ProgramName = QStringLiteral("zadud");
} // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& errors, bool showProgress,
           const CliEnvironment& environment)
{
    QString error;
    const std::optional<CommandLine> line = parseCommandLine(arguments, error);
    if (!line) {
        errors << "zadud-cli: " << error << "; see zadud-cli --help" << Qt::endl;
        return exit_code::Usage;
    }
    if (line->global.version) {
        out << programVersion() << Qt::endl;
        return exit_code::Ok;
    }
    if (line->global.help) {
        out << usageText();
        return exit_code::Ok;
    }
    const Command* command = findCommand(line->command);
    if (!command) {
        errors << "zadud-cli: unknown command " << line->command << "; see zadud-cli --help"
               << Qt::endl;
        return exit_code::Usage;
    }
    const CommandArguments commandArguments(line->arguments, command->valueOptions, command->flags);
    const int positional = int(commandArguments.positional().size());
    if (!commandArguments.isValid() || positional < command->minPositional ||
        positional > command->maxPositional) {
        errors << "zadud-cli: "
               << (commandArguments.isValid()
                       ? QStringLiteral("usage: zadud-cli ") + command->synopsis
                       : commandArguments.error())
               << "; see zadud-cli --help" << Qt::endl;
        return exit_code::Usage;
    }
    // Bad values are found before the port is opened.
    if (command->check) {
        if (const QString problem = command->check(commandArguments); !problem.isEmpty()) {
            errors << "zadud-cli: " << problem << "; see zadud-cli --help" << Qt::endl;
            return exit_code::Usage;
        }
    }

    ConsolePrompter prompter(errors);
    SystemClock clock;
    SettingsStore settings = environment.settingsFile.isEmpty()
                                 ? SettingsStore(ProgramName)
                                 : SettingsStore::atFile(environment.settingsFile);
    if (const QString problem = settings.problem(); !problem.isEmpty()) {
        errors << "zadud-cli: " << problem << Qt::endl;
        return exit_code::FileError;
    }
    AppContext app = environment.makePort
                         ? AppContext(std::move(settings), prompter, clock, environment.makePort())
                         : AppContext(std::move(settings), prompter, clock);
    if (environment.linkTiming)
        app.transceiver.setTiming(*environment.linkTiming);
    startup::loadProgramSettings(app.settings, app.state);
    if (line->global.language != 0)
        app.state.language = language::fromNumber(line->global.language);
    app.state.demoActive = line->global.demo;
    QObject::connect(&app.telegramLog, &TelegramLog::switchedOff, [&errors](const QString& reason) {
        errors << "zadud-cli: the telegram log is off: " << reason << Qt::endl;
    });
    if (!line->global.logFile.isEmpty()) {
        const qint64 limit =
            settings_catalogue::number(app.settings, settings_catalogue::telegramLogLimitKib()) *
            1024;
        if (!app.telegramLog.start(line->global.logFile, limit))
            errors << "zadud-cli: cannot write the telegram log " << line->global.logFile << ": "
                   << app.telegramLog.error() << Qt::endl;
    }

    CliSession session(app, out, errors, showProgress);
    session.timerScale = environment.timerScale;
    session.flashTiming = environment.flashTiming;
    session.database = line->global.database;
    if (command->needsLink && !session.openLink(line->global))
        return exit_code::NoAnswer;
    const int status = command->run(session, commandArguments);
    session.finishHistory();
    app.settings.sync();
    return status;
}

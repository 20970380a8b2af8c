/*
 * Turns one command-line call into an exit status. runCli settles the message language first,
 * taking --lang or else the stored language, so even usage errors are translated. It then handles
 * version and help, finds the command, and checks the positional count and option values before it
 * builds the application context, the telegram log and the CliSession. The command runs last.
 * After it, the history recorder is drained and then the settings are synced, whatever status the
 * command returned.
 */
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
#include "platform/language.h"
#include "platform/text_catalogue.h"
#include "state/program_state.h"

namespace cli_main {
namespace {
// The program's own settings, whatever this executable is called.
const QString ProgramName = QStringLiteral("zadud");

// A usage error: exit 2 with the problem and where to look.
int usageError(QTextStream& errors, const QString& problem, int language)
{
    // Every usage problem gets the same pointer to --help and exits with the Usage code.
    const TextCatalogue tr(language, "cli_main");
    errors << "zadud-cli: " << tr("%1; see zadud-cli --help").arg(problem) << Qt::endl;
    return exit_code::Usage;
}

QString unknownCommand(const QString& name, int language)
{
    const TextCatalogue tr(language, "cli_main");
    return tr("unknown command %1").arg(name);
}

QString usageLine(const QString& synopsis, int language)
{
    const TextCatalogue tr(language, "cli_main");
    return tr("usage: zadud-cli %1").arg(synopsis);
}

QString logOff(const QString& reason, int language)
{
    const TextCatalogue tr(language, "cli_main");
    return tr("the telegram log is off: %1").arg(reason);
}

QString logUnwritable(const QString& file, const QString& reason, int language)
{
    const TextCatalogue tr(language, "cli_main");
    return tr("cannot write the telegram log %1: %2").arg(file, reason);
}
} // namespace
} // namespace cli_main

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& errors, bool showProgress,
           const CliEnvironment& environment)
{
    using namespace cli_main;
    // An empty settings file in the environment selects the program's own store under a fixed
    // name, whatever this executable is called.
    SettingsStore settings = environment.settingsFile.isEmpty()
                                 ? SettingsStore(ProgramName)
                                 : SettingsStore::atFile(environment.settingsFile);
    const CommandLine line = parseCommandLine(arguments);
    // Messages speak the language --lang names, else the program's stored one.
    ProgramState stored;
    // The settings are loaded into a throwaway state only to learn the stored language before the
    // command line is judged. The context loads them again later.
    startup::loadProgramSettings(settings, stored);
    // A language of 0 means --lang was not given.
    const int language = line.global.language != 0 ? line.global.language : stored.language;
    if (!line.isValid())
        return usageError(errors, line.problemText(language), language);
    if (line.global.version) {
        out << programVersion() << Qt::endl;
        return exit_code::Ok;
    }
    // The help stays English: it documents the English names of the commands and options.
    if (line.global.help) {
        out << usageText();
        return exit_code::Ok;
    }
    const Command* command = findCommand(line.command);
    if (!command)
        return usageError(errors, unknownCommand(line.command, language), language);
    const CommandArguments commandArguments(line.arguments, command->valueOptions, command->flags,
                                            language);
    // The count is checked against the command's inclusive bounds. For example, with a minimum of
    // 1 and a maximum of 2, three positional arguments print the command's usage line. Invalid
    // options show the parser's own error instead.
    const int positional = int(commandArguments.positional().size());
    if (!commandArguments.isValid() || positional < command->minPositional ||
        positional > command->maxPositional)
        return usageError(errors,
                          commandArguments.isValid() ? usageLine(command->synopsis, language)
                                                     : commandArguments.error(),
                          language);
    // Bad values are found before the port is opened.
    if (command->check) {
        if (const QString problem = command->check(commandArguments, language); !problem.isEmpty())
            return usageError(errors, problem, language);
    }

    ConsolePrompter prompter(errors);
    SystemClock clock;
    // A settings store that reports a problem stops the run with FileError before the context
    // takes ownership of the store.
    if (const QString problem = settings.problem(language); !problem.isEmpty()) {
        errors << "zadud-cli: " << problem << Qt::endl;
        return exit_code::FileError;
    }
    // An injected port factory replaces the default port. The settings are moved into the context
    // here, so all later code reads them through app.settings.
    AppContext app = environment.makePort
                         ? AppContext(std::move(settings), prompter, clock, environment.makePort())
                         : AppContext(std::move(settings), prompter, clock);
    if (environment.linkTiming)
        app.transceiver.setTiming(*environment.linkTiming);
    // After loading, --lang overrides the stored language, and --demo sets demo mode, which
    // openLink checks later.
    startup::loadProgramSettings(app.settings, app.state);
    if (line.global.language != 0)
        app.state.language = language::fromNumber(line.global.language);
    app.state.demoActive = line.global.demo;
    // The log can switch itself off while running, and each time it does, the reason is printed in
    // the run's language.
    QObject::connect(&app.telegramLog, &TelegramLog::switchedOff,
                     [&errors, language](const QString& reason) {
                         errors << "zadud-cli: " << logOff(reason, language) << Qt::endl;
                     });
    if (!line.global.logFile.isEmpty()) {
        // The limit setting is in KiB, e.g. 512 becomes 524288 bytes. A failed start is reported
        // but does not stop the command.
        const qint64 limit =
            settings_catalogue::number(app.settings, settings_catalogue::telegramLogLimitKib()) *
            1024;
        if (!app.telegramLog.start(line.global.logFile, limit))
            errors << "zadud-cli: "
                   << logUnwritable(line.global.logFile, app.telegramLog.error(), language)
                   << Qt::endl;
    }

    CliSession session(app, out, errors, showProgress);
    session.timerScale = environment.timerScale;
    session.flashTiming = environment.flashTiming;
    session.database = line.global.database;
    if (!environment.localArchive.isEmpty())
        session.localArchive = environment.localArchive;
    // Commands that need the instrument stop with NoAnswer when the link cannot be opened.
    // openLink has already printed the reason.
    if (command->needsLink && !session.openLink(line.global))
        return exit_code::NoAnswer;
    const int status = command->run(session, commandArguments);
    // The history is finished before the settings are synced.
    session.finishHistory();
    app.settings.sync();
    return status;
}

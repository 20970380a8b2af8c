#include "cli/cli_main.h"

#include "cli/cli_session.h"
#include "cli/commands.h"
#include "cli/console_prompter.h"
#include "cli/exit_codes.h"
#include "platform/clock.h"
#include "context/app_context.h"
#include "context/program_version.h"
#include "context/startup.h"

namespace {
// The program's own settings, whatever this executable is called.
const QString ProgramName = QStringLiteral("zadud");
} // namespace

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& errors, bool showProgress,
           const QString& settingsFile)
{
    QString error;
    const std::optional<CommandLine> line = parseCommandLine(arguments, error);
    if (!line) {
        errors << "zadud-cli: " << error << "\n" << usageText();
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
        errors << "zadud-cli: unknown command " << line->command << "\n" << usageText();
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
               << Qt::endl;
        return exit_code::Usage;
    }

    ConsolePrompter prompter(errors);
    SystemClock clock;
    AppContext app(settingsFile.isEmpty() ? SettingsStore(ProgramName)
                                          : SettingsStore::atFile(settingsFile),
                   prompter, clock);
    startup::loadProgramSettings(app.settings, app.state);
    if (line->global.language != 0)
        app.state.language = line->global.language;
    app.state.demoActive = line->global.demo;

    CliSession session(app, out, errors, showProgress);
    if (command->needsLink && !session.openLink(line->global))
        return exit_code::NoAnswer;
    const int status = command->run(session, commandArguments);
    app.settings.sync();
    return status;
}

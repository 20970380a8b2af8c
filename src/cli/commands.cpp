/*
 * Joins the per-area command lists into one table that is built on the first call and then shared
 * by the name lookup and the --help text. The table's order is the order of the commands in the
 * help and the order of the lookup. findCommand returns a pointer into that static table, which
 * stays valid for the rest of the run.
 */
#include "cli/commands.h"

const QList<Command>& commandTable()
{
    // A function-local static, built once; with two entries of the same name, findCommand finds
    // the one from the earlier list.
    static const QList<Command> table = instrumentCommands() + measureCommands() +
                                        memoryCommands() + profileCommands() +
                                        assessmentCommands() + printCommands() +
                                        firmwareCommands() + portCommands() + historyCommands();
    return table;
}

const Command* findCommand(const QString& name)
{
    // A linear search of a short table; a name that is not there gives null.
    for (const Command& command : commandTable())
        if (command.name == name)
            return &command;
    return nullptr;
}

QString usageText()
{
    QString text = QStringLiteral(
        "Usage: zadud-cli [--port DEVICE | --com N] [--lang de|en|fr|it] [--demo] [--log FILE]\n"
        "                 [--db ARCHIVE] COMMAND [ARGS]\n"
        "\n"
        "Drives a VO-ZAze micro-ohmmeter from scripts, with the same telegrams, files and\n"
        "settings as the ZA Dud program.\n"
        "\n"
        "Options:\n"
        "  --port DEVICE  open this serial device (a pseudo-terminal too)\n"
        "  --com N        use port number N (1..15) as the program does; default: the stored one\n"
        "  --lang de|en|fr|it  language of texts and messages; default: the program's language\n"
        "  --demo         run without an instrument, as the demo mode does\n"
        "  --log FILE     write every exchange with the instrument to FILE (rotated to FILE.1\n"
        "                 at the size limit of the settings); default: the stored log, if any\n"
        "  --db ARCHIVE   the test history to use: a SQLite file or a\n"
        "                 postgresql://user@host:port/database address; default:\n"
        "                 ~/.local/share/zadud/history.sqlite\n"
        "  --version      print the program's version\n"
        "\n"
        "Commands:\n");
    for (const Command& command : commandTable())
        text += QStringLiteral("  %1\n      %2\n").arg(command.synopsis, command.description);
    // The numbers listed here are the values in exit_code, and a script relies on them.
    text += QStringLiteral(
        "\n"
        "Exit status: 0 success, 2 bad usage, 3 the instrument does not answer, 4 a file cannot\n"
        "be read or written, 5 a failed firmware transfer, 6 an assessment failed (a reading\n"
        "above its limit, a failed pole balance or a rise above the change threshold: measure\n"
        "--profile, limits --check, compare), 7 not assessed (a verdict is unknown, nothing could\n"
        "be assessed or compared, or there is no previous test; 6 wins over 7), 130 stopped by\n"
        "Ctrl+C.\n");
    return text;
}

#pragma once

#include <QSet>
#include <QString>

#include <functional>

class CliSession;
class CommandArguments;

// One command of zadud-cli. Adding a command is adding an entry to the table.
struct Command {
    QString name;
    QString synopsis;    // e.g. "set-current A"
    QString description; // one or two sentences for --help
    int minPositional = 0;
    int maxPositional = 0;
    QSet<QString> valueOptions;
    QSet<QString> flags;
    bool needsLink = true; // opens the serial port (or runs in demo mode)
    std::function<int(CliSession&, const CommandArguments&)> run;
    // Checks the arguments before the port is opened: the problem in the given language, or
    // empty when they are fine.
    std::function<QString(const CommandArguments&, int language)> check = {};
};

const QList<Command>& commandTable();
const Command* findCommand(const QString& name);
QString usageText();

// The commands, by the part of the program they drive.
QList<Command> instrumentCommands();
QList<Command> measureCommands();
QList<Command> memoryCommands();
QList<Command> profileCommands();
QList<Command> portCommands();
QList<Command> printCommands();
QList<Command> firmwareCommands();
QList<Command> assessmentCommands();
QList<Command> historyCommands();

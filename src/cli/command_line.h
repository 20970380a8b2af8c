#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// zadud-cli [--port DEVICE | --com N] [--lang de|en|fr|it] [--demo] [--log FILE] [--db ARCHIVE]
//           COMMAND [ARGS]
struct GlobalOptions {
    QString port;     // a device path, opened directly
    int com = 0;      // a port number 1..15, mapped as the program maps it
    int language = 0; // 1 German, 2 English; 0: the language the program has stored
    bool demo = false;
    QString logFile;  // the telegram log for this run (instead of the stored one)
    QString database; // --db: the test history for this run (a file or a postgresql:// address)
    bool help = false;
    bool version = false;
};

struct CommandLine {
    GlobalOptions global;
    QString command;
    QStringList arguments; // everything after the command
};

// Parses the global options and finds the command; nullopt with error set on bad usage.
std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString& error);

// A command's own arguments: positional words, options with a value and plain flags.
class CommandArguments {
public:
    CommandArguments(const QStringList& arguments, const QSet<QString>& valueOptions,
                     const QSet<QString>& flags);

    bool isValid() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    const QStringList& positional() const { return positional_; }
    QString value(const QString& option) const { return values_.value(option); }
    bool has(const QString& option) const
    {
        return values_.contains(option) || flags_.contains(option);
    }

private:
    QStringList positional_;
    QHash<QString, QString> values_;
    QSet<QString> flags_;
    QString error_;
};

#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// zadud-cli [--port DEVICE | --com N] [--lang de|en|fr|it] [--demo] [--log FILE] [--db ARCHIVE]
//           COMMAND [ARGS]
struct GlobalOptions {
    QString port;     // a device path, opened directly
    int com = 0;      // a port number 1..15, mapped as the program maps it
    int language = 0; // a language::Value; 0: the language the program has stored
    bool demo = false;
    QString logFile;  // the telegram log for this run (instead of the stored one)
    QString database; // --db: the test history for this run (a file or a postgresql:// address)
    bool help = false;
    bool version = false;
};

struct CommandLine {
    GlobalOptions global; // as far as they were read when there is a problem
    QString command;
    QStringList arguments; // everything after the command
    // Bad usage: the problem's English text (its key in the catalogue) and the word it names.
    const char* problem = nullptr;
    QString problemWord;

    bool isValid() const { return problem == nullptr; }
    // The problem in the given language.
    QString problemText(int language) const;
};

// Parses the global options and finds the command; stops at the first problem.
CommandLine parseCommandLine(const QStringList& arguments);

// A command's own arguments: positional words, options with a value and plain flags.
class CommandArguments {
public:
    // The error, if any, is in the given language.
    CommandArguments(const QStringList& arguments, const QSet<QString>& valueOptions,
                     const QSet<QString>& flags, int language);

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

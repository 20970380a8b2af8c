/*
 * Parses zadud-cli's command line in two stages: parseCommandLine reads the global options up to
 * the first plain word, which becomes the command, and keeps every later word in
 * CommandLine::arguments untouched; the chosen command then builds CommandArguments from those
 * words with its own sets of value options and flags. A problem is kept as an untranslated English
 * key plus the word it names, and it is only turned into text in a language by problemText. That
 * way --lang can still be read before any message is rendered. Both stages share the "needs a
 * value" and "unknown option" keys.
 */
#include "cli/command_line.h"

#include "platform/language.h"
#include "platform/text_catalogue.h"

#include <algorithm>
#include <iterator>

namespace {

// Both parsers use these two keys, and each holds a %1 for the option word it names.
const char* const NeedsValue = QT_TRANSLATE_NOOP("command_line", "%1 needs a value");
const char* const UnknownOption = QT_TRANSLATE_NOOP("command_line", "unknown option %1");

QString problemText(const char* problem, const QString& word, int language)
{
    const TextCatalogue tr(language, "command_line");
    // Only NeedsValue and UnknownOption come with a problemWord, and the other keys have no %1, so
    // an empty word means the text is used without arg.
    return word.isEmpty() ? tr(problem) : tr(problem).arg(word);
}

// The first problem of the line, or null; the line holds what was read up to it.
const char* parseInto(const QStringList& arguments, CommandLine& line)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        // Takes the next word by advancing i, so a value is never read as an option or as the
        // command: "--port --demo" takes "--demo" as the device. When no word follows, the option
        // itself is kept for the NeedsValue message.
        const auto nextValue = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                line.problemWord = word;
                return std::nullopt;
            }
            return arguments[++i];
        };
        // Once a command is found, every later word goes to the command, options included: in
        // "zadud-cli measure --demo", --demo is the command's word, not the global option.
        if (!line.command.isEmpty()) {
            line.arguments.append(word);
        } else if (word == QLatin1String("--help") || word == QLatin1String("-h")) {
            line.global.help = true;
        } else if (word == QLatin1String("--version")) {
            line.global.version = true;
        } else if (word == QLatin1String("--demo")) {
            line.global.demo = true;
        } else if (word == QLatin1String("--port")) {
            const auto value = nextValue();
            if (!value)
                return NeedsValue;
            line.global.port = *value;
        } else if (word == QLatin1String("--log")) {
            const auto value = nextValue();
            if (!value)
                return NeedsValue;
            if (value->isEmpty())
                return QT_TRANSLATE_NOOP("command_line", "--log takes a file name");
            line.global.logFile = *value;
        } else if (word == QLatin1String("--db")) {
            const auto value = nextValue();
            if (!value)
                return NeedsValue;
            if (value->trimmed().isEmpty())
                return QT_TRANSLATE_NOOP("command_line",
                                         "--db takes a file name or a postgresql:// address");
            line.global.database = *value;
        } else if (word == QLatin1String("--com")) {
            const auto value = nextValue();
            if (!value)
                return NeedsValue;
            bool ok = false;
            // toInt gives 0 with ok false for a non-number, so "--com x" and "--com 0" both fail
            // the range check of 1 to 15.
            line.global.com = value->toInt(&ok);
            if (!ok || line.global.com < 1 || line.global.com > 15)
                return QT_TRANSLATE_NOOP("command_line", "--com takes a port number from 1 to 15");
        } else if (word == QLatin1String("--lang")) {
            const auto value = nextValue();
            if (!value)
                return NeedsValue;
            // An exact, case-sensitive match against the known codes; "EN" is refused.
            const auto code =
                std::find_if(std::begin(language::Codes), std::end(language::Codes),
                             [&](const language::Code& known) { return *value == known.code; });
            if (code == std::end(language::Codes))
                return QT_TRANSLATE_NOOP("command_line", "--lang takes de, en, fr or it");
            line.global.language = code->value;
        } else if (word.startsWith(QLatin1Char('-'))) {
            line.problemWord = word;
            return UnknownOption;
        } else {
            // The first plain word is the command; from the next word on, the branch above
            // collects the rest.
            line.command = word;
        }
    }
    // Checked after the loop, so the order of --port and --com on the line does not matter.
    if (!line.global.port.isEmpty() && line.global.com != 0)
        return QT_TRANSLATE_NOOP("command_line", "--port and --com exclude each other");
    // --help or --version alone is a valid line without a command.
    if (line.command.isEmpty() && !line.global.help && !line.global.version)
        return QT_TRANSLATE_NOOP("command_line", "no command given");
    return nullptr;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine line;
    // The line is returned even with a problem, holding what was read before it.
    line.problem = parseInto(arguments, line);
    return line;
}

QString CommandLine::problemText(int language) const
{
    // The leading :: reaches the helper in the anonymous namespace instead of this member of the
    // same name.
    return problem ? ::problemText(problem, problemWord, language) : QString();
}

// Unlike parseInto, only "--" words count as unknown options, so a word like "-5" is positional.
// The word after a value option is always taken as its value, even one starting with "--". A
// repeated value option keeps its last value. The first error stops the reading, and later words
// are not looked at.
CommandArguments::CommandArguments(const QStringList& arguments, const QSet<QString>& valueOptions,
                                   const QSet<QString>& flags, int language)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (valueOptions.contains(word)) {
            if (i + 1 >= arguments.size()) {
                error_ = problemText(NeedsValue, word, language);
                return;
            }
            values_.insert(word, arguments[++i]);
        } else if (flags.contains(word)) {
            flags_.insert(word);
        } else if (word.startsWith(QLatin1String("--"))) {
            error_ = problemText(UnknownOption, word, language);
            return;
        } else {
            positional_.append(word);
        }
    }
}

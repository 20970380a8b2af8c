#include "cli/command_line.h"

#include "platform/language.h"

#include <algorithm>
#include <iterator>

std::optional<CommandLine> parseCommandLine(const QStringList& arguments, QString& error)
{
    CommandLine line;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        const auto nextValue = [&]() -> std::optional<QString> {
            if (i + 1 >= arguments.size()) {
                error = QStringLiteral("%1 needs a value").arg(word);
                return std::nullopt;
            }
            return arguments[++i];
        };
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
                return std::nullopt;
            line.global.port = *value;
        } else if (word == QLatin1String("--log")) {
            const auto value = nextValue();
            if (!value)
                return std::nullopt;
            if (value->isEmpty()) {
                error = QStringLiteral("--log takes a file name");
                return std::nullopt;
            }
            line.global.logFile = *value;
        } else if (word == QLatin1String("--db")) {
            const auto value = nextValue();
            if (!value)
                return std::nullopt;
            if (value->trimmed().isEmpty()) {
                error = QStringLiteral("--db takes a file name or a postgresql:// address");
                return std::nullopt;
            }
            line.global.database = *value;
        } else if (word == QLatin1String("--com")) {
            const auto value = nextValue();
            if (!value)
                return std::nullopt;
            bool ok = false;
            line.global.com = value->toInt(&ok);
            if (!ok || line.global.com < 1 || line.global.com > 15) {
                error = QStringLiteral("--com takes a port number from 1 to 15");
                return std::nullopt;
            }
        } else if (word == QLatin1String("--lang")) {
            const auto value = nextValue();
            if (!value)
                return std::nullopt;
            const auto code =
                std::find_if(std::begin(language::Codes), std::end(language::Codes),
                             [&](const language::Code& known) { return *value == known.code; });
            if (code == std::end(language::Codes)) {
                error = QStringLiteral("--lang takes de, en, fr or it");
                return std::nullopt;
            }
            line.global.language = code->value;
        } else if (word.startsWith(QLatin1Char('-'))) {
            error = QStringLiteral("unknown option %1").arg(word);
            return std::nullopt;
        } else {
            line.command = word;
        }
    }
    if (!line.global.port.isEmpty() && line.global.com != 0) {
        error = QStringLiteral("--port and --com exclude each other");
        return std::nullopt;
    }
    if (line.command.isEmpty() && !line.global.help && !line.global.version) {
        error = QStringLiteral("no command given");
        return std::nullopt;
    }
    return line;
}

CommandArguments::CommandArguments(const QStringList& arguments, const QSet<QString>& valueOptions,
                                   const QSet<QString>& flags)
{
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (valueOptions.contains(word)) {
            if (i + 1 >= arguments.size()) {
                error_ = QStringLiteral("%1 needs a value").arg(word);
                return;
            }
            values_.insert(word, arguments[++i]);
        } else if (flags.contains(word)) {
            flags_.insert(word);
        } else if (word.startsWith(QLatin1String("--"))) {
            error_ = QStringLiteral("unknown option %1").arg(word);
            return;
        } else {
            positional_.append(word);
        }
    }
}

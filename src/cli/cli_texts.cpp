/*
 * Builds translated standard-error messages shared by the command-line commands, each looked up in
 * the "cli_texts" catalogue section for the given language and filled in with its arguments.
 */
#include "cli/cli_texts.h"

#include "platform/text_catalogue.h"

namespace cli_texts {

QString noAnswer(int language)
{
    const TextCatalogue tr(language, "cli_texts");
    return tr("the instrument does not answer");
}

QString cannotWrite(const QString& file, const QString& reason, int language)
{
    const TextCatalogue tr(language, "cli_texts");
    return tr("cannot write %1: %2").arg(file, reason);
}

QString profileRefused(const QString& problem, int language)
{
    const TextCatalogue tr(language, "cli_texts");
    return tr("cannot read the profile: %1").arg(problem);
}

QString profileUnreadable(const QString& basePath, const QString& file, int language)
{
    const TextCatalogue tr(language, "cli_texts");
    return tr("cannot read the profile %1 (%2)").arg(basePath, file);
}

} // namespace cli_texts

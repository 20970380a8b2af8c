#pragma once

#include <QString>

// zadud-cli's messages that several commands give, in the given language.
namespace cli_texts {

// "the instrument does not answer", the one line for a failed exchange.
QString noAnswer(int language);
// "cannot write FILE: REASON".
QString cannotWrite(const QString& file, const QString& reason, int language);
// A profile the size limit or the encoding refused: "cannot read the profile: PROBLEM".
QString profileRefused(const QString& problem, int language);
// A profile file that cannot be opened or is damaged: "cannot read the profile BASE (FILE)".
QString profileUnreadable(const QString& basePath, const QString& file, int language);

} // namespace cli_texts

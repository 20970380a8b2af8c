#pragma once

#include "platform/prompter.h"

#include <QString>
#include <QStringList>

// What a profile file can hold. The files are ISO 8859-1 text, one line per entry: a character
// outside ISO 8859-1 could only be written as "?", and a control character other than tab would
// make the file unreadable. Every place that takes text for a profile (the editors, the profile
// dialogs, the command line) refuses such text with the same rule and the same words.
namespace storable_text {

// The characters of `text` that a profile file cannot hold, each once (one entry per character,
// a surrogate pair included), in order of appearance; empty when the whole text can be stored.
// Line breaks are not among them: they are stored as blanks.
QStringList unstorableCharacters(const QString& text);

// The characters for a person to read, separated by blanks; those that cannot be shown (control
// characters) as their code, "U+0007".
QString describe(const QStringList& characters);

// "Diese Zeichen können in den Profildateien nicht gespeichert werden: €" / "These characters
// cannot be stored in the profile files: €". Languages without texts get the English one.
QString refusalText(const QStringList& characters, int language);

// The same as a message box with an exclamation icon.
Prompter::Message refusalMessage(const QStringList& characters, int language);

} // namespace storable_text

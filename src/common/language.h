#pragma once

#include <QString>

#include <utility>

// The program's language setting as stored in the settings store.
namespace language {
enum Value : int { German = 1, English = 2, French = 3, Italian = 4 };

// A stored or entered number as a language; anything outside 1..4 is German, the first start's.
inline Value fromNumber(int number)
{
    return number >= German && number <= Italian ? Value(number) : German;
}
} // namespace language

// Picks a window text: German for German, English for English. French and Italian have no
// translated tables: windows keep their built-in texts. (Messages: pickMessage below.)
inline QString pickText(int language, QString german, QString english, QString builtIn)
{
    switch (language) {
    case language::German: return german;
    case language::English: return english;
    default: return builtIn;
    }
}

// A message box's text: German for German, English for every other language, so a box that
// tells or asks something is never blank.
inline QString pickMessage(int language, QString german, QString english)
{
    return language == language::German ? std::move(german) : std::move(english);
}

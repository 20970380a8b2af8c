#pragma once

// The program's language setting as stored in the settings store.
namespace language {
enum Value : int { German = 1, English = 2, French = 3, Italian = 4 };

struct Code {
    int value;          // the number the settings store keeps
    const char* code;   // ISO 639-1, as in the catalogues' file names and zadud-cli's --lang
    const char* name;   // in the language itself, as the options dialog offers it
    const char* option; // the options dialog's button
};

// Every language the program speaks. English is the language of the texts in the code; each of
// the others has its translation catalogue translations/zadud_<code>.ts.
inline constexpr Code Codes[] = {{German, "de", "Deutsch", "Opt_Deutsch"},
                                 {English, "en", "English", "Opt_English"},
                                 {French, "fr", "Français", "Opt_Francais"},
                                 {Italian, "it", "Italiano", "Opt_Italiano"}};

// A stored or entered number as a language; anything not in the list is German, the first
// start's.
inline Value fromNumber(int number)
{
    for (const Code& known : Codes)
        if (known.value == number)
            return Value(number);
    return German;
}
} // namespace language

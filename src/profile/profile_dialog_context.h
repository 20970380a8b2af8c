#pragma once

#include <QPoint>

class Clock;
class Prompter;
class SettingsStore;

// What the profile dialogs need from the program: the language, the main window's position
// (they open at an offset from it), the settings store, the prompts and the clock.
struct ProfileDialogContext {
    int language = 1;
    QPoint mainOriginTwips;
    SettingsStore& settings;
    Prompter& prompter;
    const Clock& clock;
};

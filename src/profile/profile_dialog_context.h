#pragma once

#include "profile/folder_creation.h"

#include <QPoint>

class Clock;
class Prompter;
class SettingsStore;

// What the profile dialogs need from the program: the language, the main window's position
// (they open at an offset from it), the settings store, the prompts, the clock and the way new
// profile folders are made.
struct ProfileDialogContext {
    int language = 1;
    QPoint mainOriginTwips;
    SettingsStore& settings;
    Prompter& prompter;
    const Clock& clock;
    const FolderMaker& folders = FolderMaker::fileSystem();
};

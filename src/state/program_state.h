#pragma once

#include "platform/language.h"

#include <QPoint>

// The program's process-wide values, one object handed to whoever needs them.
struct ProgramState {
    int comPort = 1;                             // serial port number 1..15
    language::Value language = language::German; // only German and English have texts
    bool demoActive = false;                     // the remote window runs without an instrument
    int firmwareVersion = 0;                     // handed to the firmware update wizard
    bool manualFlash = false; // the wizard was reached from the serial number entry
    QPoint mainOriginTwips;   // main window left/top as loaded; dialogs place themselves by it
};

#pragma once

#include "platform/print_device.h"

#include <QString>

#include <array>

// What the print dialog decided: nothing yet, print this page (and ask before the next), print
// everything, or cancelled / failed.
namespace print_choice {
inline constexpr int Nothing = 0;
inline constexpr int ThisPage = 1;
inline constexpr int All = 2;
inline constexpr int Cancelled = 255;
} // namespace print_choice

enum class Alignment { Left = 0, Right = 1, Centred = 2 };

// One column of the current table block, in millimetres.
struct PrintColumn {
    int x = 0;
    int width = 0;
    Alignment alignment = Alignment::Left;
    QString title;
};

// The record of the running print job or export: page position, margins, fonts, the current
// table block and the dialog's choice.
struct PrintState {
    static constexpr int ColumnSlots = 16;

    QString jobName;
    int pageNo = 1;
    double curY = 0; // mm from the top of the printable area
    int leftMargin = 20;
    int rightMargin = 5;
    int topMargin = 10;
    int bottomLimit = 0;
    bool headerOn = true;
    bool dateOn = true;
    bool pageNumbersOn = true;
    PrintFont pageHeaderFont;
    PrintFont columnTitleFont;
    PrintFont bodyFont;
    int headerLineWidth = 5;
    std::array<PrintColumn, ColumnSlots> columns;
    int columnCount = 0;
    bool columnTitlesPresent = false;
    bool exportMode = false;
    QString pendingSeparator;
    bool jobActive = false;
    int printChoice = print_choice::Nothing;
};

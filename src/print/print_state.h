#pragma once

#include "platform/print_device.h"

#include <QString>

#include <array>

enum class Alignment { Left = 0, Right = 1, Centred = 2 };

// One column of the current table block, in millimetres.
struct PrintColumn {
    int x = 0;
    int width = 0;
    Alignment alignment = Alignment::Left;
    QString title;
};

// The page layout of the running print job: the header's job name, position on the page,
// margins, fonts and the current table block.
struct PrintState {
    static constexpr int ColumnSlots = 16;

    QString jobName;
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
};

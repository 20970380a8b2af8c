#pragma once

#include <QString>

// The texts of the limits dialog Dlg_Assessment: German, or English for every other language.
struct AssessmentDialogTexts {
    QString caption;
    QString defaultLimit;
    QString pointColumn;
    QString limitColumn;
    QString unitColumn;
    QString noteColumn;
    QString noRow;     // a limit for a point no row has (yet)
    QString damaged;   // the point's limit line in the side file cannot be read
    QString ungrouped; // a phase mark, but no partner
    QString addLimit;
    QString poleGroups;
    QString groupColumn;
    QString groupPointsColumn;
    QString addGroup;
    QString autoGroups;
    QString balance;
    QString change;
    QString reference;
    QString minimumCurrent;
    QString minimumCurrentTip;
    QString checkCorrected;
    QString save;
    QString cancel;
    QString checkEntry; // title of the box that lists refused entries

    static AssessmentDialogTexts forLanguage(int language);
};

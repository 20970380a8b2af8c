#pragma once

#include <QString>

// The texts of the remote-control window and the messages it keeps for its menus, by language.
// Other languages keep the German design texts of the window; messages are then English.
struct RemoteTexts {
    QString caption;
    QString start;
    QString print;
    QString presetButton[6];
    QString presetButtonTip;
    QString presetFieldTip;
    QString immediateStart;
    QString immediateStartTip[6];
    QString setClampSens;
    QString setClampSensTip;
    QString time12h;
    QString clampOn;
    QString continuous;
    QString printAll;
    QString buzzer;
    QString tempComp;
    QString dateUs;
    QString presetValues;   // Label1
    QString clampSensLabel; // Label2
    QString objectIdLabel;
    QString objectTypeLabel;
    QString operatorLabel;
    QString miscItems;          // Label11
    QString projectName;        // Lbl_HdName_Lbl
    QString firmwareLabel;      // Label14
    QString currentLabel;       // beside the current field: "I [A]"
    QString clampCurrentLabel;  // Label15
    QString actualCurrentLabel; // Label16
    QString currentDiffers;     // Lbl_Iset
    QString demoMode;
    QString demoCurrentLabel;
    QString demoResistanceLabel;
    QString menuFile;
    QString menuNew;
    QString menuOpen;
    QString menuSave;
    QString menuPrint;
    QString menuExit;
    QString menuInstrument;
    QString menuReadout;
    QString menuClear;
    QString menuLimits;
    // Messages
    QString commentWord;
    QString saveQuestion;
    QString saveQuestionTitle;
    QString eraseQuestion;
    QString eraseQuestionTitle;
    QString deleteQuestion;
    QString deleteQuestionTitle;
    QString corruptFileFirst;
    QString corruptFileSecond;
    QString corruptFileTitle;
    QString limitsTitle;     // the boxes about a profile's side file
    QString limitsTakenOver; // %1: the previous test
    QString limitsNotTakenOver;
    QString presetAdjusted;      // %1 typed, %2 A set, %3..%4 A the instrument's range
    QString presetAdjustedStart; // appended when the button would have started a run
    QString presetAdjustedTitle;

    static RemoteTexts forLanguage(int language);
};

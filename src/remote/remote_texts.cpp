#include "remote/remote_texts.h"

namespace {

void setPresetTexts(RemoteTexts& t, const QString& button, const QString& tipFirst,
                    const QString& tipRest)
{
    for (int i = 0; i < 6; ++i) {
        t.presetButton[i] = button.arg(i + 1);
        t.immediateStartTip[i] = tipFirst + QString::number(i + 1) + tipRest;
    }
}

RemoteTexts german()
{
    RemoteTexts t;
    t.caption = QStringLiteral("VO-ZAze Fernsteuerung");
    t.start = QStringLiteral("&Start/Stopp");
    t.print = QStringLiteral("&Drucken");
    setPresetTexts(t, QStringLiteral("Strom %1 einstellen"),
                   QStringLiteral("Unmittelbar nach dem drücken des 'Strom "),
                   QStringLiteral(" einstellen' Knopfes, eine Messung starten"));
    t.presetButtonTip = QStringLiteral(
        "Messstrom des Gerätes auf den, im Fenster links gewählten, Wert einstellen");
    t.presetFieldTip = QStringLiteral("Voreinstellung Messstrom in [A]");
    t.immediateStart = QStringLiteral("Messung starten");
    t.setClampSens = QStringLiteral("CT Empf. setzen");
    t.setClampSensTip = QStringLiteral(
        "Das Gerät auf die, im Fenster links gewählte, CT Empfindlichkeit einstellen");
    t.time12h = QStringLiteral("Uhr: 12h Format");
    t.clampOn = QStringLiteral("Strommesszange CT ein");
    t.continuous = QStringLiteral("Dauerbetrieb ein");
    t.printAll = QStringLiteral("Alle Werte drucken");
    t.buzzer = QStringLiteral("Piepser ein");
    t.tempComp = QStringLiteral("Temperaturkompensation ein");
    t.dateUs = QStringLiteral("Datum: MM.DD.JJ Format");
    t.presetValues = QStringLiteral("Voreingestellte Werte[A]");
    t.clampSensLabel = QStringLiteral("CT Empfindlichkeit mV/A");
    t.objectIdLabel = QStringLiteral("Objekt Id:");
    t.objectTypeLabel = QStringLiteral("Objekt Typ:");
    t.operatorLabel = QStringLiteral("Operator:");
    t.miscItems = QStringLiteral("Verschiedene Elemente:");
    t.projectName = QStringLiteral("Proj. Name:");
    t.firmwareLabel = QStringLiteral("Firmware Version:");
    t.clampCurrentLabel = QStringLiteral("CT Messstrom:");
    t.actualCurrentLabel = QStringLiteral("Aktueller Messstrom [A]");
    t.currentDiffers = QStringLiteral("I<>Isoll");
    t.demoCurrentLabel = QStringLiteral("Demo Messstrom (5 - 600A):");
    t.demoResistanceLabel = QStringLiteral("Demo Messwiderstand");
    t.menuFile = QStringLiteral("&Datei");
    t.menuNew = QStringLiteral("&Neues Testobjekt");
    t.menuOpen = QStringLiteral("Ö&ffnen Testobjekt");
    t.menuSave = QStringLiteral("&Speichern");
    t.menuPrint = QStringLiteral("D&rucken / In Datei exportieren");
    t.menuExit = QStringLiteral("&Beenden");
    t.menuInstrument = QStringLiteral("Gerät");
    t.menuReadout = QStringLiteral("Messwertspeicher &auslesen");
    t.menuClear = QStringLiteral("Messwertspeicher &löschen");
    t.commentWord = QStringLiteral("Kommentar");
    t.saveQuestion = QStringLiteral("Es wurden Daten geändert, speichern?");
    t.saveQuestionTitle = QStringLiteral("Geänderte Daten speichern?");
    t.eraseQuestion = QStringLiteral(
        "Achtung, alle im VO-ZAze gespeicherten Messwerte werden gelöscht! Fortfahren?");
    t.eraseQuestionTitle = QStringLiteral("Im VO-ZAze gespeicherte Messwerte löschen ...");
    t.deleteQuestion = QStringLiteral("Diesen Eintrag wirklich löschen?");
    t.deleteQuestionTitle = QStringLiteral("Eintrag löschen?");
    t.corruptFileFirst = QStringLiteral("Die Datei mit der Erweiterung ");
    t.corruptFileSecond = QStringLiteral(" ist beschädigt");
    t.corruptFileTitle = QStringLiteral("Datei beschädigt!");
    return t;
}

RemoteTexts english()
{
    RemoteTexts t;
    t.caption = QStringLiteral("VO-ZAze Remote Control");
    t.start = QStringLiteral("&Start/Stop");
    t.print = QStringLiteral("&Print");
    setPresetTexts(t, QStringLiteral("Set current %1"),
                   QStringLiteral("Starts the measurement immediately after pressing the 'Preset "
                                  "Current "),
                   QStringLiteral("' button"));
    t.presetButtonTip =
        QStringLiteral("Set the instrument to the current indicated left of the button");
    t.presetFieldTip = QStringLiteral("Preset Measuring Current in [A]");
    t.immediateStart = QStringLiteral("Immediate start");
    t.setClampSens = QStringLiteral("Set CT sens.");
    t.setClampSensTip =
        QStringLiteral("Set the instrument to the CT sensitivity indicated left of the button");
    t.time12h = QStringLiteral("Time: 12h format");
    t.clampOn = QStringLiteral("Current clamp CT on");
    t.continuous = QStringLiteral("Continuous mode on");
    t.printAll = QStringLiteral("Printout all values");
    t.buzzer = QStringLiteral("Buzzer on");
    t.tempComp = QStringLiteral("Temperature compensation on");
    t.dateUs = QStringLiteral("Date: mm.dd.yy format");
    t.presetValues = QStringLiteral("Preset   Values[A]");
    t.clampSensLabel = QStringLiteral("CT sensitivity mV/A");
    t.objectIdLabel = QStringLiteral("Object Id:");
    t.objectTypeLabel = QStringLiteral("Object Type:");
    t.operatorLabel = QStringLiteral("Operator:");
    t.miscItems = QStringLiteral("Miscellaneous items:");
    t.projectName = QStringLiteral("Proj. name:");
    t.firmwareLabel = QStringLiteral("Firmware version:");
    t.clampCurrentLabel = QStringLiteral("Measuring current CT:");
    t.actualCurrentLabel = QStringLiteral("Actual measuring current [A]");
    t.currentDiffers = QStringLiteral("I<>Iset");
    t.demoCurrentLabel = QStringLiteral("Demo meas. current(5 - 600A):");
    t.demoResistanceLabel = QStringLiteral("Demo meas. resistance");
    t.menuFile = QStringLiteral("&File");
    t.menuNew = QStringLiteral("&New breaker/test object");
    t.menuOpen = QStringLiteral("&Open breaker/test object");
    t.menuSave = QStringLiteral("&Save");
    t.menuPrint = QStringLiteral("P&rint / Export into file");
    t.menuExit = QStringLiteral("E&xit");
    t.menuInstrument = QStringLiteral("Instrument");
    t.menuReadout = QStringLiteral("&Readout instrument memory");
    t.menuClear = QStringLiteral("&Clear instrument memory");
    t.commentWord = QStringLiteral("Comment");
    t.saveQuestion = QStringLiteral("Data has been changed, save?");
    t.saveQuestionTitle = QStringLiteral("Save changed data?");
    t.eraseQuestion = QStringLiteral("You are about to erase all stored measurements in the "
                                     "VO-ZAze. All stored data will be lost. Are you sure?");
    t.eraseQuestionTitle = QStringLiteral("Erase stored measurements ...");
    t.deleteQuestion = QStringLiteral("Confirm, delete this item?");
    t.deleteQuestionTitle = QStringLiteral("Delete item?");
    t.corruptFileFirst = QStringLiteral("The file with the extention ");
    t.corruptFileSecond = QStringLiteral(" is corrupt");
    t.corruptFileTitle = QStringLiteral("File corrupt!");
    return t;
}

RemoteTexts builtIn()
{
    // The window's design texts are its German ones; the messages have no built-in text.
    RemoteTexts t = german();
    t.commentWord.clear();
    t.saveQuestion.clear();
    t.saveQuestionTitle.clear();
    t.eraseQuestion.clear();
    t.eraseQuestionTitle.clear();
    t.deleteQuestion.clear();
    t.deleteQuestionTitle.clear();
    t.corruptFileFirst.clear();
    t.corruptFileSecond.clear();
    t.corruptFileTitle.clear();
    return t;
}

} // namespace

RemoteTexts RemoteTexts::forLanguage(int language)
{
    if (language == 1)
        return german();
    if (language == 2)
        return english();
    return builtIn();
}

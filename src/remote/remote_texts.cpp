#include "remote/remote_texts.h"

#include "common/language.h"

RemoteTexts RemoteTexts::forLanguage(int language)
{
    // Window texts: German, English, or for the other languages the window's built-in (German)
    // design texts. Messages: German, or English for every other language, so no box is blank.
    const auto window = [language](const char* german, const char* english) {
        return pickText(language, QString::fromUtf8(german), QString::fromUtf8(english),
                        QString::fromUtf8(german));
    };
    const auto message = [language](const char* german, const char* english) {
        return pickMessage(language, QString::fromUtf8(german), QString::fromUtf8(english));
    };
    RemoteTexts t;
    t.caption = window("VO-ZAze Fernsteuerung", "VO-ZAze Remote Control");
    t.start = window("&Start/Stopp", "&Start/Stop");
    t.print = window("&Drucken", "&Print");
    t.presetButtonTip =
        window("Messstrom des Gerätes auf den, im Fenster links gewählten, Wert einstellen",
               "Set the instrument to the current indicated left of the button");
    t.presetFieldTip = window("Voreinstellung Messstrom in [A]", "Preset Measuring Current in [A]");
    t.immediateStart = window("Messung starten", "Immediate start");
    t.setClampSens = window("CT Empf. setzen", "Set CT sens.");
    t.setClampSensTip =
        window("Das Gerät auf die, im Fenster links gewählte, CT Empfindlichkeit einstellen",
               "Set the instrument to the CT sensitivity indicated left of the button");
    t.time12h = window("Uhr: 12h Format", "Time: 12h format");
    t.clampOn = window("Strommesszange CT ein", "Current clamp CT on");
    t.continuous = window("Dauerbetrieb ein", "Continuous mode on");
    t.printAll = window("Alle Werte drucken", "Printout all values");
    t.buzzer = window("Piepser ein", "Buzzer on");
    t.tempComp = window("Temperaturkompensation ein", "Temperature compensation on");
    t.dateUs = window("Datum: MM.DD.JJ Format", "Date: mm.dd.yy format");
    t.presetValues = window("Voreingestellte Werte[A]", "Preset   Values[A]");
    t.clampSensLabel = window("CT Empfindlichkeit mV/A", "CT sensitivity mV/A");
    t.objectIdLabel = window("Objekt Id:", "Object Id:");
    t.objectTypeLabel = window("Objekt Typ:", "Object Type:");
    t.operatorLabel = window("Operator:", "Operator:");
    t.miscItems = window("Verschiedene Elemente:", "Miscellaneous items:");
    t.projectName = window("Proj. Name:", "Proj. name:");
    t.firmwareLabel = window("Firmware Version:", "Firmware version:");
    t.clampCurrentLabel = window("CT Messstrom:", "Measuring current CT:");
    t.actualCurrentLabel = window("Aktueller Messstrom [A]", "Actual measuring current [A]");
    t.currentDiffers = window("I<>Isoll", "I<>Iset");
    t.demoCurrentLabel = window("Demo Messstrom (5 - 600A):", "Demo meas. current(5 - 600A):");
    t.demoResistanceLabel = window("Demo Messwiderstand", "Demo meas. resistance");
    t.menuFile = window("&Datei", "&File");
    t.menuNew = window("&Neues Testobjekt", "&New breaker/test object");
    t.menuOpen = window("Ö&ffnen Testobjekt", "&Open breaker/test object");
    t.menuSave = window("&Speichern", "&Save");
    t.menuPrint = window("D&rucken / In Datei exportieren", "P&rint / Export into file");
    t.menuExit = window("&Beenden", "E&xit");
    t.menuInstrument = window("Gerät", "Instrument");
    t.menuReadout = window("Messwertspeicher &auslesen", "&Readout instrument memory");
    t.menuClear = window("Messwertspeicher &löschen", "&Clear instrument memory");
    // Added to the window later, so without a built-in text: English for other languages.
    t.menuLimits = pickText(language, QStringLiteral("&Grenzwerte ..."),
                            QStringLiteral("&Limits ..."), QStringLiteral("&Limits ..."));
    const QString presetButton = window("Strom %1 einstellen", "Set current %1");
    const QString tipFirst =
        window("Unmittelbar nach dem drücken des 'Strom ",
               "Starts the measurement immediately after pressing the 'Preset Current ");
    const QString tipRest = window(" einstellen' Knopfes, eine Messung starten", "' button");
    for (int i = 0; i < 6; ++i) {
        t.presetButton[i] = presetButton.arg(i + 1);
        t.immediateStartTip[i] = tipFirst + QString::number(i + 1) + tipRest;
    }
    t.commentWord = message("Kommentar", "Comment");
    t.saveQuestion =
        message("Es wurden Daten geändert, speichern?", "Data has been changed, save?");
    t.saveQuestionTitle = message("Geänderte Daten speichern?", "Save changed data?");
    t.eraseQuestion =
        message("Achtung, alle im VO-ZAze gespeicherten Messwerte werden gelöscht! Fortfahren?",
                "You are about to erase all stored measurements in the "
                "VO-ZAze. All stored data will be lost. Are you sure?");
    t.eraseQuestionTitle =
        message("Im VO-ZAze gespeicherte Messwerte löschen ...", "Erase stored measurements ...");
    t.deleteQuestion = message("Diesen Eintrag wirklich löschen?", "Confirm, delete this item?");
    t.deleteQuestionTitle = message("Eintrag löschen?", "Delete item?");
    t.corruptFileFirst = message("Die Datei mit der Erweiterung ", "The file with the extention ");
    t.corruptFileSecond = message(" ist beschädigt", " is corrupt");
    t.corruptFileTitle = message("Datei beschädigt!", "File corrupt!");
    t.limitsTitle = message("Grenzwerte", "Limits");
    t.limitsTakenOver = message(
        "Grenzwerte, Polgruppen und Schwellen wurden von der vorigen Prüfung übernommen:\n%1",
        "Limits, pole groups and thresholds were taken over from the previous test:\n%1");
    t.limitsNotTakenOver =
        message("Die Grenzwerte der vorigen Prüfung konnten nicht übernommen werden:\n%1",
                "The limits of the previous test could not be taken over:\n%1");
    t.presetAdjusted = message("Die Eingabe „%1“ wurde in %2 A geändert: Das Gerät nimmt ganze "
                               "Ampere von %3 bis %4 A.",
                               "The entry \"%1\" was changed to %2 A: the instrument takes whole "
                               "amperes from %3 to %4 A.");
    t.presetAdjustedStart = message(" Die Messung startet beim nächsten Klick.",
                                    " The measurement starts with the next click.");
    t.presetAdjustedTitle = message("Messstrom geändert", "Measuring current changed");
    return t;
}

/*
 * Builds the RemoteTexts value for one language. Each field gets its source text passed through a
 * TextCatalogue made for that language under the context "RemoteTexts", and the filled struct is
 * returned by value. The six preset-button captions and the six immediate-start tips are not
 * translated one by one: each set is built from shared translated templates plus the numbers 1 to
 * 6. Messages that carry %1 to %4 are stored with the placeholders unfilled, for the window to
 * complete with arg.
 */
#include "remote/remote_texts.h"

#include "platform/text_catalogue.h"

RemoteTexts RemoteTexts::forLanguage(int language)
{
    const TextCatalogue tr(language, "RemoteTexts");
    RemoteTexts t;
    t.caption = tr("VO-ZAze Remote Control");
    t.start = tr("&Start/Stop");
    t.print = tr("&Print");
    t.presetButtonTip = tr("Set the instrument to the current indicated left of the button");
    t.presetFieldTip = tr("Preset Measuring Current in [A]");
    t.immediateStart = tr("Immediate start");
    t.setClampSens = tr("Set CT sens.");
    t.setClampSensTip = tr("Set the instrument to the CT sensitivity indicated left of the button");
    t.time12h = tr("Time: 12h format");
    t.clampOn = tr("Current clamp CT on");
    t.continuous = tr("Continuous mode on");
    t.printAll = tr("Printout all values");
    t.buzzer = tr("Buzzer on");
    t.tempComp = tr("Temperature compensation on");
    t.dateUs = tr("Date: mm.dd.yy format");
    t.presetValues = tr("Preset   Values[A]");
    t.clampSensLabel = tr("CT sensitivity mV/A");
    t.objectIdLabel = tr("Object Id:");
    t.objectTypeLabel = tr("Object Type:");
    t.operatorLabel = tr("Operator:");
    t.miscItems = tr("Miscellaneous items:");
    t.projectName = tr("Proj. name:");
    t.firmwareLabel = tr("Firmware version:");
    //: Same in all languages.
    t.currentLabel = tr("I [A]");
    t.clampCurrentLabel = tr("Measuring current CT:");
    t.actualCurrentLabel = tr("Actual measuring current [A]");
    t.currentDiffers = tr("I<>Iset");
    t.demoMode = tr("Demo Mode");
    t.demoCurrentLabel = tr("Demo meas. current(5 - 600A):");
    t.demoResistanceLabel = tr("Demo meas. resistance");
    //: Same in English and Italian.
    t.menuFile = tr("&File");
    t.menuNew = tr("&New breaker/test object");
    t.menuOpen = tr("&Open breaker/test object");
    t.menuSave = tr("&Save");
    t.menuPrint = tr("P&rint / Export into file");
    t.menuExit = tr("E&xit");
    t.menuInstrument = tr("Instrument");
    t.menuReadout = tr("&Readout instrument memory");
    t.menuClear = tr("&Clear instrument memory");
    t.menuLimits = tr("&Limits ...");
    // The %1 is filled per button in the loop below. Array index i holds preset i + 1, so index 0
    // gets "Set current 1" in the English text.
    const QString presetButton = tr("Set current %1");
    // The tip is split around the preset number so that translators see two fragments. For i = 2
    // the joined English tip ends "...'Preset Current 3' button".
    const QString tipFirst =
        tr("Starts the measurement immediately after pressing the 'Preset Current ");
    const QString tipRest = tr("' button");
    // The bound of 6 matches the six-element presetButton and immediateStartTip arrays, so the two
    // have to change together.
    for (int i = 0; i < 6; ++i) {
        t.presetButton[i] = presetButton.arg(i + 1);
        t.immediateStartTip[i] = tipFirst + QString::number(i + 1) + tipRest;
    }
    t.commentWord = tr("Comment");
    t.saveQuestion = tr("Data has been changed, save?");
    t.saveQuestionTitle = tr("Save changed data?");
    t.eraseQuestion = tr("You are about to erase all stored measurements in the "
                         "VO-ZAze. All stored data will be lost. Are you sure?");
    t.eraseQuestionTitle = tr("Erase stored measurements ...");
    t.deleteQuestion = tr("Confirm, delete this item?");
    t.deleteQuestionTitle = tr("Delete item?");
    // The trailing space here and the leading space in corruptFileSecond leave room for the text
    // placed between the two parts.
    t.corruptFileFirst = tr("The file with the extention ");
    t.corruptFileSecond = tr(" is corrupt");
    t.corruptFileTitle = tr("File corrupt!");
    t.limitsTitle = tr("Limits");
    t.limitsTakenOver =
        tr("Limits, pole groups and thresholds were taken over from the previous test:\n%1");
    t.limitsNotTakenOver = tr("The limits of the previous test could not be taken over:\n%1");
    // The placeholders stay open: the window fills them with the typed entry, the amperes actually
    // set, and the lowest and highest current the instrument accepts.
    t.presetAdjusted = tr("The entry \"%1\" was changed to %2 A: the instrument takes whole "
                          "amperes from %3 to %4 A.");
    // Starts with a space because it is appended straight after presetAdjusted.
    t.presetAdjustedStart = tr(" The measurement starts with the next click.");
    t.presetAdjustedTitle = tr("Measuring current changed");
    return t;
}

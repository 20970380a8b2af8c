/*
 * Fills every caption, column header, note and button label of the limits dialog from one text
 * catalogue for the given language. The dialog itself then holds no literal text and only reads
 * these fields.
 */
#include "remote/assessment_dialog_texts.h"

#include "platform/text_catalogue.h"

AssessmentDialogTexts AssessmentDialogTexts::forLanguage(int language)
{
    // All fields below come from this one catalogue context. A field not assigned here stays an
    // empty QString in the dialog.
    const TextCatalogue tr(language, "AssessmentDialogTexts");
    AssessmentDialogTexts t;
    t.caption = tr("Limits and assessment ...");
    t.defaultLimit = tr("Limit for all points:");
    t.pointColumn = tr("Measuring point");
    t.limitColumn = tr("Limit");
    t.unitColumn = tr("Unit");
    t.noteColumn = tr("Note");
    t.noRow = tr("no row");
    t.damaged = tr("line in the file damaged");
    t.ungrouped = tr("ungrouped");
    t.addLimit = tr("Add &point");
    t.poleGroups = tr("Pole groups:");
    t.groupColumn = tr("Group");
    t.groupPointsColumn = tr("Measuring points (separated by ;)");
    t.addGroup = tr("&Add group");
    t.autoGroups = tr("Group poles by phase mark (L1/L2/L3, A/B/C)");
    t.balance = tr("Pole deviation above (%):");
    t.change = tr("Change against the previous test above (%):");
    t.reference = tr("Reference temperature (°C):");
    t.minimumCurrent = tr("Minimum test current (A):");
    // Tooltip for the minimum-current field: an empty field switches the check off rather than
    // meaning zero amperes.
    t.minimumCurrentTip = tr("Empty: off. Rows measured with less current get no verdict.");
    t.checkCorrected = tr("Check limits against the temperature-corrected value");
    // The ampersands mark the buttons' mnemonic letters, as Qt button texts use them; translations
    // keep their own marked letter.
    t.save = tr("&Save");
    t.cancel = tr("&Cancel");
    t.checkEntry = tr("Check the entry");
    return t;
}

#include "remote/assessment_dialog_texts.h"

#include "common/language.h"

AssessmentDialogTexts AssessmentDialogTexts::forLanguage(int language)
{
    const auto text = [language](const char* german, const char* english) {
        return pickText(language, QString::fromUtf8(german), QString::fromUtf8(english),
                        QString::fromUtf8(english));
    };
    AssessmentDialogTexts t;
    t.caption = text("Grenzwerte und Bewertung ...", "Limits and assessment ...");
    t.defaultLimit = text("Grenzwert für alle Messpunkte:", "Limit for all points:");
    t.pointColumn = text("Messpunkt", "Measuring point");
    t.limitColumn = text("Grenzwert", "Limit");
    t.unitColumn = text("Einheit", "Unit");
    t.noteColumn = text("Hinweis", "Note");
    t.noRow = text("keine Zeile", "no row");
    t.damaged = text("Zeile in der Datei beschädigt", "line in the file damaged");
    t.ungrouped = text("ohne Gruppe", "ungrouped");
    t.addLimit = text("&Messpunkt hinzufügen", "Add &point");
    t.poleGroups = text("Polgruppen:", "Pole groups:");
    t.groupColumn = text("Gruppe", "Group");
    t.groupPointsColumn = text("Messpunkte (mit ; getrennt)", "Measuring points (separated by ;)");
    t.addGroup = text("Gruppe &hinzufügen", "&Add group");
    t.autoGroups = text("Pole nach Phasenkennung gruppieren (L1/L2/L3, A/B/C)",
                        "Group poles by phase mark (L1/L2/L3, A/B/C)");
    t.balance = text("Pol-Abweichung ab (%):", "Pole deviation above (%):");
    t.change =
        text("Änderung zur vorigen Prüfung ab (%):", "Change against the previous test above (%):");
    t.reference = text("Bezugstemperatur (°C):", "Reference temperature (°C):");
    t.minimumCurrent = text("Mindest-Prüfstrom (A):", "Minimum test current (A):");
    t.minimumCurrentTip = text("Leer: aus. Zeilen mit kleinerem Strom werden nicht bewertet.",
                               "Empty: off. Rows measured with less current get no verdict.");
    t.checkCorrected = text("Grenzwerte mit dem temperaturkorrigierten Wert prüfen",
                            "Check limits against the temperature-corrected value");
    t.save = text("&Speichern", "&Save");
    t.cancel = text("&Abbrechen", "&Cancel");
    t.checkEntry = text("Eingabe prüfen", "Check the entry");
    return t;
}

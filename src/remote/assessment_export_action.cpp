/*
 * Runs the export menu entry. It builds a suggested file name beside the profile and asks for the
 * real one through the Prompter. If that file exists, it asks before replacing it. It then hands
 * the records and their verdicts to assessment_export::write and shows the error text that write
 * returns, if any.
 */
#include "remote/assessment_export_action.h"

#include "platform/prompter.h"
#include "platform/text_catalogue.h"
#include "print/assessment_export.h"

#include <QDir>
#include <QFileInfo>

namespace assessment_export_action {

QString menuText(int language)
{
    const TextCatalogue tr(language, "assessment_export_action");
    return tr("&Export assessment ...");
}

void run(Prompter& prompter, int language, const QString& basePath, const QString& objectId,
         const QList<MeasurementRecord>& records, const ProtocolAssessment& assessment)
{
    const TextCatalogue tr(language, "assessment_export_action");
    const QString title = tr("Export assessment");
    // Joins the folder of basePath, the trimmed object id and the translated suffix. For example,
    // "C:/data/plant.prf" with id " T12 " gives "C:/data/T12 assessment.csv".
    const QString suggested =
        QFileInfo(basePath).dir().filePath(objectId.trimmed() + tr(" assessment.csv"));
    QString fileName = prompter.saveFileName(title, suggested, QStringLiteral("CSV (*.csv *.CSV)"));
    // An empty name means the user cancelled the file prompt, so nothing is written.
    if (fileName.isEmpty())
        return;
    // A name typed without an extension gets ".csv" here, before the existence check, so the check
    // looks at the name actually written.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    if (QFileInfo::exists(fileName)) {
        const Prompter::Message question{
            tr("%1 exists already. Replace it?").arg(QDir::toNativeSeparators(fileName)), title,
            Prompter::Buttons::YesNo, Prompter::Icon::Question};
        if (prompter.ask(question) != Prompter::Answer::Yes)
            return;
    }
    // write returns an optional error text; an empty optional means success and no message is
    // shown.
    if (const auto failed = assessment_export::write(fileName, records, assessment, language))
        prompter.tell(tr("%1 was not written: %2").arg(QDir::toNativeSeparators(fileName), *failed),
                      title, Prompter::Icon::Critical);
}

} // namespace assessment_export_action

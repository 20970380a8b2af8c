#include "remote/assessment_export_action.h"

#include "common/language.h"
#include "platform/prompter.h"
#include "print/assessment_export.h"

#include <QDir>
#include <QFileInfo>

QString exportAssessmentText(int language)
{
    return pickMessage(language, QStringLiteral("Bewertung &exportieren ..."),
                       QStringLiteral("&Export assessment ..."));
}

void exportAssessment(Prompter& prompter, int language, const QString& basePath,
                      const QString& objectId, const QList<MeasurementRecord>& records,
                      const ProtocolAssessment& assessment)
{
    const QString title = pickMessage(language, QStringLiteral("Bewertung exportieren"),
                                      QStringLiteral("Export assessment"));
    const QString suggested = QFileInfo(basePath).dir().filePath(
        objectId.trimmed() +
        pickMessage(language, QStringLiteral(" Bewertung.csv"), QStringLiteral(" assessment.csv")));
    QString fileName = prompter.saveFileName(title, suggested, QStringLiteral("CSV (*.csv *.CSV)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    if (QFileInfo::exists(fileName)) {
        const Prompter::Message question{
            pickMessage(language, QStringLiteral("%1 existiert bereits. Ersetzen?"),
                        QStringLiteral("%1 exists already. Replace it?"))
                .arg(QDir::toNativeSeparators(fileName)),
            title, Prompter::Buttons::YesNo, Prompter::Icon::Question};
        if (prompter.ask(question) != Prompter::Answer::Yes)
            return;
    }
    if (const auto failed = assessment_export::write(fileName, records, assessment, language))
        prompter.tell(pickMessage(language, QStringLiteral("%1 wurde nicht geschrieben: %2"),
                                  QStringLiteral("%1 was not written: %2"))
                          .arg(QDir::toNativeSeparators(fileName), *failed),
                      title, Prompter::Icon::Critical);
}

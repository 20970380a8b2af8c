#include "print/protocol_assessment.h"

#include "assessment/assessment_context.h"
#include "assessment/assessment_texts.h"
#include "print/print_module.h"
#include "profile/list_columns.h"

#include <QFileInfo>

namespace {

constexpr double LineAdvance = 1.2;
constexpr int TableX = 20;

struct SectionColumn {
    QString title;
    int width;
};

} // namespace

ProtocolAssessment ProtocolAssessment::forProfile(const QString& basePath,
                                                  const QList<MeasurementRecord>& records)
{
    const AssessmentContext context = AssessmentContext::load(basePath);
    return {context.settings, assessment::assess(records, context.settings, context.previousRows),
            context.previousBase};
}

bool ProtocolAssessment::hasContent() const
{
    for (const RowAssessment& row : rows)
        if (row.pass || row.deviation || row.corrected || row.change)
            return true;
    return false;
}

void printAssessmentSection(PrintModule& module, const QList<MeasurementRecord>& records,
                            const ProtocolAssessment& assessment, int language)
{
    if (!assessment.hasContent() || module.stopped())
        return;
    PrintState& state = module.state;
    const assessment_texts::Titles titles =
        assessment_texts::titles(language, assessment.settings.referenceTemperature);
    // A page of its own, so the title never stands alone at the foot of the last page of blocks.
    module.printCRLF(-1);
    module.printAt(state.leftMargin, state.curY, titles.section, 12, true, false);
    module.printCRLF(LineAdvance * 1.5);
    const assessment::Summary summary = assessment::summarize(assessment.rows);
    if (summary.checked > 0) {
        module.print1Spalte(titles.summary.arg(summary.passed).arg(summary.checked),
                            state.leftMargin, state.curY);
        module.printCRLF(LineAdvance);
    }
    // The alphas the corrected rows were measured with, each once whichever mark its row wrote.
    QStringList alphas;
    const QLocale locale;
    for (qsizetype row = 0; row < records.size() && row < assessment.rows.size(); ++row) {
        if (!assessment.rows[row].corrected)
            continue;
        const QString alpha =
            assessment_texts::withDecimalMark(records[row][RecordField::TKAlpha].trimmed(), locale);
        if (!alphas.contains(alpha))
            alphas.append(alpha);
    }
    if (!alphas.isEmpty()) {
        module.print1Spalte(titles.correction.arg(alphas.join(QStringLiteral(", "))),
                            state.leftMargin, state.curY);
        module.printCRLF(LineAdvance);
    }
    if (!assessment.previousTest.isEmpty()) {
        module.print1Spalte(titles.previous.arg(QFileInfo(assessment.previousTest).fileName()),
                            state.leftMargin, state.curY);
        module.printCRLF(LineAdvance);
    }
    module.printCRLF(LineAdvance);

    const ListColumn& pointColumn = list_columns::measurementColumns()[0];
    const ListColumn& valueColumn = list_columns::measurementColumns()[3];
    const QList<SectionColumn> columns{
        {list_columns::title(pointColumn, language), 20},
        {list_columns::title(valueColumn, language), 24}, // "120,0 uOhm" whole
        {titles.verdict, 16},
        {titles.limit, 20},
        {titles.corrected, 24},
        {titles.deviation, 20},
        {titles.change, 20},
    };
    module.printColReset(TableX);
    for (int i = 0; i < columns.size(); ++i)
        module.printColDef(i, columns[i].title, Alignment::Left, columns[i].width);
    module.printColHeader();
    for (qsizetype row = 0; row < records.size() && row < assessment.rows.size(); ++row) {
        if (module.stopped())
            return;
        const MeasurementRecord& record = records[row];
        const RowAssessment& result = assessment.rows[row];
        const auto limit = assessment.settings.limitFor(record[RecordField::MeasPnt]);
        const auto marked = [](const QString& text, bool above) {
            return above ? text + QStringLiteral(" !") : text;
        };
        const QStringList cells{
            record[RecordField::MeasPnt].trimmed(),
            record[RecordField::Value].trimmed() + QLatin1Char(' ') + record[RecordField::Unit].trimmed(),
            marked(assessment_texts::verdict(result.pass, language), result.pass == false),
            limit ? assessment_texts::limit(*limit, locale) : QString(),
            assessment_texts::resistance(result.corrected, locale),
            marked(assessment_texts::percent(result.deviation, locale), result.unbalanced),
            marked(assessment_texts::percent(result.change, locale), result.changeHigh),
        };
        for (int i = 0; i < cells.size(); ++i)
            module.printCell(cells[i], i, state.curY);
        module.printCRLF(LineAdvance);
    }
}

/*
 * Builds the protocol's assessment and prints it as a section of its own. forProfile loads the
 * settings, the previous test and the problems through AssessmentContext, then assesses the
 * records. printAssessmentSection first checks hasContent. It then estimates the section's height
 * from introduction and tableLines to choose between the current page and a new one. Finally it
 * prints the title, the introduction lines and an eight-column table: one line per record, plus a
 * line of reasons where a row has them. Records and assessment rows are paired by index, up to the
 * shorter list.
 */
#include "print/protocol_assessment.h"

#include "assessment/assessment_context.h"
#include "assessment/assessment_texts.h"
#include "print/print_module.h"
#include "profile/list_columns.h"

namespace {

constexpr double LineAdvance = 1.2;
constexpr int TableX = 20;

// Header text and width of one column of the assessment table.
struct SectionColumn {
    QString title;
    int width;
};

// The lines above the table: the summary, what could not be used, the correction, the previous
// test.
QStringList introduction(const QList<MeasurementRecord>& records,
                         const ProtocolAssessment& assessment,
                         const assessment_texts::Titles& titles, int language)
{
    QStringList lines;
    const assessment::Summary summary = assessment::summarize(assessment.rows);
    // Left out when no point was checked. Example: 7 passed of 9 checked fills %1 with 7 and %2
    // with 9.
    if (summary.checked > 0)
        lines.append(titles.summary.arg(summary.passed).arg(summary.checked));
    if (!assessment.problems.isEmpty())
        lines.append(titles.problems);
    // Each problem goes on its own line, indented two spaces under the problems title.
    for (const QString& problem : assessment.problems)
        lines.append(QStringLiteral("  ") + problem);
    // The alphas the corrected rows were measured with, each once whichever mark its row wrote.
    QStringList alphas;
    const QLocale locale;
    // Records and rows are paired by index, only as far as both lists reach.
    for (qsizetype row = 0; row < records.size() && row < assessment.rows.size(); ++row) {
        if (!assessment.rows[row].corrected)
            continue;
        const QString alpha =
            assessment_texts::withDecimalMark(records[row][RecordField::TKAlpha].trimmed(), locale);
        if (!alphas.contains(alpha))
            alphas.append(alpha);
    }
    if (!alphas.isEmpty())
        lines.append(titles.correction.arg(alphas.join(QStringLiteral(", "))));
    // There is always one line about the previous test, saying so when there is none, followed by
    // the legend.
    lines.append(assessment.previous ? titles.previous.arg(assessment_texts::previousTest(
                                           *assessment.previous, language))
                                     : titles.noPrevious);
    lines.append(titles.legend);
    return lines;
}

// A row's line, and a second one under it for what its verdict could not use.
int tableLines(const ProtocolAssessment& assessment)
{
    int lines = 0;
    for (const RowAssessment& row : assessment.rows)
        lines += row.reasons.isEmpty() ? 1 : 2;
    return lines;
}

} // namespace

ProtocolAssessment ProtocolAssessment::forProfile(const QString& basePath,
                                                  const QList<MeasurementRecord>& records,
                                                  const PreviousTestSource& previousTests,
                                                  int language)
{
    const AssessmentContext context = AssessmentContext::load(basePath, previousTests, language);
    // The braces follow the struct's member order: settings, rows, previous, problems.
    return {context.settings, assessment::assess(records, context.settings, context.previous),
            context.previous, context.problems};
}

bool ProtocolAssessment::hasContent() const
{
    // Limits (damaged ones too), a previous test or any problem are content on their own.
    if (!settings.limits.isEmpty() || settings.defaultLimit || previous || !problems.isEmpty() ||
        !settings.damagedLimits.isEmpty() || settings.damagedDefault)
        return true;
    for (const RowAssessment& row : rows)
        if (row.deviation || row.unbalanced() || row.corrected || !row.reasons.isEmpty())
            return true;
    return false;
}

void printAssessmentSection(PrintModule& module, const QList<MeasurementRecord>& records,
                            const ProtocolAssessment& assessment, int language)
{
    // A stop requested earlier skips the whole section.
    if (!assessment.hasContent() || module.stopped())
        return;
    PrintState& state = module.state;
    const assessment_texts::Titles titles =
        assessment_texts::titles(language, assessment.settings.referenceTemperature);
    const QStringList lines = introduction(records, assessment, titles, language);
    // On the same page when the whole section fits there; else on a page of its own, so the
    // title never stands alone at the foot of a page.
    const double lineHeight = module.lineHeight();
    // 2.5 covers the blank line and the title's 1.5 advance; 2 covers the blank line and the table
    // header. Example: lineHeight 5, 4 lines, 6 table lines gives 5 × (1.2 × 14.5 + 1.1) = 92.5.
    const double needed =
        lineHeight * (LineAdvance * (2.5 + lines.size() + 2 + tableLines(assessment)) + 1.1);
    module.printCRLF(LineAdvance);
    // There is not enough room before bottomLimit, so the section moves to a new page.
    if (state.curY + needed > state.bottomLimit)
        module.printCRLF(-1);
    // The title goes through printAt with its own font arguments, unlike the body lines.
    module.printAt(state.leftMargin, state.curY, titles.section, 12, true, false);
    module.printCRLF(LineAdvance * 1.5);
    for (const QString& line : lines) {
        module.printText(line, state.leftMargin, state.curY);
        module.printCRLF(LineAdvance);
    }
    module.printCRLF(LineAdvance);

    // The point and value headers reuse the titles of list columns 0 and 3, so they read as in the
    // blocks above.
    const ListColumn& pointColumn = list_columns::measurementColumns()[0];
    const ListColumn& valueColumn = list_columns::measurementColumns()[3];
    const QList<SectionColumn> columns{
        {list_columns::title(pointColumn, language), 20},
        {list_columns::title(valueColumn, language), 22}, // "120,0 uOhm" whole
        {titles.verdict, 16},
        {titles.limit, 18},
        {titles.corrected, 22},
        {titles.deviation, 24},
        {titles.previousValue, 20},
        {titles.change, 24},
    };
    module.printColReset(TableX);
    for (int i = 0; i < columns.size(); ++i)
        module.printColDef(i, columns[i].title, Alignment::Left, columns[i].width);
    module.printColHeader();
    const QLocale locale;
    for (qsizetype row = 0; row < records.size() && row < assessment.rows.size(); ++row) {
        if (module.stopped())
            return;
        const MeasurementRecord& record = records[row];
        const RowAssessment& result = assessment.rows[row];
        const QString verdict = assessment_texts::verdict(result.verdict, language);
        // The value cell joins value and unit. A failing verdict gets " !" appended. Without a
        // limit, the limit cell stays empty.
        const QStringList cells{
            record[RecordField::MeasPnt].trimmed(),
            record[RecordField::Value].trimmed() + QLatin1Char(' ') +
                record[RecordField::Unit].trimmed(),
            result.verdict == assessment::Verdict::Fail ? verdict + QStringLiteral(" !") : verdict,
            result.limit
                ? assessment_texts::limitBeside(*result.limit, record[RecordField::Unit], locale)
                : QString(),
            assessment_texts::resistance(result.corrected, locale),
            assessment_texts::deviationCell(result, language, locale),
            assessment_texts::resistance(result.previous, locale),
            assessment_texts::changeCell(result, language, locale),
        };
        for (int i = 0; i < cells.size(); ++i)
            module.printCell(cells[i], i, state.curY);
        module.printCRLF(LineAdvance);
        if (result.reasons.isEmpty())
            continue;
        // A copy with the verdict set to None, so the line under the row carries only the reasons.
        RowAssessment reasonsOnly = result;
        reasonsOnly.verdict = assessment::Verdict::None;
        // Starts at the verdict column's x, under the verdict cell.
        module.printText(assessment_texts::verdictWithReasons(reasonsOnly, language),
                         state.columns[2].x, state.curY);
        module.printCRLF(LineAdvance);
    }
}

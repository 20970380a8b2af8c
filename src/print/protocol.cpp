/*
 * Turns a PrintSource into either a laid-out printed protocol or a CSV export, both through the
 * same PrintModule primitives. printListe starts the job, lets the host choose the output, and
 * then calls printProtocol or exportProtocol depending on the module's export mode. printProtocol
 * prints the project header, the comments, two column blocks per record and the assessment
 * section. exportProtocol writes the same content as fields, padded to CsvFields, and ignores
 * positions. Both stop between records once module.stopped() is true. Once a job has started,
 * endJob runs whether or not anything was output.
 */
#include "print/protocol.h"

#include "print/print_module.h"
#include "profile/list_columns.h"
#include "profile/profile_files.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int Portrait = 1;
// Least x for a header value; a longer caption pushes the value further right (see printProtocol).
constexpr int ValueX = 40;
constexpr int TableX = 20;
// Passed to every printCRLF here as the normal line advance.
constexpr double LineAdvance = 1.2;
// Every line of the export has this many fields, except the comment title and empty lines.
constexpr int CsvFields = 19;

// One table column: an index into the measurement list's columns (and the record's fields), and
// its width for printColDef.
struct BlockColumn {
    int listColumn;
    int width;
};
// The measurement record as two table blocks: list columns 0..10, then 11..18.
const QList<BlockColumn> FirstBlock{{0, 16}, {1, 12}, {2, 12}, {3, 10}, {4, 10}, {5, 10},
                                    {6, 12}, {7, 22}, {8, 10}, {9, 18}, {10, 10}};
// Column 18 is the widest; its title also heads the comment lines in both the print and the
// export.
const QList<BlockColumn> SecondBlock{{11, 16}, {12, 12}, {13, 12}, {14, 10},
                                     {15, 10}, {16, 10}, {17, 12}, {18, 80}};

// listColumn indexes measurementColumns without a range check; callers pass 0..18 or
// 0..RecordFieldCount-1.
QString columnTitle(int listColumn, int language)
{
    return list_columns::title(list_columns::measurementColumns()[listColumn], language);
}

// Redefines the columns from scratch at TableX, prints their header row, then prints each of the
// record's fields on the current line. Called twice per record, so each block gets its own header.
void printBlock(PrintModule& module, const MeasurementRecord& record,
                const QList<BlockColumn>& block, int language)
{
    module.printColReset(TableX);
    for (int i = 0; i < block.size(); ++i)
        module.printColDef(i, columnTitle(block[i].listColumn, language), Alignment::Left,
                           block[i].width);
    module.printColHeader();
    for (int i = 0; i < block.size(); ++i)
        module.printCell(record.fields[std::size_t(block[i].listColumn)], i, module.state.curY);
    module.printCRLF(LineAdvance);
}

void printProtocol(PrintModule& module, const PrintSource& source, int language)
{
    const PrintTexts& texts = module.texts();
    PrintState& state = module.state;
    // Takes the job name from state, so printListe must set state.jobName before calling.
    module.printInit(Portrait, state.jobName);
    module.printPageHeader();
    module.printText(texts.projectHeader, state.leftMargin, state.curY);
    module.printCRLF(LineAdvance);
    const QStringList values{source.header.objectId, source.header.objectType,
                             source.header.operatorName, source.projectName};
    // headerLabels is indexed without a check and must hold at least four entries, one per value.
    for (int i = 0; i < values.size(); ++i) {
        const QString& caption = texts.headerLabels[i];
        module.printText(caption, state.leftMargin, state.curY);
        // A font wider than Arial (where it is missing) must not run the caption into its value.
        const double captionEnd = state.leftMargin + module.bodyTextWidth(caption) + 1;
        // Example: with leftMargin 10 and a caption 35 wide, captionEnd is 46, so the value starts
        // at 46. With a caption 20 wide, captionEnd is 31, so ValueX (40) wins.
        module.printText(values[i], std::max(ValueX, int(std::ceil(captionEnd))), state.curY);
        module.printCRLF(LineAdvance);
    }
    module.printCRLF(LineAdvance);
    module.printText(columnTitle(18, language), state.leftMargin, state.curY);
    module.printCRLF(LineAdvance);
    for (const QString& comment : source.comments) {
        module.printText(comment, state.leftMargin, state.curY);
        module.printCRLF(LineAdvance);
    }
    // Two empty lines separate the comments from the first record.
    module.printCRLF(LineAdvance);
    module.printCRLF(LineAdvance);
    for (const MeasurementRecord& record : source.records) {
        // A stop between records also skips the assessment section.
        if (module.stopped())
            return;
        module.printSeparator();
        printBlock(module, record, FirstBlock, language);
        printBlock(module, record, SecondBlock, language);
    }
    // Only the printed protocol carries the assessment; exportProtocol never calls this.
    if (source.assessment)
        printAssessmentSection(module, source.records, *source.assessment, language);
}

// A field is written even when its text was never set.
QString field(const QString& text)
{
    // Null and empty text both come out as an empty string.
    return text.isNull() ? QString("") : text;
}

// One line of CsvFields fields: the text, then empty fields up to the line's width.
void exportPaddedLine(PrintModule& module, const QString& text)
{
    // Positions are not used in the export; each printText call adds one field.
    module.printText(field(text), 0, 0);
    // Starts at 1 because the text took the first of the CsvFields fields.
    for (int i = 1; i < CsvFields; ++i)
        module.printText(QString(""), 0, 0);
    module.printCRLF(LineAdvance);
}

// Fields each followed by ";".
void exportTerminatedLine(PrintModule& module, const QStringList& fields)
{
    for (const QString& text : fields)
        module.printText(field(text), 0, 0);
    module.printText(QString(""), 0, 0);
    module.printCRLF(LineAdvance);
}

// Follows printProtocol's order as field lines: caption, each header label joined to its value in
// one field, the comment title, the comments, one line with every record field's title, then one
// line per record.
void exportProtocol(PrintModule& module, const PrintSource& source, int language)
{
    const PrintTexts& texts = module.texts();
    exportPaddedLine(module, texts.projectHeader);
    const QStringList values{source.header.objectId, source.header.objectType,
                             source.header.operatorName, source.projectName};
    for (int i = 0; i < values.size(); ++i)
        exportPaddedLine(module, texts.headerLabels[i] + values[i]);
    module.printCRLF(LineAdvance);
    // The comment title is a single unpadded field, which is why CsvFields excepts it.
    module.printText(columnTitle(18, language), 0, 0);
    module.printCRLF(LineAdvance);
    for (const QString& comment : source.comments)
        exportPaddedLine(module, comment);
    module.printCRLF(LineAdvance);
    QStringList titles;
    // One title per record field, from list column 0 upward.
    for (int column = 0; column < RecordFieldCount; ++column)
        titles.append(columnTitle(column, language));
    exportTerminatedLine(module, titles);
    for (const MeasurementRecord& record : source.records) {
        if (module.stopped())
            return;
        exportTerminatedLine(module, record.toStringList());
    }
}

} // namespace

PrintSource PrintSource::fromProfile(const QString& basePath, const ProfileContent& content,
                                     const PreviousTestSource& previousTests, int language)
{
    // projectName is basePath plus the header extension; besideProfile later takes the folder from
    // it. The assessment is made here, once.
    return {content.header, basePath + profile_files::HeaderExtension, content.comments,
            content.rows,
            ProtocolAssessment::forProfile(basePath, content.rows, previousTests, language)};
}

QString PrintSource::jobName() const
{
    // Example: object id "A1" and object type "T" give "ID: A1, T".
    return QStringLiteral("ID: ") + header.objectId + QStringLiteral(", ") + header.objectType;
}

// In the profile's own folder, where its protocol belongs; without a profile, the name alone.
static QString besideProfile(const QString& projectName, const QString& fileName)
{
    // Native separators become "/" before QFileInfo looks at the path.
    const QFileInfo headerFile(QDir::fromNativeSeparators(projectName));
    // A relative path, or a folder that does not exist, gives the bare name. Example:
    // "/data/A1/A1.x" with an existing /data/A1 and id "A1" gives "/data/A1/A1.CSV".
    if (projectName.isEmpty() || !headerFile.isAbsolute() || !headerFile.dir().exists())
        return fileName;
    return headerFile.dir().filePath(fileName);
}

QString PrintSource::defaultExportName() const
{
    return besideProfile(projectName, header.objectId + QStringLiteral(".CSV"));
}

QString PrintSource::defaultPdfName() const
{
    return besideProfile(projectName, header.objectId + QStringLiteral(".pdf"));
}

bool printListe(PrintModule& module, const PrintSource& source, PrintHost& host, int language)
{
    const QString jobName = source.jobName();
    module.setLanguage(language);
    PrintJob& job = module.job();
    // A refused start shows the busy message and returns false before state or host are touched,
    // and without endJob.
    if (!job.start(jobName)) {
        const PrintTexts& texts = module.texts();
        module.showPrintError(texts.printJobFirst + jobName + texts.printJobSecond,
                              texts.printErrorTitle);
        return false;
    }
    module.state.jobName = jobName;
    module.state.pageNumbersOn = true;
    module.setHost(&host);
    // The host's answer to startJob decides between printer and export; printing() then tells
    // whether to go on.
    job.choose(host.startJob(jobName));
    // Printing nowhere would count as printed.
    if (job.printing() && !module.hasOutput())
        job.cancel();
    if (job.printing()) {
        if (module.exportMode())
            exportProtocol(module, source, language);
        else
            printProtocol(module, source, language);
    }
    // Also after a cancel or a failure, so the next job is not refused as busy.
    const bool whole = module.endJob();
    // host is only borrowed for this call, so the module must not keep pointing at it.
    module.setHost(nullptr);
    return whole;
}

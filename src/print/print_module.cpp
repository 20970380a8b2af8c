/*
 * Lays out a protocol in millimetres on a print device, or in export mode collects the same calls
 * as semicolon-separated CSV lines in a byte buffer. The caller picks the output with usePrinter,
 * usePdf or openExport, then calls printInit, then the primitives, and finishes with endJob.
 * endJob ends the document and writes a PDF or export file in one piece, but only if the job was
 * not stopped. Every primitive checks stopped() first, and check() cancels the job on any failed
 * device call, so the rest of the job does nothing. Page breaks happen in printCRLF, which asks
 * the host before each new page in page-by-page mode.
 */
#include "print/print_module.h"

#include "platform/clock.h"
#include "platform/pdf_device.h"
#include "platform/prompter.h"
#include "print/csv_field.h"
#include "profile/file_set_writer.h"

#include <QSaveFile>

#include <cmath>

namespace {

// The orientation value that printInit treats as landscape; any other value gives portrait.
constexpr int Landscape = 2;
constexpr int HeaderTextSize = 12;
const QString FontName = QStringLiteral("ARIAL");

// Returns a copy with a new size and style; the font family is kept.
PrintFont withSize(PrintFont font, int size, bool bold, bool italic)
{
    font.pointSize = size;
    font.bold = bold;
    font.italic = italic;
    return font;
}

} // namespace

// Starts with the texts of language 1 until setLanguage replaces them.
PrintModule::PrintModule(Prompter& prompter, const Clock& clock)
    : prompter_(prompter), clock_(clock), texts_(PrintTexts::forLanguage(1))
{
}

PrintModule::~PrintModule() = default;

void PrintModule::setLanguage(int language)
{
    texts_ = PrintTexts::forLanguage(language);
}

void PrintModule::setBusyIndicator(std::function<void(bool)> indicator)
{
    busyIndicator_ = std::move(indicator);
}

void PrintModule::setBusy(bool busy)
{
    if (busyIndicator_)
        busyIndicator_(busy);
}

// Moving in a new device destroys any earlier one and clears all PDF and export state, so the next
// job starts fresh.
void PrintModule::usePrinter(std::unique_ptr<PrintDevice> device)
{
    device_ = std::move(device);
    pdf_ = nullptr;
    outputFile_.clear();
    documentEnded_ = false;
    exportMode_ = false;
}

bool PrintModule::usePdf(const QString& fileName, const QString& title)
{
    if (!takesFile(fileName))
        return false;
    auto pdf = std::make_unique<PdfDevice>(title);
    PdfDevice* device = pdf.get();
    usePrinter(std::move(pdf));
    // This is set after usePrinter, which clears pdf_. The raw pointer stays valid only while
    // device_ owns the PDF device.
    pdf_ = device;
    outputFile_ = fileName;
    return true;
}

// A temporary file beside the target shows that the folder takes the file; the target itself is
// replaced only when the whole output is written.
bool PrintModule::takesFile(const QString& fileName)
{
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly)) {
        fileError_ = probe.errorString();
        return false;
    }
    // Discarding the temporary file leaves any existing target untouched until endJob writes it.
    probe.cancelWriting();
    fileError_.clear();
    return true;
}

bool PrintModule::openExport(const QString& fileName)
{
    if (!takesFile(fileName))
        return false;
    // With no device, printing() is false, so every primitive takes its export branch.
    device_.reset();
    pdf_ = nullptr;
    outputFile_ = fileName;
    export_.clear();
    pendingSeparator_.clear();
    exportMode_ = true;
    return true;
}

bool PrintModule::hasOutput() const
{
    return exportMode_ || (device_ && !documentEnded_);
}

void PrintModule::showPrintError(const QString& message, const QString& title)
{
    prompter_.beep();
    prompter_.ask({message, title, Prompter::Buttons::Ok, Prompter::Icon::Exclamation});
}

// Reports a failed device operation under the primitive's prefix and stops the job.
bool PrintModule::check(bool ok, const QString& prefix)
{
    if (ok)
        return true;
    // The job is cancelled before the message, so every later primitive returns at once. check is
    // only reached with device_ set.
    job_.cancel();
    showPrintError(prefix + device_->errorText(), texts_.errorTitle);
    return false;
}

bool PrintModule::printing() const
{
    return !exportMode_ && device_ && !documentEnded_ && !stopped();
}

double PrintModule::textHeight()
{
    return device_->textSize(QStringLiteral("1")).height();
}

double PrintModule::lineHeight()
{
    // Zero in export mode or after a stop, so a caller's layout arithmetic adds nothing.
    return printing() ? textHeight() : 0;
}

void PrintModule::printInit(int orientation, const QString& jobName)
{
    if (exportMode_ || !device_)
        return;
    setBusy(true);
    state.jobName = jobName;
    state.headerOn = state.dateOn = state.pageNumbersOn = true;
    const bool landscape = orientation == Landscape;
    device_->setOrientation(landscape ? PageOrientation::Landscape : PageOrientation::Portrait);
    const double height = device_->printableSize().height();
    // Portrait uses a left margin of 20 mm, a top margin of 10 mm and a limit 15 mm above the
    // bottom; landscape uses 5, 20 and 10. For example, a portrait printable height of 287 mm
    // gives a bottomLimit of 272.
    state.leftMargin = landscape ? 5 : 20;
    state.rightMargin = 5;
    state.topMargin = landscape ? 20 : 10;
    state.bottomLimit = int(std::lround(height - (landscape ? 10 : 15)));
    state.pageHeaderFont = {FontName, 12, false, false};
    state.columnTitleFont = {FontName, 8, false, true};
    state.bodyFont = {FontName, 8, false, false};
    state.headerLineWidth = 5;
    device_->setFont(state.bodyFont);
    state.curY = state.topMargin;
}

void PrintModule::printPageHeader()
{
    if (!state.headerOn || !printing())
        return;
    PrintDevice& device = *device_;
    device.setLineWidth(state.headerLineWidth);
    const PrintFont remembered = device.font();
    device.setFont(withSize(remembered, HeaderTextSize, remembered.bold, remembered.italic));

    QString right;
    if (state.dateOn)
        right = clock_.now().toString(QStringLiteral("dd.MM.yy"));
    // The right-hand text is the date with a two-digit day, month and year, two blanks, then the
    // page word and the job's page number.
    if (state.pageNumbersOn)
        right += QStringLiteral("  ") + texts_.pageWord + QString::number(job_.pageNo());
    const double pageWidth = device.printableSize().width();
    // The right-hand text ends 3 mm inside the right margin. For example, a page width of 200, a
    // text width of 30 and a margin of 5 give an rightX of 162.
    const double rightX = pageWidth - device.textSize(right).width() - state.rightMargin - 3;

    QString title = state.jobName;
    QString secondLine;
    // Moves characters from the end of the title to the front of the second line until the title
    // fits. With rightX at 162 and a left margin of 20, the title must fit in 132 mm. The second
    // line's width is not checked.
    while (!title.isEmpty() && device.textSize(title).width() > rightX - 10 - state.leftMargin) {
        secondLine.prepend(title.back());
        title.chop(1);
    }
    // The frame is 1.5 text heights for one line and 3 for two.
    const double frameHeight = (secondLine.isEmpty() ? 1.5 : 3.0) * device.textSize(title).height();
    if (!check(device.drawRect(
                   QRectF(QPointF(state.leftMargin, state.curY),
                          QPointF(pageWidth - state.rightMargin, state.curY + frameHeight))),
               texts_.pageHeaderError))
        return;
    state.curY += 0.2 * frameHeight;
    const PrintFont& style = state.pageHeaderFont;
    printAt(state.leftMargin + 2, state.curY, title, HeaderTextSize, style.bold, style.italic);
    printAt(rightX, state.curY, right, HeaderTextSize, style.bold, style.italic);
    if (!secondLine.isEmpty()) {
        printCRLF(1.2);
        printAt(state.leftMargin + 2, state.curY, secondLine, HeaderTextSize, style.bold,
                style.italic);
    }
    // After a failed draw, the font is not restored and the cursor does not move.
    if (stopped())
        return;
    device.setFont(remembered);
    // The cursor goes below the frame, plus a 5 mm gap.
    state.curY += frameHeight + 5;
}

void PrintModule::printCRLF(double lines)
{
    if (stopped())
        return;
    // In export a line break ends the CSV line. Clearing the separator makes the next field start
    // the new line without a semicolon.
    if (exportMode_) {
        export_.append("\r\n");
        pendingSeparator_.clear();
        return;
    }
    if (!printing())
        return;
    // Passing -1 forces a page break by putting the cursor past bottomLimit. Otherwise the cursor
    // moves down by lines times the text height; for example, 2 lines at 4 mm each move it 8 mm.
    state.curY = lines == -1 ? state.bottomLimit + 1 : state.curY + lines * textHeight();
    if (state.curY <= state.bottomLimit)
        return;
    // Asked before the new page is started, so a cancel leaves no blank sheet.
    if (job_.nextPage() && host_) {
        job_.choose(host_->nextPage());
        if (stopped()) {
            // Ending the document here sends no blank sheet. Because documentEnded_ is now set,
            // the endDocument call in endJob does nothing.
            endDocument();
            return;
        }
    }
    // The header is printed on the new page with the page number that job_.nextPage already
    // increased.
    if (!check(device_->newPage(), texts_.crlfError))
        return;
    state.curY = state.topMargin;
    printPageHeader();
}

void PrintModule::printAt(double x, double y, const QString& text, int size, bool bold, bool italic)
{
    // In export mode, x and the style are dropped and the text becomes the next CSV field.
    if (exportMode_) {
        printText(text, int(x), y);
        return;
    }
    if (!printing())
        return;
    // The font is restored before check, even when drawing failed.
    const PrintFont remembered = device_->font();
    device_->setFont(withSize(remembered, size, bold, italic));
    const bool drawn = device_->drawText({x, y}, text);
    device_->setFont(remembered);
    check(drawn, texts_.printAtError);
}

void PrintModule::printText(const QString& text, int x, double y)
{
    // Null text is skipped. Empty but non-null text still gives an empty field in export mode.
    if (text.isNull() || stopped())
        return;
    if (exportMode_) {
        // A semicolon goes before every field except the first of a line, so the fields a and b
        // give a;b.
        export_.append(pendingSeparator_);
        appendCsvField(export_, text);
        pendingSeparator_ = ";";
        return;
    }
    if (!printing())
        return;
    // The body font is set on every call because printAt and printCell change the device font.
    device_->setFont(state.bodyFont);
    check(device_->drawText({double(x), y}, text), texts_.oneColumnError);
}

double PrintModule::bodyTextWidth(const QString& text)
{
    if (exportMode_ || !device_)
        return 0;
    device_->setFont(state.bodyFont);
    return device_->textSize(text).width();
}

void PrintModule::printColReset(int x)
{
    for (int i = 0; i <= 10; ++i)
        state.columns[std::size_t(i)] = PrintColumn{};
    state.columns[0].x = x;
    state.columnCount = 0;
    state.columnTitlesPresent = false;
}

void PrintModule::printColDef(int column, const QString& title, Alignment alignment, int width)
{
    // The next slot's x is written too, so the column index can only go from 0 to ColumnSlots
    // minus 2.
    if (column < 0 || column + 1 >= PrintState::ColumnSlots)
        return;
    PrintColumn& slot = state.columns[std::size_t(column)];
    slot.width = width;
    slot.alignment = alignment;
    slot.title = title;
    // Columns are 1 mm apart. For example, after printColReset(20), a 30 mm column 0 makes column
    // 1 start at 51.
    state.columns[std::size_t(column) + 1].x = slot.x + width + 1;
    // The count goes up by one per call, and the header loop walks indices below it.
    ++state.columnCount;
    if (!title.trimmed().isEmpty())
        state.columnTitlesPresent = true;
}

void PrintModule::printColHeader()
{
    if (!state.columnTitlesPresent || stopped())
        return;
    // In export mode the titles make up one CSV line of their own.
    if (exportMode_) {
        for (int i = 0; i < state.columnCount; ++i)
            printCell(state.columns[std::size_t(i)].title, i, state.curY);
        printCRLF(1.2);
        return;
    }
    if (!printing())
        return;
    state.curY += 1.1 * textHeight();
    const PrintFont body = state.bodyFont;
    // The title font stands in for the body font because printCell draws in bodyFont; the body
    // font is put back afterwards.
    state.bodyFont = state.columnTitleFont;
    for (int i = 0; i < state.columnCount && !stopped(); ++i)
        printCell(state.columns[std::size_t(i)].title, i, state.curY);
    state.bodyFont = body;
    if (!stopped())
        state.curY += 1.1 * textHeight();
}

void PrintModule::printCell(const QString& text, int column, double y)
{
    if (text.isNull() || stopped() || column < 0 || column >= PrintState::ColumnSlots)
        return;
    if (exportMode_) {
        printText(text, 0, y);
        return;
    }
    if (!printing())
        return;
    const PrintColumn& slot = state.columns[std::size_t(column)];
    device_->setFont(state.bodyFont);
    // Aligned by what is printed, so a right-aligned text ends at the column's right edge.
    QString shown = withoutEdgeBlanks(text);
    double width = device_->textSize(shown).width();
    // The text is shortened one character at a time until it fits within the column width less 1
    // mm.
    while (!shown.isEmpty() && width > slot.width - 1) {
        shown.chop(1);
        width = device_->textSize(shown).width();
    }
    double x = slot.x;
    // For example, a column at x 51 that is 30 mm wide, holding a text 12 mm wide, puts a
    // right-aligned text at 69 and a centred one at 60.
    if (slot.alignment == Alignment::Right)
        x = slot.x + slot.width - width;
    else if (slot.alignment == Alignment::Centred)
        x = slot.x + (slot.width - width) / 2;
    check(device_->drawText({x, y}, shown), texts_.cellError);
}

void PrintModule::printSeparator()
{
    if (!printing())
        return;
    const double right = device_->printableSize().width() - state.rightMargin;
    // The rule runs from the left to the right margin. The cursor moves down 1 mm only when the
    // line was drawn.
    if (check(device_->drawLine({double(state.leftMargin), state.curY}, {right, state.curY}),
              texts_.separatorError))
        state.curY += 1;
}

void PrintModule::endDocument()
{
    // The document is ended at most once per device; usePrinter clears the flag.
    if (!device_ || documentEnded_)
        return;
    documentEnded_ = true;
    // A failed end cancels the job, so endJob then writes no PDF file.
    if (!device_->endDocument()) {
        job_.cancel();
        showPrintError(texts_.dialogEndError + device_->errorText(), texts_.errorTitle);
    }
}

// Replaces the file only when every byte was written; says so when that failed.
void PrintModule::writeOutputFile(const QByteArray& bytes, const QString& failedMessage)
{
    const file_set_writer::Result written = file_set_writer::writeAll({{outputFile_, bytes}});
    if (written.ok)
        return;
    job_.cancel();
    // An empty reason is replaced by the disk-full text. The message gets the file name as %1 and
    // the reason as %2.
    const QString reason = written.reason.isEmpty() ? texts_.diskFull : written.reason;
    showPrintError(failedMessage.arg(outputFile_, reason), texts_.errorTitle);
}

bool PrintModule::endJob()
{
    if (exportMode_) {
        exportMode_ = false;
        // The buffer is written only if the job was not stopped, and it is cleared either way.
        if (!stopped())
            writeOutputFile(export_, texts_.exportFailed);
        export_.clear();
    } else {
        // Ending the document first completes the PDF bytes before they are written; a failed end
        // stops the job and skips the write.
        endDocument();
        if (pdf_) {
            if (!stopped())
                writeOutputFile(pdf_->document(), texts_.pdfFailed);
            pdf_ = nullptr;
            device_.reset(); // the document's bytes are not needed any more
        }
    }
    // setBusy(false) is called even in export mode, where printInit never set the indicator.
    setBusy(false);
    // This is true only when a print mode was chosen and the job was never stopped.
    return job_.end();
}

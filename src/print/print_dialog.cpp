/*
 * Shows the print dialog, which first chooses where a job goes and then, with that choice frozen,
 * serves as the prompt before each page. The destination is the current printer, a named printer,
 * an export file or a PDF, kept in options_ under the indices CurrentPrinter, NamedPrinter,
 * ExportFile and PdfFile. showPrintDialog builds the dialog and hands it to printListe. startJob
 * asks the job's first question and nextPage each later one, both running the dialog modally
 * through ask() and returning a PrintChoice. On the job's first answer the print buttons set the
 * printer or open the output file, and they show a wait cursor that the module's busy indicator
 * also switches.
 */
#include "print/print_dialog.h"

#include "common/twips.h"
#include "context/app_context.h"
#include "platform/printer_device.h"
#include "platform/prompter.h"
#include "platform/screen_dpi.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// 600 twips is 5/12 of an inch, 40 pixels at 96 dots per inch.
constexpr int OffsetTwips = 600;
} // namespace

void showPrintDialog(AppContext& app, PrintModule& module, const PrintSource& source,
                     QWidget* parent)
{
    PrintDialog dialog(app, module, source, InstalledPrinters::ofSystem(), parent);
    printListe(module, source, dialog, app.state.language);
}

PrintDialog::PrintDialog(AppContext& app, PrintModule& module, const PrintSource& source,
                         const InstalledPrinters& printers, QWidget* parent)
    : QDialog(parent), app_(app), module_(module), source_(source),
      texts_(PrintTexts::forLanguage(app.state.language)),
      dialogTexts_(PrintDialogTexts::forLanguage(app.state.language)),
      systemDefault_(printers.defaultName)
{
    setObjectName(QStringLiteral("Dlg_Print"));
    setWindowTitle(dialogTexts_.caption);
    // The module switches the wait cursor through this callback; the destructor removes it before
    // the dialog goes away.
    module_.setBusyIndicator([this](bool busy) { setBusy(busy); });

    printWhat_ = new QLabel(this);
    printWhat_->setObjectName(QStringLiteral("Lbl_PrintWhat"));
    page_ = new QLabel(this);
    page_->setObjectName(QStringLiteral("Lbl_Seite"));

    printerFrame_ = new QGroupBox(dialogTexts_.printerFrame, this);
    printerFrame_->setObjectName(QStringLiteral("Fra_Printer"));
    auto* grid = new QGridLayout(printerFrame_);
    // addOption stores each radio button in options_ under its index, which every later lookup
    // relies on.
    grid->addWidget(addOption(CurrentPrinter, dialogTexts_.defaultPrinter), 0, 0);
    defaultPrinterName_ = new QLabel(dialogTexts_.defaultPrinterName, printerFrame_);
    defaultPrinterName_->setObjectName(QStringLiteral("Lbl_DefPrinter"));
    grid->addWidget(defaultPrinterName_, 0, 1);
    grid->addWidget(addOption(NamedPrinter, dialogTexts_.otherPrinter), 1, 0);
    printers_ = new QComboBox(printerFrame_);
    printers_->setObjectName(QStringLiteral("Cmb_Printer"));
    printers_->setMinimumContentsLength(24);
    grid->addWidget(printers_, 1, 1);
    grid->addWidget(addOption(ExportFile, dialogTexts_.exportToFile), 2, 0, 1, 2);
    grid->addWidget(addOption(PdfFile, dialogTexts_.saveAsPdf), 3, 0, 1, 2);
    noPrinterNote_ = new QLabel(dialogTexts_.noPrinter, printerFrame_);
    noPrinterNote_->setObjectName(QStringLiteral("Lbl_NoPrinter"));
    noPrinterNote_->setWordWrap(true);
    grid->addWidget(noPrinterNote_, 4, 0, 1, 2);

    printAll_ = new QPushButton(dialogTexts_.printAll, this);
    printAll_->setObjectName(QStringLiteral("But_PrintAll"));
    printOnePage_ = new QPushButton(dialogTexts_.printThisPage, this);
    printOnePage_->setObjectName(QStringLiteral("But_Print1Page"));
    exit_ = new QPushButton(dialogTexts_.exit, this);
    exit_->setObjectName(QStringLiteral("But_Esc"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printAll_);
    buttons->addWidget(printOnePage_);
    buttons->addWidget(exit_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(printWhat_);
    layout->addWidget(page_);
    layout->addWidget(printerFrame_);
    layout->addSpacing(10);
    layout->addLayout(buttons);

    printers_->addItems(printers.names);
    const bool anyPrinter = !printers.names.isEmpty();
    noPrinterNote_->setVisible(!anyPrinter);
    // Printers but no default: printing "on the default" would fail, so the first one is offered.
    const int preselected = !anyPrinter           ? PdfFile
                            : hasCurrentPrinter() ? CurrentPrinter
                                                  : NamedPrinter;
    options_[preselected]->setChecked(true);
    if (anyPrinter && !hasCurrentPrinter())
        defaultPrinterName_->setText(dialogTexts_.noDefaultPrinter);
    options_[CurrentPrinter]->setEnabled(anyPrinter && hasCurrentPrinter());
    // Brings the one-page button and the shown printer name into line with the preselected option.
    optionClicked(selectedOption());

    // Picking a printer from the list also selects the named-printer option.
    connect(printers_, &QComboBox::activated, this, [this] {
        options_[NamedPrinter]->setChecked(true);
        optionClicked(NamedPrinter);
    });
    connect(printOnePage_, &QPushButton::clicked, this, &PrintDialog::printOnePage);
    connect(printAll_, &QPushButton::clicked, this, &PrintDialog::printAll);
    connect(exit_, &QPushButton::clicked, this, &QDialog::reject);
}

PrintDialog::~PrintDialog()
{
    module_.setBusyIndicator({});
    // Restores the cursor if the dialog is still marked busy, so no override cursor is left
    // behind.
    setBusy(false);
}

QRadioButton* PrintDialog::addOption(int index, const QString& text)
{
    auto* option = new QRadioButton(text, this);
    option->setObjectName(QStringLiteral("Opt_Printer_%1").arg(index));
    connect(option, &QRadioButton::clicked, this, [this, index] { optionClicked(index); });
    options_[index] = option;
    return option;
}

int PrintDialog::selectedOption() const
{
    // Checks the four options in index order; with none checked it answers CurrentPrinter.
    for (int i = 0; i < 4; ++i)
        if (options_[i]->isChecked())
            return i;
    return CurrentPrinter;
}

void PrintDialog::optionClicked(int index)
{
    // An export and a PDF are always written whole.
    printOnePage_->setEnabled(index == CurrentPrinter || index == NamedPrinter);
    // The module's current printer takes precedence over the system default.
    if (index == CurrentPrinter && hasCurrentPrinter()) {
        const QString current =
            module_.currentPrinter.isEmpty() ? systemDefault_ : module_.currentPrinter;
        defaultPrinterName_->setText(current);
    }
}

bool PrintDialog::hasCurrentPrinter() const
{
    return !module_.currentPrinter.isEmpty() || !systemDefault_.isEmpty();
}

void PrintDialog::setChoiceEnabled(bool enabled)
{
    const bool anyPrinter = printers_->count() > 0;
    printerFrame_->setEnabled(enabled);
    for (QRadioButton* option : options_)
        option->setEnabled(enabled);
    // The loop above enabled every option; these lines then disable the choices that need printers
    // or a default.
    options_[CurrentPrinter]->setEnabled(enabled && anyPrinter && hasCurrentPrinter());
    options_[NamedPrinter]->setEnabled(enabled && anyPrinter);
    printers_->setEnabled(enabled && anyPrinter);
    defaultPrinterName_->setEnabled(enabled && anyPrinter);
    printAll_->setEnabled(enabled);
    const int option = selectedOption();
    printOnePage_->setEnabled(enabled && (option == CurrentPrinter || option == NamedPrinter));
}

void PrintDialog::showEvent(QShowEvent* event)
{
    const double dpi = screenDotsPerInch(this);
    const QPoint origin = app_.state.mainOriginTwips;
    // Places the dialog 600 twips right of and below the main window's origin, converted at this
    // screen's resolution.
    move(twipsToPixels(origin.x() + OffsetTwips, dpi),
         twipsToPixels(origin.y() + OffsetTwips, dpi));
    QDialog::showEvent(event);
}

void PrintDialog::setBusy(bool busy)
{
    // Qt stacks override cursors, so this guard keeps each set matched by exactly one restore.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void PrintDialog::showPageNumber()
{
    page_->setText(module_.state.pageNumbersOn
                       ? texts_.pageWord + QString::number(module_.job().pageNo())
                       : QString());
}

PrintChoice PrintDialog::ask()
{
    // Closing the dialog any other way than by the two print buttons cancels.
    answer_ = PrintChoice::Cancelled;
    // The normal cursor is shown while the user decides.
    setBusy(false);
    exec();
    return answer_;
}

PrintChoice PrintDialog::startJob(const QString& jobName)
{
    setChoiceEnabled(true);
    printWhat_->setText(jobName);
    showPageNumber();
    const PrintChoice choice = ask();
    if (choice == PrintChoice::Cancelled)
        return choice;
    // From here on the dialog is the page prompt.
    setChoiceEnabled(false);
    if (choice == PrintChoice::ThisPage) {
        printOnePage_->setEnabled(true);
        printAll_->setEnabled(true);
    }
    return choice;
}

PrintChoice PrintDialog::nextPage()
{
    printWhat_->setText(module_.job().name());
    showPageNumber();
    return ask();
}

void PrintDialog::setPrinter()
{
    const int option = selectedOption();
    // The typed or shown text is used only when it names a printer in the list.
    if (option == NamedPrinter && printers_->findText(printers_->currentText()) >= 0)
        module_.currentPrinter = printers_->currentText();
    // Exports and PDFs get no printer device here; openOutputFile sets up their output.
    if (option == CurrentPrinter || option == NamedPrinter)
        module_.usePrinter(
            std::make_unique<PrinterDevice>(module_.currentPrinter, source_.jobName()));
}

// The first answer of a job also sets its printer; the page prompt keeps it.
bool PrintDialog::choosingOutput() const
{
    // The job has no choice yet exactly while its first answer is being given.
    return module_.job().choice() == PrintChoice::Nothing;
}

void PrintDialog::printOnePage()
{
    if (choosingOutput())
        setPrinter();
    answer_ = PrintChoice::ThisPage;
    setBusy(true);
    accept();
}

void PrintDialog::printAll()
{
    const bool starting = choosingOutput();
    if (starting)
        setPrinter();
    answer_ = PrintChoice::All;
    setBusy(true);
    accept();
    // accept() only marks the dialog finished. exec() in ask() returns after this slot, so
    // openOutputFile can still turn the answer into Cancelled.
    const int option = selectedOption();
    if (starting && (option == ExportFile || option == PdfFile))
        openOutputFile(option);
}

void PrintDialog::openOutputFile(int option)
{
    const QString& jobName = module_.job().name();
    const bool pdf = option == PdfFile;
    const QString fileName =
        pdf ? chooseFile(texts_.pdfDialogTitle.arg(jobName), source_.defaultPdfName(),
                         texts_.pdfFilter, QStringLiteral(".pdf"))
            : chooseFile(jobName + texts_.fileOpenSuffix, source_.defaultExportName(),
                         texts_.csvFilter, QStringLiteral(".CSV"));
    if (!fileName.isEmpty()) {
        setBusy(true);
        // On success the answer stays All and the cursor stays busy for the output.
        if (pdf ? module_.usePdf(fileName, jobName) : module_.openExport(fileName))
            return;
        module_.showPrintError(texts_.fileCannotBeOpened, texts_.fileOpenError);
    }
    // Reached when the file dialog is cancelled, an overwrite is declined or the file cannot be
    // opened.
    answer_ = PrintChoice::Cancelled;
    setBusy(false);
}

QString PrintDialog::chooseFile(const QString& title, const QString& initialName,
                                const QString& filter, const QString& extension)
{
    // The normal cursor is shown during the file dialog.
    setBusy(false);
    QString fileName = app_.prompter.saveFileName(title, initialName, filter);
    if (fileName.isEmpty())
        return {};
    // The extension is added only when the name holds no dot at all: "report" becomes
    // "report.CSV", "report.txt" stays as it is.
    if (!fileName.contains(QLatin1Char('.')))
        fileName += extension;
    // Overwriting is asked here because saveFileName turns off Qt's own confirmation, and only
    // after the extension has been added.
    return confirmOverwrite(fileName) ? fileName : QString();
}

bool PrintDialog::confirmOverwrite(const QString& fileName)
{
    if (!QFileInfo::exists(fileName))
        return true;
    const Prompter::Message question{texts_.overwriteQuestion.arg(fileName), texts_.overwriteTitle,
                                     Prompter::Buttons::YesNoCancel, Prompter::Icon::Question};
    // Only Yes overwrites; No and Cancel both abandon the file.
    return app_.prompter.ask(question) == Prompter::Answer::Yes;
}

#pragma once

#include "print/print_dialog_texts.h"
#include "print/print_module.h"
#include "print/print_texts.h"
#include "print/protocol.h"

#include <QDialog>

#include "platform/printer_device.h"

class AppContext;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Prints the open profile as a protocol, saves it as a PDF or exports it into a CSV file, after
// the person chose in Dlg_Print. `module` keeps the job state and the chosen printer: keep one
// for the program's run. Returns when the job has ended.
void showPrintDialog(AppContext& app, PrintModule& module, const PrintSource& source,
                     QWidget* parent);

// Dlg_Print: the choice of printer (the current one, an installed one by name, export into a
// file, or a PDF) and of page-by-page or all at once; in page-by-page mode it reappears as the
// prompt before each further page.
class PrintDialog final : public QDialog, public PrintHost {
    Q_OBJECT
public:
    enum Choice { CurrentPrinter = 0, NamedPrinter = 1, ExportFile = 2, PdfFile = 3 };

    // printers: the installed printers and the system's default one. Without a default (and
    // no printer chosen earlier in the run) the first installed printer is preselected.
    PrintDialog(AppContext& app, PrintModule& module, const PrintSource& source,
                const InstalledPrinters& printers, QWidget* parent = nullptr);
    ~PrintDialog() override;

    PrintChoice startJob(const QString& jobName) override;
    PrintChoice nextPage() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* addOption(int index, const QString& text);
    void optionClicked(int index);
    // Shows the dialog modally; the answer is Cancelled unless a print button closed it.
    PrintChoice ask();
    bool choosingOutput() const;
    void printOnePage();
    void printAll();
    void setPrinter();
    // No printer to print on without naming one: neither chosen earlier nor a system default.
    bool hasCurrentPrinter() const;
    int selectedOption() const;
    void setChoiceEnabled(bool enabled);
    void showPageNumber();
    // The file of an export or a PDF: chosen, completed and confirmed; empty when cancelled.
    QString chooseFile(const QString& title, const QString& initialName, const QString& filter,
                       const QString& extension);
    bool confirmOverwrite(const QString& fileName);
    void openOutputFile(int option);
    void setBusy(bool busy);

    AppContext& app_;
    PrintModule& module_;
    PrintSource source_;
    PrintTexts texts_;
    PrintDialogTexts dialogTexts_;
    const QString systemDefault_;
    bool busy_ = false;
    PrintChoice answer_ = PrintChoice::Cancelled;
    QLabel* printWhat_;
    QLabel* page_;
    QGroupBox* printerFrame_;
    QRadioButton* options_[4] = {};
    QLabel* defaultPrinterName_;
    QComboBox* printers_;
    QLabel* noPrinterNote_;
    QPushButton* printOnePage_;
    QPushButton* printAll_;
    QPushButton* exit_;
};

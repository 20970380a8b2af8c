// The real print path once: Dlg_Print, an installed CUPS queue chosen by name, the spooler and
// cups-pdf, which leaves the printed protocol as a PDF. Run by cups_end_to_end.sh, which starts
// a spooler of its own with that queue.
#include "fake_serial_port.h"
#include "modal_driver.h"
#include "print_fixture.h"
#include "temp_settings.h"

#include "context/app_context.h"
#include "platform/printer_device.h"
#include "print/print_dialog.h"

#include <QComboBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class PrintCupsTest : public QObject {
    Q_OBJECT
private slots:
    void protocolOnAnInstalledPrinter()
    {
        // The queue name and the folder cups-pdf writes into; without a queue name the test is
        // skipped, not failed.
        const QString queue = qEnvironmentVariable("ZADUD_TEST_PRINTER");
        const QString output = qEnvironmentVariable("ZADUD_TEST_PRINTER_OUTPUT");
        if (queue.isEmpty())
            QSKIP("needs a CUPS queue: run through cups_end_to_end.sh");
        // The queue must be one the system reports as installed; on failure the message lists the
        // names it does report.
        const InstalledPrinters printers = InstalledPrinters::ofSystem();
        QVERIFY2(printers.names.contains(queue), qPrintable(printers.names.join(", ")));

        TempSettings temp;
        ScriptedPrompter prompter;
        SystemClock clock;
        AppContext app(SettingsStore::atFile(temp.path()), prompter, clock,
                       std::make_unique<FakeSerialPort>());
        PrintModule module(prompter, clock);
        // Thirty entries, so the first and last points, Mp:1 and Mp:30, can be looked for in the
        // PDF.
        const PrintSource source = sourceWith(30);
        PrintDialog dialog(app, module, source, printers);
        // Answers the dialog as a user would: option 1, the other printer, then the queue by name
        // in the combo box, then Print all.
        ModalDriver driver("Dlg_Print", [&](QWidget* w) {
            w->findChild<QRadioButton*>("Opt_Printer_1")->click();
            w->findChild<QComboBox*>("Cmb_Printer")->setCurrentText(queue);
            w->findChild<QPushButton*>("But_PrintAll")->click();
            return true;
        });
        // Language 1 is German, which is why the texts expected below are German; no prompt asked
        // means no error was reported.
        QVERIFY(printListe(module, source, dialog, 1));
        QVERIFY(prompter.asked.isEmpty());
        QCOMPARE(module.currentPrinter, queue);
        // The page count the job reached, compared later with the PDF's own count.
        const int pages = module.job().pageNo();

        // cups-pdf writes the file when the spooler has converted the job.
        QString pdf;
        // Polls the output folder for up to 90 s; a PDF only counts once pdfinfo reads it without
        // error, so a file cups-pdf is still writing is tried again on the next poll.
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         const QFileInfoList files =
                             QDir(output).entryInfoList({"*.pdf"}, QDir::Files);
                         if (files.isEmpty())
                             return false;
                         pdf = files.first().filePath();
                         QProcess info;
                         info.start("pdfinfo", {pdf});
                         info.waitForFinished(10000);
                         return info.exitCode() == 0;
                     },
                     90000),
                 "no PDF from the cups-pdf queue within 90 s");
        QProcess info;
        info.start("pdfinfo", {pdf});
        QVERIFY(info.waitForFinished(10000));
        // pdfinfo prints a line such as "Pages:          2"; the pattern needs exactly the job's
        // page count followed by a line end.
        QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))));
        QProcess text;
        // -layout keeps the columns in place, and "-" sends the text to standard output.
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(10000));
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        for (const char* expected : {"ID: Q12, SF6 Leistungsschalter", "Projektkopf:", "Seite 1",
                                     "MPunkt", "Mp:1", "Mp:30", "x690042"})
            QVERIFY2(printed.contains(QString::fromUtf8(expected)),
                     qPrintable(QStringLiteral("%1 not in:\n%2").arg(expected, printed)));
    }
};

QTEST_MAIN(PrintCupsTest)
#include "tst_print_cups.moc"

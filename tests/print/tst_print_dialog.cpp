/*
 * Drives the print dialog (shown modally as "Dlg_Print") through ModalDriver callbacks that read
 * and click its controls, then checks the job's state, the prompts asked and the files written.
 * DialogFixture builds an AppContext and a PrintModule over temporary settings, a fixed clock and
 * a three-entry source; print() runs printListe with a given list of installed printers and system
 * default. FileChooserRecorder forwards every prompt to a ScriptedPrompter but first records each
 * save chooser's title, initial name and filter. Tests queue file names and answers on the
 * scripted prompter before printing, and the dialog takes them in that order.
 */
#include "fake_serial_port.h"
#include "modal_driver.h"
#include "print_fixture.h"
#include "temp_settings.h"

#include "context/app_context.h"
#include "print/print_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The scripted answers, plus what each save chooser was opened with.
class FileChooserRecorder final : public Prompter {
public:
    // Queued file names and answers are taken from here, and every message asked is recorded here;
    // the tests read both through scripted.
    ScriptedPrompter scripted;
    QList<QStringList> saveChoosers; // title, initial name, filter

    Answer ask(const Message& message) override { return scripted.ask(message); }
    std::optional<QString> input(const QString& p, const QString& t, const QString& i) override
    {
        return scripted.input(p, t, i);
    }
    QString openFileName(const QString& t, const QString& f, const QString& filter) override
    {
        return scripted.openFileName(t, f, filter);
    }
    QString saveFileName(const QString& title, const QString& initial,
                         const QString& filter) override
    {
        // Recorded before the scripted answer is taken, so every chooser opened is listed whatever
        // it returns.
        saveChoosers.append({title, initial, filter});
        return scripted.saveFileName(title, initial, filter);
    }
    void beep() override { scripted.beep(); }
};

struct DialogFixture {
    TempSettings temp;
    FileChooserRecorder prompter;
    // A fixed time keeps anything the printout takes from the clock the same on every run.
    FixedClock clock{QDateTime(QDate(2026, 12, 5), QTime(10, 41))};
    AppContext app{SettingsStore::atFile(temp.path()), prompter, clock,
                   std::make_unique<FakeSerialPort>()};
    PrintModule module{prompter, clock};
    // Three entries are enough; these tests look at the dialog, the prompts and the files, not at
    // the rows.
    PrintSource source = sourceWith(3);
    // Target folder for exported and saved files, removed together with the fixture.
    QTemporaryDir dir;

    explicit DialogFixture(int languageNumber = 1)
    {
        // Numbers as the tests use them: 1 German, 2 English, 4 Italian.
        app.state.language = language::fromNumber(languageNumber);
    }

    // Runs the print job with `printers` installed, the first one the system's default unless
    // another is named; `drive` answers the dialog.
    bool print(const QStringList& printers, const std::function<void(QWidget*)>& drive,
               std::optional<QString> systemDefault = std::nullopt)
    {
        // With no default named, the first printer is the default, or an empty name when none is
        // installed; passing QString() means the system has no default.
        PrintDialog dialog(app, module, source,
                           InstalledPrinters{printers, systemDefault.value_or(printers.value(0))});
        ModalDriver driver("Dlg_Print", [&](QWidget* window) {
            drive(window);
            return true;
        });
        const bool whole = printListe(module, source, dialog, app.state.language);
        // Only a warning: the result of printListe is still returned.
        if (!driver.seen)
            qWarning("the print dialog was not shown");
        return whole;
    }
};

template <typename T> T* child(QWidget* window, const char* name)
{
    // qFatal stops the whole run with the control's name instead of letting a null pointer crash
    // later.
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QRadioButton* optionButton(QWidget* window, int index)
{
    // Options 0 to 3 are the system default printer, another printer, export into a file and save
    // as PDF, as their texts show; unlike child(), a missing one yields null.
    return window->findChild<QRadioButton*>(QStringLiteral("Opt_Printer_%1").arg(index));
}

void choose(QWidget* window, int index)
{
    optionButton(window, index)->click();
}

void click(QWidget* window, const char* button)
{
    child<QPushButton>(window, button)->click();
}

} // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT
private slots:
    void texts_data()
    {
        // Each row holds a language number and the expected texts, in the order texts() collects
        // them from the controls.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("German") << 1 << QStringList{"Protokoll drucken",
                                                    "&Abbrechen",
                                                    "Diese &Seite drucken",
                                                    "Alles &drucken",
                                                    "Drucker",
                                                    "&Standarddrucker:",
                                                    "A&nderer Drucker:",
                                                    "In Datei &exportieren",
                                                    "Als &PDF speichern",
                                                    "Seite 1"};
        QTest::newRow("English") << 2 << QStringList{"Print protocol",    "E&xit",
                                                     "&Print this page",  "Print &all",
                                                     "Printer",           "&System default:",
                                                     "&Default printer:", "&Export into file",
                                                     "&Save as PDF",      "Page 1"};
        QTest::newRow("Italian") << 4
                                 << QStringList{"Stampa protocollo",
                                                "&Chiudi",
                                                "Stampa &questa pagina",
                                                "Stampa &tutto",
                                                "Stampante",
                                                "Predefinita di s&istema:",
                                                "Altra &stampante:",
                                                "&Esporta in un file",
                                                "&Salva come PDF",
                                                "Pagina 1"};
    }
    void texts()
    {
        QFETCH(int, language);
        QFETCH(QStringList, texts);
        DialogFixture f(language);
        QStringList shown;
        QString printWhat;
        // Two printers so that every option is enabled; the dialog is only read and then left
        // through Esc.
        const bool whole = f.print({"Büro", "Labor"}, [&](QWidget* w) {
            shown = QStringList{w->windowTitle(),
                                child<QPushButton>(w, "But_Esc")->text(),
                                child<QPushButton>(w, "But_Print1Page")->text(),
                                child<QPushButton>(w, "But_PrintAll")->text(),
                                child<QGroupBox>(w, "Fra_Printer")->title(),
                                optionButton(w, 0)->text(),
                                optionButton(w, 1)->text(),
                                optionButton(w, 2)->text(),
                                optionButton(w, 3)->text(),
                                child<QLabel>(w, "Lbl_Seite")->text()};
            printWhat = child<QLabel>(w, "Lbl_PrintWhat")->text();
            click(w, "But_Esc");
        });
        // Esc ends printListe without a whole printout, leaves no active job and asks nothing.
        QVERIFY(!whole);
        QCOMPARE(shown, texts);
        // The label shows the job's name, which is the same in every language.
        QCOMPARE(printWhat, QString("ID: Q12, SF6 Leistungsschalter"));
        QVERIFY(!f.module.job().active());
        QVERIFY(f.prompter.scripted.asked.isEmpty());
    }

    void printerChoice_data()
    {
        QTest::addColumn<QStringList>("printers");
        QTest::newRow("printers installed") << QStringList{"Büro", "Labor"};
        QTest::newRow("none installed") << QStringList{};
    }
    // With no printer installed, both printer options, the combo and its label are disabled, a
    // notice is shown and save as PDF is preselected; printing one page is only offered while a
    // printer option is chosen.
    void printerChoice()
    {
        QFETCH(QStringList, printers);
        DialogFixture f;
        const bool any = !printers.isEmpty();
        f.print(printers, [&](QWidget* w) {
            auto* combo = child<QComboBox>(w, "Cmb_Printer");
            QCOMPARE(combo->count(), printers.size());
            QCOMPARE(optionButton(w, 0)->isEnabled(), any);
            QCOMPARE(optionButton(w, 1)->isEnabled(), any);
            QCOMPARE(combo->isEnabled(), any);
            QCOMPARE(child<QLabel>(w, "Lbl_DefPrinter")->isEnabled(), any);
            QCOMPARE(child<QLabel>(w, "Lbl_NoPrinter")->isVisible(), !any);
            QVERIFY(optionButton(w, 2)->isEnabled());
            QVERIFY(optionButton(w, 3)->isEnabled());
            QCOMPARE(optionButton(w, any ? 0 : 3)->isChecked(), true);
            auto* onePage = child<QPushButton>(w, "But_Print1Page");
            QCOMPARE(onePage->isEnabled(), any);
            choose(w, 2); // an export is written whole
            QVERIFY(!onePage->isEnabled());
            if (any) {
                choose(w, 0);
                QVERIFY(onePage->isEnabled());
                choose(w, 3);
                QVERIFY(!onePage->isEnabled());
                combo->setCurrentIndex(1);
                // setCurrentIndex does not emit activated, which QComboBox sends only for a user's
                // choice, so the signal is emitted by hand.
                emit combo->activated(1); // choosing a printer selects option 1
                QVERIFY(optionButton(w, 1)->isChecked());
                QVERIFY(onePage->isEnabled());
            }
            click(w, "But_Esc");
        });
    }

    // Printers but no default: the first one is chosen by name, and the default option says
    // why it is not chosen. A printer chosen earlier in the run stays the current one.
    void noDefaultPrinter_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("chosenBefore");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("defaultLabel");
        QTest::newRow("German") << 1 << "" << 1 << "Das System hat keinen Standarddrucker";
        QTest::newRow("English") << 2 << "" << 1 << "The system has no default printer";
        QTest::newRow("a printer chosen before") << 2 << "Labor" << 0 << "Labor";
    }
    void noDefaultPrinter()
    {
        QFETCH(int, language);
        QFETCH(QString, chosenBefore);
        QFETCH(int, checked);
        QFETCH(QString, defaultLabel);
        DialogFixture f(language);
        // An empty name means no printer was chosen earlier in the run; "Labor" plays one that
        // was.
        f.module.currentPrinter = chosenBefore;
        f.print(
            {"Büro", "Labor"},
            [&](QWidget* w) {
                // With an earlier choice, option 0 is enabled, checked and labelled with that
                // printer; otherwise option 1 is checked and the label gives the notice.
                QVERIFY(optionButton(w, checked)->isChecked());
                QCOMPARE(optionButton(w, 0)->isEnabled(), !chosenBefore.isEmpty());
                // The combo shows the first printer either way.
                QCOMPARE(child<QComboBox>(w, "Cmb_Printer")->currentText(), QString("Büro"));
                QCOMPARE(child<QLabel>(w, "Lbl_DefPrinter")->text(), defaultLabel);
                QVERIFY(child<QPushButton>(w, "But_Print1Page")->isEnabled());
                click(w, "But_PrintAll");
            },
            QString());
        // The job went to a named printer (which this machine does not have), not to "".
        QCOMPARE(f.module.currentPrinter, chosenBefore.isEmpty() ? QString("Büro") : chosenBefore);
        // No printer of these names exists here, so printing asks exactly one message, naming the
        // printer the job went to.
        QCOMPARE(f.prompter.scripted.asked.size(), 1);
        QVERIFY2(f.prompter.scripted.asked[0].text.contains(
                     QString("\"%1\" is not available").arg(f.module.currentPrinter)),
                 qPrintable(f.prompter.scripted.asked[0].text));
    }

    void exportFile_data()
    {
        // Columns: the name typed into the chooser, the file expected to be written, whether it
        // exists beforehand, the answer to the overwrite question and whether the export counts as
        // whole.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        const int yes = int(Prompter::Answer::Yes);
        QTest::newRow("no dot: .CSV appended") << "protokoll"
                                               << "protokoll.CSV" << false << yes << true;
        // As the expected name shows, a dot anywhere in the path, here in the folder, means .CSV
        // is not appended.
        QTest::newRow("a dot in the folder") << "a.b/protokoll"
                                             << "a.b/protokoll" << false << yes << true;
        QTest::newRow("exists, Yes") << "alt.csv"
                                     << "alt.csv" << true << yes << true;
        QTest::newRow("exists, No") << "alt.csv"
                                    << "alt.csv" << true << int(Prompter::Answer::No) << false;
        QTest::newRow("exists, Cancel")
            << "alt.csv"
            << "alt.csv" << true << int(Prompter::Answer::Cancel) << false;
    }
    void exportFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, exists);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        DialogFixture f;
        // Needed by the "a.b" row; made for every row.
        QVERIFY(QDir(f.dir.path()).mkpath("a.b"));
        const QString file = f.dir.filePath(written);
        // An existing file gets content that does not start like an export, so a replaced file can
        // be told from a kept one by its start.
        if (exists) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old\r\n");
        }
        // The chooser returns the typed path; the answer is only taken when the overwrite question
        // is asked, that is when the file exists.
        f.prompter.scripted.fileNames.enqueue(f.dir.filePath(typed));
        f.prompter.scripted.answers.enqueue(Prompter::Answer(answer));
        // With no printer installed, export into a file is chosen by hand.
        const bool whole = f.print({}, [&](QWidget* w) {
            choose(w, 2);
            click(w, "But_PrintAll");
        });
        QCOMPARE(whole, replaced);
        // Title and filter are German (language 1), the initial name is the ID Q12 with .CSV, and
        // the chooser opens exactly once per row.
        QCOMPARE(f.prompter.saveChoosers,
                 (QList<QStringList>{{"ID: Q12, SF6 Leistungsschalter eröffnen", "Q12.CSV",
                                      "Text (*.CSV);;Alle (*.*)"}}));
        // The overwrite question comes only for an existing file, with Yes, No and Cancel; No and
        // Cancel both leave the file unchanged and the export not whole.
        if (exists)
            QCOMPARE(f.prompter.scripted.asked,
                     (QList<Prompter::Message>{
                         {QStringLiteral("Die Datei %1 existiert bereits. Soll diese Datei "
                                         "überschieben werden?")
                              .arg(file),
                          "Datei überschreiben?", Prompter::Buttons::YesNoCancel,
                          Prompter::Icon::Question}}));
        else
            QVERIFY(f.prompter.scripted.asked.isEmpty());
        // A written export starts with the project header row, its fields separated by semicolons.
        QCOMPARE(contentOf(file).startsWith("Projektkopf:;"), replaced);
        QVERIFY(!f.module.job().active());
        // The job and the export mode are both reset, whatever the answer was.
        QVERIFY(!f.module.exportMode());
    }

    void exportFileThatCannotBeOpened()
    {
        DialogFixture f(2);
        // The folder missing does not exist, so the file cannot be opened.
        f.prompter.scripted.fileNames.enqueue(f.dir.filePath("missing/x.csv"));
        QVERIFY(!f.print({}, [&](QWidget* w) {
            choose(w, 2);
            click(w, "But_PrintAll");
        }));
        QCOMPARE(f.prompter.scripted.asked,
                 (QList<Prompter::Message>{
                     {"Unable to open file. Close other applications if they use this file!",
                      "Error opening file", Prompter::Buttons::Ok, Prompter::Icon::Exclamation}}));
        QCOMPARE(f.prompter.scripted.beepsBefore, QList<int>{0}); // a beep, then the message
        QVERIFY(!f.module.job().active());
    }

    void saveAsPdf()
    {
        // With no printer installed the dialog preselects save as PDF, so Print all alone saves,
        // and .pdf is appended to the typed name.
        DialogFixture f(2);
        f.prompter.scripted.fileNames.enqueue(f.dir.filePath("protocol"));
        QVERIFY(f.print({}, [&](QWidget* w) { click(w, "But_PrintAll"); }));
        QCOMPARE(f.prompter.saveChoosers,
                 (QList<QStringList>{{"Save ID: Q12, SF6 Leistungsschalter as PDF", "Q12.pdf",
                                      "PDF (*.pdf);;All (*.*)"}}));
        // A PDF file begins with the %PDF- signature.
        QVERIFY(contentOf(f.dir.filePath("protocol.pdf")).startsWith("%PDF-"));
        QVERIFY(!f.module.job().active());
        QVERIFY(f.prompter.scripted.asked.isEmpty());
    }

    // The file choosers open in the profile's folder, where its protocol belongs.
    void fileChoosersOpenInTheProfilesFolder()
    {
        DialogFixture f(2);
        // Neither run is given a file name and both end without a whole printout; only the initial
        // names the choosers open with are checked, PDF first, then CSV.
        f.source.projectName = QDir::toNativeSeparators(f.dir.filePath("Q12 2026 12 5.hed"));
        QVERIFY(!f.print({}, [&](QWidget* w) { click(w, "But_PrintAll"); }));
        QVERIFY(!f.print({}, [&](QWidget* w) {
            choose(w, 2);
            click(w, "But_PrintAll");
        }));
        QCOMPARE(f.prompter.saveChoosers.size(), 2);
        QCOMPARE(f.prompter.saveChoosers[0][1], f.dir.filePath("Q12.pdf"));
        QCOMPARE(f.prompter.saveChoosers[1][1], f.dir.filePath("Q12.CSV"));
    }

    void aPrinterThatCannotStartEndsTheJob()
    {
        // A printer name the system lacks: the job starts, the first page header fails, and the
        // job ends after a beep and one German error message.
        DialogFixture f;
        QVERIFY(!f.print({"ZaDudNoSuchPrinter"}, [&](QWidget* w) {
            choose(w, 1);
            click(w, "But_PrintAll");
        }));
        QCOMPARE(f.module.currentPrinter, QString("ZaDudNoSuchPrinter"));
        QCOMPARE(f.prompter.scripted.asked.size(), 1);
        QCOMPARE(f.prompter.scripted.asked[0].text,
                 QString("Fehler in PrintPageHeader(): the printer \"ZaDudNoSuchPrinter\" is not "
                         "available"));
        QCOMPARE(f.prompter.scripted.asked[0].title, QString("Fehler!"));
        QCOMPARE(f.prompter.scripted.beepsBefore, QList<int>{0});
        QVERIFY(!f.module.job().active());
    }

    void pagePrompt()
    {
        DialogFixture f;
        // The dialog is used directly, in both roles: first to start the job, then as the prompt
        // before a further page.
        PrintDialog dialog(f.app, f.module, f.source, InstalledPrinters{{"Büro"}, "Büro"});
        PrintJob& job = f.module.job();
        // The job must be started before startJob, whose answer is handed to choose.
        QVERIFY(job.start("ID: Q12, SF6 Leistungsschalter"));
        {
            // Scoped, so this driver lives only while the job is being started.
            ModalDriver first("Dlg_Print", [](QWidget* w) {
                click(w, "But_Print1Page");
                return true;
            });
            job.choose(dialog.startJob("ID: Q12, SF6 Leistungsschalter"));
        }
        QCOMPARE(job.choice(), PrintChoice::ThisPage);
        QVERIFY(job.active());
        QVERIFY(job.nextPage()); // page 2, asked first
        QStringList seen;
        ModalDriver prompt("Dlg_Print", [&](QWidget* w) {
            seen << child<QLabel>(w, "Lbl_Seite")->text();
            for (int i = 0; i < 4; ++i)
                seen << QString::number(optionButton(w, i)->isEnabled());
            seen << QString::number(child<QPushButton>(w, "But_Print1Page")->isEnabled())
                 << QString::number(child<QPushButton>(w, "But_PrintAll")->isEnabled());
            click(w, "But_Esc");
            return true;
        });
        QCOMPARE(dialog.nextPage(), PrintChoice::Cancelled);
        // At the page prompt all four options are disabled, the label shows page 2 and both print
        // buttons stay enabled; Esc turns into Cancelled.
        QCOMPARE(seen, (QStringList{"Seite 2", "0", "0", "0", "0", "1", "1"}));
        // Ends the cancelled job so the module holds none afterwards.
        f.module.endJob();
    }
};

QTEST_MAIN(PrintDialogTest)
#include "tst_print_dialog.moc"

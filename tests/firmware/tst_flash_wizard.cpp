/*
 * Drives the firmware flash wizard and the serial number dialog against a simulated instrument,
 * and checks what the user sees and what reaches the simulated boot loader. WizardOnLine starts
 * the simulator and sets language, firmware version and manual-flash flag in the shared context
 * state. It then writes an optional image into a temporary folder under the name the wizard
 * reports, shows the wizard, and waits until the image has been checked. Tests then click the
 * receive button through receive(), which can power the loader on after a delay. Boxes the wizard
 * raises are read back from prompter.asked, and answers and chosen file names are queued on the
 * prompter beforehand.
 */
#include "common/twips.h"
#include "firmware/firmware_image.h"
#include "firmware/flash_wizard.h"
#include "firmware/serial_number_dialog.h"
#include "hex_records.h"
#include "line_probe.h"
#include "modal_driver.h"
#include "platform/screen_dpi.h"
#include "simulated_instrument.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Lines after Stop are not sent. The update test appends a data record after it and still expects
// only the records before it to arrive.
const QByteArray Stop = firmware::StopRecord;

// The wizard on the simulator, with the image in a folder of the test's and the waits shortened.
struct WizardOnLine : SimulatedInstrument {
    // The folder is removed with the fixture, so each test starts with its own empty image folder.
    QTemporaryDir images;
    // Created in open() only after the context state is set, so its texts, image name and position
    // follow that state.
    std::unique_ptr<FlashWizard> wizard;

    // The wizard opened with image (none: no file) in its folder; true once it has checked it.
    bool open(int language = 2, int firmware = 500, bool manual = false,
              const std::optional<QByteArray>& image = std::nullopt)
    {
        // A false start() ends open() before any wizard exists, so the caller's QVERIFY fails
        // instead of using a null wizard.
        if (!start())
            return false;
        // A short announce interval and erase time, matched by the shortened transfer timing
        // below, keep each transfer to a fraction of a second.
        simulator.setAnnounceIntervalMs(15);
        simulator.bootLoader().setEraseMs(20);
        context->state.language = language::fromNumber(language);
        context->state.firmwareVersion = firmware;
        context->state.manualFlash = manual;
        // The wizard is expected 300 twips right of and below this origin, as
        // recoveryAnnouncesTheVersionInBold checks.
        context->state.mainOriginTwips = QPoint(1440, 2880);
        wizard = std::make_unique<FlashWizard>(*context);
        wizard->setImageFolders({images.path()});
        FlashTransfer::Timing timing;
        timing.waitTickMs = 20;
        timing.sendTickMs = 20;
        timing.eraseTicks = 3;
        wizard->transfer().setTiming(timing);
        // The file name comes from the wizard itself, so it matches whatever image the language
        // and firmware version select. With no image the folder stays empty and the wizard raises
        // its path message as it opens.
        if (image) {
            QFile file(images.filePath(wizard->imageFileName()));
            // A write shorter than the image counts as failure, so a test never runs on a
            // truncated file.
            if (!file.open(QIODevice::WriteOnly) || file.write(*image) != image->size())
                return false;
        }
        wizard->show();
        // Runs the event loop until the check is done. qWaitFor gives up after its default timeout
        // and returns false, which fails the caller's QVERIFY.
        return QTest::qWaitFor([this] { return wizard->imageChecked(); });
    }
    // True when exactly the first count step labels are visible and the rest hidden. For example,
    // count 1 needs Lbl_Schritt1 shown and Lbl_Schritt2 to Lbl_Schritt4 hidden.
    bool stepsShown(int count)
    {
        for (int step = 1; step <= 4; ++step)
            if (wizard->findChild<QLabel*>(QStringLiteral("Lbl_Schritt%1").arg(step))
                    ->isVisible() != (step <= count))
                return false;
        return true;
    }
    QString text(const char* name) { return wizard->findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) { return wizard->findChild<QPushButton*>(name); }
    // Clicks "Receive mode on"; the instrument is switched on this much later.
    void receive(int powerOnAfterMs = 50)
    {
        // The bytes read so far are stored so that loaderHeardNothing can tell whether anything
        // was sent after this click.
        readBeforeReceiving = simulator.bytesRead();
        // A negative delay leaves the instrument off, so the wizard keeps waiting for a loader
        // that never announces. A delay of 0 powers it on at once.
        if (powerOnAfterMs >= 0)
            simulator.powerOnBootLoader(powerOnAfterMs);
        // A transfer that waits for ever fails the test instead of hanging it.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &wizard->transfer(), &FlashTransfer::abandon);
        // 20 s lies far above the shortened timings, so it only fires on a transfer that never
        // ends. The timer lives only until receive() returns, so it covers what click() runs
        // before returning.
        deadline.start(20000);
        button("But_Empfangsmodus")->click();
    }
    // Counts the records the simulated loader accepted, to compare against the records written
    // before Stop.
    int recordsReceived() { return int(simulator.bootLoader().records().size()); }
    // Nothing reached the line since "Receive mode on" was clicked, and the loader still
    // announces itself.
    bool loaderHeardNothing()
    {
        return lineQuietSince(simulator, readBeforeReceiving) &&
               simulator.bootLoaderStage() == sim::BootLoader::Stage::Announcing;
    }
    // Set by receive(). It stays 0 until the first click.
    qint64 readBeforeReceiving = 0;
};

// One fixed header line followed by count data records of length 43, the second argument stepping
// by 16 (0, 16, 32, 48 for count 4). Count 4 thus gives five lines, and the caller appends Stop.
QList<QByteArray> someRecords(int count)
{
    QList<QByteArray> records{":020000040000FA"};
    for (int i = 0; i < count; ++i)
        records.append(dataRecordOfLength(43, i * 16));
    return records;
}

} // namespace

class FlashWizardTest : public QObject {
    Q_OBJECT
private slots:
    // The C locale keeps number formatting in the compared texts, such as version 4.40,
    // independent of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Language numbers 1 to 3 give German, English and French. Each row holds the expected
    // caption, the exit button text with its mnemonic ampersand, the start of the explanation, and
    // the title of the path message raised because no image is present.
    void textsByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("explanationStart");
        QTest::addColumn<QString>("pathTitle");
        QTest::newRow("German") << 1 << QString::fromUtf8("Neue Gerätefirmware nötig ...")
                                << "&Beenden" << QString::fromUtf8("Die im Gerät installierte")
                                << "Problem Pfad/Dateiname";
        QTest::newRow("English") << 2 << "New instrument firmware necessary ..."
                                 << "E&xit"
                                 << "The actual installed instrument firmware is not current."
                                 << "Problem path/filename";
        QTest::newRow("French")
            << 3 << QString::fromUtf8("Nouveau micrologiciel de l'appareil nécessaire ...")
            << "&Quitter"
            << QString::fromUtf8("Le micrologiciel installé dans l'appareil n'est pas à "
                                 "jour.")
            << QString::fromUtf8("Problème de chemin/nom de fichier");
    }
    void textsByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, exit);
        QFETCH(QString, explanationStart);
        WizardOnLine line;
        QVERIFY(line.open(language, 330)); // no image: said as the window opens
        QCOMPARE(line.wizard->windowTitle(), caption);
        QCOMPARE(line.button("But_Beenden")->text(), exit);
        QVERIFY(line.text("Lbl_Erklärung").startsWith(explanationStart));
        QVERIFY(!line.wizard->findChild<QLabel*>("Lbl_Erklärung")->font().bold());
        QCOMPARE(line.text("Lbl_Link"), QStringLiteral("Link"));
        // Firmware 330 selects MOD02.duz in every language.
        QCOMPARE(line.wizard->imageFileName(), QStringLiteral("MOD02.duz"));
        // value(0) yields a default message if nothing was asked, so the comparison fails rather
        // than indexing an empty list.
        QTEST(line.prompter.asked.value(0).title, "pathTitle");
    }

    void recoveryAnnouncesTheVersionInBold()
    {
        WizardOnLine line;
        // Manual flash on firmware 400: the explanation names version 4.40 in 10-point bold, and
        // the image becomes MOD04.duz.
        QVERIFY(line.open(2, 400, true));
        QCOMPARE(line.text("Lbl_Erklärung"),
                 QStringLiteral("You are about to flush the firmware, installed on the instrument, "
                                "and replacing it with version 4.40. Make sure this version is "
                                "current!"));
        const QFont font = line.wizard->findChild<QLabel*>("Lbl_Erklärung")->font();
        QVERIFY(font.bold());
        QCOMPARE(font.pointSize(), 10);
        QCOMPARE(line.wizard->imageFileName(), QStringLiteral("MOD04.duz"));
        // 300 twips right of and below the main window.
        const double dpi = screenDotsPerInch(line.wizard.get());
        // 1440 + 300 = 1740 and 2880 + 300 = 3180 twips, converted with the wizard's own screen
        // DPI so the check holds at any scaling.
        QCOMPARE(line.wizard->pos(), QPoint(twipsToPixels(1740, dpi), twipsToPixels(3180, dpi)));
    }

    void updateEndsWithDoneAndTheSuccessMessage()
    {
        WizardOnLine line;
        const QList<QByteArray> records = someRecords(4);
        // A data record follows Stop, so the records count checked later proves that nothing past
        // Stop is sent.
        QVERIFY(line.open(1, 500, false,
                          joinLines(records + QList<QByteArray>{Stop, dataRecordOfLength(43)})));
        // The image is at hand: now the steps tell the user to switch the instrument off.
        QVERIFY(line.stepsShown(4));
        QVERIFY(line.text("Lbl_Schritt1").startsWith(QString::fromUtf8("1. Schritt: Schalten")));
        // A present, sound image raises no box as the window opens.
        QVERIFY(line.prompter.asked.isEmpty());
        bool lockedWhileSending = false;
        // Checked at the moment sending begins: the receive button must be disabled by then. A
        // second runFlashTransfer call must not start another transfer, or the records count
        // checked below would exceed the records written.
        connect(&line.wizard->transfer(), &FlashTransfer::stageChanged, this,
                [&](FlashTransfer::Stage stage) {
                    if (stage != FlashTransfer::Stage::Sending)
                        return;
                    lockedWhileSending = !line.button("But_Empfangsmodus")->isEnabled();
                    line.wizard->runFlashTransfer(); // a second start is refused
                });
        // Each indicator toggle samples the widget's window colour. Green plus exactly one other
        // colour shows that it blinks and returns.
        auto* indicator = line.wizard->findChild<QWidget*>("Shp_Link");
        QSet<QRgb> indicatorColours;
        connect(&line.wizard->transfer(), &FlashTransfer::indicatorToggled, this, [&] {
            indicatorColours.insert(indicator->palette().color(QPalette::Window).rgb());
        });
        line.receive();
        QVERIFY(lockedWhileSending);
        QVERIFY(indicatorColours.contains(qRgb(0, 255, 0))); // it blinks green and back
        QCOMPARE(indicatorColours.size(), 2);
        // The link label ends on Done, and exactly one box follows: the restart instruction, in
        // German because language 1 was chosen, with Ok and no icon.
        QCOMPARE(line.text("Lbl_Link"), QStringLiteral("Done"));
        QCOMPARE(line.prompter.asked.size(), 1);
        QCOMPARE(line.prompter.asked[0],
                 (Prompter::Message{QString::fromUtf8("Schalten Sie das VO-ZAze jetzt aus und "
                                                      "wieder ein. Firmware wurde geladen!"),
                                    QString::fromUtf8("Neustart des VO-ZAze ..."),
                                    Prompter::Buttons::Ok, Prompter::Icon::None}));
        // Five records, the header line and four data lines, arrive, and the button is enabled
        // again afterwards.
        QCOMPARE(line.recordsReceived(), records.size());
        QVERIFY(line.button("But_Empfangsmodus")->isEnabled());
        // The port is the transceiver's again.
        line.simulator.leaveBootLoader();
        // A telegram that succeeds through the link after the loader is left shows the wizard has
        // given the port back.
        QVERIFY(line.link().sendTelegram("TB", 0, 0));
    }

    void errorReplyShowsTheFailureMessage()
    {
        WizardOnLine line;
        QVERIFY(line.open(2, 500, false, joinLines(someRecords(4) << Stop)));
        // The simulated loader answers with an error at record 2. The count staying at 2 shows
        // nothing more is sent after that reply.
        line.simulator.bootLoader().faults().errorOnRecord = 2;
        line.receive();
        QCOMPARE(line.text("Lbl_Link"), QStringLiteral("Error"));
        QCOMPARE(line.recordsReceived(), 2);
        QCOMPARE(line.prompter.asked.size(), 1);
        QCOMPARE(line.prompter.asked[0].text,
                 QStringLiteral("Data transfer failed! Please close the programm and repeat the "
                                "flash procedure again"));
        QCOMPARE(line.prompter.asked[0].title, QStringLiteral("Data transfer failed!"));
    }

    void damagedImageSendsNothing()
    {
        WizardOnLine line;
        QByteArray bad = dataRecordOfLength(43);
        bad[12] = 'G';
        QVERIFY(line.open(2, 500, false, joinLines({dataRecordOfLength(43), bad, Stop})));
        // Said as the window opens, and nobody is told to switch the instrument off.
        QCOMPARE(line.prompter.asked.size(), 1);
        QVERIFY(line.stepsShown(1));
        QVERIFY2(line.text("Lbl_Schritt1").startsWith("Without a sound firmware file MOD06.duz"),
                 qPrintable(line.text("Lbl_Schritt1")));
        // A damaged image leaves receiving disabled, so the steps never ask to switch the
        // instrument off.
        QVERIFY(!line.button("But_Empfangsmodus")->isEnabled());
        // The loader is powered on at once and the disabled button is clicked. click() does
        // nothing on a disabled button, so the ask count stays 1 and the line stays quiet.
        line.receive(0);
        QCOMPARE(line.prompter.asked.size(), 1);
        // The one box is the damage report from opening, with the Critical icon, and the link
        // label keeps its initial text.
        QVERIFY2(line.prompter.asked[0].text.contains("damaged in line 2"),
                 qPrintable(line.prompter.asked[0].text));
        QVERIFY(line.prompter.asked[0].text.contains("Nothing has been sent"));
        QCOMPARE(line.prompter.asked[0].icon, Prompter::Icon::Critical);
        QVERIFY(line.loaderHeardNothing());
        QCOMPARE(line.text("Lbl_Link"), QStringLiteral("Link"));
    }

    // taken tells whether the wizard accepts the chosen file. The right name in another folder or
    // in other letter case is taken, while another generation's image name or an unrelated hex
    // file is refused.
    void missingImageSaysWhereItLookedAndOffersAChoice_data()
    {
        QTest::addColumn<QString>("chosenName");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the name, in another folder") << "MOD06.duz" << true;
        QTest::newRow("the name in other case") << "mod06.DUZ" << true;
        QTest::newRow("another generation's image") << "MOD02.duz" << false;
        QTest::newRow("any hex file") << "firmware.hex" << false;
    }
    void missingImageSaysWhereItLookedAndOffersAChoice()
    {
        QFETCH(QString, chosenName);
        QFETCH(bool, taken);
        WizardOnLine line;
        QTemporaryDir elsewhere;
        // Only one line, Stop, is written to the chosen file.
        QFile chosen(elsewhere.filePath(chosenName));
        QVERIFY(chosen.open(QIODevice::WriteOnly));
        // A file that is taken is then checked: this one has no data at all, so nothing is
        // sent either way and the box after the path message tells which way it went.
        chosen.write(joinLines({Stop}));
        chosen.close();
        // Queued before open(), because the chooser is offered while the wizard opens and checks
        // its image.
        line.prompter.fileNames.enqueue(chosen.fileName());
        QVERIFY(line.open(2));
        // Two boxes follow: the path message naming MOD06.duz and the folder searched, then either
        // the no-data report for a taken file or a second path message naming the refused one.
        QCOMPARE(line.prompter.asked.size(), 2);
        const QString pathMessage = line.prompter.asked[0].text;
        QVERIFY(pathMessage.startsWith("Wrong or empty path/filename"));
        QVERIFY(pathMessage.contains("MOD06.duz"));
        QVERIFY(pathMessage.contains(line.images.path()));
        const Prompter::Message second = line.prompter.asked[1];
        if (taken) {
            QVERIFY2(second.text.contains("holds no data"), qPrintable(second.text));
        } else {
            QCOMPARE(second.text, QStringLiteral("Wrong or empty path/filename\n\n") +
                                      QDir::toNativeSeparators(chosen.fileName()));
            QCOMPARE(second.title, QStringLiteral("Problem path/filename"));
        }
        // Either way no usable image results, so only step 1 shows, receiving stays disabled, and
        // a click sends nothing.
        QVERIFY(!line.wizard->hasImage());
        QVERIFY(line.stepsShown(1));
        QVERIFY(!line.button("But_Empfangsmodus")->isEnabled());
        line.receive(0);
        QVERIFY(line.loaderHeardNothing());

        // Cancelling the choice ends it quietly.
        WizardOnLine cancelled;
        // With no file name queued, only the path message is asked and receiving stays disabled.
        QVERIFY(cancelled.open(2));
        QCOMPARE(cancelled.prompter.asked.size(), 1);
        QVERIFY(!cancelled.button("But_Empfangsmodus")->isEnabled());
    }

    void theChooserOffersOnlyTheImageName()
    {
        WizardOnLine line;
        QVERIFY(line.open(2, 400));
        // The filter offers the image name alone, in the form name (pattern), for firmware 400.
        QCOMPARE(line.prompter.fileFilters.value(0), QStringLiteral("MOD04.duz (MOD04.duz)"));
    }

    void closingWhileWaitingAbandonsTheWait()
    {
        WizardOnLine line;
        QVERIFY(line.open(2, 500, false, joinLines(someRecords(2) << Stop)));
        // Closes the wizard 100 ms after the click while the loader is never powered on. The wait
        // must end with no box, and the link must accept a telegram afterwards.
        QTimer::singleShot(100, line.wizard.get(), &QWidget::close);
        line.receive(-1); // nobody switches the instrument on
        QVERIFY(!line.wizard->isVisible());
        QVERIFY(line.prompter.asked.isEmpty());
        QVERIFY(line.link().sendTelegram("TB", 0, 0));
    }

    void closingWhileSendingAsksFirst_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("No goes on") << false;
        QTest::newRow("Yes stops") << true;
    }
    void closingWhileSendingAsksFirst()
    {
        QFETCH(bool, stop);
        WizardOnLine line;
        const QList<QByteArray> records = someRecords(8);
        QVERIFY(line.open(2, 500, false, joinLines(records + QList<QByteArray>{Stop})));
        // The answer to the confirmation box is queued before sending starts: Yes stops the
        // transfer, No lets it go on.
        line.prompter.answers.enqueue(stop ? Prompter::Answer::Yes : Prompter::Answer::No);
        // Escape is scheduled 60 ms after sending begins, so the close request arrives while
        // records are still going out, as the stop row's count check expects.
        connect(&line.wizard->transfer(), &FlashTransfer::stageChanged, this,
                [&](FlashTransfer::Stage stage) {
                    if (stage == FlashTransfer::Stage::Sending)
                        QTimer::singleShot(60, line.wizard.get(), [&] {
                            QTest::keyClick(line.wizard.get(), Qt::Key_Escape);
                        });
                });
        line.receive();
        QCOMPARE(line.prompter.asked.value(0).buttons, Prompter::Buttons::YesNo);
        QVERIFY(line.prompter.asked.value(0).text.contains("left without working firmware"));
        // Yes closes the window and leaves Error with fewer records received. No keeps the window
        // open, and the transfer completes with Done and all records.
        QCOMPARE(line.wizard->isVisible(), !stop);
        QCOMPARE(line.text("Lbl_Link"), stop ? QStringLiteral("Error") : QStringLiteral("Done"));
        if (stop)
            QVERIFY(line.recordsReceived() < records.size());
        else
            QCOMPARE(line.recordsReceived(), records.size());
    }

    void serialNumberEntry_data()
    {
        QTest::addColumn<QString>("entry");
        // Expected mapping: 0026 gives 330, 0027 to 0037 give 400, and 0038 up to 3999 (0085 among
        // them) give 500. 4000, an empty field, signs, a decimal, an exponent and a leading blank
        // are input errors.
        QTest::addColumn<int>("firmware"); // 0: the input error box, the window stays
        QTest::newRow("0085") << "0085" << 500;
        QTest::newRow("0026") << "0026" << 330;
        QTest::newRow("0027") << "0027" << 400;
        QTest::newRow("0037") << "0037" << 400;
        QTest::newRow("0038") << "0038" << 500;
        QTest::newRow("3999") << "3999" << 500;
        QTest::newRow("4000") << "4000" << 0;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("-5") << "-5" << 0;
        QTest::newRow("3.8") << "3.8" << 0;
        QTest::newRow("2e1") << "2e1" << 0;
        QTest::newRow("+5") << "+5" << 0;
        QTest::newRow("blank") << " 12" << 0;
    }
    void serialNumberEntry()
    {
        QFETCH(QString, entry);
        QFETCH(int, firmware);
        // The dialog is built directly on the context, with no wizard involved.
        SimulatedInstrument app;
        QVERIFY(app.start());
        app.context->state.language = language::fromNumber(1);
        // 123 is a marker value that a rejected entry must leave unchanged.
        app.context->state.firmwareVersion = 123;
        SerialNumberDialog dialog(*app.context);
        dialog.show();
        auto* field = dialog.findChild<QLineEdit*>("Txt_SerNr");
        QVERIFY(field->text().isEmpty());
        field->setText(entry);
        QTest::keyClick(field, Qt::Key_Return); // Enter acts as OK
        // The manual flag is set on every row, the rejected ones included.
        QVERIFY(app.context->state.manualFlash);
        QCOMPARE(dialog.result() == QDialog::Accepted, firmware != 0);
        if (firmware) {
            QCOMPARE(app.context->state.firmwareVersion, firmware);
            QVERIFY(app.prompter.asked.isEmpty());
            return;
        }
        // On rejection the firmware version stays 123, the field is cleared for another try, the
        // dialog stays open, and one German error box with the Critical icon is asked.
        QCOMPARE(app.context->state.firmwareVersion, 123);
        QVERIFY(dialog.isVisible());
        QVERIFY(field->text().isEmpty());
        QCOMPARE(app.prompter.asked.size(), 1);
        QCOMPARE(app.prompter.asked[0],
                 (Prompter::Message{QStringLiteral("Eingabefehler. Bitte geben Sie nur die "
                                                   "letzten 4 Zahlen der Seriennummer ein."),
                                    QStringLiteral("Eingabefehler"), Prompter::Buttons::Ok,
                                    Prompter::Icon::Critical}));
    }

    void escapeAndCancelLeaveEverythingAsItWas()
    {
        SimulatedInstrument app;
        QVERIFY(app.start());
        app.context->state.firmwareVersion = 123;
        // Both ways run on the same app, so the second pass also checks that the first left
        // nothing set.
        for (const bool viaEscape : {true, false}) {
            // The handler types the valid entry 0085 and then leaves by Escape or by the exit
            // button.
            ModalDriver entry("Frm_SerieNr", [&](QWidget* dialog) {
                auto* field = dialog->findChild<QLineEdit*>("Txt_SerNr");
                field->setText("0085");
                if (viaEscape)
                    QTest::keyClick(field, Qt::Key_Escape);
                else
                    dialog->findChild<QPushButton*>("But_Beenden")->click();
                return true;
            });
            // A null handler is enough here: the only question is whether the wizard window ever
            // appears, and it must not.
            ModalDriver unexpected("Frm_Flash", nullptr);
            // The false result, the untouched 123 and the cleared manual flag show the valid text
            // typed before leaving had no effect.
            QVERIFY(!runSerialNumberEntry(*app.context, nullptr));
            QVERIFY(entry.seen);
            QVERIFY(!unexpected.seen);
            QCOMPARE(app.context->state.firmwareVersion, 123);
            QVERIFY(!app.context->state.manualFlash);
        }
    }

    void validSerialNumberOpensTheWizard()
    {
        SimulatedInstrument app;
        QVERIFY(app.start());
        app.context->state.language = language::fromNumber(2);
        ModalDriver entry("Frm_SerieNr", [&](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("Txt_SerNr");
            field->setText("0085");
            // The keypad Enter key is accepted as well as Return.
            QTest::keyClick(field, Qt::Key_Enter);
            return true;
        });
        QString explanation;
        QString image;
        ModalDriver wizard("Frm_Flash", [&](QWidget* window) {
            explanation = window->findChild<QLabel*>("Lbl_Erklärung")->text();
            image = static_cast<FlashWizard*>(window)->imageFileName();
            return true;
        });
        QVERIFY(runSerialNumberEntry(*app.context, nullptr));
        QVERIFY(wizard.seen);
        // 0085 maps to firmware 500, shown as version 5.50 with image MOD06.duz, and the manual
        // flag set.
        QVERIFY(explanation.contains("version 5.50"));
        QCOMPARE(image, QStringLiteral("MOD06.duz"));
        QVERIFY(app.context->state.manualFlash);
    }
};

QTEST_MAIN(FlashWizardTest)
#include "tst_flash_wizard.moc"

/*
 * Checks the instrument menu's two memory commands in the remote window. The readout reads the
 * instrument's record slots into the open profile, and the erase clears them behind a progress
 * window. MemoryWindow extends the remote-window fixture: openWithProfile() starts the simulator,
 * connects, logs each sent telegram in sent and loads a profile holding one older row.
 * onSlotRequest() hands memory_slots a hook for a given slot, which the tests use to act partway
 * through a readout or erase. The readout walks from slot 99 down to 0 and puts each record at the
 * top of the list. The erase walks up from slot 0 and ends with a T7 telegram.
 */
#include "dialog_helpers.h"
#include "memory_slots.h"
#include "profile/drive_roots.h"
#include "profile/previous_location.h"
#include "remote_window_fixture.h"

#include "common/twips.h"
#include "link/instrument_words.h"
#include "link/telegram.h"
#include "platform/screen_dpi.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// The remote window on the simulator with a profile open in its lists.
struct MemoryWindow : RemoteWindowFixture {
    // Filled from telegramSent only after open(), so the telegrams of connecting are not in it; an
    // empty list means a command sent nothing.
    QStringList sent; // every telegram handed to the port

    bool openWithProfile(bool profile = true)
    {
        if (!start())
            return false;
        // The window origin in twips; the erase test expects its progress window at this point
        // plus 600 twips on each axis.
        context->state.mainOriginTwips = QPoint(1440, 2880);
        if (!open())
            return false;
        // The broken-readout test narrows this to {20, 40} once every attempt is meant to fail.
        link().setTiming({100, 200});
        QObject::connect(&link(), &Transceiver::telegramSent, [this](const QByteArray& telegram) {
            sent.append(QString::fromLatin1(telegram.trimmed()));
        });
        if (profile) {
            // This older "Mp:1 " row stays last: rows read from memory go above it, which is why
            // every expected point list ends with it.
            MeasurementRecord older;
            older[RecordField::MeasPnt] = QStringLiteral("Mp:1 ");
            window->lists().loadProfile({}, {older});
        }
        return true;
    }
    // Thin wrappers so tests need not pass the instrument or simulator each time.
    void store(int slot) { memory_slots::store(instrument(), slot); }
    void fillAll() { memory_slots::fillAll(instrument()); }
    bool slotIsClear(int slot) { return memory_slots::isClear(instrument(), slot); }
    // A new profile "Q12" through the profile dialogs, in a temporary location; its base path.
    QString createProfile(const QTemporaryDir& location)
    {
        // The fixed clock date shows up in the new profile's name, "Q12 2009 7 3", the base path
        // returned below.
        clock.set(QDateTime(QDate(2009, 7, 3), QTime(14, 5)));
        // Records the temporary folder as the last one opened, so the profile dialogs start in
        // that location.
        PreviousLocation::storeOpened(
            context->settings, location.path(),
            drive_roots::driveOf(location.path(), drive_roots::available()), {});
        // The handler is registered before the menu action fires, because trigger() does not
        // return while the dialog is modal. The folder handler is registered ahead of the Create
        // click for the same reason.
        whenModal("Frm_NewObject", [](QWidget& dialog) {
            child<QLineEdit>(dialog, "Txt_ObjectID")->setText("Q12");
            whenModal("Frm_SelectFolder", [](QWidget& folder) { ::click(folder, "But_Laden"); });
            ::click(dialog, "But_Create");
        });
        action("mnu_newbraker")->trigger();
        return location.filePath("Q12/Q12 2009 7 3");
    }
    QAction* action(const char* name) { return window->findChild<QAction*>(name); }
    // The instrument menu opened, then its entry chosen.
    void choose(const char* name)
    {
        // aboutToShow is emitted by hand because the actions' enabled state is refreshed there;
        // the first test sees the readout become enabled only after a fresh aboutToShow.
        emit window->findChild<QMenu*>("mnu_instrument")->aboutToShow();
        action(name)->trigger();
    }
    QStringList measuringPoints()
    {
        QStringList points;
        for (const MeasurementRecord& row : window->lists().measurementRecords())
            points.append(row[RecordField::MeasPnt]);
        return points;
    }
    void onSlotRequest(int slot, std::function<void()> action)
    {
        memory_slots::onSlotRequest(simulator, slot, std::move(action));
    }
    // The active modal widget, but only while it is the erase window; null once it has closed,
    // which tests use to see it gone.
    QWidget* eraseWindow()
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal && modal->objectName() == QLatin1String("Frm_Erase") ? modal : nullptr;
    }
    // The T7 telegram in the form the log holds it, trimmed like every entry in sent.
    static QString t7() { return QString::fromLatin1(telegram::frame("T7", 0).trimmed()); }
};

// Compared whole against what the prompter was asked, so text, title, buttons, icon and default
// answer must all match.
const Prompter::Message EraseQuestion{
    QString::fromUtf8(
        "Achtung, alle im VO-ZAze gespeicherten Messwerte werden gelöscht! Fortfahren?"),
    QString::fromUtf8("Im VO-ZAze gespeicherte Messwerte löschen ..."), Prompter::Buttons::YesNo,
    Prompter::Icon::Exclamation, Prompter::Answer::No}; // a stray Enter erases nothing

} // namespace

class MemoryInWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The C locale makes numbers such as "1.675" and "100.0" use a decimal point whatever the
    // machine's locale.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void readoutNeedsAProfileAndAnIdleWindow()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile(false));
        QMenu* menu = f.window->findChild<QMenu*>("mnu_instrument");
        emit menu->aboutToShow();
        // Without a profile the readout is disabled while erase stays enabled, and triggering the
        // disabled action sends no telegram.
        QVERIFY(!f.action("mnu_readeeprom")->isEnabled());
        QVERIFY(f.action("mnu_clear")->isEnabled());
        f.action("mnu_readeeprom")->trigger();
        QVERIFY(f.sent.isEmpty());

        // Even an empty profile is enough to enable the readout.
        f.window->lists().loadProfile({}, {});
        emit menu->aboutToShow();
        QVERIFY(f.action("mnu_readeeprom")->isEnabled());
    }

    void readoutCountsDownAndInsertsTheRows_data()
    {
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QString>("finalValue");
        // Slot 0 is read last, so the value field ends with its reading: 1.675 when it holds a
        // record, ---- when it is empty.
        QTest::newRow("slots 3 and 10")
            << QList<int>{3, 10} << QStringList{"Mpi:3 ", "Mpi:10 ", "Mp:1 "} << "----";
        QTest::newRow("slot 0") << QList<int>{0} << QStringList{"Mpi:0 ", "Mp:1 "} << "1.675";
    }
    void readoutCountsDownAndInsertsTheRows()
    {
        QFETCH(QList<int>, stored);
        QFETCH(QStringList, points);
        QFETCH(QString, finalValue);
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        for (int slot : stored)
            f.store(slot);
        bool lockedMeanwhile = false;
        QString shownMeanwhile;
        // At slot 50 the readout is midway. The hook notes the display and whether everything is
        // locked, then asks for a second readout.
        f.onSlotRequest(50, [&] {
            shownMeanwhile = f.text("Txt_Messwert");
            lockedMeanwhile =
                f.window->isBusy() && !f.control<QPushButton>("But_Start")->isEnabled() &&
                !f.action("mnu_readeeprom")->isEnabled() && !f.action("mnu_clear")->isEnabled() &&
                f.window->cursor().shape() == Qt::WaitCursor;
            // A second readout asked for meanwhile is not started.
            f.action("mnu_readeeprom")->trigger();
        });

        f.choose("mnu_readeeprom");
        // The value field counts down: while slot 50 is being requested it shows "51:--", one
        // above that slot.
        QCOMPARE(shownMeanwhile, QStringLiteral("51:--"));
        QVERIFY(lockedMeanwhile);
        // Rows go to the top as they are read, so slot 10, read before slot 3, ends below it.
        QCOMPARE(f.measuringPoints(), points);
        QCOMPARE(f.text("Txt_Messwert"), finalValue);
        QCOMPARE(f.text("Txt_Messstrom"), QStringLiteral("100"));
        QVERIFY(f.window->lists().dataChanged());
        // The first slot, 99, is requested once only: the readout asked for at slot 50 did not
        // start a second pass.
        QCOMPARE(f.sent.count(
                     QString::fromLatin1(telegram::frame("T0", word::recordSlot(99)).trimmed())),
                 1);
        QVERIFY(f.control<QPushButton>("But_Start")->isEnabled());
        QVERIFY(f.action("mnu_readeeprom")->isEnabled());
        // The busy lock and the wait cursor are gone after the readout.
        QCOMPARE(f.window->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(f.prompter.asked.isEmpty());
    }

    void escapeStopsTheReadoutAfterTheCurrentSlot()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.store(95);
        f.store(90);
        f.store(89);
        // Escape arrives during slot 90: that slot is still read and stored, but slot 89 is never
        // reached.
        f.onSlotRequest(90, [&] { QTest::keyClick(f.window.get(), Qt::Key_Escape); });
        f.choose("mnu_readeeprom");
        QCOMPARE(f.measuringPoints(), (QStringList{"Mpi:90 ", "Mpi:95 ", "Mp:1 "}));
        QVERIFY(f.window->lists().dataChanged());
        // Escape stops only the readout; the window stays open.
        QVERIFY(f.window->isVisible());
        QVERIFY(!f.window->isBusy());
        QVERIFY(f.prompter.asked.isEmpty());
    }

    void brokenReadoutKeepsTheRowsAndSaysWhere_data()
    {
        QTest::addColumn<int>("failingSlot");
        QTest::addColumn<bool>("garbled");
        QTest::addColumn<QStringList>("points");
        QTest::addColumn<QString>("told");
        const QString start = QString::fromUtf8(
            "Das Auslesen des Messwertspeichers ist unvollständig: die Verbindung zum Gerät ist "
            "bei Speicherplatz ");
        // Slot 80 is read before the break at 57, and slot 20 below it is never reached, so the
        // message counts one row and names slots 0 to 57.
        QTest::newRow("silent at 57")
            << 57 << false << QStringList{"Mpi:80 ", "Mp:1 "}
            << start + QString::fromUtf8("57 abgebrochen. Die 1 bis dahin gelesenen Messwerte "
                                         "wurden übernommen; die Speicherplätze 0 bis 57 wurden "
                                         "nicht gelesen.");
        // One box says both: the link broke, and what became of the readout.
        QTest::newRow("garbled at 57")
            << 57 << true << QStringList{"Mpi:80 ", "Mp:1 "}
            << QStringLiteral("Keine Kommunikation\n\n") + start +
                   QString::fromUtf8("57 abgebrochen. Die 1 bis dahin gelesenen Messwerte "
                                     "wurden übernommen; die Speicherplätze 0 bis 57 wurden "
                                     "nicht gelesen.");
        // Breaking at 99, the first slot, leaves no row read, and the message says so in words
        // rather than counting zero.
        QTest::newRow("at the first slot")
            << 99 << false << QStringList{"Mp:1 "}
            << start + QString::fromUtf8("99 abgebrochen. Bis dahin wurde kein Messwert "
                                         "gelesen; die Speicherplätze 0 bis 99 wurden nicht "
                                         "gelesen.");
        // Breaking at slot 0, the last one, keeps both rows, and the message names the single slot
        // in the singular.
        QTest::newRow("at the last slot")
            << 0 << false << QStringList{"Mpi:20 ", "Mpi:80 ", "Mp:1 "}
            << start + QString::fromUtf8("0 abgebrochen. Die 2 bis dahin gelesenen Messwerte "
                                         "wurden übernommen; der Speicherplatz 0 wurde nicht "
                                         "gelesen.");
    }
    void brokenReadoutKeepsTheRowsAndSaysWhere()
    {
        QFETCH(int, failingSlot);
        QFETCH(bool, garbled);
        QFETCH(QStringList, points);
        QFETCH(QString, told);
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.store(80);
        f.store(20);
        f.onSlotRequest(failingSlot, [&] {
            // From this slot on the link gives up quickly, and the simulator either falls silent
            // or corrupts the character at position 3.
            f.link().setTiming({20, 40}); // every attempt fails now
            if (garbled)
                f.simulator.faults().corruptCharacterAt = 3;
            else
                f.simulator.faults().silent = true;
        });
        f.choose("mnu_readeeprom");
        QCOMPARE(f.measuringPoints(), points);
        // Rows read before the break count as changed; with none read nothing changed.
        QCOMPARE(f.window->lists().dataChanged(), points.size() > 1);
        // A single box carries the whole report, whether the link went silent or garbled.
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked.first().text, told);
        QCOMPARE(f.prompter.asked.first().title, QString::fromUtf8("Keine Verbindung zum Gerät"));
        QVERIFY(!f.window->isBusy());
    }

    void emptyMemoryIsSaid()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.choose("mnu_readeeprom");
        // With nothing stored the rows stay as they were and one message says the memory is empty.
        QCOMPARE(f.measuringPoints(), QStringList{"Mp:1 "});
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked.first().text,
                 QString::fromUtf8("Im Speicher des Geräts sind keine Messwerte"));
        QCOMPARE(f.prompter.asked.first().title, QStringLiteral("Messwertspeicher auslesen"));
    }

    void measurementsTheProfileHoldsAreNotReadInAgain()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.store(3);
        f.store(10);
        f.choose("mnu_readeeprom");
        // The first readout takes both records without asking anything.
        QVERIFY(f.prompter.asked.isEmpty());
        // The second readout finds both records already in the profile: no row is added twice, and
        // a message counts them as 2 of 2.
        f.choose("mnu_readeeprom");
        QCOMPARE(f.measuringPoints(), (QStringList{"Mpi:3 ", "Mpi:10 ", "Mp:1 "}));
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked.first().text,
                 QStringLiteral("2 von 2 gespeicherten Messungen sind bereits im Profil"));
        QCOMPARE(f.prompter.asked.first().title, QStringLiteral("Messwertspeicher auslesen"));
    }

    void closingDuringTheReadoutKeepsTheRowsForTheSaveQuestion()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile(false));
        QTemporaryDir location;
        // A profile on disk, so the close can save the row read into its .mvs file.
        const QString base = f.createProfile(location);
        QVERIFY(f.window->lists().isOpen());
        f.store(70);
        f.store(30);
        // The window is closed while slot 50 is being requested; slot 70 was read by then and slot
        // 30 was not.
        f.onSlotRequest(50, [&] { f.window->close(); });
        f.choose("mnu_readeeprom");
        // The close waited for the slot, stopped the readout and then asked about the row read;
        // Yes (the scripted answer) saved it.
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->isVisible(), 5000);
        QCOMPARE(f.prompter.asked.size(), 1);
        QCOMPARE(f.prompter.asked.first().text, f.window->texts().saveQuestion);
        // Splitting on '\n' after the final CR LF leaves an empty last part, hence three parts for
        // one row.
        const QList<QByteArray> rows = contentOf(base + ".mvs").split('\n');
        QCOMPARE(rows.size(), 3); // title, the row read, the end after the last CR LF
        QVERIFY2(rows[1].startsWith("Mpi:70 "), rows[1].constData());
        // Slot 49 was never requested: the readout stopped right after slot 50.
        QVERIFY(!f.sent.contains(
            QString::fromLatin1(telegram::frame("T0", word::recordSlot(49)).trimmed())));
    }

    void noToTheQuestionErasesNothing()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.fillAll();
        f.prompter.answers.enqueue(Prompter::Answer::No);
        f.choose("mnu_clear");
        // After No nothing is sent, and slot 0 still holds its record.
        QCOMPARE(f.prompter.asked, QList<Prompter::Message>{EraseQuestion});
        QVERIFY(f.sent.isEmpty());
        QVERIFY(!f.slotIsClear(0));
    }

    void eraseWindowShowsTheProgress()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.fillAll();
        QWidget* shown = nullptr;
        QPoint position;
        QString title, message, percent, cancel;
        int progress = -1, maximum = -1;
        bool modalOverTheWindow = false;
        // Samples the erase window while slot 10 is being erased; returning early leaves shown
        // null, so the check after the erase fails.
        f.onSlotRequest(10, [&] {
            shown = f.eraseWindow();
            if (!shown)
                return;
            title = shown->windowTitle();
            message = shown->findChild<QLabel*>("Label1")->text();
            percent = shown->findChild<QLabel*>("Label2")->text();
            cancel = shown->findChild<QPushButton*>("But_Cancel")->text();
            progress = shown->findChild<QProgressBar*>("Pgb_Erase")->value();
            maximum = shown->findChild<QProgressBar*>("Pgb_Erase")->maximum();
            position = shown->pos();
            modalOverTheWindow = shown->parentWidget() == f.window.get() && shown->isModal();
        });
        f.choose("mnu_clear");

        QVERIFY(shown);
        QCOMPARE(title, QString::fromUtf8("Löschen der Messwerte ..."));
        QCOMPARE(message, QString::fromUtf8("Daten im VO-ZAze werden gelöscht... Bitte die "
                                            "Datenverbindung nicht unterbrechen!"));
        QCOMPARE(cancel, QStringLiteral("&Abbrechen"));
        // While slot 10 is requested the bar stands at 9 of a maximum of 99, and the label shows
        // the same 9%.
        QCOMPARE(progress, 9);
        QCOMPARE(percent, QStringLiteral("9%"));
        QCOMPARE(maximum, 99);
        const double dpi = screenDotsPerInch(f.window.get());
        // Origin 1440, 2880 plus 600 twips gives 2040, 3480 twips, converted with the screen's
        // dpi; at 96 dpi that is 136, 232 pixels.
        QCOMPARE(position, QPoint(twipsToPixels(1440 + 600, dpi), twipsToPixels(2880 + 600, dpi)));
        QVERIFY(modalOverTheWindow);

        // After the erase its window has closed, all 100 slots are clear, the count word is 0 and
        // T7 was the last telegram sent.
        QVERIFY(!f.eraseWindow());
        for (int slot = 0; slot < 100; ++slot)
            QVERIFY(f.slotIsClear(slot));
        QCOMPARE(f.instrument().word(word::RecordCount), quint16(0));
        QCOMPARE(f.sent.last(), MemoryWindow::t7());
        QCOMPARE(f.prompter.asked.size(), 1); // the question, nothing after
        QVERIFY(!f.window->isBusy());
    }

    void cancelStopsAfterTheSlotBeingWritten_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "button";
        QTest::newRow("escape") << "escape";
        QTest::newRow("close box") << "close";
    }
    void cancelStopsAfterTheSlotBeingWritten()
    {
        QFETCH(QString, how);
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.fillAll();
        bool stillShownAfterwards = false;
        // At slot 20 the erase window is dismissed in one of three ways, yet it is still visible
        // right after, until the slot being written is done.
        f.onSlotRequest(20, [&] {
            QWidget* erase = f.eraseWindow();
            QVERIFY(erase);
            if (how == "button")
                erase->findChild<QPushButton*>("But_Cancel")->click();
            else if (how == "escape")
                QTest::keyClick(erase, Qt::Key_Escape);
            else
                erase->close();
            stillShownAfterwards = erase->isVisible();
        });
        f.choose("mnu_clear");

        QVERIFY(stillShownAfterwards); // the window waits for the slot's last word
        QVERIFY(!f.eraseWindow());
        // The erase runs upward: slots 0 to 20 are clear and 21 to 99 keep their records.
        for (int slot = 0; slot <= 20; ++slot)
            QVERIFY2(f.slotIsClear(slot), qPrintable(QString::number(slot)));
        for (int slot = 21; slot < 100; ++slot)
            QVERIFY2(!f.slotIsClear(slot), qPrintable(QString::number(slot)));
        // An erase stopped early leaves the record count at 43, as the broken erase below does,
        // rather than 0.
        QCOMPARE(f.instrument().word(word::RecordCount), quint16(43));
        QCOMPARE(f.sent.last(), MemoryWindow::t7());
        QCOMPARE(f.prompter.asked.size(), 1);
    }

    void brokenEraseSaysTheMemoryWasNotErased()
    {
        MemoryWindow f;
        QVERIFY(f.openWithProfile());
        f.fillAll();
        // From slot 30 on the simulator answers nothing.
        f.onSlotRequest(30, [&] { f.simulator.faults().silent = true; });
        f.choose("mnu_clear");
        QVERIFY(!f.eraseWindow());
        // Two prompts: the erase question, then the failure, which names slot 30.
        QCOMPARE(f.prompter.asked.size(), 2);
        const QString told = f.prompter.asked.last().text;
        QVERIFY2(told.contains(QString::fromUtf8("nicht vollständig gelöscht")) &&
                     told.contains("Speicherplatz 30"),
                 qPrintable(told));
        QCOMPARE(f.instrument().word(word::RecordCount), quint16(43));
        // T7 is still sent as the last telegram after the failure.
        QCOMPARE(f.sent.last(), MemoryWindow::t7());
        // Retries are bounded: from the first request for slot 30 to the end of the log there are
        // at most twice Transceiver::Attempts telegrams plus one.
        QVERIFY(f.sent.size() - f.sent.indexOf(QString::fromLatin1(
                                    telegram::frame("T0", word::recordSlot(30)).trimmed())) <=
                2 * Transceiver::Attempts + 1);
    }
};

QTEST_MAIN(MemoryInWindowTest)
#include "tst_memory_in_window.moc"

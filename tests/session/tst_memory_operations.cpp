/*
 * Tests how a remote session reads and erases the slots of a simulated instrument's memory,
 * including outcomes, progress signals, profile rows and user messages. Each test builds a
 * MemoryFixture, which starts the simulator through a link path, records every telegram sent, and
 * gives the session a profile with one older row. Tests fill slots, then hook actions onto the
 * simulator's request for one slot to stop the session, start a second operation or break the link
 * at that point. Assertions then compare the telegrams sent, the simulated memory words, the
 * profile rows and the messages.
 */
#include "link/instrument_words.h"
#include "link/telegram.h"
#include "memory_slots.h"
#include "profile/profile_lists.h"
#include "session/remote_session.h"
#include "simulated_instrument.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Serial number given to the simulated instrument each time open() succeeds.
constexpr quint16 SerialNumber = 42;

// Builds the same framed telegram the session sends, so tests can look it up in
// MemoryFixture::sent by exact bytes.
QByteArray request(const char* code, int value)
{
    return telegram::frame(code, value);
}

// The session on the simulated instrument with an open profile holding one older row.
struct MemoryFixture : SimulatedInstrument {
    // Created in open(); the session holds a reference to it, so it is created before the session.
    std::unique_ptr<ProfileLists> lists;
    std::unique_ptr<RemoteSession> session;
    // Includes retries, so a retried exchange appears here once per attempt; sentSince() relies on
    // that.
    QList<QByteArray> sent; // telegrams handed to the port, every attempt

    // Returns false only when the simulator cannot start on the link path; demo sets the context's
    // demo flag before the session exists, and withProfile false leaves the lists without a loaded
    // profile so operations are refused.
    bool open(bool demo = false, bool withProfile = true)
    {
        // Through a link, so that an unplugged line stays gone: a pseudo-terminal's number may
        // be handed to another program's line at once.
        if (!start(linkPath()))
            return false;
        context->state.demoActive = demo;
        context->state.language = language::fromNumber(2);
        // Generous time-outs for the normal exchanges; quickLink() shortens them once a fault is
        // certain.
        link().setTiming({100, 200});
        // The lambda captures this, so the fixture must outlive the link connection; both live for
        // one test function.
        QObject::connect(&link(), &Transceiver::telegramSent,
                         [this](const QByteArray& telegram) { sent.append(telegram); });
        lists = std::make_unique<ProfileLists>(2);
        if (withProfile) {
            MeasurementRecord older;
            older[RecordField::MeasPnt] = QStringLiteral("Mp:1 ");
            // One older row "Mp:1 " lets tests check that rows read from memory go above the
            // profile's existing rows.
            lists->loadProfile({QStringLiteral("first comment")}, {older});
        }
        // Made after the context state and lists are set up, since the session is built from both.
        session = std::make_unique<RemoteSession>(*context, *lists);
        instrument().setSerialNumber(SerialNumber);
        return true;
    }

    // Attempts that fail anyway need not wait long; the exchanges before a fault keep the time-outs
    // that leave room for a loaded machine.
    void quickLink() { link().setTiming({20, 40}); }

    QString linkPath() const { return temp.dir.filePath(QStringLiteral("ttyVOZ")); }
    // Puts a measurement into the given slot of the simulated memory.
    void store(int slot) { memory_slots::store(instrument(), slot); }
    // Collects the measuring point field of each profile row in list order, which shows both which
    // slots were read and where they were placed.
    QStringList measuringPoints() const
    {
        QStringList points;
        for (const MeasurementRecord& row : lists->measurementRecords())
            points.append(row[RecordField::MeasPnt]);
        return points;
    }
    bool slotIsClear(int slot) { return memory_slots::isClear(instrument(), slot); }
    // The action runs when the simulator receives the request for that slot, so it runs while that
    // slot's exchange is in progress.
    void onSlotRequest(int slot, std::function<void()> action)
    {
        memory_slots::onSlotRequest(simulator, slot, std::move(action));
    }
    // Counts the telegrams sent after the first copy of telegram, or -1 if it was never sent; e.g.
    // sent [a, b, c, d] and telegram b gives at 1 and 4 - 1 - 1 = 2.
    qsizetype sentSince(const QByteArray& telegram) const
    {
        const qsizetype at = sent.indexOf(telegram);
        return at < 0 ? -1 : sent.size() - at - 1;
    }
};

// Silent leaves the line in place but gets no answers; Unplugged removes the line entirely.
enum class Fault { Silent, Unplugged };

// Breaks the link from inside a slot-request action, or before the operation when called directly.
void inject(MemoryFixture& fixture, Fault fault)
{
    if (fault == Fault::Silent) {
        fixture.simulator.faults().silent = true; // this request goes unanswered already
        fixture.quickLink();
    } else
        QTimer::singleShot(0, &fixture.simulator, [&fixture] {
            fixture.simulator.unplug();
            // Removing the link path means the session cannot reopen the line by that name.
            QFile::remove(fixture.linkPath());
        });
}

} // namespace

class MemoryOperationsTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed C locale makes number and message formatting independent of the machine running the
    // tests.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Slots 3 and 10 hold measurements and all other slots are empty.
    void readoutPutsStoredSlotsOnTopInSlotOrder()
    {
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        fixture.store(3);
        fixture.store(10);
        QSignalSpy progress(&fixture.session->memory(), &MemoryOperations::slotRead);
        QSignalSpy busy(fixture.session.get(), &RemoteSession::busyChanged);

        // The readout runs to completion before returning its outcome, so the spies hold every
        // signal once the call returns.
        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Done);
        // Read rows go on top in ascending slot order even though the slots are requested downward
        // from 99.
        QCOMPARE(fixture.measuringPoints(), (QStringList{"Mpi:3 ", "Mpi:10 ", "Mp:1 "}));
        const MeasurementRecord& row = fixture.lists->measurementRecords().first();
        // Fields not assigned below must stay empty strings; the list has RecordFieldCount
        // entries.
        QStringList expected(RecordFieldCount);
        expected[0] = "Mpi:3 ";
        expected[1] = "09.09.10";
        expected[2] = "13:39";
        expected[3] = "1.675";
        expected[4] = "mOhm";
        expected[6] = "100";
        expected[17] = "x690042";
        QCOMPARE(row.toStringList(), expected);
        // One older row plus two read rows: the next measurement index is 4.
        QCOMPARE(fixture.lists->nextMeasurementIndex(), 4);
        QVERIFY(fixture.lists->dataChanged());
        QCOMPARE(fixture.session->memory().rowsRead(), 2);

        // Every slot from 99 down to 0 was reported, the last one empty.
        QCOMPARE(progress.size(), 100);
        // The first and last progress signals show the readout runs downward, from slot 99 to slot
        // 0.
        QCOMPARE(progress.first().at(0).toInt(), 99);
        QCOMPARE(progress.last().at(0).toInt(), 0);
        // Two busyChanged signals: the session turned busy once and idle once.
        QCOMPARE(busy.size(), 2);
        QVERIFY(!fixture.session->isBusy());
        // Nothing is written: the memory is only read.
        QVERIFY(fixture.instrument().writes().isEmpty());

        // With nothing already held, there is no message to show.
        QVERIFY(!fixture.session->memory().alreadyHeldMessage(2));
    }

    // The instrument keeps every measurement, also those the profile got from the window: what
    // the profile holds already is not added again, counted alike measurement by measurement.
    void readoutLeavesOutWhatTheProfileHolds_data()
    {
        // Each such row counts once, so a held row can cancel out at most one stored measurement.
        QTest::addColumn<int>("heldAlready"); // rows alike the stored measurement in the profile
        QTest::addColumn<MemoryOperations::AlreadyHeld>("alreadyHeld");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("message");
        using H = MemoryOperations::AlreadyHeld;
        QTest::newRow("none held") << 0 << H::Skip << 3 << QString();
        QTest::newRow("one held of three alike") << 1 << H::Skip << 2
                                                 << "1 of 3 stored measurements are already in "
                                                    "the profile";
        QTest::newRow("all held") << 3 << H::Skip << 0
                                  << "3 of 3 stored measurements are already in the profile";
        // Held rows beyond the three stored ones cancel nothing more; the message still says 3 of
        // 3.
        QTest::newRow("more held than stored") << 5 << H::Skip << 0
                                               << "3 of 3 stored measurements are already in "
                                                  "the profile";
        // Take adds every stored measurement, held or not, and has no message to show.
        QTest::newRow("all taken") << 3 << H::Take << 3 << QString();
    }
    void readoutLeavesOutWhatTheProfileHolds()
    {
        QFETCH(int, heldAlready);
        QFETCH(MemoryOperations::AlreadyHeld, alreadyHeld);
        QFETCH(int, added);
        QFETCH(QString, message);
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        // Three real measurements alike in date, time, value, unit and current.
        for (int slot : {3, 10, 11})
            fixture.store(slot);
        // What a measurement from the window made of the same reading: another point name, a
        // comment, and the fields a readout does not fill.
        MeasurementRecord measured;
        measured[RecordField::MeasPnt] = QStringLiteral("Mp:7 ");
        measured[RecordField::Date] = QStringLiteral("09.09.10");
        // The padded time still counts as alike, so trailing padding is not part of the match.
        measured[RecordField::Time] = QStringLiteral("13:39  "); // as the file pads it
        measured[RecordField::Value] = QStringLiteral("1.675");
        measured[RecordField::Unit] = QStringLiteral("mOhm");
        measured[RecordField::Current] = QStringLiteral("100");
        measured[RecordField::SetCurr] = QStringLiteral("100");
        measured[RecordField::Tempr] = QStringLiteral("21.5");
        measured[RecordField::Comment] = QStringLiteral("contact A");
        // Differs only in time, so it never counts as held and stays in every profile.
        MeasurementRecord other = measured;
        other[RecordField::Time] = QStringLiteral("13:40");
        QList<MeasurementRecord> rows{other};
        for (int i = 0; i < heldAlready; ++i)
            rows.append(measured);
        fixture.lists->loadProfile({}, rows);

        // Passes the row's choice of Skip or Take for measurements already held.
        QCOMPARE(fixture.session->readInstrumentMemory(alreadyHeld), RemoteSession::Outcome::Done);
        const MemoryOperations& memory = fixture.session->memory();
        QCOMPARE(memory.rowsRead(), added);
        // storedFound counts every stored slot seen, while rowsRead counts only those added.
        QCOMPARE(memory.storedFound(), 3);
        // The old rows stay, and only the added ones are appended.
        QCOMPARE(fixture.lists->measurementRecords().size(), rows.size() + added);
        const std::optional<Prompter::Message> said = memory.alreadyHeldMessage(2);
        QCOMPARE(said ? said->text : QString(), message);
        QVERIFY(!memory.foundNoMeasurements());
    }

    // After the first readout the profile holds both slots, so the second one skips both.
    void aSecondReadoutAddsNothing()
    {
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        fixture.store(3);
        fixture.store(10);
        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Done);
        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Done);
        QCOMPARE(fixture.measuringPoints(), (QStringList{"Mpi:3 ", "Mpi:10 ", "Mp:1 "}));
        // Message language 1 gives the German wording of the same text.
        const std::optional<Prompter::Message> german =
            fixture.session->memory().alreadyHeldMessage(1);
        QVERIFY(german);
        QCOMPARE(german->text, "2 von 2 gespeicherten Messungen sind bereits im Profil");
    }

    // No profile is loaded, so the readout must be refused.
    void readoutNeedsAnOpenProfile()
    {
        MemoryFixture fixture;
        QVERIFY(fixture.open(false, false));
        fixture.store(3);
        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Refused);
        // Refused before any telegram goes out, and the measurement index keeps its initial value.
        QVERIFY(fixture.sent.isEmpty());
        QCOMPARE(fixture.lists->nextMeasurementIndex(), 1);
    }

    void readoutStopsAtTheSlotTheLinkFailsOn_data()
    {
        QTest::addColumn<Fault>("fault");
        QTest::newRow("silent") << Fault::Silent;
        QTest::newRow("unplugged") << Fault::Unplugged;
    }
    // Slots 80 and 60 lie above the fault at 57 in the downward order and are read; slot 20 lies
    // below it.
    void readoutStopsAtTheSlotTheLinkFailsOn()
    {
        QFETCH(Fault, fault);
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        for (int slot : {80, 60, 20})
            fixture.store(slot);
        // The fault starts with the request for slot 57, so that exchange fails.
        fixture.onSlotRequest(57, [&] { inject(fixture, fault); });

        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Failed);
        // The rows read before stay, marked as changed; slot 20 was never reached.
        QCOMPARE(fixture.measuringPoints(), (QStringList{"Mpi:60 ", "Mpi:80 ", "Mp:1 "}));
        QVERIFY(fixture.lists->dataChanged());
        QCOMPARE(fixture.session->memory().failedAt(), 57);
        // At most the failing exchange's attempts went out after the fault, no further slot.
        const qsizetype after = fixture.sentSince(request("T0", word::recordSlot(57)));
        QVERIFY2(after >= 0 && after <= Transceiver::Attempts, qPrintable(QString::number(after)));
        // The readout did not go on to the next slot down after the failure.
        QVERIFY(!fixture.sent.contains(request("T0", word::recordSlot(56))));

        const std::optional<Prompter::Message> message = fixture.session->failureMessage();
        QVERIFY(message);
        // The message names the slot where it stopped and the two measurements already added.
        QVERIFY2(message->text.contains("incomplete") && message->text.contains("slot 57") &&
                     message->text.contains("The 2 measurements"),
                 qPrintable(message->text));
        QVERIFY(!fixture.session->isBusy());
    }

    void readoutStopsAfterTheCurrentSlot_data()
    {
        QTest::addColumn<bool>("abandon");
        QTest::newRow("stop request") << false;
        QTest::newRow("window closing") << true;
    }
    // Slots 95 and 90 lie at or above the stop point; slot 89 lies below it.
    void readoutStopsAfterTheCurrentSlot()
    {
        QFETCH(bool, abandon);
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        fixture.store(95);
        fixture.store(90);
        fixture.store(89);
        // Asked for while slot 90 is being read: that slot is finished, no other one begun.
        fixture.onSlotRequest(90, [&] {
            // Whether by requestStop() or abandon(), the session ends with Cancelled after
            // finishing the current slot.
            if (abandon)
                fixture.session->abandon();
            else
                fixture.session->requestStop();
        });
        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Cancelled);
        QCOMPARE(fixture.measuringPoints(), (QStringList{"Mpi:90 ", "Mpi:95 ", "Mp:1 "}));
        QVERIFY(fixture.lists->dataChanged());
        // Slot 89 is never requested, which shows no further slot was begun after the stop.
        QVERIFY(!fixture.sent.contains(request("T0", word::recordSlot(89))));
        // A cancelled operation is not a failure, so there is no failure message.
        QVERIFY(!fixture.session->failureMessage());
    }

    void secondOperationIsRefusedWhileOneRuns()
    {
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        std::optional<RemoteSession::Outcome> second, third;
        // Both calls happen during a running readout and must come back at once as Refused.
        fixture.onSlotRequest(50, [&] {
            second = fixture.session->eraseInstrumentMemory();
            third = fixture.session->readInstrumentMemory();
        });
        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Done);
        QCOMPARE(second, RemoteSession::Outcome::Refused);
        QCOMPARE(third, RemoteSession::Outcome::Refused);
        // The refused erase sent nothing, not even its opening T8 telegram.
        QVERIFY(!fixture.sent.contains(request("T8", telegram::WritePhaseKey)));
    }

    void eraseClearsEverySlotInOneWritePhase()
    {
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        // Fills every seventh slot, 0 to 98, so the erase clears full and empty slots alike.
        for (int slot = 0; slot < 100; slot += 7)
            fixture.store(slot);
        // A nonzero record count shows that the erase also resets it.
        fixture.instrument().setWord(word::RecordCount, 43);
        QSignalSpy progress(&fixture.session->memory(), &MemoryOperations::slotErased);

        QCOMPARE(fixture.session->eraseInstrumentMemory(), RemoteSession::Outcome::Done);
        for (int slot = 0; slot < 100; ++slot)
            QVERIFY2(fixture.slotIsClear(slot), qPrintable(QString::number(slot)));
        QCOMPARE(fixture.instrument().word(word::RecordCount), quint16(0));
        // Exactly one T8 telegram, sent first, and one T7 telegram, sent last, frame the whole
        // erase.
        QCOMPARE(fixture.sent.count(request("T8", telegram::WritePhaseKey)), 1);
        QCOMPARE(fixture.sent.first(), request("T8", telegram::WritePhaseKey));
        QCOMPARE(fixture.sent.count(request("T7", 0)), 1);
        QCOMPARE(fixture.sent.last(), request("T7", 0));
        // 400 slot words, then the record count, each inside the write phase.
        const QList<sim::MemoryWrite>& writes = fixture.instrument().writes();
        // 100 slots of 4 words each give 400 writes, then one write of the record count gives 401.
        QCOMPARE(writes.size(), 401);
        QCOMPARE(writes.last().address, word::RecordCount);
        QVERIFY(std::all_of(writes.begin(), writes.end(),
                            [](const sim::MemoryWrite& write) { return write.insideWritePhase; }));
        // The write phase is closed again when the erase returns.
        QVERIFY(!fixture.instrument().writePhaseOpen());
        QCOMPARE(progress.size(), 100);
        // Erase progress runs upward, ending at slot 99, the reverse of the readout's order.
        QCOMPARE(progress.last().at(0).toInt(), 99);
        // The mirror keeps every word written.
        QCOMPARE(fixture.context->memory.mirrorWord(word::recordSlot(99, 3)), 0);
        // Erasing changes only the instrument, never the profile rows.
        QVERIFY(!fixture.lists->dataChanged());
    }

    void eraseStopsAfterTheSlotBeingWritten()
    {
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        // Fills every slot and leaves the record count at 43, as the checks below expect.
        memory_slots::fillAll(fixture.instrument());
        // The stop comes during slot 20, so slots 0 through 20 are cleared and none after.
        fixture.onSlotRequest(20, [&] { fixture.session->requestStop(); });

        QCOMPARE(fixture.session->eraseInstrumentMemory(), RemoteSession::Outcome::Cancelled);
        for (int slot = 0; slot <= 20; ++slot)
            QVERIFY2(fixture.slotIsClear(slot), qPrintable(QString::number(slot)));
        for (int slot = 21; slot < 100; ++slot)
            QVERIFY2(!fixture.slotIsClear(slot), qPrintable(QString::number(slot)));
        // The record count is written only after all slots, so a stopped erase leaves it at 43.
        QCOMPARE(fixture.instrument().word(word::RecordCount), quint16(43));
        // The closing T7 is still sent after a stop, so the write phase does not stay open.
        QCOMPARE(fixture.sent.last(), request("T7", 0));
        QVERIFY(!fixture.instrument().writePhaseOpen());
        QVERIFY(!fixture.session->failureMessage());
    }

    void eraseStopsAtTheFirstFailedWrite_data()
    {
        QTest::addColumn<Fault>("fault");
        // A negative slot breaks the link before the erase, so the opening T8 goes unanswered.
        QTest::addColumn<int>("atSlot"); // -1: at "T8"
        QTest::addColumn<QString>("told");
        QTest::newRow("silent at slot 30") << Fault::Silent << 30 << "failed at memory slot 30";
        QTest::newRow("unplugged at slot 30") << Fault::Unplugged << 30 << "slot 30";
        QTest::newRow("silent from the start")
            << Fault::Silent << -1 << "was not erased: the instrument did not confirm";
    }
    void eraseStopsAtTheFirstFailedWrite()
    {
        QFETCH(Fault, fault);
        QFETCH(int, atSlot);
        QFETCH(QString, told);
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        memory_slots::fillAll(fixture.instrument());
        // For the -1 case the fault is injected before the erase starts.
        if (atSlot < 0)
            inject(fixture, Fault::Silent);
        else
            fixture.onSlotRequest(atSlot, [&] { inject(fixture, fault); });

        QCOMPARE(fixture.session->eraseInstrumentMemory(), RemoteSession::Outcome::Failed);
        QCOMPARE(fixture.instrument().word(word::RecordCount), quint16(43));
        // qMax makes the check start at slot 0 when the fault came at T8.
        for (int slot = qMax(atSlot + 1, 0); slot < 100; ++slot)
            QVERIFY2(!fixture.slotIsClear(slot), qPrintable(QString::number(slot)));
        // The failing exchange's attempts and, where a line is left, the closing "T7".
        const QByteArray failing = atSlot < 0 ? request("T8", telegram::WritePhaseKey)
                                              : request("T0", word::recordSlot(atSlot));
        const qsizetype after = fixture.sentSince(failing);
        // Allows the failing exchange's attempts plus those of the closing T7, which on a silent
        // line is retried as well.
        QVERIFY2(after >= 0 && after <= 2 * Transceiver::Attempts,
                 qPrintable(QString::number(after)));
        // For atSlot -1 this checks that slot 0 was never requested.
        QVERIFY(!fixture.sent.contains(request("T0", word::recordSlot(atSlot + 1))));
        // A silent line still accepts the closing T7; an unplugged one cannot send it.
        if (fault == Fault::Silent)
            QCOMPARE(fixture.sent.last(), request("T7", 0));

        const std::optional<Prompter::Message> message = fixture.session->failureMessage();
        QVERIFY(message);
        QVERIFY2(message->text.contains(told), qPrintable(message->text));
    }

    // Answers without a known line end: the link's box comes once, although the closing "T7"
    // after the refused "T8" ends the same way.
    void garbledEraseShowsTheLinkBoxOnce()
    {
        // The corrupted character at position 3 spoils every answer, so each exchange fails.
        MemoryFixture fixture;
        QVERIFY(fixture.open());
        fixture.quickLink();
        fixture.simulator.faults().corruptCharacterAt = 3;
        QCOMPARE(fixture.session->eraseInstrumentMemory(), RemoteSession::Outcome::Failed);
        // The closing T7 is retried the full number of attempts and fails too.
        QCOMPARE(fixture.sent.count(request("T7", 0)), Transceiver::Attempts);
        // Only one prompt is shown for the link, although both the T8 and the closing T7 fail the
        // same way.
        QCOMPARE(fixture.prompter.asked.size(), 1);
        QVERIFY(fixture.session->failureMessage()); // and what became of the memory
    }

    void demoReadsAndErasesTheSimulatedRecords()
    {
        MemoryFixture fixture;
        // Demo mode reads and writes the settings store instead of the link.
        QVERIFY(fixture.open(true));
        SettingsStore& settings = fixture.context->settings;
        // Each record takes eight settings keys from 9000 + 8 × record, e.g. record 42 starts at
        // key 9336.
        const auto storeSimulated = [&](int record, const QStringList& texts) {
            for (int i = 0; i < texts.size(); ++i)
                settings.save("EEPROM", QString::number(9000 + 8 * record + i), texts[i]);
        };
        storeSimulated(0, {"12.5", "mOhm", "150", "5", "14", "3", "7", "26"});
        storeSimulated(42, {"250", "uOhm", "80", "30", "9", "1", "2", "26"});

        QCOMPARE(fixture.session->readInstrumentMemory(), RemoteSession::Outcome::Done);
        QCOMPARE(fixture.measuringPoints(), (QStringList{"Mpi:0 ", "Mpi:42 ", "Mp:1 "}));
        const MeasurementRecord& first = fixture.lists->measurementRecords().first();
        // The value text "12.5" comes back formatted as "12.50".
        QCOMPARE(first[RecordField::Value], QStringLiteral("12.50"));
        QCOMPARE(first[RecordField::Current], QStringLiteral("150"));
        QCOMPARE(first[RecordField::Date], QStringLiteral("03.07.26"));
        QCOMPARE(first[RecordField::Serial], QStringLiteral("x690999"));

        // A nonzero stored count lets the erase be seen resetting it.
        settings.save("EEPROM", QString::number(word::RecordCount), QStringLiteral("17"));
        QCOMPARE(fixture.session->eraseInstrumentMemory(), RemoteSession::Outcome::Done);
        // 100 records of 8 keys cover keys 9000 to 9799, and each one must be reset to "0".
        for (int key = 9000; key < 9800; ++key)
            QCOMPARE(settings.get("EEPROM", QString::number(key)), QStringLiteral("0"));
        QCOMPARE(settings.get("EEPROM", QString::number(word::RecordCount)), QStringLiteral("0"));
        // In demo mode no telegram goes to the port and the simulator receives no request.
        QVERIFY(fixture.sent.isEmpty());
        QVERIFY(fixture.simulator.requests().isEmpty());
    }
};

// Runs the test slots without a GUI application; the moc include is needed because the Q_OBJECT
// class lives in this source file.
QTEST_GUILESS_MAIN(MemoryOperationsTest)
#include "tst_memory_operations.moc"

#include "context/app_context.h"
#include "firmware/firmware_image.h"
#include "firmware/flash_protocol.h"
#include "firmware/flash_transfer.h"
#include "hex_records.h"
#include "platform/clock.h"
#include "platform/port_directory.h"
#include "platform/qt_serial_port.h"
#include "scripted_prompter.h"
#include "simulator.h"
#include "temp_settings.h"
#include "timed_serial_port.h"

#include <QTest>

#include <QTimer>
#include <algorithm>

namespace {

constexpr qint64 Ms = 1'000'000;
// The simulator reads what the program wrote a little later than it was written, and a busy
// machine may delay one read more than the next: its view of a pause gets this tolerance.
constexpr qint64 LineToleranceUs = 2000;
constexpr int DeadlineMs = 20000;

// The instrument's boot loader on a pseudo-terminal and the program's transfer on the other end,
// with the waits for the user and the erase shortened. The reply windows keep their length.
struct LoaderLine {
    sim::Simulator simulator;
    TempSettings temp;
    PortDirectory directory{temp.store};
    ScriptedPrompter prompter;
    FixedClock clock{QDateTime(QDate(2026, 12, 12), QTime(9, 30))};
    TimedSerialPort* port = nullptr;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<FlashTransfer> transfer;
    QStringList linkStates;

    bool start()
    {
        if (!simulator.start())
            return false;
        simulator.setAnnounceIntervalMs(15);
        simulator.bootLoader().setEraseMs(40);
        auto timed = std::make_unique<TimedSerialPort>(std::make_unique<QtSerialPort>(directory));
        port = timed.get();
        context = std::make_unique<AppContext>(SettingsStore::atFile(temp.path()), prompter, clock,
                                               std::move(timed));
        if (!port->openDevice(simulator.devicePath()))
            return false;
        transfer = std::make_unique<FlashTransfer>(context->transceiver);
        FlashTransfer::Timing timing;
        timing.waitTickMs = 25;
        timing.sendTickMs = 25;
        timing.eraseTicks = 4; // 100 ms, the loader erases for 40
        transfer->setTiming(timing);
        QObject::connect(transfer.get(), &FlashTransfer::linkStateChanged,
                         [this](const QString& state) { linkStates.append(state); });
        return true;
    }

    // Runs the transfer; the instrument is switched on while it waits.
    FlashTransfer::Outcome run(const QList<QByteArray>& records, int powerOnAfterMs = 60)
    {
        simulator.powerOnBootLoader(powerOnAfterMs);
        // A transfer that waits for ever fails the test instead of hanging it.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, transfer.get(), &FlashTransfer::abandon);
        deadline.start(DeadlineMs);
        return transfer->run(records);
    }

    // What the program wrote after the unlock code: the record writes.
    QList<TimedSerialPort::Write> recordWrites() const
    {
        QList<TimedSerialPort::Write> writes = port->writes;
        while (!writes.isEmpty() && writes.first().bytes != "8635")
            writes.removeFirst();
        if (!writes.isEmpty())
            writes.removeFirst();
        return writes;
    }

    QList<QByteArray> loaderRecords()
    {
        QList<QByteArray> texts;
        for (const sim::ReceivedRecord& record : simulator.bootLoader().records())
            texts.append(record.text);
        return texts;
    }
};

// A program whose records come in every length the pacing treats differently.
QList<QByteArray> sampleImage()
{
    return {":020000040000FA", // an address record other than the stop record goes out too
            dataRecordOfLength(43, 0x0000),
            dataRecordOfLength(27, 0x0010),
            dataRecordOfLength(29, 0x0018),
            dataRecordOfLength(43, 0x0020),
            dataRecordOfLength(53, 0x0030),
            dataRecordOfLength(43, 0x0040)};
}

// The program's own pauses between the record writes: 26 ms after a part, 29 ms after a whole
// record, from the moment the port got the write (the moment it was made, without a delay).
void checkPauses(const QList<TimedSerialPort::Write>& writes, const QList<QByteArray>& records)
{
    qsizetype index = 0;
    for (const QByteArray& record : records) {
        const qsizetype parts = firmware::recordWrites(record).size();
        for (qsizetype part = 0; part < parts; ++part, ++index) {
            if (index + 1 >= writes.size())
                continue; // the last write: nothing follows it
            const qint64 pause = writes[index + 1].atNs - writes[index].handedOverNs;
            const qint64 floor = (part + 1 < parts ? 26 : 29) * Ms;
            QVERIFY2(writes[index].handedOverNs > 0 && pause >= floor,
                     qPrintable(QString("write %1: %2 ns").arg(index).arg(pause)));
        }
    }
    QCOMPARE(index, writes.size());
}

} // namespace

class FlashTransferTest : public QObject {
    Q_OBJECT
private slots:
    void completeTransferSendsEveryRecordPaced()
    {
        LoaderLine line;
        QVERIFY(line.start());
        const QList<QByteArray> records = sampleImage();
        QCOMPARE(line.run(records), FlashTransfer::Outcome::Done);
        QCOMPARE(line.loaderRecords(), records);
        for (const sim::ReceivedRecord& record : line.simulator.bootLoader().records())
            QVERIFY(record.checksumOk);
        QCOMPARE(line.simulator.bootLoader().bytesWhileErasing(), 0);

        // The handshake, then each record in its writes: 27 in one, 29 as 25 + 4, 53 as 25s.
        QList<QByteArray> written;
        for (const TimedSerialPort::Write& write : line.port->writes)
            written.append(write.bytes);
        QCOMPARE(written.mid(0, 2), (QList<QByteArray>{"2", "8635"}));
        QList<QByteArray> expected;
        for (const QByteArray& record : records)
            expected += firmware::recordWrites(record);
        QCOMPARE(written.mid(2), expected);
        QCOMPARE(written[2 + 3], records[2]); // 27: one write
        QCOMPARE(written[2 + 4].size(), 25);  // 29: 25 + 4
        QCOMPARE(written[2 + 5].size(), 4);

        // The program's own pauses: 26 ms after a part, 29 ms after a whole record.
        checkPauses(line.recordWrites(), records);
        // The loader's view of the same pauses. A read the loader makes late on a busy machine
        // shortens the pause it sees next, so its view is judged by the median.
        const QList<sim::ReceivedRecord>& received = line.simulator.bootLoader().records();
        QList<qint64> before;
        QList<qint64> inside;
        for (qsizetype i = 0; i < received.size(); ++i) {
            if (i > 0)
                before.append(received[i].pauseBeforeUs);
            if (records[i].size() > firmware::LongestSingleWrite)
                inside.append(received[i].longestPauseInsideUs);
            else
                QCOMPARE(received[i].longestPauseInsideUs, 0); // one write, no pause
        }
        std::sort(before.begin(), before.end());
        std::sort(inside.begin(), inside.end());
        QVERIFY2(before[before.size() / 2] >= 29000 - LineToleranceUs,
                 qPrintable(QString::number(before[before.size() / 2])));
        QVERIFY2(inside[inside.size() / 2] >= 26000 - LineToleranceUs,
                 qPrintable(QString::number(inside[inside.size() / 2])));

        QCOMPARE(line.linkStates.first(), FlashTransfer::Waiting);
        QCOMPARE(line.linkStates[1], FlashTransfer::Erasing);
        QCOMPARE(line.linkStates.mid(2, 3), (QStringList{"0000", "0010", "0018"}));
        QCOMPARE(line.linkStates.last(), FlashTransfer::Done);
        QVERIFY(!line.context->transceiver.isPortLent());
    }

    void replyWindowsStartOnceAPartHasLeft()
    {
        // The event loop hands each write to the port 15 ms late: the windows of 26 and 29 ms
        // must still lie between a part leaving the program and the next part being queued.
        LoaderLine line;
        QVERIFY(line.start());
        line.port->handOverDelayMs = 15;
        const QList<QByteArray> records = sampleImage();
        QCOMPARE(line.run(records), FlashTransfer::Outcome::Done);
        QCOMPARE(line.loaderRecords(), records);
        checkPauses(line.recordWrites(), records);
    }

    void errorReplyStopsAtThatRecord()
    {
        LoaderLine line;
        QVERIFY(line.start());
        line.simulator.bootLoader().faults().errorOnRecord = 3;
        const QList<QByteArray> records = sampleImage();
        QCOMPARE(line.run(records), FlashTransfer::Outcome::Error);
        QCOMPARE(line.loaderRecords(), records.mid(0, 3));
        QList<QByteArray> sent;
        for (const TimedSerialPort::Write& write : line.recordWrites())
            sent.append(write.bytes);
        QCOMPARE(sent.join(), records.mid(0, 3).join()); // nothing after record 3
        QCOMPARE(line.linkStates.last(), FlashTransfer::Error);
    }

    void badChecksumIsAnsweredWithAnError()
    {
        LoaderLine line;
        QVERIFY(line.start());
        QByteArray damaged = dataRecordOfLength(43);
        damaged[41] = damaged[41] == '0' ? '1' : '0';
        QCOMPARE(line.run({dataRecordOfLength(43), damaged, dataRecordOfLength(43)}),
                 FlashTransfer::Outcome::Error);
        QCOMPARE(line.loaderRecords().size(), 2);
    }

    void noRecordsEndsDone()
    {
        // An image that starts with the stop record: the handshake and erase, then nothing.
        LoaderLine line;
        QVERIFY(line.start());
        QCOMPARE(line.run({}), FlashTransfer::Outcome::Done);
        QVERIFY(line.recordWrites().isEmpty());
        QVERIFY(line.loaderRecords().isEmpty());
        QCOMPARE(line.linkStates, (QStringList{FlashTransfer::Waiting, FlashTransfer::Erasing,
                                               FlashTransfer::Done}));
    }

    void tooShortEraseWaitIsAnError()
    {
        // The loader answers what arrives while it erases with "$".
        LoaderLine line;
        QVERIFY(line.start());
        line.simulator.bootLoader().setEraseMs(1000);
        QCOMPARE(line.run({dataRecordOfLength(43)}), FlashTransfer::Outcome::Error);
        QVERIFY(line.simulator.bootLoader().bytesWhileErasing() > 0);
    }

    void waitForTheLoaderCanBeAbandoned()
    {
        LoaderLine line;
        QVERIFY(line.start());
        bool refusedMeanwhile = false;
        QTimer::singleShot(150, [&] {
            refusedMeanwhile = !line.context->transceiver.sendTelegram("TB", 0, 0);
            line.transfer->abandon();
        });
        QCOMPARE(line.transfer->run({dataRecordOfLength(43)}), FlashTransfer::Outcome::Abandoned);
        QVERIFY(refusedMeanwhile);
        QVERIFY(line.port->writes.isEmpty());
        QVERIFY(!line.transfer->hasPassedPointOfNoReturn());
        // The port is the transceiver's again: the instrument answers.
        QVERIFY(line.context->transceiver.sendTelegram("TB", 0, 0));
    }

    void noReadyAnswerWaitsUntilAbandoned()
    {
        LoaderLine line;
        QVERIFY(line.start());
        line.simulator.bootLoader().faults().noReadyAnswer = true;
        connect(line.transfer.get(), &FlashTransfer::stageChanged, this,
                [&](FlashTransfer::Stage stage) {
                    if (stage == FlashTransfer::Stage::Handshake)
                        QTimer::singleShot(300, line.transfer.get(), &FlashTransfer::abandon);
                });
        QCOMPARE(line.run({dataRecordOfLength(43)}), FlashTransfer::Outcome::Abandoned);
        QVERIFY(line.transfer->hasPassedPointOfNoReturn());
        QVERIFY(line.loaderRecords().isEmpty());
        QCOMPARE(line.linkStates.last(), FlashTransfer::Error);
    }

    void unplugMidTransferEndsWithoutHanging()
    {
        LoaderLine line;
        QVERIFY(line.start());
        line.simulator.bootLoader().faults().unplugAfterRecord = 2;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(line.run(sampleImage()), FlashTransfer::Outcome::PortFailed);
        QVERIFY(clock.elapsed() < 5000);
        QCOMPARE(line.loaderRecords().size(), 2);
        QCOMPARE(line.linkStates.last(), FlashTransfer::Error);
        QVERIFY(!line.context->transceiver.isPortLent());
    }

    void lentPortIsLeftToTheBorrower()
    {
        LoaderLine line;
        QVERIFY(line.start());
        Transceiver& link = line.context->transceiver;
        QVERIFY(link.lendPort());
        QVERIFY(!link.lendPort());
        line.simulator.sendUnprompted("x2");
        QTRY_COMPARE_WITH_TIMEOUT(line.port->bytesAvailable(), 2, 2000);
        QVERIFY(!link.sendTelegram("TB", 0, 0));
        link.returnPort();
        QCOMPARE(line.port->bytesAvailable(), 0);
        QVERIFY(link.sendTelegram("TB", 0, 0));
    }

    void closedPortFailsAtOnce()
    {
        LoaderLine line;
        QVERIFY(line.start());
        line.port->close();
        QCOMPARE(line.transfer->run({dataRecordOfLength(43)}), FlashTransfer::Outcome::PortFailed);
        QVERIFY(line.port->writes.isEmpty());
    }
};

QTEST_MAIN(FlashTransferTest)
#include "tst_flash_transfer.moc"

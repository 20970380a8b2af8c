/*
 * Tests the simulator's boot loader at two levels. First as a bare sim::BootLoader, fed text at
 * explicit microsecond timestamps so every stage and pause is exact. Then over a real
 * pseudo-terminal, driving a running sim::Simulator with control commands through a PtyClient. The
 * loader moves from Announcing to Unlocking to Erasing to Receiving. Records sent while it erases
 * are refused, and those received later are kept with their pause timings and checksum result.
 */
#include "boot_loader.h"
#include "control_commands.h"
#include "hex_records.h"
#include "link/telegram.h"
#include "pty_client.h"
#include "simulator.h"

#include <QTest>

namespace {

using Stage = sim::BootLoader::Stage;

// Test times are written in milliseconds, so 200 * Ms is 200 ms on the loader's clock.
constexpr qint64 Ms = 1000; // the loader's clock counts microseconds

// A loader that has been unlocked at time 0 and erases for 100 ms.
sim::BootLoader unlockedLoader()
{
    sim::BootLoader loader;
    loader.setEraseMs(100);
    loader.powerOn(0);
    // "2" answers the announcement and "8635" unlocks, so erasing runs from 0 to 100 ms and
    // records sent at 200 ms or later are received.
    loader.feed("2", 0);
    loader.feed("8635", 0);
    return loader;
}

} // namespace

class BootLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void handshake()
    {
        sim::BootLoader loader;
        QVERIFY(!loader.isOn());
        loader.powerOn(0);
        QCOMPARE(loader.stage(0), Stage::Announcing);
        // Characters other than the answer are ignored while announcing and get no reply.
        QVERIFY(loader.feed("x", 0).reply.isEmpty());
        QCOMPARE(loader.stage(0), Stage::Announcing);
        loader.feed("a2b", 0);
        QCOMPARE(loader.stage(0), Stage::Unlocking);
        QVERIFY(loader.feed("86", 0).reply.isEmpty());
        // The unlock sequence may arrive in pieces. Only the completing piece gets a reply, and
        // erasing starts at that time (5 ms), ending after DefaultEraseMs.
        const QByteArray reply = loader.feed("35", 5 * Ms).reply;
        QVERIFY(reply.contains(':'));
        QCOMPARE(loader.stage(5 * Ms), Stage::Erasing);
        QCOMPARE(loader.stage(5 * Ms + sim::BootLoader::DefaultEraseMs * Ms), Stage::Receiving);
    }

    void noReadyAnswerLacksTheColon()
    {
        sim::BootLoader loader;
        loader.faults().noReadyAnswer = true;
        loader.powerOn(0);
        loader.feed("2", 0);
        QVERIFY(!loader.feed("8635", 0).reply.contains(':'));
    }

    void whatComesWhileErasingIsRefused()
    {
        sim::BootLoader loader = unlockedLoader();
        // At 50 ms erasing still has 50 ms to go, so the record is answered with "$", is not kept,
        // and its bytes are counted as arriving while erasing.
        QCOMPARE(loader.feed(hexRecord(0, 0, "ab"), 50 * Ms).reply, QByteArray("$"));
        QVERIFY(loader.records().isEmpty());
        QCOMPARE(loader.bytesWhileErasing(), 15);
    }

    void recordsWithTheirPauses()
    {
        sim::BootLoader loader = unlockedLoader();
        const QByteArray first = hexRecord(0, 0x0000, QByteArray(16, 'x'));
        const QByteArray second = hexRecord(4, 0x0000, QByteArray(2, '\0'));
        // The leading CR LF is skipped, and the first record is split after 25 characters, the
        // second part following 26 ms later.
        QVERIFY(loader.feed("\r\n" + first.left(25), 200 * Ms).reply.isEmpty()); // noise skipped
        QVERIFY(loader.feed(first.mid(25), 226 * Ms).reply.isEmpty());
        QVERIFY(loader.feed(second, 255 * Ms).reply.isEmpty());
        QCOMPARE(loader.records().size(), 2);
        QCOMPARE(loader.records()[0].text, first);
        // The longest gap inside the first record is 226 − 200 = 26 ms. The second begins 255 −
        // 226 = 29 ms after the first ended. The first has no predecessor, so its pause before is
        // −1.
        QCOMPARE(loader.records()[0].longestPauseInsideUs, 26 * Ms);
        QCOMPARE(loader.records()[0].pauseBeforeUs, -1);
        QCOMPARE(loader.records()[1].text, second);
        QCOMPARE(loader.records()[1].pauseBeforeUs, 29 * Ms);
        QCOMPARE(loader.records()[1].longestPauseInsideUs, 0);
        QVERIFY(loader.records()[0].checksumOk && loader.records()[1].checksumOk);
    }

    void badRecordsAreAnsweredWithAnError()
    {
        sim::BootLoader loader = unlockedLoader();
        QByteArray damaged = hexRecord(0, 0x10, "abcd");
        // Swapping one digit breaks the record's checksum, so the loader answers "!".
        damaged[9] = damaged[9] == '1' ? '2' : '1';
        QCOMPARE(loader.feed(damaged, 200 * Ms).reply, QByteArray("!"));
        // A record cut short by the next one is damaged too.
        QCOMPARE(
            loader.feed(hexRecord(0, 0, "abcd").left(9) + hexRecord(0, 0, "ab"), 250 * Ms).reply,
            QByteArray("!"));
        // The damaged record, the cut one and the good one are all kept, three in total. Only the
        // good one passes its checksum, and it is answered with nothing.
        QCOMPARE(loader.records().size(), 3);
        QVERIFY(loader.records()[2].checksumOk);
    }

    void faultsOnARecord()
    {
        sim::BootLoader loader = unlockedLoader();
        // Records are counted from 1. The second good record is answered "$" although it is
        // correct, and after the third the loader asks to be unplugged without replying.
        loader.faults().errorOnRecord = 2;
        loader.faults().unplugAfterRecord = 3;
        const QByteArray good = hexRecord(0, 0, "ab");
        QVERIFY(loader.feed(good, 200 * Ms).reply.isEmpty());
        QCOMPARE(loader.feed(good, 300 * Ms).reply, QByteArray("$"));
        const sim::BootLoader::Response third = loader.feed(good, 400 * Ms);
        QVERIFY(third.unplug && third.reply.isEmpty());
    }

    void powerOnOverTheLine()
    {
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        PtyClient program(simulator.devicePath());
        QVERIFY(program.isOpen());
        // The commands configure the running simulator: a 30 ms erase, an error on the second
        // record, and the loader appearing after the given delay.
        QVERIFY(sim::runCommand(simulator, "erase-ms 30").ok);
        QVERIFY(sim::runCommand(simulator, "fault loader-error 2").ok);
        QCOMPARE(simulator.bootLoader().faults().errorOnRecord, 2);
        QVERIFY(sim::runCommand(simulator, "loader-after 20").ok);
        QVERIFY(program.waitForBytes(2)); // announced again and again
        QVERIFY(program.received().startsWith("22"));
        program.send("2");
        // QTRY is used because the simulator handles bytes in the event loop, not during send().
        QTRY_VERIFY(simulator.bootLoaderStage() == sim::BootLoader::Stage::Unlocking);
        program.clearReceived();
        program.send("8635");
        // Announcements already on their way may come first.
        QTRY_VERIFY(program.received().contains("8635:"));
        QTRY_VERIFY(simulator.bootLoaderStage() == sim::BootLoader::Stage::Receiving);
        program.clearReceived();
        program.send(hexRecord(0, 0, "ab"));
        program.send(hexRecord(0, 2, "cd"));
        // The first record gets no answer and the second gets the injected "$", so exactly one
        // byte is expected.
        QVERIFY(program.waitForBytes(1));
        QCOMPARE(program.received(), QByteArray("$"));
        const sim::CommandResult listed = sim::runCommand(simulator, "loader-records");
        QVERIFY2(listed.reply.endsWith("2 records"), qPrintable(listed.reply));
        QVERIFY(sim::runCommand(simulator, "status").reply.contains("boot loader receiving"));

        // Back to the firmware: telegrams are answered again.
        QVERIFY(sim::runCommand(simulator, "loader off").ok);
        program.clearReceived();
        program.send(telegram::frame("TB", 0));
        // After loader off, a TB telegram is answered again by the firmware: 22 bytes here.
        QVERIFY(program.waitForBytes(22));
        QVERIFY(sim::runCommand(simulator, "fault clear").ok);
        // fault clear resets errorOnRecord to −1, meaning no record is faulted.
        QCOMPARE(simulator.bootLoader().faults().errorOnRecord, -1);
        QVERIFY(!sim::runCommand(simulator, "loader maybe").ok);
    }
};

QTEST_MAIN(BootLoaderTest)
#include "tst_boot_loader.moc"

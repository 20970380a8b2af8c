/*
 * Drives the simulator through a pseudo-terminal from the program's side, with PtyClient sending
 * request telegrams and reading back what the simulator writes. Each test starts its own
 * Simulator. The simulator hands out a device path, records every framed request, and emits
 * requestReceived, written and unplugged. Faults set through faults() shape the answers that
 * follow, and some of them reset themselves once used. The tests cover framing out of noise,
 * faulted answers, hang-ups, the symlink to the device, pacing and latency, a serial device opened
 * by path, and CPU use while idle.
 */
#include "link/telegram.h"
#include "pty_client.h"
#include "simulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// Registers the fault set with the meta-type system so it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(sim::Faults)

namespace {

const QByteArray Ack = telegram::AcknowledgeLine.toByteArray();
const QByteArray StatusRequest = ":TB0000AA\r\n";
// The plain answer to the status request is its data line followed by the acknowledge, 22 bytes in
// all, which is why tests wait for 22 bytes after sending it.
const QByteArray StatusAnswer = telegram::frameDataLine("TB", 0) + Ack;

// One write of the simulator, when it happened, and what the program's side could read of it
// before the next write.
struct Write {
    QByteArray bytes;
    // Nanoseconds on the test's clock when the write was reported, used to measure the gap between
    // the first two writes.
    qint64 atNs = 0;
    QByteArray readByProgram;
};

// Counts CPU time used by the whole process in milliseconds: 2 s and 350 000 000 ns give 2350.
qint64 processCpuMs()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

// Runs a local event loop for ms milliseconds, so the simulator's notifiers and timers keep being
// served during the wait and any busy notifier shows up as CPU time.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class SimulatorTest : public QObject {
    Q_OBJECT
private slots:
    void exchangesATelegramOverThePty()
    {
        sim::Simulator simulator;
        // On failure, the reason from errorString() goes into the test's failure message.
        QVERIFY2(simulator.start(), qPrintable(simulator.errorString()));
        QVERIFY(simulator.devicePath().startsWith("/dev/pts/"));
        PtyClient program(simulator.devicePath());
        QVERIFY(program.isOpen());
        QSignalSpy received(&simulator, &sim::Simulator::requestReceived);

        // Both requests() and the requestReceived argument must hold the framed request exactly as
        // sent.
        program.send(StatusRequest);
        QVERIFY(program.waitForBytes(22));
        QCOMPARE(program.received(), StatusAnswer);
        QCOMPARE(simulator.requests(), QList<QByteArray>{StatusRequest});
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.first().first().toByteArray(), StatusRequest);
        simulator.clearRequests();
        QVERIFY(simulator.requests().isEmpty());
    }

    // The product's port class on the device path: closing the port must not end the line.
    void survivesTheProgramReopeningItsPort()
    {
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        // Runs two open-write-close rounds on the same path. The second round is only answered if
        // the first close left the line usable, and each round's request is recorded, hence the
        // count of two at the end.
        for (int round = 0; round < 2; ++round) {
            QSerialPort port(simulator.devicePath());
            port.setBaudRate(QSerialPort::Baud9600);
            QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
            port.write(StatusRequest);
            QByteArray answer;
            QSignalSpy readyRead(&port, &QSerialPort::readyRead);
            // Reads until the full answer has arrived or no data came for 2 s, so a short answer
            // fails the comparison instead of hanging.
            while (answer.size() < StatusAnswer.size() && readyRead.wait(2000))
                answer += port.readAll();
            QCOMPARE(answer, StatusAnswer);
            port.close();
        }
        QCOMPARE(simulator.requests().size(), 2);
    }

    // Each row feeds pieces to the simulator one write at a time and lists the telegrams it must
    // frame out of them, in order.
    void framesRequestsOutOfNoise_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<QList<QByteArray>>("requests");
        const QByteArray print = telegram::frame("A2", 0);
        QTest::newRow("noise before, split across writes")
            << QList<QByteArray>{"\xFFxy:TB00", "00AA\r", "\n"} << QList<QByteArray>{StatusRequest};
        QTest::newRow("two telegrams in one write")
            << QList<QByteArray>{StatusRequest + print} << QList<QByteArray>{StatusRequest, print};
        // Only the print request is expected: the unfinished ":TB00" must not swallow the complete
        // frame that follows it.
        QTest::newRow("a broken telegram gives way to the next")
            << QList<QByteArray>{":TB00", print} << QList<QByteArray>{print};
    }
    void framesRequestsOutOfNoise()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(QList<QByteArray>, requests);
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        PtyClient program(simulator.devicePath());
        for (const QByteArray& piece : pieces)
            program.send(piece);
        // Each request gets an acknowledge, and the status request also gets an 11-byte data line.
        // With an 11-byte acknowledge, the row with both telegrams waits for 11 * 2 + 11 = 33
        // bytes.
        QVERIFY(program.waitForBytes(Ack.size() * requests.size() +
                                     (requests.contains(StatusRequest) ? 11 : 0)));
        QCOMPARE(simulator.requests(), requests);
    }

    void faultsShapeTheAnswer_data()
    {
        QTest::addColumn<sim::Faults>("faults");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QList<QByteArray>>("writes");
        QTest::addColumn<int>("gapMs"); // at least this between the first two writes

        const QByteArray remote = telegram::frame("A3", 0);
        const QByteArray serial = telegram::frame("TC", 0);
        // Builds a default fault set, lets setUp change it and adds the row; gapMs defaults to 0,
        // which skips the timing check.
        const auto row = [](const char* name, auto setUp, const QByteArray& request,
                            const QList<QByteArray>& writes, int gapMs = 0) {
            sim::Faults faults;
            setUp(faults);
            QTest::newRow(name) << faults << request << writes << gapMs;
        };
        row("none", [](sim::Faults&) {}, StatusRequest, {StatusAnswer});
        row("silent", [](sim::Faults& f) { f.silent = true; }, StatusRequest, {});
        row("TC unanswered", [](sim::Faults& f) { f.tcSilent = true; }, serial, {});
        row("TC silence spares TB", [](sim::Faults& f) { f.tcSilent = true; }, StatusRequest,
            {StatusAnswer});
        // Dropping character 3 removes index 3 of the answer, so the program gets 21 bytes in a
        // single write.
        QByteArray dropped = StatusAnswer;
        dropped.remove(3, 1);
        row("drop character 3", [](sim::Faults& f) { f.dropCharacterAt = 3; }, StatusRequest,
            {dropped});
        QByteArray corrupted = StatusAnswer;
        corrupted[8] = char(corrupted[8] ^ 1); // a checksum digit of the data line
        row("corrupt the data checksum", [](sim::Faults& f) { f.corruptCharacterAt = 8; },
            StatusRequest, {corrupted});
        // With split answers the simulator makes two writes at least 5 ms apart; the expected
        // pieces fix where each answer is cut.
        row(
            "split", [](sim::Faults& f) { f.splitAnswers = true; }, remote, {":RETO", "RE2F\r\n"},
            5);
        row(
            "split data answer", [](sim::Faults& f) { f.splitAnswers = true; }, StatusRequest,
            {StatusAnswer.left(5), StatusAnswer.mid(5)}, 5);
        // SameChunk puts the stray "?" in front of the acknowledge in one write, while
        // SeparateChunk in the next row writes it on its own first.
        row("garbage in the same chunk",
            [](sim::Faults& f) { f.garbage = sim::Garbage::SameChunk; }, remote, {"?" + Ack});
        row(
            "garbage in its own chunk",
            [](sim::Faults& f) { f.garbage = sim::Garbage::SeparateChunk; }, remote, {"?", Ack}, 5);
        row(
            "garbage then split",
            [](sim::Faults& f) {
                f.garbage = sim::Garbage::SeparateChunk;
                f.splitAnswers = true;
            },
            remote, {"?", ":RETO", "RE2F\r\n"}, 5);
        // Under this fault the status request gets only an acknowledge with no data line, while
        // the next row checks that an A-code request is still acknowledged as usual.
        row("data answered by acknowledge only",
            [](sim::Faults& f) { f.acknowledgeOnlyForData = true; }, StatusRequest, {Ack});
        row("acknowledge only spares A codes",
            [](sim::Faults& f) { f.acknowledgeOnlyForData = true; }, remote, {Ack});
    }
    void faultsShapeTheAnswer()
    {
        QFETCH(sim::Faults, faults);
        QFETCH(QByteArray, request);
        QFETCH(QList<QByteArray>, writes);
        QFETCH(int, gapMs);
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        PtyClient program(simulator.devicePath());
        QElapsedTimer clock;
        clock.start();
        QList<Write> log;
        // Logs each write as it is reported, with its time and the same number of bytes read from
        // the program's side at that moment.
        connect(&simulator, &sim::Simulator::written, this, [&](const QByteArray& bytes) {
            log.append({bytes, clock.nsecsElapsed(), program.readExactly(bytes.size())});
        });

        // faults() gives the live fault set, so this assignment applies the row's faults until
        // they are cleared below.
        simulator.faults() = faults;
        program.send(request);
        // A plain request afterwards: answers go out in order, so once its acknowledge is
        // written, everything the faulted request caused is in the log.
        QSignalSpy requests(&simulator, &sim::Simulator::requestReceived);
        // Waits until the faulted request is framed; only then are the faults cleared, so they
        // cannot touch the marker request.
        QVERIFY(requests.wait());
        simulator.faults() = {};
        program.send(telegram::frame("A2", 0));
        QSignalSpy written(&simulator, &sim::Simulator::written);
        // Both checks are needed. In rows whose own answer is a bare acknowledge, the last write
        // is already Ack before the marker is heard, so requests.size() < 2 keeps the loop waiting
        // for the marker's acknowledge.
        while (log.isEmpty() || log.last().bytes != Ack || requests.size() < 2)
            QVERIFY(written.wait());

        // For the silent rows this leaves the log empty, matching their empty write list.
        log.removeLast(); // the marker's acknowledge
        QList<QByteArray> bytes, reads;
        for (const Write& write : log) {
            bytes << write.bytes;
            reads << write.readByProgram;
        }
        QCOMPARE(bytes, writes);
        QCOMPARE(reads, writes); // the program's side sees each piece on its own
        // Allows one millisecond of slack: a 5 ms row accepts 4 000 000 ns or more between the
        // first two writes.
        if (gapMs > 0)
            QVERIFY(log[1].atNs - log[0].atNs >= (gapMs - 1) * 1'000'000LL);
    }

    void refusesTheNextRequestsWithErrorLines()
    {
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        PtyClient program(simulator.devicePath());
        // The next two requests each get an error line and the third a normal answer, so the
        // program has 11, then 22, then 33 bytes.
        simulator.faults().errorLines = 2;
        const QByteArray openPhase = telegram::frame("T8", telegram::WritePhaseKey);
        program.send(openPhase);
        QVERIFY(program.waitForBytes(11));
        program.send(StatusRequest);
        QVERIFY(program.waitForBytes(22));
        // The first T8 was refused, so the write phase stays closed until the third request
        // repeats it.
        QVERIFY(!simulator.instrument().writePhaseOpen()); // refused requests are not heard
        program.send(openPhase);
        QVERIFY(program.waitForBytes(33));
        const QByteArray error = telegram::ErrorLine.toByteArray();
        QCOMPARE(program.received(), error + error + Ack);
        QVERIFY(simulator.instrument().writePhaseOpen());
        QCOMPARE(simulator.faults().errorLines, 0);
    }

    void hangsUpMidAnswer()
    {
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        PtyClient program(simulator.devicePath());
        QSignalSpy unplugged(&simulator, &sim::Simulator::unplugged);
        // The simulator hangs up after writing 5 bytes of the answer, emits unplugged once and
        // resets this fault to -1.
        simulator.faults().hangUpAfter = 5;
        program.send(StatusRequest);
        QVERIFY(program.waitForHangUp());
        QCOMPARE(program.received(), StatusAnswer.left(5));
        QVERIFY(!simulator.isOpen());
        QCOMPARE(unplugged.size(), 1);
        QCOMPARE(simulator.faults().hangUpAfter, -1); // once only
    }

    void unplugAndReplugBehindTheLink()
    {
        QTemporaryDir dir;
        const QString link = dir.filePath("instrument");
        sim::Simulator simulator;
        // Starting with a path also makes that path a symlink to the pseudo-terminal's device.
        QVERIFY(simulator.start(link));
        QCOMPARE(QFile::symLinkTarget(link), simulator.devicePath());
        {
            // This client is destroyed at the end of its block, before replug, so the second
            // client below opens the link afresh.
            PtyClient program(link);
            QVERIFY(program.isOpen());
            simulator.unplug();
            QVERIFY(program.waitForHangUp());
            QVERIFY(program.sawHangUp());
            QVERIFY(!simulator.isOpen());
        }
        // After replug the link must point at the current devicePath(), and a client opening the
        // link must be answered.
        QVERIFY(simulator.replug());
        QCOMPARE(QFile::symLinkTarget(link), simulator.devicePath());
        PtyClient program(link);
        program.send(StatusRequest);
        QVERIFY(program.waitForBytes(22));
        QCOMPARE(program.received(), StatusAnswer);
    }

    void leavesOtherFilesAlone_data()
    {
        // A stale symlink at the path is replaced and start succeeds; a regular file is left
        // untouched and start fails with an error string.
        QTest::addColumn<bool>("existingIsLink");
        QTest::addColumn<bool>("started");
        QTest::newRow("stale link is replaced") << true << true;
        QTest::newRow("regular file is kept") << false << false;
    }
    void leavesOtherFilesAlone()
    {
        QFETCH(bool, existingIsLink);
        QFETCH(bool, started);
        QTemporaryDir dir;
        const QString path = dir.filePath("instrument");
        if (existingIsLink) {
            QVERIFY(QFile::link(dir.filePath("gone"), path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("user data");
        }
        {
            sim::Simulator simulator;
            QCOMPARE(simulator.start(path), started);
            if (!started) {
                QVERIFY(!simulator.errorString().isEmpty());
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), QByteArray("user data"));
                // Ends this row early, since no link was made to check.
                return;
            }
            QCOMPARE(QFile::symLinkTarget(path), simulator.devicePath());
        }
        // Leaving the block destroys the simulator, which must remove the link it made.
        QVERIFY(!QFileInfo(path).isSymLink()); // removed with the simulator
    }

    void delaysAnswers_data()
    {
        // Paced answers go out at 9600-baud speed. The bounds of 15 ms and 35 ms sit below the
        // nominal 23 ms and 40 ms, leaving a few milliseconds of slack.
        QTest::addColumn<bool>("paced");
        QTest::addColumn<int>("latencyMs");
        QTest::addColumn<int>("atLeastMs");
        // 22 characters at 9600 baud take about 23 ms.
        QTest::newRow("paced at 9600 baud") << true << 0 << 15;
        QTest::newRow("latency") << false << 40 << 35;
    }
    void delaysAnswers()
    {
        QFETCH(bool, paced);
        QFETCH(int, latencyMs);
        QFETCH(int, atLeastMs);
        sim::Simulator simulator;
        QVERIFY(simulator.start());
        simulator.setPaced(paced);
        simulator.setLatencyMs(latencyMs);
        PtyClient program(simulator.devicePath());
        QElapsedTimer clock;
        clock.start();
        program.send(StatusRequest);
        QVERIFY(program.waitForBytes(22));
        QVERIFY2(clock.elapsed() >= atLeastMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(program.received(), StatusAnswer);
    }

    void servesASerialDevice()
    {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
        // The test opens the pty master itself and gives the simulator only the slave's path, so
        // the simulator opens it as an ordinary device while PtyClient plays the program at the
        // master end.
        PtyClient program(master); // the far end of the "cable"
        sim::Simulator simulator;
        QVERIFY2(simulator.openDevice(QString::fromLocal8Bit(::ptsname(master))),
                 qPrintable(simulator.errorString()));
        program.send(StatusRequest);
        QVERIFY(program.waitForBytes(22));
        QCOMPARE(program.received(), StatusAnswer);
    }

    // Idle, or with the far end gone, the simulator must sleep: a readable-forever descriptor
    // would otherwise keep its notifier firing.
    void staysIdleWithoutAProgram_data()
    {
        QTest::addColumn<bool>("device");
        QTest::newRow("pty, program closed its port") << false;
        QTest::newRow("device whose far end hung up") << true;
    }
    void staysIdleWithoutAProgram()
    {
        // In the device case the master is closed right after opening, so the simulator's side
        // sees a hang-up. In the pty case the client is destroyed when its block ends.
        QFETCH(bool, device);
        sim::Simulator simulator;
        if (device) {
            const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
            QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
            QVERIFY(simulator.openDevice(QString::fromLocal8Bit(::ptsname(master))));
            ::close(master);
        } else {
            QVERIFY(simulator.start());
            PtyClient program(simulator.devicePath());
            program.send(StatusRequest);
            QVERIFY(program.waitForBytes(22));
        }
        // CPU time is measured across 500 ms of event processing and must stay under 100 ms.
        const qint64 cpuBefore = processCpuMs();
        idle(500);
        const qint64 cpuMs = processCpuMs() - cpuBefore;
        QVERIFY2(cpuMs < 100, qPrintable(QStringLiteral("%1 ms of CPU").arg(cpuMs)));
    }
};

// The generated main uses a QCoreApplication, which the event loops and signal spies here need.
QTEST_GUILESS_MAIN(SimulatorTest)
#include "tst_simulator.moc"

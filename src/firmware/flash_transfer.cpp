/*
 * Drives a firmware transfer on a port borrowed from the transceiver; run returns only when the
 * transfer has ended. transfer walks the stages: wait for the loader, handshake, unlock, erase,
 * send the records, check the tail. Every wait goes through the one EventWait, which is woken by
 * the two timers, by incoming data and by port loss, and checks its condition after each wake;
 * abandon only sets a flag and wakes it. linkTimer_ paces both the indicator blink and the stage
 * ticks, while transferTimer_ times reply windows and buffer drains.
 */
#include "firmware/flash_transfer.h"

#include "firmware/firmware_image.h"
#include "firmware/flash_protocol.h"
#include "link/transceiver.h"
#include "platform/serial_port.h"

#include <QElapsedTimer>

namespace {
// How often the output buffer is looked at while it drains.
constexpr int DrainPollMs = 2;
// A stop while a record's last part is on its way lets the part finish leaving (a 43-byte
// record needs 45 ms at 9600 baud), so that the count of records sent is what the loader got.
constexpr int FinishAfterStopMs = 500;
constexpr qint64 NanosecondsPerMs = 1'000'000;
} // namespace

FlashTransfer::FlashTransfer(Transceiver& link, QObject* parent)
    : QObject(parent), link_(link), port_(link.port())
{
    // Every signal that can change a waited-for condition wakes the one wait.
    connect(&linkTimer_, &FlagTimer::fired, &wait_, &EventWait::wake);
    connect(&transferTimer_, &FlagTimer::fired, &wait_, &EventWait::wake);
    connect(&port_, &SerialPort::readyRead, &wait_, &EventWait::wake);
    // Port loss outside a run is ignored. During a run it marks the port lost and wakes the wait,
    // so the current step notices it.
    connect(&port_, &SerialPort::lost, this, [this] {
        if (!running_)
            return;
        portLost_ = true;
        wait_.wake();
    });
}

FlashTransfer::Outcome FlashTransfer::run(const QList<QByteArray>& records)
{
    // A second run during a run, or a port the link will not lend, fails at once, with no flag
    // reset and no stage change.
    if (running_ || !link_.lendPort())
        return Outcome::PortFailed;
    running_ = true;
    abandoned_ = false;
    portLost_ = false;
    pastNoReturn_ = false;
    loaderStarted_ = false;
    recordsSent_ = 0;
    recordCount_ = int(records.size());
    const Outcome outcome = transfer(records);
    linkTimer_.stop();
    transferTimer_.stop();
    // The link shows Error on a port failure, or on a stop after the unlock code was sent, when
    // the loader may already be erasing. An earlier stop leaves the link state as it was.
    if (outcome == Outcome::PortFailed || (outcome == Outcome::Abandoned && pastNoReturn_))
        setLinkState(Error);
    // running_ is cleared before the port goes back, so a loss signal from then on is ignored.
    running_ = false;
    link_.returnPort();
    setStage(Stage::Idle);
    return outcome;
}

void FlashTransfer::abandon()
{
    if (!running_)
        return;
    abandoned_ = true;
    wait_.wake();
}

FlashTransfer::Outcome FlashTransfer::transfer(const QList<QByteArray>& records)
{
    if (!port_.reopenIfLost())
        return Outcome::PortFailed;
    // Stale input is dropped both before and after the stage changes, so that only bytes arriving
    // during the wait count as the instrument's.
    port_.readAll();
    port_.discardInput();
    linkTimer_.setInterval(timing_.waitTickMs);
    linkTimer_.restart();
    setStage(Stage::WaitingForLoader);
    setLinkState(Waiting);
    port_.readAll();
    port_.discardInput();

    // The user switches the instrument on now; its first characters only say it is alive.
    if (!waitPasses([this] { return port_.bytesAvailable() > 0; }))
        return stoppedOutcome();
    port_.readAll();
    // A "2" split over two chunks is no announcement.
    if (!waitPasses([this] { return port_.readAll().contains(firmware::LoaderAnnouncement); }))
        return stoppedOutcome();

    setStage(Stage::Handshake);
    if (!write(firmware::HandshakeReply))
        return stoppedOutcome();
    // From the handshake reply on, the loader counts as started; from the unlock code on, a stop
    // is past the point of no return.
    loaderStarted_ = true;
    for (int tick = 0; tick < timing_.handshakeTicks; ++tick)
        if (!waitTick())
            return stoppedOutcome();
    if (!write(firmware::UnlockCode))
        return stoppedOutcome();
    pastNoReturn_ = true;
    if (!waitPasses([this] { return port_.readAll().contains(firmware::LoaderReady); }))
        return stoppedOutcome();

    setStage(Stage::Erasing);
    setLinkState(Erasing);
    // The erase is waited out as a fixed number of link ticks taken from timing_.
    for (int tick = 0; tick < timing_.eraseTicks; ++tick)
        if (!waitTick())
            return stoppedOutcome();

    // Sending uses its own tick length for the blink.
    linkTimer_.setInterval(timing_.sendTickMs);
    linkTimer_.restart();
    setStage(Stage::Sending);
    bool failed = false;
    for (const QByteArray& record : records) {
        blinkLink();
        const Sent sent = sendRecord(record);
        if (sent == Sent::Stopped)
            return stoppedOutcome();
        // After an error reply the remaining records are not sent, but the tail is still collected
        // before Error is reported.
        if (sent == Sent::ErrorReply) {
            setLinkState(Error);
            failed = true;
            break;
        }
    }

    setStage(Stage::Checking);
    QByteArray tail;
    // The tail window starts only once the last bytes have left the port.
    if (!waitUntilWritten() || !collectFor(timing_.tailMs, tail))
        return stoppedOutcome();
    if (failed || firmware::containsErrorReply(tail)) {
        setLinkState(Error);
        return Outcome::Error;
    }
    setLinkState(Done);
    return Outcome::Done;
}

FlashTransfer::Sent FlashTransfer::sendRecord(const QByteArray& record)
{
    // The link state shows the address of the record being sent.
    setLinkState(firmware::addressField(record));
    QByteArray reply;
    const QList<QByteArray> parts = firmware::recordWrites(record);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // reply gathers across all parts, so an error reply after any part fails the record.
        const bool last = i + 1 == parts.size();
        // The loader's pause starts when the part has left the program, not when it was queued:
        // a port that hands the bytes over late would shorten it.
        if (!write(parts[i]))
            return Sent::Stopped;
        if (!waitUntilWritten()) {
            // On a stop while the last part drains, finishWriting gives it up to 500 ms; the
            // record counts as sent only if the part left completely.
            if (last && finishWriting())
                ++recordsSent_;
            return Sent::Stopped;
        }
        if (last)
            ++recordsSent_; // the loader has it whole, whatever happens during its window
        // The last part waits the record window, and earlier parts wait the shorter part window.
        if (!collectFor(last ? timing_.recordWindowMs : timing_.partWindowMs, reply))
            return Sent::Stopped;
    }
    return firmware::containsErrorReply(reply) ? Sent::ErrorReply : Sent::Ok;
}

bool FlashTransfer::waitPasses(const std::function<bool()>& passDone)
{
    // A false result from until is treated like a stop by the user.
    const bool alive = wait_.until([&] {
        blinkLink();
        return isStopped() || passDone();
    });
    if (!alive)
        abandoned_ = true;
    return !isStopped();
}

bool FlashTransfer::waitTick()
{
    // Each tick that fires also toggles the indicator, because blinkLink restarts the shared link
    // timer.
    if (!wait_.until([this] { return isStopped() || linkTimer_.hasFired(); }))
        abandoned_ = true;
    blinkLink();
    return !isStopped();
}

// The reply window is never shorter than ms: the deadline comes from an elapsed timer, and a
// timer that fires early is started again for the rest.
bool FlashTransfer::collectFor(int ms, QByteArray& reply)
{
    // For ms = 100, suppose the timer fires after 98.8 ms: 1.2 ms is left, which rounds up to 2 ms
    // for the restarted timer, so the window never ends early.
    QElapsedTimer clock;
    clock.start();
    transferTimer_.setInterval(ms);
    transferTimer_.restart();
    const bool alive = wait_.until([&] {
        reply += port_.readAll();
        // A stop ends the window at once, but whatever was read just before it is kept in reply.
        if (isStopped())
            return true;
        if (!transferTimer_.hasFired())
            return false;
        const qint64 leftNs = ms * NanosecondsPerMs - clock.nsecsElapsed();
        if (leftNs <= 0)
            return true;
        transferTimer_.setInterval(int((leftNs + NanosecondsPerMs - 1) / NanosecondsPerMs));
        transferTimer_.restart();
        return false;
    });
    if (!alive)
        abandoned_ = true;
    return !isStopped();
}

bool FlashTransfer::finishWriting()
{
    QElapsedTimer elapsed;
    elapsed.start();
    transferTimer_.setInterval(DrainPollMs);
    // This drain does not check for a stop, because it runs after one; the elapsed timer bounds it
    // to 500 ms.
    while (port_.bytesToWrite() > 0 && elapsed.elapsed() < FinishAfterStopMs) {
        transferTimer_.restart();
        if (!wait_.until([this] { return transferTimer_.hasFired(); }))
            abandoned_ = true;
    }
    return port_.bytesToWrite() == 0;
}

bool FlashTransfer::waitUntilWritten()
{
    transferTimer_.setInterval(DrainPollMs);
    // Polls every 2 ms until the output buffer is empty or the transfer stops.
    while (port_.bytesToWrite() > 0 && !isStopped()) {
        transferTimer_.restart();
        if (!wait_.until([this] { return isStopped() || transferTimer_.hasFired(); }))
            abandoned_ = true;
    }
    return !isStopped();
}

bool FlashTransfer::write(const QByteArray& bytes)
{
    if (isStopped())
        return false;
    // A write that takes fewer bytes than given is treated as a lost port.
    if (port_.write(bytes) != bytes.size())
        portLost_ = true;
    return !isStopped();
}

void FlashTransfer::blinkLink()
{
    // The indicator toggles only when the link timer has fired; restarting the timer makes the
    // toggles periodic.
    if (!linkTimer_.hasFired())
        return;
    lit_ = !lit_;
    emit indicatorToggled(lit_);
    linkTimer_.restart();
}

void FlashTransfer::setStage(Stage stage)
{
    // Signals are sent only on a change, so repeated calls with the same stage stay silent.
    if (stage_ == stage)
        return;
    stage_ = stage;
    emit stageChanged(stage);
}

void FlashTransfer::setLinkState(const QString& state)
{
    if (linkState_ == state)
        return;
    linkState_ = state;
    emit linkStateChanged(state);
}

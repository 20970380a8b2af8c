/*
 * Joins a line endpoint, a telegram framer, the instrument or boot loader and a line writer into
 * one event-driven loop. A socket notifier on the line's descriptor calls readLine. While the boot
 * loader is on it gets the bytes; otherwise they are framed into telegrams, and answer logs each
 * one, lets the fault settings replace or shape the reply and queues it on the writer. When the
 * writer signals a hang-up, a drain check unplugs the line once the program has read everything
 * before it or a second has passed. start, openDevice and replug open and attach a line; unplug
 * and the destructor close it.
 */
#include "simulator.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <unistd.h>

namespace sim {

namespace {

// After the far end vanished, look again this much later rather than at once and forever.
constexpr int ReadPauseMs = 200;
// A hang-up mid-answer waits until the program has read what came before, at most this long.
constexpr int DrainCheckMs = 5;
constexpr int DrainLimitMs = 1000;
constexpr int AnnounceIntervalMs = 100;

} // namespace

Simulator::Simulator(QObject* parent) : QObject(parent), writer_(this)
{
    resumeReading_.setSingleShot(true);
    // Ends a pause started by pauseReading; the line may have closed meanwhile, so notifier_ is
    // checked.
    connect(&resumeReading_, &QTimer::timeout, this, [this] {
        if (notifier_)
            notifier_->setEnabled(true);
    });
    drainCheck_.setInterval(DrainCheckMs);
    connect(&drainCheck_, &QTimer::timeout, this, &Simulator::hangUpOnceRead);
    connect(&writer_, &LineWriter::written, this, &Simulator::written);
    loaderClock_.start();
    announce_.setInterval(AnnounceIntervalMs);
    // Repeats the announcement each interval while the loader is still announcing, and stops
    // itself at any other stage.
    connect(&announce_, &QTimer::timeout, this, [this] {
        if (bootLoaderStage() == BootLoader::Stage::Announcing)
            writer_.send(Delivery{{Piece{BootLoader::Announcement, 0}}, false});
        else
            announce_.stop();
    });
    powerOnDelay_.setSingleShot(true);
    connect(&powerOnDelay_, &QTimer::timeout, this, [this] { powerOnBootLoader(0); });
    // The drain clock starts when the hang-up is due, so that hangUpOnceRead can give up after
    // DrainLimitMs.
    connect(&writer_, &LineWriter::hangUpDue, this, [this] {
        drainClock_.start();
        drainCheck_.start();
    });
}

Simulator::~Simulator()
{
    closeLine();
    removeLink();
}

bool Simulator::start(const QString& linkPath)
{
    // An open line and its notifier are closed before a new pseudo-terminal replaces them.
    unplug();
    removeLink();
    usesDevice_ = false;
    if (!line_.openPseudoTerminal()) {
        error_ = line_.errorString();
        return false;
    }
    if (!linkPath.isEmpty()) {
        const QFileInfo existing(linkPath);
        // isSymLink also catches a dangling link, which exists() reports as absent.
        if (existing.exists() || existing.isSymLink()) {
            // Anything at the path that is not a link is left alone, and the new pseudo-terminal
            // is closed again.
            if (!existing.isSymLink() || !QFile::remove(linkPath)) {
                error_ = QStringLiteral("%1 exists and is not a link to replace").arg(linkPath);
                line_.close();
                return false;
            }
        }
        if (!QFile::link(devicePath(), linkPath)) {
            error_ = QStringLiteral("cannot make the link %1").arg(linkPath);
            line_.close();
            return false;
        }
        linkPath_ = linkPath;
    }
    return attachLine();
}

bool Simulator::openDevice(const QString& path)
{
    unplug();
    usesDevice_ = true;
    if (!line_.openDevice(path)) {
        error_ = line_.errorString();
        return false;
    }
    return attachLine();
}

bool Simulator::replug()
{
    // start receives a copy of linkPath_, so its removeLink clearing the member does not lose the
    // path.
    return usesDevice_ ? openDevice(devicePath()) : start(linkPath());
}

bool Simulator::attachLine()
{
    error_.clear();
    // A half telegram from the last line must not join up with the first bytes of the new one.
    framer_.reset();
    writer_.setFd(line_.fd());
    notifier_ = std::make_unique<QSocketNotifier>(line_.fd(), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &Simulator::readLine);
    return true;
}

void Simulator::unplug()
{
    const bool wasOpen = line_.isOpen();
    closeLine();
    // A pulled adapter's device goes away with it. The link must not stay: the pseudo-terminal's
    // number may be handed to another program's line at once. replug() makes it anew.
    if (!linkPath_.isEmpty() && QFileInfo(linkPath_).isSymLink())
        QFile::remove(linkPath_);
    if (wasOpen)
        emit unplugged();
}

void Simulator::closeLine()
{
    drainCheck_.stop();
    resumeReading_.stop();
    notifier_.reset(); // before its descriptor closes
    // setFd(-1) drops whatever the writer still had queued for the old line.
    writer_.setFd(-1);
    line_.close();
}

void Simulator::removeLink()
{
    // Only a symbolic link is ever removed; the path is forgotten either way.
    if (!linkPath_.isEmpty() && QFileInfo(linkPath_).isSymLink())
        QFile::remove(linkPath_);
    linkPath_.clear();
}

void Simulator::readLine()
{
    // At most 512 bytes are read per activation; anything further stays readable, and the notifier
    // fires again for it.
    char buffer[512];
    const ssize_t n = ::read(line_.fd(), buffer, sizeof buffer);
    if (n > 0)
        bytesRead_ += n;
    if (n > 0 && loader_.isOn()) {
        feedBootLoader(QByteArrayView(buffer, n));
    } else if (n > 0) {
        for (const QByteArray& request : framer_.feed(QByteArrayView(buffer, n)))
            if (line_.isOpen()) // a listener may have unplugged the line meanwhile
                answer(request);
    } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        // EAGAIN and EINTR mean there is nothing to read right now, so no pause is needed.
        pauseReading();
    }
}

// End of file or an error keeps the descriptor readable: without a pause the notifier would
// fire without end.
void Simulator::pauseReading()
{
    if (notifier_)
        notifier_->setEnabled(false);
    resumeReading_.start(ReadPauseMs);
}

void Simulator::answer(const QByteArray& request)
{
    // The oldest entry goes first, so the log never holds more than MaxLoggedRequests.
    if (requests_.size() >= MaxLoggedRequests)
        requests_.removeFirst();
    requests_.append(request);
    emit requestReceived(request);
    // A fault may replace the reply outright; otherwise the instrument answers. Either reply then
    // passes through shapeAnswer to become the delivery the writer sends.
    const std::optional<QByteArray> replaced = interceptRequest(request, faults_);
    const QByteArray reply = replaced ? *replaced : instrument_.handle(request);
    writer_.send(shapeAnswer(request, reply, faults_));
}

void Simulator::hangUpOnceRead()
{
    // Runs every DrainCheckMs. It unplugs once the program has read every byte or DrainLimitMs has
    // passed since the hang-up was due, and unplug stops the timer through closeLine.
    if (line_.unreadByProgram() > 0 && drainClock_.elapsed() < DrainLimitMs)
        return;
    unplug();
}

void Simulator::powerOnBootLoader(int delayMs)
{
    // A delayed power-on goes through powerOnDelay_, whose timeout calls back here with 0.
    if (delayMs > 0) {
        powerOnDelay_.start(delayMs);
        return;
    }
    powerOnDelay_.stop();
    // The loader's times are in microseconds on loaderClock_, the same clock bootLoaderStage
    // reads.
    loader_.powerOn(loaderClock_.nsecsElapsed() / 1000);
    // The first announcement goes out at once; announce_ repeats it.
    writer_.send(Delivery{{Piece{BootLoader::Announcement, 0}}, false});
    announce_.start();
}

void Simulator::leaveBootLoader()
{
    powerOnDelay_.stop();
    announce_.stop();
    loader_.powerOff();
    // A partial telegram from before the loader took the line must not complete with the
    // firmware's first bytes.
    framer_.reset();
}

void Simulator::feedBootLoader(QByteArrayView bytes)
{
    const BootLoader::Response response = loader_.feed(bytes, loaderClock_.nsecsElapsed() / 1000);
    if (!response.reply.isEmpty())
        writer_.send(Delivery{{Piece{response.reply, 0}}, false});
    if (response.unplug)
        unplug();
}

void Simulator::sendUnprompted(const QByteArray& bytes)
{
    writer_.send(Delivery{{Piece{bytes, 0}}, false});
}

} // namespace sim

#pragma once

#include "boot_loader.h"
#include "faults.h"
#include "instrument.h"
#include "line_endpoint.h"
#include "line_writer.h"
#include "telegram_framer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

#include <memory>

namespace sim {

// The instrument on a serial line, in the caller's event loop: reads requests from a
// pseudo-terminal (or a real serial port), lets the instrument answer them and writes the
// answers back, with optional 9600-baud pacing, answer latency and injected faults.
class Simulator : public QObject {
    Q_OBJECT
public:
    explicit Simulator(QObject* parent = nullptr);
    ~Simulator() override;

    // Creates a pseudo-terminal; with linkPath also a symbolic link to its device (an existing
    // link there is replaced, any other file is left alone and start fails).
    bool start(const QString& linkPath = {});
    // Serves a real serial port (9600 8N1) instead of a pseudo-terminal.
    bool openDevice(const QString& path);
    bool isOpen() const { return line_.isOpen(); }
    QString devicePath() const { return line_.devicePath(); }
    QString linkPath() const { return linkPath_; }
    QString errorString() const { return error_; }

    Instrument& instrument() { return instrument_; }
    Faults& faults() { return faults_; }

    void setPaced(bool paced) { writer_.setPaced(paced); }
    bool isPaced() const { return writer_.isPaced(); }
    void setLatencyMs(int ms) { writer_.setLatencyMs(ms); }
    int latencyMs() const { return writer_.latencyMs(); }

    // Every request telegram received, 11 characters each including CR LF.
    // The log keeps the latest MaxLoggedRequests, so that a simulator left running does not grow.
    static constexpr qsizetype MaxLoggedRequests = 100000;
    QList<QByteArray> requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

    // Every byte read from the line so far, requests, records and noise alike: a test that writes
    // a probe after everything else knows, once the probe is read, that nothing else came.
    qint64 bytesRead() const { return bytesRead_; }

    // Writes bytes nobody asked for, as an instrument that talks on its own (a boot loader after
    // power-on).
    void sendUnprompted(const QByteArray& bytes);

    // The boot loader: a simulated power-on starts it (now or after delayMs); it then has the line
    // until leaveBootLoader() switches back to the instrument's firmware.
    void powerOnBootLoader(int delayMs = 0);
    void leaveBootLoader();
    bool isInBootLoader() const { return loader_.isOn(); }
    BootLoader& bootLoader() { return loader_; }
    BootLoader::Stage bootLoaderStage() const
    {
        return loader_.stage(loaderClock_.nsecsElapsed() / 1000);
    }
    // How often the loader announces itself until it is answered.
    void setAnnounceIntervalMs(int ms) { announce_.setInterval(ms); }

    // Closes the line as a pulled plug would: the program's port sees a hang-up, and the symbolic
    // link goes away as a pulled adapter's device does (replug() makes it anew).
    void unplug();
    // Plugs in again: a new pseudo-terminal behind the same link, or the same device.
    bool replug();

signals:
    void requestReceived(QByteArray request);
    void written(QByteArray bytes); // one write to the line
    void unplugged();

private:
    bool attachLine();
    void closeLine();
    void readLine();
    void pauseReading();
    void answer(const QByteArray& request);
    void hangUpOnceRead();
    void feedBootLoader(QByteArrayView bytes);
    void removeLink();

    Instrument instrument_;
    Faults faults_;
    LineEndpoint line_;
    LineWriter writer_;
    TelegramFramer framer_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QTimer resumeReading_;
    QTimer drainCheck_;
    QElapsedTimer drainClock_;
    QList<QByteArray> requests_;
    qint64 bytesRead_ = 0;
    BootLoader loader_;
    QElapsedTimer loaderClock_;
    QTimer announce_;
    QTimer powerOnDelay_;
    QString linkPath_;
    QString error_;
    bool usesDevice_ = false;
};

} // namespace sim

#pragma once

#include "link/exchange_observer.h"

#include <QFile>
#include <QObject>
#include <QTimer>

#include <functional>

class Clock;

// The telegram log: one line for every attempt of every exchange (time with milliseconds,
// attempt number, result, request and answer as received, bytes outside printable ASCII
// escaped), tab-separated. Off until started. Lines are collected and written from the event
// loop a moment later, so the link never waits for the disk. At the size limit the file becomes
// FILE.1 (an older FILE.1 goes) and a new one is begun. A file that cannot be written switches
// the log off, once, with the reason: the link goes on regardless.
class TelegramLog : public QObject, public ExchangeObserver {
    Q_OBJECT
public:
    // Writes data to the open file; tests make it fail (a full disk).
    using Writer = std::function<bool(QFile& file, const QByteArray& data)>;
    static constexpr qint64 DefaultLimitBytes = 1024 * 1024;

    explicit TelegramLog(const Clock& clock, QObject* parent = nullptr);
    ~TelegramLog() override;

    // Starts logging into path (appending); empty path: off. False, with error(), when the file
    // cannot be opened.
    bool start(const QString& path, qint64 limitBytes = DefaultLimitBytes);
    void stop();
    bool isActive() const { return file_.isOpen(); }
    QString path() const { return path_; }
    // Why the log is off when it should be on; empty otherwise.
    QString error() const { return error_; }
    // Writes what is collected now (also done by the event loop and on destruction).
    void flush();
    void setWriter(Writer writer) { writer_ = std::move(writer); }

    void attemptMade(const QByteArray& request, const QByteArray& answer, int attempt,
                     AttemptResult result) override;

    static QByteArray escaped(const QByteArray& bytes);
    static QByteArray resultWord(AttemptResult result);

signals:
    // The log could not be written and is off now.
    void switchedOff(const QString& reason);

private:
    // FILE becomes FILE.1 and an empty FILE is begun.
    bool rotate();
    void switchOff(const QString& reason);

    const Clock& clock_;
    QFile file_;
    QString path_;
    qint64 limitBytes_ = DefaultLimitBytes;
    QByteArray pending_;
    QTimer flushTimer_;
    Writer writer_;
    QString error_;
};

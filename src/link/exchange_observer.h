#pragma once

#include <QByteArray>

// What became of one attempt of an exchange.
enum class AttemptResult {
    Acknowledged, // the instrument's acknowledgement (with a sound data line where one is due)
    ErrorAnswer,  // the instrument's error line
    BadData,      // a data line whose checksum failed
    Unknown,      // a complete answer that ends in no known line
    Timeout,      // no complete answer within the attempt's time-out
    NoDevice,     // the port's device is gone: nothing was sent
};

// Told of every attempt the transceiver makes (the telegram log); must return quickly.
class ExchangeObserver {
public:
    virtual ~ExchangeObserver() = default;
    // answer: the bytes received, as they came (partial after a time-out).
    virtual void attemptMade(const QByteArray& request, const QByteArray& answer, int attempt,
                             AttemptResult result) = 0;
};

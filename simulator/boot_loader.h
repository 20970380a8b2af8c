#pragma once

#include <QByteArray>
#include <QList>

namespace sim {

// Faults of the boot loader.
struct LoaderFaults {
    int errorOnRecord = -1;     // answer "$" to record N (counted from 1)
    bool noReadyAnswer = false; // answer the unlock code without the ':'
    int unplugAfterRecord = -1; // pull the plug once record N has arrived
};

// One record as the loader received it, with the pauses it saw.
struct ReceivedRecord {
    QByteArray text;
    qint64 firstUs = 0;              // arrival of the ':'
    qint64 lastUs = 0;               // arrival of the last character
    qint64 longestPauseInsideUs = 0; // the longest gap between two reads within the record
    qint64 pauseBeforeUs = -1;       // since the previous record's last character; -1 for the first
    bool checksumOk = false;
};

// The instrument's boot loader as a pure object: bytes in (with the time they were read), reply
// out. After power-on it announces itself with "2" until it reads a "2", answers the unlock code
// "8635" with "8635:", erases for a settable time and then takes Intel HEX records without line
// ends (each starts with ':'), answering "!" to a record whose checksum fails.
class BootLoader {
public:
    enum class Stage { Off, Announcing, Unlocking, Erasing, Receiving };

    static inline const QByteArray Announcement = QByteArrayLiteral("2");
    static constexpr int DefaultEraseMs = 10000;

    struct Response {
        QByteArray reply;
        bool unplug = false;
    };

    void powerOn(qint64 nowUs);
    void powerOff() { stage_ = Stage::Off; }
    bool isOn() const { return stage_ != Stage::Off; }
    Stage stage(qint64 nowUs) const;

    void setEraseMs(int ms) { eraseMs_ = ms; }
    int eraseMs() const { return eraseMs_; }
    LoaderFaults& faults() { return faults_; }

    Response feed(QByteArrayView bytes, qint64 nowUs);

    const QList<ReceivedRecord>& records() const { return records_; }
    // Bytes that came while the flash was being erased (answered with "$").
    int bytesWhileErasing() const { return bytesWhileErasing_; }

private:
    void finishRecord(Response& response, qint64 nowUs);

    Stage stage_ = Stage::Off;
    int eraseMs_ = DefaultEraseMs;
    qint64 eraseEndUs_ = 0;
    LoaderFaults faults_;
    QByteArray buffer_;
    QList<ReceivedRecord> records_;
    ReceivedRecord current_;
    bool inRecord_ = false;
    qint64 lastReadUs_ = 0;
    qint64 previousRecordEndUs_ = -1;
    int bytesWhileErasing_ = 0;
};

// Checks an Intel HEX record (":" count address type data checksum, hexadecimal).
bool isValidHexRecord(QByteArrayView record);
// The full length of a record once its byte count has arrived, else -1.
qsizetype expectedRecordLength(QByteArrayView partial);

} // namespace sim

/*
 * Simulates the instrument's boot loader as a state machine that takes bytes with the time they
 * were read and returns a reply. powerOn resets it to Announcing. feed moves it to Unlocking on a
 * '2', to Erasing once "8635" has collected, and to Receiving once the erase time has passed. In
 * Receiving it gathers records from each ':' up to the length their byte count implies.
 * finishRecord checks and logs each record with its pauses and adds the fault replies.
 */
#include "boot_loader.h"

namespace sim {

namespace {

// Upper and lower case hex digits both count; any other character gives -1.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads the two characters at at and at+1, so the caller must make sure both exist. Either one not
// being hex makes the whole byte -1.
int hexByte(QByteArrayView text, qsizetype at)
{
    const int high = hexValue(text[at]);
    const int low = hexValue(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

const QByteArray UnlockCode = QByteArrayLiteral("8635");

} // namespace

// Example: ":10…" has count 0x10 = 16, giving 11 + 32 = 43. That is ':', two count digits, four
// address, two type, 32 data and two checksum characters. A count that is not hex gives 3, so a
// record being gathered ends at its third character.
qsizetype expectedRecordLength(QByteArrayView partial)
{
    if (partial.size() < 3)
        return -1;
    const int count = hexByte(partial, 1);
    return count < 0 ? 3 : 11 + 2 * qsizetype(count);
}

// Matching the computed length also makes the length odd, so every pair read from position 1
// onward lies inside the record. Example: in ":00000001FF" the bytes sum to 0x100, whose low byte
// is 0, so the record is valid.
bool isValidHexRecord(QByteArrayView record)
{
    if (record.size() < 11 || record[0] != ':' || record.size() != expectedRecordLength(record))
        return false;
    int sum = 0;
    for (qsizetype at = 1; at < record.size(); at += 2) {
        const int value = hexByte(record, at);
        if (value < 0)
            return false;
        sum += value;
    }
    return (sum & 0xFF) == 0;
}

// Drops the records of any earlier session and all half-read state, so pauses and record numbers
// count from this power-on.
void BootLoader::powerOn(qint64 nowUs)
{
    stage_ = Stage::Announcing;
    buffer_.clear();
    records_.clear();
    inRecord_ = false;
    previousRecordEndUs_ = -1;
    bytesWhileErasing_ = 0;
    lastReadUs_ = nowUs;
}

BootLoader::Stage BootLoader::stage(qint64 nowUs) const
{
    // The erase ends by the clock alone. This reports Receiving without changing stage_; only feed
    // stores the change.
    if (stage_ == Stage::Erasing && nowUs >= eraseEndUs_)
        return Stage::Receiving;
    return stage_;
}

BootLoader::Response BootLoader::feed(QByteArrayView bytes, qint64 nowUs)
{
    Response response;
    // Stores the clock-derived stage first, so bytes arriving after the erase time are taken as
    // record data rather than answered with '$'.
    stage_ = stage(nowUs);
    switch (stage_) {
    case Stage::Off: break;
    case Stage::Announcing:
        // A '2' anywhere in the chunk is enough. Clearing the buffer keeps bytes read while
        // announcing from counting toward the unlock code.
        if (bytes.contains('2')) {
            stage_ = Stage::Unlocking;
            buffer_.clear();
        }
        break;
    case Stage::Unlocking:
        // The code may arrive split over several chunks, so bytes keep collecting until "8635"
        // appears anywhere in them.
        buffer_.append(bytes.data(), bytes.size());
        if (buffer_.contains(UnlockCode)) {
            buffer_.clear();
            response.reply = faults_.noReadyAnswer ? UnlockCode : UnlockCode + ':';
            stage_ = Stage::Erasing;
            // The end time uses the erase time set at this moment; changing it later does not move
            // an erase already running.
            eraseEndUs_ = nowUs + qint64(eraseMs_) * 1000;
        }
        break;
    case Stage::Erasing:
        // Busy: what comes now is lost, and the loader says so.
        bytesWhileErasing_ += int(bytes.size());
        // One '$' per chunk, whatever its size; the byte count keeps track of how much was lost.
        response.reply = QByteArrayLiteral("$");
        break;
    case Stage::Receiving:
        for (const char c : bytes) {
            // A ':' always starts a new record. An unfinished one is logged as it stands, and its
            // checksum then fails. The first record after power-on gets a pause of -1.
            if (c == ':') {
                if (inRecord_)
                    finishRecord(response, nowUs); // cut short by the next record
                inRecord_ = true;
                current_ = ReceivedRecord();
                current_.firstUs = nowUs;
                current_.pauseBeforeUs =
                    previousRecordEndUs_ < 0 ? -1 : nowUs - previousRecordEndUs_;
                lastReadUs_ = nowUs;
            } else if (!inRecord_) {
                continue; // noise between records
            } else if (nowUs > lastReadUs_) {
                current_.longestPauseInsideUs =
                    qMax(current_.longestPauseInsideUs, nowUs - lastReadUs_);
            }
            lastReadUs_ = nowUs;
            current_.text.append(c);
            // The expected length is -1 until three characters are in, so a record can only end
            // from its third character on.
            if (current_.text.size() == expectedRecordLength(current_.text))
                finishRecord(response, nowUs);
        }
        break;
    }
    return response;
}

// Replies are appended, so several records finished in one chunk give several characters. A bad
// checksum's '!' takes precedence over the '$' fault. Record numbers count from 1 since power-on,
// and the unplug fault applies whether or not the record was sound.
void BootLoader::finishRecord(Response& response, qint64 nowUs)
{
    inRecord_ = false;
    current_.lastUs = nowUs;
    current_.checksumOk = isValidHexRecord(current_.text);
    previousRecordEndUs_ = nowUs;
    records_.append(current_);
    const int number = int(records_.size());
    if (!current_.checksumOk)
        response.reply += '!';
    else if (number == faults_.errorOnRecord)
        response.reply += '$';
    if (number == faults_.unplugAfterRecord)
        response.unplug = true;
}

} // namespace sim

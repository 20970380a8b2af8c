#pragma once

#include <QByteArray>
#include <QList>

// What the boot loader expects on the line, as pure functions: the handshake characters, how a
// record is cut into writes, and which replies mean an error. The transfer that paces them owns
// the port; these own nothing.
namespace firmware {

inline constexpr char LoaderAnnouncement = '2'; // the loader is listening
inline constexpr char HandshakeReply[] = "2";
inline constexpr char UnlockCode[] = "8635";
inline constexpr char LoaderReady = ':';    // answer to the unlock code; erasing starts
inline constexpr qsizetype PartLength = 25; // the loader takes at most this much at once
inline constexpr qsizetype LongestSingleWrite = 27;
inline constexpr qsizetype LongestTwoPartRecord = 2 * PartLength;

// The writes that put one record on the line, without a line end: up to 27 characters in one
// write; up to 50 as 25 characters and the rest; longer ones in parts of 25 characters, so the
// loader never gets more than 25 characters at once.
QList<QByteArray> recordWrites(const QByteArray& record);

// "!" or "$" from the loader means the record (or the transfer) failed.
bool containsErrorReply(QByteArrayView reply);

} // namespace firmware

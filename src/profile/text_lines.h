#pragma once

#include <QByteArray>
#include <QStringList>

#include <optional>

// Profile files are single-byte text (ISO 8859-1) with every line ended by CR LF.
namespace text_lines {

// No line this program writes comes near this; a longer one means the file is not a profile.
inline constexpr qsizetype MaxLineLength = 4096;

// The lines as ISO 8859-1 bytes, each followed by CR LF. A line break inside a line would split
// it into two on reading, so CR and LF inside a line are written as blanks; characters outside
// ISO 8859-1 become "?".
QByteArray encode(const QStringList& lines);

// Older tools ended their files with this byte (Ctrl+Z).
inline constexpr char EndOfFileByte = 0x1a;

// The lines of a file, each ended by CR LF, LF or CR (the last one may lack its end); one
// EndOfFileByte at the very end is ignored. Nothing (nullopt) when the bytes are not text: any
// other control character than tab, or a line longer than MaxLineLength.
std::optional<QStringList> decode(const QByteArray& bytes);

} // namespace text_lines

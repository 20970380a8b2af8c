#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

// Formats value through a display pattern such as "##0", "#0.#0", "0.####0" or "0000".
//
// - "0" is a mandatory digit, "#" an optional one, "." stands for the decimal separator of locale.
// - Integer part: digits are never cut off and never grouped. The minimum width counts the
//   placeholders from the first "0" to the point, so "0#" pads 7 to "07", "0000" pads 42 to
//   "0042", and "###.0" shows 0.5 as ".5" (no mandatory digit before the point, no leading zero).
// - Decimals: as many as there are placeholders after the point; the last "0" there fixes how
//   many are always shown ("#0.#0" always two, "0.####0" always five), trailing zeros beyond it are
//   dropped, and the separator goes with them when no decimal is left.
// - Rounding: half away from zero on the last decimal, applied to the value as written with 15
//   significant digits, so 1.005 with two decimals gives 1.01 although the binary double is a
//   hair below 1.005.
// - Negative numbers get a leading "-" unless they round to zero (no "-0.0").
// - A pattern without any "0" still shows "0" rather than nothing for a value that rounds to zero.
// - Not-a-number and infinities come out as "nan", "inf" and "-inf".
// Characters other than "0", "#" and "." are not part of the pattern language and are ignored.
QString formatPattern(double value, QStringView pattern, const QLocale& locale = QLocale());

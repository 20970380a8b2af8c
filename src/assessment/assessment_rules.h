#pragma once

#include "platform/language.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rules every change of the assessment settings obeys, whether it comes from the limits
// dialog, the command line or the side file: one place, so the three never disagree.
namespace assessment_rules {

// A measuring point's name holds at most this many characters (the profile's field).
inline constexpr qsizetype MaxPointLength = 10;

// The numbers of the settings, each with its range and its side-file key.
enum class Setting { Balance, Change, Reference, MinimumCurrent };

struct Range {
    double minimum = 0;
    double maximum = 0;
    bool minimumIncluded = true; // the minimum current must be above 0 A
};
Range rangeOf(Setting setting);
QString keyOf(Setting setting);  // "balance-threshold", …, "minimum-current"
QString unitOf(Setting setting); // "%", "°C", "A"

// Why a change was refused; text() says it in the user's language (English for the side file
// and the command line).
struct Problem {
    enum Kind { None, NoNumber, OutOfRange, NoLimit, NoName, NameTooLong, NoPoints, GroupExists };
    Kind kind = None;
    QString subject; // the text or name concerned
    Setting setting = Setting::Balance;

    explicit operator bool() const { return kind != None; }
    QString text(int language) const;
};

// A number for a setting as written ("12,5" or "12.5"), or why it is none.
struct Number {
    std::optional<double> value;
    Problem problem;
};
Number number(Setting setting, const QString& text);
// "0 to 1000 %", "above 0 A, at most 600 A".
QString rangeText(Setting setting, int language = language::English);

// Whether two measuring point names are the same point: trimmed, without regard to case.
bool samePoint(const QString& a, const QString& b);
// A point's name as written, trimmed: what is stored and compared.
QString pointName(const QString& written);
// What is wrong with a point name (trimmed first).
Problem pointProblem(const QString& point);
// "P1; P2; ..." as the list of trimmed, non-empty names.
QStringList splitPoints(const QString& text);

// The shortest text that reads back as exactly this number ("50", "0.08", "23.5").
QString shortestText(double value);
// The number as the user wrote it (decimal comma made a point), kept only when it reads back as
// the value and says more than shortestText; else empty.
QString spelling(const QString& written, double value);

} // namespace assessment_rules

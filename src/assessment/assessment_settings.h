#pragma once

#include "assessment/assessment_rules.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// An upper resistance limit as the user gave it: the number and its unit ("mOhm" or "uOhm").
struct ResistanceLimit {
    ResistanceLimit(double number = 0, QString unitName = {}, QString spelling = {})
        : value(number), unit(std::move(unitName)), spelled(std::move(spelling))
    {
    }

    double value = 0;
    QString unit;    // "mOhm" or "uOhm"
    QString spelled; // the number as the user wrote it, when it says more than the value's text

    double milliohm() const { return unit == QLatin1String("uOhm") ? value / 1000.0 : value; }
    bool operator==(const ResistanceLimit& other) const
    {
        return value == other.value && unit == other.unit;
    }
};

// A group of measuring points whose poles are compared with each other.
struct PoleGroup {
    QString name;
    QStringList points;
    bool operator==(const PoleGroup&) const = default;
};

// What a profile's side file ("<base>.limits") holds: limits, pole groups, thresholds, the
// reference temperature and, per row measured by this program, whether the instrument's own
// temperature compensation was on. The three profile files never hold any of it.
struct AssessmentSettings {
    QMap<QString, ResistanceLimit> limits; // by measuring point, trimmed, one per point by
                                           // assessment_rules::samePoint
    std::optional<ResistanceLimit> defaultLimit;
    QList<PoleGroup> groups;              // groups the user named
    bool autoGroups = true;               // the rule by phase marks for the other points
    double balanceThreshold = 50;         // % above the lowest pole of the group
    double changeThreshold = 20;          // % rise against the previous test
    double referenceTemperature = 20;     // °C
    bool checkCorrected = false;          // limits against the temperature-corrected value
    QMap<QString, bool> compensation;     // row key (see rowKey) -> compensation on
    std::optional<double> minimumCurrent; // A; rows measured below it cannot be assessed
    QStringList unreadLines;              // damaged lines, kept verbatim on every rewrite
    // The thresholds and the minimum current as the user wrote them, by side-file key, where
    // that says more than the value's shortest text ("12.3456789012345678").
    QMap<QString, QString> numberTexts;
    // The previous test these settings were taken over from when the profile was made.
    QString takenOverFrom;
    // Points whose own limit line is damaged, and whether the default line is: their limit is
    // not known, so their rows get no verdict from the default (or from no limit at all).
    QStringList damagedLimits;
    bool damagedDefault = false;

    // The limit for a measuring point (named without regard to case and surrounding blanks):
    // its own, else the default; none when its own line, or the default it falls back to, is
    // damaged (see limitUnknown).
    std::optional<ResistanceLimit> limitFor(const QString& point) const;
    // The point's own limit, if it has one.
    std::optional<ResistanceLimit> ownLimit(const QString& point) const;
    // Whether the point's limit cannot be known: its own line is damaged, or it has none and
    // the default line is damaged.
    bool limitUnknown(const QString& point) const;
    bool operator==(const AssessmentSettings&) const = default;
};

namespace side_file {

inline const QString Extension = QStringLiteral(".limits");

QString pathFor(const QString& basePath);

struct Parsed {
    AssessmentSettings settings;
    QStringList problems; // "line 4: …" for each line not used
};

// Reads the text of a side file (UTF-8, else Latin-1); a line it cannot take is reported and
// kept verbatim in unreadLines, the rest used.
Parsed parse(const QByteArray& text, int language = language::English);
QByteArray encode(const AssessmentSettings& settings);

// A limit as written on the command line or in the file: "120" and "uOhm" (also "µOhm",
// "mΩ", "µΩ"); the decimal separator may be a point or a comma.
std::optional<ResistanceLimit> parseLimit(const QString& value, const QString& unit);
// "120 uOhm", "0.5 mOhm": the number as the user wrote it.
QString limitText(const ResistanceLimit& limit);
// The number of a limit as the user wrote it ("120", "12.3456789012345678").
QString limitNumber(const ResistanceLimit& limit);
// The line's setting and its name ("limit", "Q1 L1"), also for a line that cannot be read.
std::pair<QString, QString> subjectOf(const QString& line);
// A threshold, the reference temperature or the minimum current as the user wrote it ("off"
// when no minimum current is set).
QString settingText(const AssessmentSettings& settings, assessment_rules::Setting setting);
// One line per problem of a side file, naming the file: "<path>: line 4: …; kept as written,
// not used". Every caller reports a side file's problems with these lines.
QStringList problemLines(const QString& basePath, const QStringList& problems,
                         int language = language::English);

struct LoadResult {
    bool ok = true; // false only when a file is there but cannot be read
    QString error;
    Parsed parsed; // default settings when there is no file
};
LoadResult load(const QString& basePath, int language = language::English);
// Written whole to a temporary file that then replaces the old one; the reason on failure.
std::optional<QString> save(const QString& basePath, const AssessmentSettings& settings);
// Notes in the side file whether the instrument's temperature compensation was on for the row
// with this key (the rest of the file kept); the reason on failure.
std::optional<QString> noteCompensation(const QString& basePath, const QString& rowKey, bool on);

} // namespace side_file

#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// An upper resistance limit as the user gave it: the number and its unit ("mOhm" or "uOhm").
struct ResistanceLimit {
    double value = 0;
    QString unit; // "mOhm" or "uOhm"

    double milliohm() const { return unit == QLatin1String("uOhm") ? value / 1000.0 : value; }
    bool operator==(const ResistanceLimit&) const = default;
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
    QMap<QString, ResistanceLimit> limits; // by measuring point, trimmed
    std::optional<ResistanceLimit> defaultLimit;
    QList<PoleGroup> groups;               // groups the user named
    bool autoGroups = true;                // the rule by phase marks for the other points
    double balanceThreshold = 50;          // % above the lowest pole of the group
    double changeThreshold = 20;           // % rise against the previous test
    double referenceTemperature = 20;      // °C
    bool checkCorrected = false;           // limits against the temperature-corrected value
    QMap<QString, bool> compensation;      // row key (see rowKey) -> compensation on
    std::optional<double> minimumCurrent;  // A; rows measured below it cannot be assessed
    QStringList unreadLines;               // damaged lines, kept verbatim on every rewrite
    // Points whose own limit line is damaged, and whether the default line is: their limit is
    // not known, so their rows get no verdict from the default (or from no limit at all).
    QStringList damagedLimits;
    bool damagedDefault = false;

    // The limit for a measuring point: its own, else the default.
    std::optional<ResistanceLimit> limitFor(const QString& point) const;
    bool operator==(const AssessmentSettings&) const = default;
};

namespace side_file {

inline const QString Extension = QStringLiteral(".limits");

QString pathFor(const QString& basePath);

struct Parsed {
    AssessmentSettings settings;
    QStringList problems; // "line 4: …" for each line skipped
};

// Reads the text of a side file; a line it cannot take is reported and skipped, the rest kept.
Parsed parse(const QByteArray& text);
QByteArray encode(const AssessmentSettings& settings);

// A limit as written on the command line or in the file: "120" and "uOhm" (also "µOhm",
// "mΩ", "µΩ"); the decimal separator may be a point or a comma.
std::optional<ResistanceLimit> parseLimit(const QString& value, const QString& unit);
// "120 uOhm", "0.5 mOhm".
QString limitText(const ResistanceLimit& limit);

struct LoadResult {
    bool ok = true;        // false only when a file is there but cannot be read
    QString error;
    Parsed parsed;         // default settings when there is no file
};
LoadResult load(const QString& basePath);
// Written whole to a temporary file that then replaces the old one; the reason on failure.
std::optional<QString> save(const QString& basePath, const AssessmentSettings& settings);
// Notes in the side file whether the instrument's temperature compensation was on for the row
// with this key (the rest of the file kept); the reason on failure.
std::optional<QString> noteCompensation(const QString& basePath, const QString& rowKey, bool on);

} // namespace side_file

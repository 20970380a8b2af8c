#pragma once

#include <QString>

#include <optional>

// A new profile of an object that was tested before starts with that test's limits, groups,
// thresholds, reference temperature and minimum current (its damaged lines too, so a limit that
// could not be read stays unknown). The compensation notes belong to the old rows and stay
// behind. The side file's first line names the test they came from.
namespace taken_over_settings {

struct Result {
    QString from;                 // the previous test's base path; empty when nothing was taken
    std::optional<QString> error; // why the settings could not be read or written
};

// Takes them over into basePath's side file unless it has one already.
Result takeOver(const QString& basePath);

} // namespace taken_over_settings

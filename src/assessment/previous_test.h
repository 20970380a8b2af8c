#pragma once

#include <QDate>
#include <QString>

// The previous test of the same object: the profile in the same folder whose base name carries
// the latest date before this one ("ID YYYY M D"; the same day counts when it is another file).
namespace previous_test {

// The date at the end of a base name ("Q12 2026 3 14"), invalid when there is none.
QDate dateOf(const QString& baseName);

// The base path (folder and base name) of the previous test, empty when there is none.
QString find(const QString& basePath);

} // namespace previous_test

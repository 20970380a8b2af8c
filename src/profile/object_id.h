#pragma once

#include <QDate>
#include <QString>

// The object id names the profile's folder and starts its file names, so it must be a single
// folder name on every system a profile may travel to.
namespace object_id {

// False for an empty id, path separators, "..", characters Windows forbids in names
// (<>:"/\|?*), control characters, a trailing dot or blank (Windows drops them), reserved device
// names (CON, NUL, COM1, …) and characters the ISO 8859-1 header file cannot hold.
bool isValid(const QString& id);

// "<id> <year> <month> <day>" without leading zeros: Q12 on 3 July 2009 gives "Q12 2009 7 3".
QString profileBaseName(const QString& id, QDate created);

} // namespace object_id

#pragma once

#include <QList>
#include <QStringList>

class QLineEdit;

// The characters of the fields (together, each once) that the profile files cannot hold. When
// there are any, the first field that holds one gets the focus with the first of them selected,
// so the person sees what to change.
QStringList markUnstorableCharacters(const QList<QLineEdit*>& fields);

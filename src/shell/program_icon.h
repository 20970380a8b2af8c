#pragma once

#include <QIcon>

// The program's window icon: the instrument, drawn for the usual icon sizes.
QIcon programIcon();

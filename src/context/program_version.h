#pragma once

#include <QString>

// The program's version as it is shown and packaged, e.g. "1.05.01".
QString programVersion();

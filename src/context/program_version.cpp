#include "context/program_version.h"

// ZADUD_VERSION comes from the build, which gives the package the same version.
QString programVersion()
{
    return QStringLiteral(ZADUD_VERSION);
}

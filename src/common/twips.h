#pragma once

#include <QtGlobal>

// Window positions and sizes are kept in twips (1/1440 inch); the screen wants pixels.
inline int twipsToPixels(int twips, double dotsPerInch)
{
    return qRound(twips * dotsPerInch / 1440.0);
}

inline int pixelsToTwips(int pixels, double dotsPerInch)
{
    return qRound(pixels * 1440.0 / dotsPerInch);
}

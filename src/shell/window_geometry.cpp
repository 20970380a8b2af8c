#include "shell/window_geometry.h"

#include "context/settings_catalogue.h"
#include "platform/settings_store.h"

#include <QtMath>

#include <cmath>

namespace window_geometry {

namespace {
const QString Section = settings_catalogue::positionX().section;
const QString KeyX = settings_catalogue::positionX().key;
const QString KeyY = settings_catalogue::positionY().key;
const QString KeyWidth = settings_catalogue::positionWidth().key;
const QString KeyHeight = settings_catalogue::positionHeight().key;

// A hand-edited "1440,5" or "1440.5" is taken as a number; anything else that is no number reads
// as 0, which the corrections below turn into a usable value.
int storedNumber(const SettingsStore& settings, const QString& key)
{
    QString text = settings.get(Section, key).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::abs(value) < 1e9 ? qRound(value) : 0;
}

int ninetyFivePercent(int extent)
{
    return qRound(0.95 * extent);
}

// A corner beyond 95 % of the screen, or before it, moves to 0.
int correctedCorner(int corner, int screenExtent)
{
    return (corner < 0 || corner > 0.95 * screenExtent) ? 0 : corner;
}

// An extent is kept between the minimum and 95 % of the screen (the minimum checked first).
int correctedExtent(int extent, int minimum, int screenExtent)
{
    if (extent < minimum)
        extent = minimum;
    if (extent > 0.95 * screenExtent)
        extent = ninetyFivePercent(screenExtent);
    return extent;
}
} // namespace

QRect loadAndCorrect(SettingsStore& settings, QSize screen)
{
    if (settings.get(Section, KeyX).isEmpty())
        return {0, 0, MinimumWidth, MinimumHeight};

    // Each value is corrected and written back before the next is read.
    const int x = correctedCorner(storedNumber(settings, KeyX), screen.width());
    settings.save(Section, KeyX, x);
    const int y = correctedCorner(storedNumber(settings, KeyY), screen.height());
    settings.save(Section, KeyY, y);
    const int width =
        correctedExtent(storedNumber(settings, KeyWidth), MinimumWidth, screen.width());
    settings.save(Section, KeyWidth, width);
    const int height =
        correctedExtent(storedNumber(settings, KeyHeight), MinimumHeight, screen.height());
    settings.save(Section, KeyHeight, height);

    return {x, y, width, height};
}

void store(SettingsStore& settings, QRect window, QSize screen)
{
    if (window.width() == screen.width())
        window.setWidth(ninetyFivePercent(screen.width()));
    if (window.height() == screen.height())
        window.setHeight(ninetyFivePercent(screen.height()));
    settings.save(Section, KeyX, window.x());
    settings.save(Section, KeyY, window.y());
    settings.save(Section, KeyWidth, window.width());
    settings.save(Section, KeyHeight, window.height());
}

} // namespace window_geometry

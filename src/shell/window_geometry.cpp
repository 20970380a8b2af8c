#include "shell/window_geometry.h"

#include "common/twips.h"
#include "platform/settings_store.h"

#include <QtMath>

namespace window_geometry {

namespace {
const QString Section = QStringLiteral("Position");
const QString KeyX = QStringLiteral("X");
const QString KeyY = QStringLiteral("Y");
const QString KeyWidth = QStringLiteral("Breite");
const QString KeyHeight = QStringLiteral("Höhe");

int storedNumber(const SettingsStore& settings, const QString& key)
{
    QString text = settings.get(Section, key).trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return qRound(text.toDouble());
}

int ninetyFivePercent(int extent)
{
    return qRound(0.95 * extent);
}
} // namespace

int twipsToPixels(int twips, double dotsPerInch)
{
    return ::twipsToPixels(twips, dotsPerInch);
}

int pixelsToTwips(int pixels, double dotsPerInch)
{
    return qRound(pixels * 1440.0 / dotsPerInch);
}

QRect loadAndCorrect(SettingsStore& settings, QSize screen)
{
    if (settings.get(Section, KeyX).isEmpty())
        return {0, 0, MinimumWidth, MinimumHeight};

    int x = storedNumber(settings, KeyX);
    if (x < 0 || x > 0.95 * screen.width())
        x = 0;
    settings.save(Section, KeyX, x);

    int y = storedNumber(settings, KeyY);
    if (y < 0 || y > 0.95 * screen.height())
        y = 0;
    settings.save(Section, KeyY, y);

    int width = storedNumber(settings, KeyWidth);
    if (width < MinimumWidth)
        width = MinimumWidth;
    if (width > 0.95 * screen.width())
        width = ninetyFivePercent(screen.width());
    settings.save(Section, KeyWidth, width);

    int height = storedNumber(settings, KeyHeight);
    if (height < MinimumHeight)
        height = MinimumHeight;
    if (height > 0.95 * screen.height())
        height = ninetyFivePercent(screen.height());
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

/*
 * Uses the widget's screen, then the primary screen, then a fixed 96 dots per inch, returning the
 * first one's logical dots per inch.
 */
#include "platform/screen_dpi.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

double screenDotsPerInch(const QWidget* widget)
{
    const QScreen* screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

#pragma once

#include <QRect>
#include <QSize>

class SettingsStore;

// The main window's stored geometry, in twips (1/1440 inch) as the settings keep it.
namespace window_geometry {

inline constexpr int MinimumWidth = 12500;
inline constexpr int MinimumHeight = 10000;

// Reads section "Position" and corrects it for this screen: off-screen corners move to 0, the
// size is kept between the minimum and 95 % of the screen. Every corrected value is written back
// at once. Nothing stored yet: 0, 0, 12500 x 10000, and nothing is written.
QRect loadAndCorrect(SettingsStore& settings, QSize screenTwips);

// A window as large as the screen is stored at 95 % of it; writes "X", "Y", "Breite", "Höhe".
void store(SettingsStore& settings, QRect windowTwips, QSize screenTwips);

} // namespace window_geometry

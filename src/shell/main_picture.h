#pragma once

#include <QPixmap>

// The picture of the main window: the instrument with its clamps on a test object.
QPixmap mainPicture(int width, int height);

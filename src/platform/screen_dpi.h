#pragma once

class QWidget;

// Logical dots per inch of the screen a widget is on (the primary screen before it is shown,
// or without a widget); 96 where there is no screen at all.
double screenDotsPerInch(const QWidget* widget = nullptr);

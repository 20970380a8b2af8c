#pragma once

#include <QString>

// Helpers for the entry fields of the windows.
//
// isNumericValue: false for an empty text, otherwise true exactly when the text reads as a number
// (surrounding blanks allowed; a decimal point, or the user's decimal separator).
bool isNumericValue(const QString& text);
// The number a numeric text reads as (0 when it is none).
double numericValue(const QString& text);
// The value of a numeric text limited to [minimum, maximum]; the mid-point for anything else.
double clampValue(const QString& text, double minimum, double maximum);
double clampValue(double value, double minimum, double maximum);

#pragma once

#include <QString>

class QLCDNumber;

// Shows a coefficient on an LCD exactly as it will be written to the tracker: the shortest text
// that reads back as the same float (exponent form where that is shorter), with as many digit
// cells as the text needs. A value that does not fit five cells is no longer left out.
class CoefficientDisplay
{
public:
    static constexpr int minimumDigits = 5;

    static QString text(float value);
    static void show(QLCDNumber *lcd, float value);
};

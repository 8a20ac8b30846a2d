#include "CoefficientDisplay.h"

#include <QLCDNumber>

#include <algorithm>
#include <charconv>
#include <cmath>

QString CoefficientDisplay::text(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("Error");
    // A fit can give -0, which is 0 for the tracker: no sign before it.
    if (value == 0.0f)
        value = 0.0f;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    QString shown = QString::fromLatin1(buffer, int(result.ptr - buffer)).toUpper();
    // The LCD has no plus sign and no need for leading exponent zeros.
    shown.remove(QLatin1Char('+'));
    shown.replace(QStringLiteral("E0"), QStringLiteral("E"));
    shown.replace(QStringLiteral("E-0"), QStringLiteral("E-"));
    return shown;
}

void CoefficientDisplay::show(QLCDNumber *lcd, float value)
{
    const QString shown = text(value);
    lcd->setDigitCount(std::max(minimumDigits, int(shown.size())));
    lcd->display(shown);
}

/*
 * Turns a float into blank-padded fixed-point text and hands it to showText of AcLabel, which fits
 * and paints it.
 */
#include "AcFormatLabel.h"

#include <algorithm>

AcFormatLabel::AcFormatLabel(QWidget *parent)
    : AcLabel(parent)
{
}

AcFormatLabel::~AcFormatLabel() = default;

void AcFormatLabel::setValue(float value)
{
    QString text = tr("%1").arg(double(value), m_fieldWidth, 'f', m_precision, QLatin1Char(' '));
    // A small negative value rounds to zero: it reads "0.000", not "-0.000".
    const auto nonZeroDigit = [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); };
    // The blank keeps the text's length: with 3 decimals, -0.0004 gives "-0.000" and then "
    // 0.000".
    if (text.contains(QLatin1Char('-')) && std::none_of(text.cbegin(), text.cend(), nonZeroDigit))
        text.replace(QLatin1Char('-'), QLatin1Char(' '));
    showText(text);
}

#include "AcFormatLabel.h"

#include <QRegularExpression>

AcFormatLabel::AcFormatLabel(QWidget *parent)
    : AcLabel(parent)
{
}

AcFormatLabel::~AcFormatLabel() = default;

void AcFormatLabel::setValue(float value)
{
    QString text = tr("%1").arg(double(value), m_fieldWidth, 'f', m_precision, QLatin1Char(' '));
    // A small negative value rounds to zero: it reads "0.000", not "-0.000".
    if (text.contains(QLatin1Char('-')) && !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        text.replace(QLatin1Char('-'), QLatin1Char(' '));
    showText(text);
}

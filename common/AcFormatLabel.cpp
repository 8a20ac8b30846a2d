#include "AcFormatLabel.h"

AcFormatLabel::AcFormatLabel(QWidget *parent)
    : AcLabel(parent)
{
}

AcFormatLabel::~AcFormatLabel() = default;

void AcFormatLabel::setValue(float value)
{
    showText(tr("%1").arg(double(value), m_fieldWidth, 'f', m_precision, QLatin1Char(' ')));
}

#pragma once

#include "AcLabel.h"

// An AcLabel that shows one number with a fixed number of decimals, right-aligned in a field of
// fixed width.
class AcFormatLabel : public AcLabel
{
    Q_OBJECT

public:
    explicit AcFormatLabel(QWidget *parent = nullptr);
    ~AcFormatLabel() override;

    void setValue(float value);
    void setPrecision(int decimals) { m_precision = decimals; }
    int precision() const { return m_precision; }
    int fieldWidth() const { return m_fieldWidth; }

private:
    int m_precision = 4;
    int m_fieldWidth = 12;
};

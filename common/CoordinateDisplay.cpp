/*
 * Shows three values in titled boxes, as Cartesian or polar coordinates, with a colour for the
 * state. setValues() refreshes titles, numbers and colour in one pass. The chosen length unit is
 * shared by all displays, but the decimals belong to each one's labels, so the others follow a
 * change only through refreshUnit().
 */
#include "CoordinateDisplay.h"

#include "AcFormatLabel.h"
#include "convert_unit.h"

#include <QGroupBox>
#include <QVBoxLayout>

int coordinateDisplayUnit = 0;

CoordinateDisplay::CoordinateDisplay(QWidget *parent)
    : QWidget(parent)
{
    m_cartesianTitles[0] = tr("X");
    m_cartesianTitles[1] = tr("Y");
    m_cartesianTitles[2] = tr("Z");
    m_polarTitles[0] = tr("Azimuth (deg)");
    m_polarTitles[1] = tr("Elevation (deg)");
    m_polarTitles[2] = tr("Distance");
    readLengthLabel();
    buildLayout();
}

CoordinateDisplay::~CoordinateDisplay() = default;

// Read again on each setValues(), so a changed unit label reaches the titles with the next values.
void CoordinateDisplay::readLengthLabel()
{
    convert_unit(m_unitHost).lengthUnit(m_lengthLabel);
}

void CoordinateDisplay::buildLayout()
{
    m_mainLayout = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_columnLayouts[i] = new QVBoxLayout;
        m_boxes[i] = new QGroupBox(m_cartesianTitles[i]);
        m_boxes[i]->setFlat(true);
        m_boxes[i]->setStyleSheet(QStringLiteral("color:white;font-size:12px;font-weight:bold"));
        m_labels[i] = new AcFormatLabel;
        m_columnLayouts[i]->addWidget(m_labels[i], 1);
        m_columnLayouts[i]->setStretchFactor(m_labels[i], 100);
        m_boxes[i]->setLayout(m_columnLayouts[i]);
        // Placeholder texts: 111.111, 222.222 and 333.333.
        m_labels[i]->setText(tr("%1").arg((i + 1) * 111.111, 0, 'f', 3));
        m_mainLayout->addWidget(m_boxes[i], 0);
    }
    // Makes this widget the parent of the boxes, which were created without one, so Qt deletes
    // them with it.
    setLayout(m_mainLayout);
}

void CoordinateDisplay::setValues(double a, double b, double c, int state)
{
    readLengthLabel();
    const QString titled = tr("%1 (%2)");
    // Mode 0 puts the length unit on all three titles; otherwise only the distance takes it, as
    // the angle titles already carry degrees.
    if (m_displayMode == 0) {
        for (int i = 0; i < 3; ++i)
            m_boxes[i]->setTitle(titled.arg(m_cartesianTitles[i], m_lengthLabel));
    } else {
        m_boxes[0]->setTitle(m_polarTitles[0]);
        m_boxes[1]->setTitle(m_polarTitles[1]);
        m_boxes[2]->setTitle(titled.arg(m_polarTitles[2], m_lengthLabel));
    }

    m_labels[0]->setValue(float(a));
    m_labels[1]->setValue(float(b));
    m_labels[2]->setValue(float(c));

    // Only the colouring is skipped for an unchanged state; titles and numbers are already up to
    // date.
    if (state == m_lastState)
        return;
    switch (state) {
    case 0: m_currentColor = Qt::cyan; break;
    case 1: m_currentColor = Qt::yellow; break;
    case 2: m_currentColor = Qt::white; break;
    // An unknown state keeps the previous colour but is still remembered as the last one.
    default: break;
    }
    for (AcFormatLabel *label : m_labels) {
        label->setColor(m_currentColor);
        label->update();
    }
    m_lastState = state;
}

// Unit 0 shows three decimals and unit 1 four; another value changes neither the labels nor the
// shared unit.
void CoordinateDisplay::setLengthUnit(int unit)
{
    if (unit != 0 && unit != 1)
        return;
    setPrecision(unit == 0 ? 3 : 4);
    coordinateDisplayUnit = unit;
}

void CoordinateDisplay::setPrecision(int decimals)
{
    for (AcFormatLabel *label : m_labels)
        label->setPrecision(decimals);
}

void CoordinateDisplay::refreshUnit()
{
    if (coordinateDisplayUnit == 0)
        setPrecision(3);
    else if (coordinateDisplayUnit == 1)
        setPrecision(4);
}

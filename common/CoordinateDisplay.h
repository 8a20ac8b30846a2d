#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class AcFormatLabel;
class QGroupBox;
class QVBoxLayout;
class SettingsHost;

// The unit last chosen through CoordinateDisplay::setLengthUnit (0 mm, 1 inch), shared by all
// displays so that one created later can take it over (refreshUnit).
extern int coordinateDisplayUnit;

// Three-value live readout: X, Y, Z (mode 0) or azimuth, elevation, distance (any other mode),
// each in a titled group box, coloured by the tracking state.
class CoordinateDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit CoordinateDisplay(QWidget *parent = nullptr);
    ~CoordinateDisplay() override;

    void setDisplayMode(int mode) { m_displayMode = mode; }
    int displayMode() const { return m_displayMode; }
    void setValues(double a, double b, double c, int state);
    void setLengthUnit(int unit);
    void setPrecision(int decimals);
    void refreshUnit();
    // The host whose length unit the titles name (none: millimetres).
    void setUnitHost(const SettingsHost *host) { m_unitHost = host; }

    AcFormatLabel *valueLabel(int index) const { return m_labels[index]; }
    QGroupBox *groupBox(int index) const { return m_boxes[index]; }
    QColor currentColor() const { return m_currentColor; }
    int lastState() const { return m_lastState; }

private:
    void buildLayout();
    void readLengthLabel();

    QString m_cartesianTitles[3];
    QString m_polarTitles[3];
    AcFormatLabel *m_labels[3] = {};
    QVBoxLayout *m_mainLayout = nullptr;
    QGroupBox *m_boxes[3] = {};
    QVBoxLayout *m_columnLayouts[3] = {};
    int m_displayMode = 1;
    QColor m_currentColor = Qt::yellow;
    QString m_lengthLabel;
    int m_lastState = -1;
    const SettingsHost *m_unitHost = nullptr;
};

#pragma once

#include <qwt_scale_draw.h>

class QwtPlot;

// Axis labels that read as the program's files and pages write numbers: a dot before the
// decimals and no separator between thousands, whatever the user's locale ("2000", never
// "2.000" beside a distance of "2000.012").
class PlainScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;

    // Every axis of the plot labelled so.
    static void useOn(QwtPlot *plot);
};

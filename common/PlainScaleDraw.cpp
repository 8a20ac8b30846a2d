#include "PlainScaleDraw.h"

#include <qwt_plot.h>

#include <QString>

QwtText PlainScaleDraw::label(double value) const
{
    // A tick computed as a tiny remainder of a step is the zero it stands for.
    if (qFuzzyCompare(value + 1.0, 1.0))
        value = 0.0;
    return QString::number(value);
}

void PlainScaleDraw::useOn(QwtPlot *plot)
{
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        plot->setAxisScaleDraw(axis, new PlainScaleDraw);
}

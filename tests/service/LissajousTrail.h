#pragma once

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QPointF>
#include <QVector>
#include <QWidget>

// The points of a service dialog's Lissajous trail: its plot's one curve drawn as dots.
inline QVector<QPointF> trailPoints(QWidget *dialog)
{
    QVector<QPointF> points;
    const auto *plot = dialog->findChild<QwtPlot *>();
    if (!plot)
        return points;
    for (QwtPlotItem *item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        const auto *curve = static_cast<QwtPlotCurve *>(item);
        if (curve->style() != QwtPlotCurve::Dots)
            continue;
        for (size_t i = 0; i < curve->dataSize(); ++i)
            points << curve->sample(int(i));
    }
    return points;
}

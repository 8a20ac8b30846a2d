#pragma once

#include <QColor>
#include <QString>

class QwtPlot;
class QwtPlotCurve;
class QWidget;

// The look shared by the service dialogs' plots: a plot filling a placeholder widget, titled
// axes, an optional light-gray canvas with a dotted grid, and curves of one pen.
class ServicePlotStyle
{
public:
    // A plot made a child of holder and kept at its size.
    static QwtPlot *createIn(QWidget *holder, const QString &title, const QString &xTitle,
                             const QString &yTitle);
    // Light-gray canvas with a grid of minor lines on both axes: black major, white minor
    // dotted pens of width 0.
    static void applyResponseLook(QwtPlot *plot);
    // A curve drawn as lines (or dots) with the pen colour and width, attached to plot.
    static QwtPlotCurve *addCurve(QwtPlot *plot, const QColor &colour, int width = 0, bool dots = false);

private:
    ServicePlotStyle() = delete;
};

/*
 * Builds Qwt plots in steps: createIn() makes the plot inside a holder widget, and
 * applyResponseLook() and addCurve() then attach items to it. No state is kept here; the plots and
 * curves are returned as plain pointers and belong to their Qt parent or their plot.
 */
#include "ServicePlotStyle.h"

#include "PlainScaleDraw.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include <QGridLayout>
#include <QPen>
#include <QWidget>

QwtPlot *ServicePlotStyle::createIn(QWidget *holder, const QString &title, const QString &xTitle,
                                    const QString &yTitle)
{
    auto *layout = qobject_cast<QGridLayout *>(holder->layout());
    if (!layout) {
        layout = new QGridLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    auto *plot = new QwtPlot(holder);
    layout->addWidget(plot, 0, 0);
    PlainScaleDraw::useOn(plot);
    plot->setTitle(title);
    plot->setAxisTitle(QwtPlot::xBottom, xTitle);
    plot->setAxisTitle(QwtPlot::yLeft, yTitle);
    return plot;
}

void ServicePlotStyle::applyResponseLook(QwtPlot *plot)
{
    plot->setCanvasBackground(QBrush(Qt::lightGray, Qt::SolidPattern));
    // attach() hands the grid to the plot, which by default deletes its attached items when it is
    // destroyed, so no pointer is kept.
    auto *grid = new QwtPlotGrid;
    grid->enableXMin(true);
    grid->enableYMin(true);
    grid->setMajorPen(QPen(Qt::black, 0, Qt::DotLine));
    grid->setMinorPen(QPen(Qt::white, 0, Qt::DotLine));
    grid->attach(plot);
}

QwtPlotCurve *ServicePlotStyle::addCurve(QwtPlot *plot, const QColor &colour, int width, bool dots)
{
    auto *curve = new QwtPlotCurve;
    curve->setPen(QPen(colour, width));
    curve->setStyle(dots ? QwtPlotCurve::Dots : QwtPlotCurve::Lines);
    curve->attach(plot);
    return curve;
}

#include "PlotWidget.h"

#include "Curve.h"
#include "PlainScaleDraw.h"

#include <qwt_abstract_legend.h>
#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_renderer.h>

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>

int PlotWidget::curveCounter = 0;

namespace {

const char *const kPalette[PlotWidget::kPaletteSize] = {"SteelBlue", "Magenta", "Salmon", "Gray",
                                                         "#121212",   "#4C9E9E", "HotPink", "Maroon"};

} // namespace

PlotWidget::PlotWidget(QWidget *parent) : QwtPlot(parent)
{
    if (parent)
        resize(parent->size());
    PlainScaleDraw::useOn(this);
    attachGrid();
    new QwtPlotPanner(canvas());
    magnifier = new QwtPlotMagnifier(canvas());
    magnifier->setMouseButton(Qt::NoButton, Qt::NoModifier);
    insertLegend(new QwtLegend(), QwtPlot::RightLegend);
    // After the legend's own connection, so that its entries exist when this runs.
    connect(this, &QwtPlot::legendDataChanged, this, &PlotWidget::releaseLegendUpdates);
    setFocusPolicy(Qt::StrongFocus);
}

PlotWidget::~PlotWidget()
{
    // QwtPlot's destructor detaches the curves, which announces legend changes: by then this
    // object is only a QwtPlot, so the legend slot must not run.
    disconnect(this, &QwtPlot::legendDataChanged, this, &PlotWidget::releaseLegendUpdates);
    // The canvas owns the magnifier; it goes first so that nothing zooms a plot being torn down.
    delete magnifier;
    magnifier = nullptr;
}

void PlotWidget::attachGrid()
{
    auto *grid = new QwtPlotGrid;
    grid->enableXMin(true);
    grid->enableYMin(true);
    grid->setMajorPen(Qt::gray, 0.5, Qt::SolidLine);
    grid->setMinorPen(Qt::red, 0.3, Qt::DotLine);
    grid->attach(this);
}

void PlotWidget::setupGrid()
{
    attachGrid();
}

void PlotWidget::setupCurves()
{
    setupGrid();
    static const Qt::GlobalColor colours[10] = {Qt::magenta,     Qt::darkGray,  Qt::blue, Qt::green,
                                                Qt::darkMagenta, Qt::darkGreen, Qt::red,  Qt::darkCyan,
                                                Qt::darkMagenta, Qt::darkBlue};
    for (int i = 0; i < 10; ++i) {
        fixedCurves[i] = new QwtPlotCurve(tr(""));
        fixedCurves[i]->setPen(QPen(QBrush(colours[i]), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        fixedCurves[i]->attach(this);
    }
}

Curve *PlotWidget::addCurve(QString title)
{
    auto *curve = new Curve(curveCounter);
    ++curveCounter;
    const QColor colour(QLatin1String(kPalette[curveCounter % kPaletteSize]));
    curve->setPen(QPen(QBrush(colour), 2.6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    curve->setTitle(title);
    if (legend())
        legend()->show();
    curve->attach(this);
    return curve;
}

void PlotWidget::releaseLegendUpdates()
{
    // A legend entry made while the window holds back its updates (a wizard does while it
    // switches pages) keeps them off for good and stays blank. Releasing the entries' own hold
    // lets them paint as soon as the window paints again.
    if (QwtAbstractLegend *entries = legend()) {
        for (QwtLegendLabel *entry : entries->findChildren<QwtLegendLabel *>())
            entry->setUpdatesEnabled(true);
    }
}

void PlotWidget::resizePlot(QSize size)
{
    resize(size);
    updateLayout();
}

bool PlotWidget::savePlotImage(QwtPlot *plot, QString fileName, int width, int height)
{
    if (!plot || width <= 0 || height <= 0)
        return false;
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::white);
    {
        QPainter painter(&pixmap);
        QwtPlotRenderer renderer;
        renderer.render(plot, &painter, QRectF(plot->geometry()));
    }
    return pixmap.save(fileName);
}

void PlotWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift) {
        magnifier->setWheelModifiers(Qt::ShiftModifier);
        magnifier->setAxisEnabled(QwtPlot::yLeft, false);
    } else if (event->key() == Qt::Key_Control) {
        magnifier->setWheelModifiers(Qt::ControlModifier);
        magnifier->setAxisEnabled(QwtPlot::xBottom, false);
    }
    if ((event->modifiers() & Qt::ShiftModifier) && (event->modifiers() & Qt::ControlModifier)) {
        setAxisAutoScale(QwtPlot::xBottom, true);
        setAxisAutoScale(QwtPlot::yLeft, true);
        replot();
    }
}

void PlotWidget::wheelEvent(QWheelEvent *event)
{
    Q_UNUSED(event)
    magnifier->setAxisEnabled(QwtPlot::yLeft, false);
}

#pragma once

#include <qwt_plot.h>

#include <QSize>
#include <QString>

class Curve;
class QwtPlotCurve;
class QwtPlotMagnifier;

// A plot with a grid, a legend on the right, panning with the mouse and zooming with the
// wheel (Shift: the x axis only, Control: the y axis only; Shift with Control rescales both),
// curves coloured from a palette of eight, and rendering into a picture file.
class PlotWidget : public QwtPlot
{
    Q_OBJECT

public:
    static constexpr int kPaletteSize = 8;

    explicit PlotWidget(QWidget *parent);
    ~PlotWidget() override;

    // A new curve, attached to the plot (which owns it), in the next palette colour.
    Curve *addCurve(QString title);
    void resizePlot(QSize size);

    // Renders any plot into a picture file of width x height pixels (format from the suffix);
    // true when the file was written.
    static bool savePlotImage(QwtPlot *plot, QString fileName, int width, int height);

    virtual void setupCurves();
    virtual void setupGrid();

    // Curves made so far by every plot of the process.
    static int curveCounter;

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void attachGrid();
    void releaseLegendUpdates();

    QwtPlotCurve *fixedCurves[10] = {};
    QwtPlotMagnifier *magnifier = nullptr;
};

#pragma once

#include <qwt_plot_curve.h>

// A curve of a PlotWidget, antialiased, that remembers its place in the order of creation.
class Curve : public QwtPlotCurve
{
public:
    explicit Curve(int index);
    ~Curve() override;

    int index;
};

/*
 * Builds an untitled, antialiased curve that keeps the number passed in.
 */
#include "Curve.h"

Curve::Curve(int curveIndex) : QwtPlotCurve(QString()), index(curveIndex)
{
    setRenderHint(QwtPlotItem::RenderAntialiased, true);
}

Curve::~Curve() = default;

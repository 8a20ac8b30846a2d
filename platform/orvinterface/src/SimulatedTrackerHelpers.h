#pragma once
// Small helpers shared by the simulated tracker's source files.

#include "ORVRecords.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace orv {

inline bool finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

inline QString boolText(bool b)
{
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

inline TRACKER_TYPE typeForName(const QString& name)
{
    if (name == QLatin1String("Morvik"))
        return TRACKER_MORVIK;
    if (name == QLatin1String("ZandorTracker"))
        return TRACKER_ZANDOR;
    if (name == QLatin1String("Veltar Tracker"))
        return TRACKER_VELTAR;
    if (name == QLatin1String("Morvik Plus"))
        return TRACKER_MORVIK_PLUS;
    return TRACKER_UNKNOWN;
}

}  // namespace orv

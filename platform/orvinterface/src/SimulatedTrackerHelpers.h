#pragma once
// Small helpers shared by the simulated tracker's source files.

#include "CORVDevice.h"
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

// Copies text into a caller's buffer of CORVDevice::ORV_TEXT_BUFFER_SIZE units, cut to fit.
inline void toUtf16(const QString& text, unsigned short* buffer)
{
    const int length = std::min(text.size(), CORVDevice::ORV_TEXT_BUFFER_SIZE - 1);
    std::copy(text.utf16(), text.utf16() + length, buffer);
    buffer[length] = 0;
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

#pragma once

#include <QStringList>
#include <QtGlobal>

// The capture rates offered to the user (points per second) and the device rate codes of the
// continuous capture. Index 0, "Choose", is no rate. The codes follow no formula.
class CaptureRateCodes
{
public:
    // "Choose", "1", "10", "100", "167", "333", and "500", "1000" for the fast trackers.
    static QStringList texts(bool fastTracker);
    // The rate code of a list index; false for "Choose" and indexes outside the list.
    static bool rateCode(int index, quint32 &code);

private:
    CaptureRateCodes() = delete;
};

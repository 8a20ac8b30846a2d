/*
 * Tells whether a record's distance is usable: no error flag, neither NaN nor infinite.
 */
#include "RealtimeRecord.h"

#include <cmath>

bool RealtimeRecord::validDistance(const REALTIME_INFO &record)
{
    return !record.distanceError && !record.pathError && std::isfinite(record.distance);
}

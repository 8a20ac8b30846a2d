#pragma once

#include <orvinterface/ORVRecords.h>

// What a real-time record of the tracker tells beyond its fields.
class RealtimeRecord
{
public:
    // The record carries a distance: neither beam flag set, and a number.
    static bool validDistance(const REALTIME_INFO &record);
};

#pragma once
// The raw probe record the device library hands to COrvKV::updateKVData and the probe result it
// reads back. Only the fields below are read or written; the rest belongs to the device library.
#include <cstddef>
#include <cstdint>

struct KIVOPROBE_RAWINFO {
    std::uint8_t deviceHeader[16];
    std::uint32_t rollCounts;  // camera probe: roll encoder, 2^22 counts a turn
    std::uint32_t yawCounts;   // camera probe: yaw encoder, 2^22 counts a turn
    float filterScale;         // scales the slope of the PRM filter band
    float trackerX, trackerY, trackerZ; // mm
    float signalSum;           // position sensor: the reference signal
    float signal1, signal2;    // position sensor: the position signals; camera: spot x, y (pixels)
    float levelSignal;         // raw roll level
    std::uint8_t deviceMiddle[8];
    std::int32_t status;       // 2 while the probe's laser is on
    std::uint8_t errorFlag;    // 0 for a record free of errors
    std::uint8_t deviceTail[3];
};

struct KIVOPROBE_INFO {
    std::uint8_t deviceHeader[28];
    float spotX, spotY;
    float pitch, yaw, roll;              // degrees
    float rollEncoder, yawEncoder;       // degrees, camera probe only
    float tipX, tipY, tipZ;              // mm
    float dirX, dirY, dirZ;              // unit tip direction
};

static_assert(offsetof(KIVOPROBE_RAWINFO, rollCounts) == 16);
static_assert(offsetof(KIVOPROBE_RAWINFO, yawCounts) == 20);
static_assert(offsetof(KIVOPROBE_RAWINFO, filterScale) == 24);
static_assert(offsetof(KIVOPROBE_RAWINFO, trackerX) == 28 && offsetof(KIVOPROBE_RAWINFO, trackerZ) == 36);
static_assert(offsetof(KIVOPROBE_RAWINFO, signalSum) == 40);
static_assert(offsetof(KIVOPROBE_RAWINFO, signal1) == 44 && offsetof(KIVOPROBE_RAWINFO, signal2) == 48);
static_assert(offsetof(KIVOPROBE_RAWINFO, levelSignal) == 52);
static_assert(offsetof(KIVOPROBE_RAWINFO, status) == 64);
static_assert(offsetof(KIVOPROBE_RAWINFO, errorFlag) == 68);
static_assert(offsetof(KIVOPROBE_INFO, spotX) == 28);
static_assert(offsetof(KIVOPROBE_INFO, pitch) == 36 && offsetof(KIVOPROBE_INFO, roll) == 44);
static_assert(offsetof(KIVOPROBE_INFO, rollEncoder) == 48 && offsetof(KIVOPROBE_INFO, yawEncoder) == 52);
static_assert(offsetof(KIVOPROBE_INFO, tipX) == 56 && offsetof(KIVOPROBE_INFO, tipZ) == 64);
static_assert(offsetof(KIVOPROBE_INFO, dirX) == 68 && offsetof(KIVOPROBE_INFO, dirZ) == 76);

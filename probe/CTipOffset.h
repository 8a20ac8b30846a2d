#pragma once
#include "KVExport.h"

#include <cstddef>
#include <cstdint>

// One stylus or tip record of the probe PRM file: type 0 to 3, a value, the tip's x, y, z in the
// probe frame (mm) and a name of up to 15 UTF-16 units.
class KV_EXPORT CTipOffset {
public:
    static constexpr int nameSize = 16; // including the terminator

    CTipOffset();
    CTipOffset(const CTipOffset& other);
    CTipOffset& operator=(const CTipOffset& other);

    // Bounded copy of a terminated UTF-16 name; a longer name is cut at 15 units.
    void setName(const char16_t* text);

    std::int32_t type;
    float value;
    float x, y, z;
    char16_t name[nameSize];
    std::int32_t userData; // not set by this library
    bool userFlag;         // not set by this library
};

static_assert(offsetof(CTipOffset, type) == 0);
static_assert(offsetof(CTipOffset, value) == 4);
static_assert(offsetof(CTipOffset, x) == 8 && offsetof(CTipOffset, z) == 16);
static_assert(offsetof(CTipOffset, name) == 20);
static_assert(offsetof(CTipOffset, userData) == 52);
static_assert(offsetof(CTipOffset, userFlag) == 56);
static_assert(sizeof(CTipOffset) == 60);

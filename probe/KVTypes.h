#pragma once
// Small records that cross the probe library's interface. Fixed-width members only, so the
// layout is the same for every caller of the 64-bit library.
#include <cstddef>
#include <cstdint>

// The device library's headers declare the same D_VECTOR records; whichever comes first wins.
#ifndef ORV_D_VECTOR_RECORDS
#define ORV_D_VECTOR_RECORDS
struct D_VECTOR2 {
    double x, y;
};
struct D_VECTOR3 {
    double x, y, z;
};
struct D_VECTOR4 {
    double x, y, z, w;
};
#endif

struct D_VECTOR8 {
    double v[8];
};
struct F_VECTOR2 {
    float x, y;
};
struct F_VECTOR3 {
    float x, y, z;
};
struct LVECTOR4 {
    std::int32_t x, y, z, w;
};

static_assert(sizeof(D_VECTOR2) == 16 && offsetof(D_VECTOR2, y) == 8);
static_assert(sizeof(D_VECTOR3) == 24 && offsetof(D_VECTOR3, z) == 16);
static_assert(sizeof(D_VECTOR4) == 32 && offsetof(D_VECTOR4, w) == 24);
static_assert(sizeof(D_VECTOR8) == 64);
static_assert(sizeof(F_VECTOR2) == 8 && offsetof(F_VECTOR2, y) == 4);
static_assert(sizeof(F_VECTOR3) == 12 && offsetof(F_VECTOR3, z) == 8);
static_assert(sizeof(LVECTOR4) == 16 && offsetof(LVECTOR4, w) == 12);

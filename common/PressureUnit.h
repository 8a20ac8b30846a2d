#pragma once

// Pressures are kept in mmHg; windows that show them in pascals convert with this factor.
namespace PressureUnit {
constexpr double pascalsPerMmHg = 133.322;
}

#pragma once

// v rounded to single precision, for every value the library rounds on purpose. The rounding
// goes through a volatile float so that no optimisation can drop it: g++ 12 at -O2 folds a
// vectorised double-float-double round trip away.
inline float single(double v)
{
    volatile float rounded = static_cast<float>(v);
    return rounded;
}

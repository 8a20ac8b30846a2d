// COrvKV: resampling of a raw sample series onto one clock before a tip calibration.
#include "COrvKV.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int recordSize = 8;
constexpr int positionTime = 6, angleTime = 7;
constexpr int changeCapacity = 2000; // change points the scratch holds
constexpr long long gridStep = 3;
constexpr double timeLimit = 1e9;    // times beyond this cannot be a probe's clock

long long truncated(double v) { return static_cast<long long>(std::trunc(v)); }

// a at time c, b at time d, linear in between and beyond; b when the times are equal.
double interpolate(double a, double b, long long c, long long d, long long e)
{
    if (c == d)
        return b;
    return a + (b - a) * static_cast<double>(e - c) / static_cast<double>(d - c);
}

std::int32_t clampedInt(long long v)
{
    return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}

bool usableTimes(const double* src, int n)
{
    for (int i = 0; i < n; ++i) {
        const double* record = src + static_cast<std::size_t>(i) * recordSize;
        if (!(std::fabs(record[positionTime]) < timeLimit) || !(std::fabs(record[angleTime]) < timeLimit))
            return false;
    }
    return true;
}

int changePoints(const double* src, int n)
{
    int count = 0;
    for (int i = 1; i < n; ++i)
        count += src[i * recordSize + angleTime] != src[(i - 1) * recordSize + angleTime] ? 1 : 0;
    return count;
}

} // namespace

bool COrvKV::ReSample(double* src, double* dst, int n, int m)
{
    startIndex_ = 0;
    // Unwrapping never adds change points, so this count bounds what the scratch must hold.
    if (!src || !dst || n <= 1 || m < 1 || !usableTimes(src, n) || changePoints(src, n) > changeCapacity)
        return false;
    auto at = [src](int i) { return src + static_cast<std::size_t>(i) * recordSize; };

    // The angle clock is a 16-bit counter: unwrap it, and find the first regular step.
    long long firstStepTime = 0;
    double wraps = 0.0;
    for (int i = 1; i < n; ++i) {
        double& time = at(i)[angleTime];
        time += wraps;
        const double previous = at(i - 1)[angleTime];
        if (time == previous)
            continue;
        if (std::llabs(truncated(time - previous)) > 32768) {
            time += 65536.0;
            wraps += 65536.0;
        }
        const double step = std::fabs(time - previous);
        if (step >= 25.0 && step <= 40.0 && startIndex_ == 0) {
            startIndex_ = i + 1;
            firstStepTime = truncated(at(i)[positionTime]);
        }
    }
    if (firstStepTime == 0)
        return false;

    // Align the angle clock with the position clock by the median offset at the change points.
    std::int32_t* index = sortScratch_.integers;
    std::int32_t* offset = index + changeCapacity;
    int count = 0;
    for (int i = 1; i < n; ++i) {
        if (at(i)[angleTime] == at(i - 1)[angleTime])
            continue;
        index[count] = i;
        offset[count] = clampedInt(truncated(at(i)[positionTime] - at(i)[angleTime]));
        ++count;
    }
    std::sort(offset, offset + count);
    const double median = offset[count / 2];
    for (int c = 0; c < count; ++c)
        at(index[c])[angleTime] += median;

    const long long origin = truncated(at(0)[positionTime]);
    std::copy(at(0), at(0) + recordSize, dst);
    resamplePositions(src, dst, n, m, origin);
    resampleAngles(src, dst, m, origin, firstStepTime, index, count);
    return true;
}

// The position channel onto the grid: a cursor walks the source at most one record per
// output record. Past the last source record the last position is held.
void COrvKV::resamplePositions(const double* src, double* dst, int n, int m, long long origin)
{
    auto at = [src](int i) { return src + static_cast<std::size_t>(i) * recordSize; };
    int j = 0;
    for (int l = 1; l < m; ++l) {
        const long long grid = origin + gridStep * l;
        double* out = dst + static_cast<std::size_t>(l) * recordSize;
        const double* next = at(j + 1); // the cursor stays below the last record
        const double* from = at(j);
        const double* to = next;
        if (next[positionTime] < grid) {
            if (j + 2 < n) {
                from = next;
                to = at(j + 2);
                ++j;
            } else {
                from = next; // the source has ended: hold its last position
            }
        }
        if (next[positionTime] == grid) {
            std::copy(next, next + 6, out);
        } else {
            const long long t0 = truncated(from[positionTime]), t1 = truncated(to[positionTime]);
            for (int f = 0; f < 3; ++f)
                out[f] = from == to ? to[f] : interpolate(from[f], to[f], t0, t1, grid);
            std::copy(next + 3, next + 6, out + 3);
        }
        out[positionTime] = static_cast<double>(grid);
        out[angleTime] = next[angleTime];
    }
}

// The angle channel onto the grid, between consecutive change points of the aligned angle
// clock; startIndex becomes the record after the first one at or past the first regular step.
void COrvKV::resampleAngles(const double* src, double* dst, int m, long long origin, long long firstStepTime,
                            const std::int32_t* index, int count)
{
    auto at = [src](int i) { return src + static_cast<std::size_t>(i) * recordSize; };
    auto write = [&](int i, const double* a, const double* b, bool mayStart) {
        const long long grid = origin + gridStep * i;
        double* out = dst + static_cast<std::size_t>(i) * recordSize;
        if (a[angleTime] == static_cast<double>(grid)) {
            std::copy(a + 3, a + 6, out + 3);
        } else {
            const long long t0 = truncated(a[angleTime]), t1 = truncated(b[angleTime]);
            for (int f = 3; f < 6; ++f)
                out[f] = interpolate(a[f], b[f], t0, t1, grid);
            if (mayStart && startIndex_ == 0 &&
                static_cast<std::uint32_t>(grid) >= static_cast<std::uint32_t>(firstStepTime))
                startIndex_ = i + 1;
        }
        out[angleTime] = static_cast<double>(grid);
        return grid;
    };

    startIndex_ = 0;
    int i = 0;
    for (int c = 0; c + 1 < count && i < m; ++c) {
        const double* a = at(index[c]);
        const double* b = at(index[c + 1]);
        long long written;
        do {
            written = write(i, a, b, true);
            ++i;
        } while (i < m && static_cast<double>(written) < b[angleTime]);
    }
    // Beyond the last change point: the last pair's line continued (a single change point is
    // held).
    const double* a = at(index[std::max(0, count - 2)]);
    const double* b = at(index[count - 1]);
    for (; i < m; ++i)
        write(i, count > 1 ? a : b, b, false);
}

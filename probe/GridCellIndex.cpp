/*
 * Speeds up finding the grid cell around a point by laying a square raster of buckets over the
 * whole grid. build() grows each cell's bounding box, notes the cell in the buckets its box
 * touches and flattens those lists into cells_, with offsets_ marking where each begins.
 * candidates() turns a point into one bucket and returns its slice; mayHold() tests a single
 * cell's box. The returned pointers lead into cells_, so they hold only until the next build() or
 * clear().
 */
#include "GridCellIndex.h"

#include <algorithm>
#include <cmath>

namespace {

struct Box {
    double x0, y0, x1, y1;
};

} // namespace

void GridCellIndex::clear()
{
    buckets_ = 0;
    offsets_.clear();
    cells_.clear();
    boxes_.clear();
}

void GridCellIndex::build(const double* yaw, const double* pitch, int rows, int cols)
{
    clear();
    if (!yaw || !pitch || rows < 2 || cols < 2)
        return;
    const int cellCols = cols - 1;
    const int count = (rows - 1) * cellCols;
    std::vector<Box> boxes(count);
    Box all{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int r = 0; r + 1 < rows; ++r) {
        for (int c = 0; c < cellCols; ++c) {
            const int corners[4] = {r * cols + c, r * cols + c + 1, (r + 1) * cols + c + 1, (r + 1) * cols + c};
            Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
            for (int k : corners) {
                b.x0 = std::min(b.x0, yaw[k]);
                b.x1 = std::max(b.x1, yaw[k]);
                b.y0 = std::min(b.y0, pitch[k]);
                b.y1 = std::max(b.y1, pitch[k]);
            }
            // A cell 3 wide and 4 high has a diagonal of 5 and so a margin of 0.25 + 0.01 = 0.26.
            const double margin = 0.05 * std::hypot(b.x1 - b.x0, b.y1 - b.y0) + 0.01;
            b = {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
            boxes[r * cellCols + c] = b;
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
        }
    }
    if (!std::isfinite(all.x0) || !std::isfinite(all.x1) || !std::isfinite(all.y0) || !std::isfinite(all.y1))
        return;
    // About three buckets a cell side: most buckets then list one or two cells.
    buckets_ = std::clamp(static_cast<int>(std::ceil(3.0 * std::sqrt(static_cast<double>(count)))), 1, 1024);
    x0_ = all.x0;
    y0_ = all.y0;
    width_ = std::max(all.x1 - all.x0, 1e-300);
    height_ = std::max(all.y1 - all.y0, 1e-300);
    // candidates() repeats this formula. It never decreases with x, so a point inside a box lands
    // between the buckets of the box's two edges. The clamp puts the far edge, which computes to
    // buckets_, into the last bucket.
    auto bucketX = [&](double x) { return std::clamp(static_cast<int>((x - x0_) / width_ * buckets_), 0, buckets_ - 1); };
    auto bucketY = [&](double y) { return std::clamp(static_cast<int>((y - y0_) / height_ * buckets_), 0, buckets_ - 1); };
    std::vector<std::vector<int>> lists(static_cast<std::size_t>(buckets_) * buckets_);
    for (int i = 0; i < count; ++i) {
        const Box& b = boxes[i];
        for (int by = bucketY(b.y0); by <= bucketY(b.y1); ++by)
            for (int bx = bucketX(b.x0); bx <= bucketX(b.x1); ++bx)
                lists[by * buckets_ + bx].push_back(i);
    }
    boxes_.reserve(4 * static_cast<std::size_t>(count));
    for (const Box& b : boxes)
        boxes_.insert(boxes_.end(), {b.x0, b.y0, b.x1, b.y1});
    offsets_.reserve(lists.size() + 1);
    // Lists of 2, 0 and 1 cells give offsets 0, 2, 2, 3; the extra last entry lets candidates()
    // read offsets_[bucket + 1] for the last bucket too.
    offsets_.push_back(0);
    for (const auto& list : lists) {
        cells_.insert(cells_.end(), list.begin(), list.end());
        offsets_.push_back(static_cast<int>(cells_.size()));
    }
}

void GridCellIndex::candidates(double x, double y, const int*& first, const int*& last) const
{
    first = last = cells_.data();
    // Written as a negated range test so that NaN is turned away before the casts to int. The
    // check of buckets_ is needed because clear() leaves the old bounds in place.
    if (buckets_ == 0 || !(x >= x0_ && x <= x0_ + width_ && y >= y0_ && y <= y0_ + height_))
        return;
    const int bx = std::min(static_cast<int>((x - x0_) / width_ * buckets_), buckets_ - 1);
    const int by = std::min(static_cast<int>((y - y0_) / height_ * buckets_), buckets_ - 1);
    const int bucket = by * buckets_ + bx;
    first = cells_.data() + offsets_[bucket];
    last = cells_.data() + offsets_[bucket + 1];
}

bool GridCellIndex::mayHold(int cell, double x, double y) const
{
    const double* b = boxes_.data() + 4 * static_cast<std::size_t>(cell);
    return x >= b[0] && y >= b[1] && x <= b[2] && y <= b[3];
}

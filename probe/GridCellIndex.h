#pragma once
#include <vector>

// Which cells of the compensation grid can hold a point, so that the grid search tests a few
// cells instead of all of them. A cell is listed wherever a point could still pass the search's
// tests (inside, on an edge, or near enough for its angle sum to come within 0.1 degree of 360):
// its bounding box grown by 5 % of its diagonal and 0.01. Candidates come in row order, so the
// first cell that passes is the one a full scan would find.
class GridCellIndex {
public:
    void build(const double* yaw, const double* pitch, int rows, int cols);
    void clear();
    // The candidate cells (row * (cols - 1) + col) for the point, ascending; empty outside.
    void candidates(double x, double y, const int*& first, const int*& last) const;
    // False when the point lies outside the cell's grown box (the cell cannot pass).
    bool mayHold(int cell, double x, double y) const;

private:
    int buckets_ = 0;
    double x0_ = 0, y0_ = 0, width_ = 1, height_ = 1;
    std::vector<int> offsets_; // buckets_ * buckets_ + 1
    std::vector<int> cells_;
    std::vector<double> boxes_; // x0, y0, x1, y1 of every cell's grown box
};

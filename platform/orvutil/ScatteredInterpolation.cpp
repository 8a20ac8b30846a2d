// sdbi3p_: our modified Shepard interpolation behind the SDBI3P calling convention.
//
// Layout of the work arrays (ours):
//   iwk[0] ndp of the set-up, iwk[1], iwk[2] cells in x and y, iwk[3] 1 once fitted,
//   iwk[4 ...] first data point of each cell (-1 none), then the next point of each point.
//   wk[6k ... 6k+5] for data point k: the quadratic's coefficients of dx, dy, dx^2, dx dy, dy^2
//   and the point's radius of influence; wk[6 ndp ...] the grid origin, the cell size and the
//   largest radius of influence.
#include "ORVUtil.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

namespace {

constexpr int errorInput = 1;
constexpr int errorPointCount = 2;
constexpr int errorNoPoints = 3;
constexpr int errorData = 9;
constexpr int fitNeighbours = 13;
constexpr int weightNeighbours = 19;
constexpr int header = 4;
constexpr int perPoint = 6;

struct Points {
    int count;
    const double* x;
    const double* y;
    const double* z;
};

// Uniform cells over the data's bounding box, stored in iwk and wk.
class CellGrid {
public:
    CellGrid(const Points& points, double* wk, int* iwk) : pts(points), w(wk), iw(iwk) {}

    void build()
    {
        const auto [xmin, xmax] = std::minmax_element(pts.x, pts.x + pts.count);
        const auto [ymin, ymax] = std::minmax_element(pts.y, pts.y + pts.count);
        const double width = std::max(*xmax - *xmin, 0.0);
        const double height = std::max(*ymax - *ymin, 0.0);
        const double area = std::max(width * height, 1e-300);
        double size = std::sqrt(3.0 * area / pts.count);
        if (!(size > 0.0) || !std::isfinite(size))
            size = std::max(width, height);
        int nx = std::clamp(static_cast<int>(width / size) + 1, 1, pts.count);
        int ny = std::clamp(static_cast<int>(height / size) + 1, 1, std::max(1, pts.count / nx));
        size = std::max(width / nx, height / ny) * (1.0 + 1e-12);
        if (!(size > 0.0))
            size = 1.0;
        iw[1] = nx;
        iw[2] = ny;
        origin()[0] = *xmin;
        origin()[1] = *ymin;
        origin()[2] = size;
        int* heads = iw + header;
        int* next = heads + nx * ny;
        std::fill(heads, heads + nx * ny, -1);
        for (int k = pts.count - 1; k >= 0; --k) {
            const int cell = cellOf(pts.x[k], pts.y[k]);
            next[k] = heads[cell];
            heads[cell] = k;
        }
    }

    // Squared distances and indices of the nearest `wanted` points to (px, py), nearest first,
    // leaving out point `skip`.
    std::vector<std::pair<double, int>> nearest(double px, double py, int wanted, int skip) const
    {
        std::priority_queue<std::pair<double, int>> best;
        const int cx = column(px), cy = row(py);
        const int rings = std::max(cellsX(), cellsY());
        for (int r = 0; r <= rings; ++r) {
            forRing(cx, cy, r, [&](int k) {
                if (k == skip)
                    return;
                const double d2 = square(pts.x[k] - px) + square(pts.y[k] - py);
                if (static_cast<int>(best.size()) < wanted)
                    best.emplace(d2, k);
                else if (d2 < best.top().first) {
                    best.pop();
                    best.emplace(d2, k);
                }
            });
            const double reach = r * cellSize();
            if (static_cast<int>(best.size()) == wanted && reach * reach >= best.top().first)
                break;
        }
        std::vector<std::pair<double, int>> out;
        for (; !best.empty(); best.pop())
            out.push_back(best.top());
        std::reverse(out.begin(), out.end());
        return out;
    }

    // Calls visit for every point in the cells within `radius` of (px, py).
    template <typename Visit>
    void forCellsWithin(double px, double py, double radius, Visit visit) const
    {
        const int x0 = column(px - radius), x1 = column(px + radius);
        const int y0 = row(py - radius), y1 = row(py + radius);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx)
                visitCell(cx, cy, visit);
    }

    double* origin() const { return w + perPoint * pts.count; }

private:
    static double square(double v) { return v * v; }
    int cellsX() const { return iw[1]; }
    int cellsY() const { return iw[2]; }
    double cellSize() const { return origin()[2]; }
    int column(double x) const { return clampIndex((x - origin()[0]) / cellSize(), cellsX()); }
    int row(double y) const { return clampIndex((y - origin()[1]) / cellSize(), cellsY()); }
    int cellOf(double x, double y) const { return row(y) * cellsX() + column(x); }
    static int clampIndex(double v, int count)
    {
        if (!(v > 0.0))
            return 0;
        return v >= count ? count - 1 : static_cast<int>(v);
    }

    template <typename Visit>
    void visitCell(int cx, int cy, Visit& visit) const
    {
        if (cx < 0 || cy < 0 || cx >= cellsX() || cy >= cellsY())
            return;
        const int* heads = iw + header;
        const int* next = heads + cellsX() * cellsY();
        for (int k = heads[cy * cellsX() + cx]; k >= 0; k = next[k])
            visit(k);
    }

    template <typename Visit>
    void forRing(int cx, int cy, int r, Visit visit) const
    {
        if (r == 0) {
            visitCell(cx, cy, visit);
            return;
        }
        for (int x = cx - r; x <= cx + r; ++x) {
            visitCell(x, cy - r, visit);
            visitCell(x, cy + r, visit);
        }
        for (int y = cy - r + 1; y <= cy + r - 1; ++y) {
            visitCell(cx - r, y, visit);
            visitCell(cx + r, y, visit);
        }
    }

    Points pts;
    double* w;
    int* iw;
};

bool dataUsable(const Points& p)
{
    for (int k = 0; k < p.count; ++k)
        if (!std::isfinite(p.x[k]) || !std::isfinite(p.y[k]) || !std::isfinite(p.z[k]))
            return false;
    std::vector<std::pair<double, double>> sorted(p.count);
    for (int k = 0; k < p.count; ++k)
        sorted[k] = {p.x[k], p.y[k]};
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    // All points on one line: the centred coordinates have rank below 2.
    Eigen::MatrixX2d centred(p.count, 2);
    for (int k = 0; k < p.count; ++k)
        centred.row(k) << p.x[k], p.y[k];
    centred.rowwise() -= centred.colwise().mean();
    Eigen::ColPivHouseholderQR<Eigen::MatrixX2d> qr(centred);
    qr.setThreshold(1e-10);
    return qr.rank() == 2;
}

// Weighted least-squares quadratic (or, where the neighbours do not allow it, linear) through
// data point k; false when not even a plane is determined.
bool fitPoint(const Points& p, const CellGrid& grid, int k, double* out)
{
    const int wanted = std::min(fitNeighbours, p.count - 1);
    const auto near = grid.nearest(p.x[k], p.y[k], wanted, k);
    const double radius = 1.1 * std::sqrt(near.back().first);
    Eigen::MatrixXd a(near.size(), 5);
    Eigen::VectorXd b(near.size());
    for (std::size_t i = 0; i < near.size(); ++i) {
        const int j = near[i].second;
        const double d = std::sqrt(near[i].first);
        const double weight = (radius - d) / (radius * d);
        const double dx = (p.x[j] - p.x[k]) / radius, dy = (p.y[j] - p.y[k]) / radius;
        a.row(i) << dx, dy, dx * dx, dx * dy, dy * dy;
        a.row(i) *= weight;
        b(i) = weight * (p.z[j] - p.z[k]);
    }
    const double scale[5] = {radius, radius, radius * radius, radius * radius, radius * radius};
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> quadratic(a);
    quadratic.setThreshold(1e-10);
    std::fill(out, out + 5, 0.0);
    if (quadratic.rank() == 5) {
        const Eigen::VectorXd c = quadratic.solve(b);
        for (int i = 0; i < 5; ++i)
            out[i] = c(i) / scale[i];
        return true;
    }
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> linear(a.leftCols(2));
    linear.setThreshold(1e-10);
    if (linear.rank() < 2)
        return false;
    const Eigen::VectorXd c = linear.solve(b);
    out[0] = c(0) / radius;
    out[1] = c(1) / radius;
    return true;
}

bool setUp(const Points& p, double* wk, int* iwk)
{
    if (!dataUsable(p))
        return false;
    iwk[0] = p.count;
    iwk[3] = 0;
    CellGrid grid(p, wk, iwk);
    grid.build();
    double largest = 0.0;
    const int wanted = std::min(weightNeighbours, p.count - 1);
    for (int k = 0; k < p.count; ++k) {
        double* node = wk + perPoint * k;
        if (!fitPoint(p, grid, k, node))
            return false;
        node[5] = std::sqrt(grid.nearest(p.x[k], p.y[k], wanted, k).back().first);
        largest = std::max(largest, node[5]);
    }
    grid.origin()[3] = largest;
    iwk[3] = 1;
    return true;
}

double nodalValue(const Points& p, const double* wk, int k, double x, double y)
{
    const double* c = wk + perPoint * k;
    const double dx = x - p.x[k], dy = y - p.y[k];
    return p.z[k] + c[0] * dx + c[1] * dy + c[2] * dx * dx + c[3] * dx * dy + c[4] * dy * dy;
}

void interpolate(const Points& p, double* wk, int* iwk, double x, double y, double& z, int& extrapolated, int& nearest)
{
    CellGrid grid(p, wk, iwk);
    const auto closest = grid.nearest(x, y, 1, -1);
    nearest = closest.front().second + 1;
    const auto [xmin, xmax] = std::minmax_element(p.x, p.x + p.count);
    const auto [ymin, ymax] = std::minmax_element(p.y, p.y + p.count);
    extrapolated = (x < *xmin || x > *xmax || y < *ymin || y > *ymax) ? 1 : 0;
    if (closest.front().first == 0.0) {
        z = p.z[closest.front().second];
        return;
    }
    double weightSum = 0.0, valueSum = 0.0;
    grid.forCellsWithin(x, y, grid.origin()[3], [&](int k) {
        const double radius = wk[perPoint * k + 5];
        const double d = std::hypot(p.x[k] - x, p.y[k] - y);
        if (d >= radius)
            return;
        const double weight = std::pow((radius - d) / (radius * d), 2);
        weightSum += weight;
        valueSum += weight * nodalValue(p, wk, k, x, y);
    });
    z = weightSum > 0.0 ? valueSum / weightSum : nodalValue(p, wk, closest.front().second, x, y);
}

} // namespace

extern "C" void sdbi3p_(const int* md, const int* ndp, const double* xd, const double* yd,
                        const double* zd, const int* nip, const double* xi, const double* yi,
                        double* zi, int* ier, double* wk, int* iwk, int* extrpi, int* near)
{
    if (!ier)
        return;
    if (!md || !ndp || !nip || *md < 1 || *md > 3 || *ndp < 10 || !xd || !yd || !zd || !wk || !iwk) {
        *ier = errorInput;
        return;
    }
    if (*md != 1 && (iwk[0] != *ndp || iwk[3] != 1)) {
        *ier = errorPointCount;
        return;
    }
    if (*nip < 1 || !xi || !yi || !zi || !extrpi || !near) {
        *ier = errorNoPoints;
        return;
    }
    const Points points{*ndp, xd, yd, zd};
    if (*md != 3 && !setUp(points, wk, iwk)) {
        iwk[3] = 0;
        *ier = errorData;
        return;
    }
    for (int k = 0; k < *nip; ++k)
        interpolate(points, wk, iwk, xi[k], yi[k], zi[k], extrpi[k], near[k]);
    *ier = 0;
}

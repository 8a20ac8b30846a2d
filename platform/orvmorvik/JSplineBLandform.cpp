/*
 * Interpolates heights over a rectangular grid with a natural bicubic spline. Both LoadFrom()
 * forms end in accept(), which checks the grid before storing it. SetKnot() must follow before
 * Zxy() answers: it computes the curvature tables that Zxy() blends with the heights around a
 * point, and loading or Clear() drops them again. Heights lie row by row with x running fastest,
 * at iy * nx + ix, in memory as in the text that WriteBack() writes and LoadFrom() reads.
 */
#include "JSplineBLandform.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <ostream>
#include <string>
#include <system_error>

namespace {

const char* const beginKeyword = "LANDFORM";
const char* const endKeyword = "END_LANDFORM";
constexpr std::size_t longestToken = 64;
constexpr long long largestGrid = 4'000'000;

bool isBlank(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Reads the next blank-separated token through the stream buffer, so that nothing behind the
// token is consumed.
bool nextToken(std::istream& in, std::string& token)
{
    token.clear();
    std::streambuf* buffer = in.rdbuf();
    if (!buffer)
        return false;
    int c = buffer->sgetc();
    while (c != EOF && isBlank(c))
        c = buffer->snextc();
    while (c != EOF && !isBlank(c)) {
        // A token of exactly 64 characters passes; a 65th refuses it, so input without blanks
        // cannot grow the string without limit.
        if (token.size() == longestToken)
            return false;
        token.push_back(static_cast<char>(c));
        c = buffer->snextc();
    }
    return !token.empty();
}

bool readNumber(std::istream& in, double& value)
{
    std::string token;
    if (!nextToken(in, token))
        return false;
    const char* first = token.data();
    const char* last = first + token.size();
    // from_chars reads a leading '-' but not a '+', so the plus is skipped by hand.
    if (first != last && *first == '+')
        ++first;
    const auto [end, error] = std::from_chars(first, last, value);
    // The test of end refuses text behind the number, as in "1.5mm"; isfinite turns away "inf" and
    // "nan", which from_chars accepts.
    return error == std::errc() && end == last && std::isfinite(value);
}

bool readCount(std::istream& in, long long& value)
{
    std::string token;
    if (!nextToken(in, token))
        return false;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    return error == std::errc() && end == token.data() + token.size();
}

bool readValues(std::istream& in, long long count, std::vector<double>& out)
{
    out.clear();
    // The vector grows as numbers arrive and is not sized from count, so a header that promises
    // more than the stream holds costs only what was really read.
    for (long long i = 0; i < count; ++i) {
        double v;
        if (!readNumber(in, v))
            return false;
        out.push_back(v);
    }
    return true;
}

bool ascending(const std::vector<double>& v)
{
    // Written as a negation so that NaN fails too, since a comparison with NaN is false. Equal
    // neighbours also fail.
    for (std::size_t i = 1; i < v.size(); ++i)
        if (!(v[i] > v[i - 1]))
            return false;
    return true;
}

void writeNumber(std::ostream& out, double v, char after)
{
    char text[32];
    // Gives the shortest text that reads back as the same double, whatever the locale. That takes
    // at most 24 characters, so the buffer is large enough.
    const auto result = std::to_chars(text, text + sizeof text, v);
    out.write(text, result.ptr - text);
    out.put(after);
}

// Second derivatives of the natural cubic spline through the points (x[i], value(i)).
template <typename Value, typename Store>
void naturalSpline(const std::vector<double>& x, Value value, Store store)
{
    const std::size_t n = x.size();
    // The first and last entry of m stay zero, which is what makes the spline natural. With only
    // two points all of them stay zero and the curve is a straight line.
    std::vector<double> diag(n, 0.0), rhs(n, 0.0), m(n, 0.0);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
        // One row for each inner point. For x = 0, 1, 2 with values 0, 1, 0 the diagonal is 4 and
        // the right side 6 * (-1 - 1) = -12, so the curvature in the middle is -3.
        diag[i] = 2.0 * (h0 + h1);
        rhs[i] = 6.0 * ((value(i + 1) - value(i)) / h1 - (value(i) - value(i - 1)) / h0);
    }
    // Forward elimination of the tridiagonal system. With ascending x each diagonal entry
    // outweighs its neighbours, so no row exchange is needed and no division by zero occurs.
    for (std::size_t i = 2; i + 1 < n; ++i) {
        const double h = x[i] - x[i - 1];
        const double factor = h / diag[i - 1];
        diag[i] -= factor * h;
        rhs[i] -= factor * rhs[i - 1];
    }
    // Runs from n - 2 down to 1, since the test comes before the decrement; each step uses the
    // curvature found just before, starting from the zero at the end.
    for (std::size_t i = n - 1; i-- > 1;)
        m[i] = (rhs[i] - (x[i + 1] - x[i]) * m[i + 1]) / diag[i];
    for (std::size_t i = 0; i < n; ++i)
        store(i, m[i]);
}

// Cell of v in the knots x (boundary cells continue outward).
std::size_t cellOf(const std::vector<double>& x, double v)
{
    // The first and last knot are left out of the search, so the cell stays within 0 and n - 2.
    // With knots 0, 10, 20, a v of -5 gives cell 0, while 10 and 25 give cell 1.
    const auto upper = std::upper_bound(x.begin() + 1, x.end() - 1, v);
    return static_cast<std::size_t>(upper - x.begin()) - 1;
}

struct Basis {
    double a, b, c, d;
};

Basis basisAt(const std::vector<double>& x, std::size_t i, double v)
{
    const double h = x[i + 1] - x[i];
    const double a = (x[i + 1] - v) / h;
    const double b = 1.0 - a;
    // a and b weigh the values at the two knots, the cubic terms their curvatures. The cubic terms
    // vanish at both knots, so the surface passes through the grid heights. Halfway across a cell
    // of width 2 the weights are 0.5, 0.5, -0.25 and -0.25.
    return {a, b, (a * a * a - a) * h * h / 6.0, (b * b * b - b) * h * h / 6.0};
}

} // namespace

JSplineBLandform::JSplineBLandform() = default;
JSplineBLandform::JSplineBLandform(const JSplineBLandform& other) = default;
JSplineBLandform::JSplineBLandform(JSplineBLandform&& other) noexcept = default;
JSplineBLandform& JSplineBLandform::operator=(const JSplineBLandform& other) = default;
JSplineBLandform& JSplineBLandform::operator=(JSplineBLandform&& other) noexcept = default;
JSplineBLandform::~JSplineBLandform() = default;

void JSplineBLandform::Clear()
{
    x_.clear();
    y_.clear();
    z_.clear();
    zxx_.clear();
    zyy_.clear();
    zxxyy_.clear();
    prepared_ = false;
}

bool JSplineBLandform::accept(std::vector<double> x, std::vector<double> y, std::vector<double> z)
{
    // Cleared first, so a refused grid leaves the object empty and not with its former data.
    Clear();
    // Two knots are the least that form a cell, and strictly ascending knots keep the cell widths,
    // by which the spline divides, above zero.
    if (x.size() < 2 || y.size() < 2 || z.size() != x.size() * y.size() || !ascending(x) || !ascending(y))
        return false;
    for (double v : x)
        if (!std::isfinite(v))
            return false;
    for (double v : y)
        if (!std::isfinite(v))
            return false;
    for (double v : z)
        if (!std::isfinite(v))
            return false;
    x_ = std::move(x);
    y_ = std::move(y);
    z_ = std::move(z);
    return true;
}

// Reads through the stream buffer and so sets none of the stream's state flags; success shows in
// the return value alone.
bool JSplineBLandform::LoadFrom(std::istream& in)
{
    Clear();
    std::string keyword;
    long long nx = 0, ny = 0;
    if (!nextToken(in, keyword) || keyword != beginKeyword || !readCount(in, nx) || !readCount(in, ny))
        return false;
    // Each count is bounded before the product is formed, so nx * ny is at most 1.6e13 and cannot
    // overflow.
    if (nx < 2 || ny < 2 || nx > largestGrid || ny > largestGrid || nx * ny > largestGrid)
        return false;
    std::vector<double> x, y, z;
    if (!readValues(in, nx, x) || !readValues(in, ny, y) || !readValues(in, nx * ny, z))
        return false;
    // The closing keyword shows that the number of values matched the counts; a surplus number
    // would stand in its place.
    if (!nextToken(in, keyword) || keyword != endKeyword)
        return false;
    return accept(std::move(x), std::move(y), std::move(z));
}

bool JSplineBLandform::LoadFrom(const std::vector<double>& x, const std::vector<double>& y,
                                const std::vector<std::vector<double>>& z)
{
    Clear();
    if (z.size() != y.size())
        return false;
    std::vector<double> values;
    for (const auto& row : z) {
        if (row.size() != x.size())
            return false;
        values.insert(values.end(), row.begin(), row.end());
    }
    return accept(x, y, std::move(values));
}

bool JSplineBLandform::SetKnot()
{
    // Stays false if the grid is undefined, so Zxy() refuses to answer.
    prepared_ = false;
    if (!IsDefined())
        return false;
    const std::size_t nx = x_.size(), ny = y_.size();
    zxx_.assign(z_.size(), 0.0);
    zyy_.assign(z_.size(), 0.0);
    zxxyy_.assign(z_.size(), 0.0);
    for (std::size_t iy = 0; iy < ny; ++iy)
        naturalSpline(
            x_, [&](std::size_t ix) { return z_[iy * nx + ix]; },
            [&](std::size_t ix, double m) { zxx_[iy * nx + ix] = m; });
    for (std::size_t ix = 0; ix < nx; ++ix) {
        naturalSpline(
            y_, [&](std::size_t iy) { return z_[iy * nx + ix]; },
            [&](std::size_t iy, double m) { zyy_[iy * nx + ix] = m; });
        // The y curvature of the x curvatures, so the loop over the rows has to have filled zxx_
        // completely first.
        naturalSpline(
            y_, [&](std::size_t iy) { return zxx_[iy * nx + ix]; },
            [&](std::size_t iy, double m) { zxxyy_[iy * nx + ix] = m; });
    }
    prepared_ = true;
    return true;
}

bool JSplineBLandform::Zxy(double* xyz) const
{
    // On refusal xyz[2] keeps what the caller had in it.
    if (!xyz || !prepared_)
        return false;
    const std::size_t i = cellOf(x_, xyz[0]);
    const std::size_t j = cellOf(y_, xyz[1]);
    const Basis bx = basisAt(x_, i, xyz[0]);
    const Basis by = basisAt(y_, j, xyz[1]);
    // The x spline of rows j and j + 1, of their values and of their y curvatures.
    auto alongX = [&](const std::vector<double>& f, const std::vector<double>& fxx, std::size_t row) {
        return bx.a * at(f, i, row) + bx.b * at(f, i + 1, row) + bx.c * at(fxx, i, row) + bx.d * at(fxx, i + 1, row);
    };
    // The same one-dimensional formula applied across y: the rows' heights take the a and b
    // weights, their y curvatures c and d.
    xyz[2] = by.a * alongX(z_, zxx_, j) + by.b * alongX(z_, zxx_, j + 1) + by.c * alongX(zyy_, zxxyy_, j) +
             by.d * alongX(zyy_, zxxyy_, j + 1);
    return true;
}

bool JSplineBLandform::WriteBack(std::ostream& out) const
{
    if (!IsDefined())
        return false;
    // Counts through to_string: the stream's locale could group the digits.
    out << beginKeyword << ' ' << std::to_string(x_.size()) << ' ' << std::to_string(y_.size()) << '\n';
    for (std::size_t i = 0; i < x_.size(); ++i)
        writeNumber(out, x_[i], i + 1 < x_.size() ? ' ' : '\n');
    for (std::size_t i = 0; i < y_.size(); ++i)
        writeNumber(out, y_[i], i + 1 < y_.size() ? ' ' : '\n');
    // The remainder is zero at the end of a row, so with three columns the third and sixth heights
    // end their lines.
    for (std::size_t i = 0; i < z_.size(); ++i)
        writeNumber(out, z_[i], (i + 1) % x_.size() ? ' ' : '\n');
    out << endKeyword << '\n';
    // A failed write leaves the stream in a failed state, so one test at the end covers all the
    // output above.
    return static_cast<bool>(out);
}

bool JSplineBLandform::operator==(const JSplineBLandform& other) const
{
    // The curvature tables follow from the grid and are left out, so a landform equals its copy
    // whether or not SetKnot() has run on either.
    return x_ == other.x_ && y_ == other.y_ && z_ == other.z_;
}

#pragma once
#include <iosfwd>
#include <vector>

// The copy assignment is part of the probe library's exported interface.
#define ORVMORVIK_EXPORT __attribute__((visibility("default")))

// A smooth surface z(x, y) over a rectilinear grid: the natural bicubic spline through the grid
// values (natural cubic splines along x and along y, as a tensor product). Outside the grid the
// boundary cells' polynomials continue.
//
// Text form (ours), token based, numbers in the C locale with the shortest text that reads back
// to the same double:
//   LANDFORM nx ny
//   x0 ... x(nx-1)
//   y0 ... y(ny-1)
//   ny rows of nx values z(x, y)
//   END_LANDFORM
// LoadFrom consumes exactly these tokens and leaves the stream right behind END_LANDFORM.
class JSplineBLandform {
public:
    JSplineBLandform();
    JSplineBLandform(const JSplineBLandform& other);
    JSplineBLandform(JSplineBLandform&& other) noexcept;
    ORVMORVIK_EXPORT JSplineBLandform& operator=(const JSplineBLandform& other);
    JSplineBLandform& operator=(JSplineBLandform&& other) noexcept;
    ~JSplineBLandform();

    // Reads one surface from the stream's current position. On failure the surface is
    // undefined and the stream stands where the failure was found.
    bool LoadFrom(std::istream& in);
    // Takes the grid from x (nx ascending), y (ny ascending) and z (ny rows of nx values).
    bool LoadFrom(const std::vector<double>& x, const std::vector<double>& y,
                  const std::vector<std::vector<double>>& z);
    // Prepares the spline coefficients of a loaded surface; Zxy needs it.
    bool SetKnot();
    // Writes the surface in the text form above; false for an undefined surface or a failed stream.
    bool WriteBack(std::ostream& out) const;
    // xyz[2] = z(xyz[0], xyz[1]); false (xyz untouched) while the surface is not prepared.
    bool Zxy(double* xyz) const;

    int SizeX() const { return static_cast<int>(x_.size()); }
    int SizeY() const { return static_cast<int>(y_.size()); }
    // A surface counts as defined when both sizes are above 0.
    bool IsDefined() const { return SizeX() > 0 && SizeY() > 0; }
    void Clear();

    bool operator==(const JSplineBLandform& other) const;

private:
    bool accept(std::vector<double> x, std::vector<double> y, std::vector<double> z);
    double at(const std::vector<double>& field, int ix, int iy) const { return field[iy * x_.size() + ix]; }

    std::vector<double> x_, y_, z_;   // z_ row-major: ny rows of nx values
    std::vector<double> zxx_, zyy_, zxxyy_;
    bool prepared_ = false;
};

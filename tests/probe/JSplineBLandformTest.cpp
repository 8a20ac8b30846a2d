/*
 * Tests a surface interpolated over a grid of nodes: its values, its text form and its refusal of
 * malformed text. Whether loaded from arrays or from a stream, a surface gets SetKnot before Zxy
 * evaluates it. Zxy reads x and y from a three-element array and puts the height into the third
 * element.
 */
#include "JSplineBLandform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

JSplineBLandform surfaceOf(double (*f)(double, double), std::vector<double> x, std::vector<double> y)
{
    // One inner vector per y, holding one value per x: z[row of y][column of x].
    std::vector<std::vector<double>> z;
    for (double yv : y) {
        z.emplace_back();
        for (double xv : x)
            z.back().push_back(f(xv, yv));
    }
    JSplineBLandform s;
    EXPECT_TRUE(s.LoadFrom(x, y, z));
    EXPECT_TRUE(s.SetKnot());
    return s;
}

double valueAt(const JSplineBLandform& s, double x, double y)
{
    double xyz[3] = {x, y, 0};
    EXPECT_TRUE(s.Zxy(xyz));
    return xyz[2];
}

TEST(JSplineBLandform, ExactOnBilinearDataAndAtTheNodes)
{
    auto bilinear = [](double x, double y) { return 1.0 + 2.0 * x - 0.5 * y + 0.25 * x * y; };
    const JSplineBLandform s = surfaceOf(bilinear, {-1, 0, 0.5, 2, 3}, {-2, -1, 1, 4});
    EXPECT_NEAR(valueAt(s, 0.3, 0.7), bilinear(0.3, 0.7), 1e-12);
    EXPECT_NEAR(valueAt(s, 2.9, -1.9), bilinear(2.9, -1.9), 1e-12);
    // The grid ends at x = 3 and y = 4, so this point lies beyond both; the expected height is 1 +
    // 8 - 2.5 + 5 = 11.5.
    EXPECT_NEAR(valueAt(s, 4.0, 5.0), bilinear(4.0, 5.0), 1e-12) << "outside, the boundary polynomials go on";

    auto wavy = [](double x, double y) { return std::sin(x) * std::cos(y); };
    const JSplineBLandform w = surfaceOf(wavy, {0, 0.5, 1, 1.5, 2, 2.5}, {0, 0.4, 0.8, 1.2});
    // (1.5, 0.8) is a node, where the surface must return the stored value; (1.2, 0.5) lies
    // between nodes, so only an approximation of the function can be asked for.
    EXPECT_NEAR(valueAt(w, 1.5, 0.8), wavy(1.5, 0.8), 1e-14);
    EXPECT_NEAR(valueAt(w, 1.2, 0.5), wavy(1.2, 0.5), 5e-3);
}

TEST(JSplineBLandform, TextReadsBackExactlyAndStopsAtItsEnd)
{
    auto f = [](double x, double y) { return std::exp(x) / 3.0 + y / 7.0; };
    // Values such as -1/3 have no finite decimal form, so the equality below holds only if enough
    // digits are written to restore each double.
    const JSplineBLandform s = surfaceOf(f, {0.1, 0.2, 0.35}, {-1.0 / 3, 0, 1e-9});
    std::ostringstream out;
    ASSERT_TRUE(s.WriteBack(out));
    // The extra section checks that loading consumes nothing past the end keyword: the next word
    // read must be its first.
    std::istringstream in(out.str() + "[Next Section]\n");
    JSplineBLandform back;
    ASSERT_TRUE(back.LoadFrom(in));
    ASSERT_TRUE(back.SetKnot());
    EXPECT_TRUE(back == s);
    EXPECT_EQ(valueAt(back, 0.17, 0.5), valueAt(s, 0.17, 0.5));
    std::string next;
    in >> next;
    EXPECT_EQ(next, "[Next");
}

TEST(JSplineBLandform, BadTextLeavesTheSurfaceUndefined)
{
    const char* texts[] = {
        "",
        "LANDFORM 2 2\n0 1\n0 1\n1 2 3 4\n",                     // no end keyword
        "LANDFORM 2 2\n1 0\n0 1\n1 2 3 4\nEND_LANDFORM\n",       // x descending
        "LANDFORM 2 2\n0 0\n0 1\n1 2 3 4\nEND_LANDFORM\n",       // duplicate knot
        "LANDFORM 1 2\n0\n0 1\n1 2\nEND_LANDFORM\n",             // too small
        "LANDFORM 2 2\n0 1\n0 1\n1 nan 3 4\nEND_LANDFORM\n",     // not a number
        "LANDFORM 99999999 99999999\n",                           // absurd size
        "SURFACE 2 2\n0 1\n0 1\n1 2 3 4\nEND_LANDFORM\n",
    };
    for (const char* text : texts) {
        std::istringstream in(text);
        JSplineBLandform s;
        EXPECT_FALSE(s.LoadFrom(in)) << text;
        EXPECT_FALSE(s.IsDefined());
        // 42 is a marker: a surface that failed to load must return false and leave the height as
        // it was.
        double xyz[3] = {0, 0, 42};
        EXPECT_FALSE(s.Zxy(xyz));
        EXPECT_EQ(xyz[2], 42);
    }
}

} // namespace

/*
 * Checks the orientation solver against problems whose answers are known beforehand. Small cases
 * come first: quaternion conversion, the linear solver, and the iteration driver run with a stub
 * operator. KnownOrientation then works backwards from a chosen rotation to the measurements it
 * would give, and the solver has to return to that rotation from a nearby start. The last tests
 * call the camera level functions with degenerate axes, rolls that cannot be reached and a
 * reference axis of the wrong length, and look at what is left in the caller's arrays.
 */
#include "CameraOrientation.h"
#include "EngineUnderTest.h"
#include "JStatic.h"
#include "JStaticOpKX360.h"
#include "Mat3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

using namespace KV360Model;

// Multiplying by this turns degrees into radians, dividing turns radians into degrees. The Mat3
// factories here are fed radians, while the solver's angles are in degrees.
constexpr double degree = 0.017453292519943295;

// Quaternions are stored scalar first, so identity is {1, 0, 0, 0}. The half turn matters because
// its trace is -1: the scalar part is then zero, and a conversion that divides by it would break
// down.
TEST(KV360Model, QuaternionsOfKnownRotations)
{
    double q[4];
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    rotationToQuaternion(identity, q);
    EXPECT_EQ(std::vector<double>(q, q + 4), (std::vector<double>{1, 0, 0, 0}));
    const double halfTurnZ[9] = {-1, 0, 0, 0, -1, 0, 0, 0, 1};
    rotationToQuaternion(halfTurnZ, q);
    EXPECT_EQ(std::vector<double>(q, q + 4), (std::vector<double>{0, 0, 0, 1}));
    // Round trip through R(q) for a general rotation.
    const Mat3 r = Mat3::rz(0.3) * Mat3::ry(-1.1) * Mat3::rx(2.0);
    rotationToQuaternion(r.m.data(), q);
    double back[9];
    quaternionToRotation(q, back);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(back[i], r.m[i], 1e-12);
}

// The matrix is row-major and the solution replaces b: 2 * 0.5 + 3 = 4 and -2 * 0.5 + 3 * 3 = 8.
// In the singular case the second row is twice the first, so elimination leaves a zero pivot.
TEST(KV360Model, LinearSystemPivotsOnTheFirstLargest)
{
    double a[4] = {2, 1, -2, 3};
    double b[2] = {4, 8};
    ASSERT_TRUE(solveLinearSystem(a, b, 2, 0.0));
    EXPECT_NEAR(b[0], 0.5, 1e-15);
    EXPECT_NEAR(b[1], 3.0, 1e-15);
    double singular[4] = {1, 2, 2, 4};
    double rhs[2] = {1, 2};
    EXPECT_FALSE(solveLinearSystem(singular, rhs, 2, 1e-12));
}

// Stub operator whose reported measure is 1 / evaluations, so it shrinks by a known amount with
// each evaluate() and the iteration at which the driver must stop can be worked out by hand.
class CountingOp : public JStaticOp {
public:
    int initialize() override { return 1; }
    int setParameters(void*) override { return 1; }
    int getParameters(void*) override { return 1; }
    int getState(void*) override { return 1; }
    int start() override { return 1; }
    int evaluate() override { return ++evaluations; }
    int solveStep() override { return 1; }
    int applyStep(double** m) override
    {
        (*m)[0] = 1.0 / evaluations;
        return 1;
    }
    int evaluations = 0;
};

TEST(KV360Model, DriverLimits)
{
    CountingOp op;
    JStaticOp* pointer = &op;
    // With an iteration limit of 0 the run fails before evaluate() is called. The counter
    // therefore still stands at 0 for the second run, which its sequence of measures relies on.
    JStaticOptions none{0, 1, {1e-9}};
    JStaticOptions* options = &none;
    JStatic driver;
    driver.setOperator(&pointer);
    driver.setOptions(&options);
    EXPECT_FALSE(driver.run());
    EXPECT_EQ(op.evaluations, 0);
    // 1/3 is the first measure below 0.4 and comes on the third and last allowed iteration, so
    // meeting the tolerance exactly at the limit still counts as success.
    JStaticOptions three{3, 1, {0.4}};
    options = &three;
    driver.setOptions(&options);
    EXPECT_TRUE(driver.run()); // measures 1, 1/2, 1/3
    JStaticResults results{};
    JStaticResults* out = &results;
    driver.getResults(&out);
    EXPECT_EQ(results.iterations, 3);
}

// A problem built from a known rotation: the solver must find it again.
struct KnownOrientation {
    Mat3 truth;
    double azimuth, elevation, alpha, beta, gamma, sigma;
    Mat3 mk;
    Vec3 u;
    double d[3] = {0, 0, -1};

    explicit KnownOrientation(unsigned seed)
    {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> angle(-0.6, 0.6);
        truth = Mat3::rz(angle(random)) * Mat3::ry(angle(random)) * Mat3::rx(angle(random));
        mk = Mat3::rz(0.02) * Mat3::ry(-0.03);
        u = {0.01, 0.99, 0.05};
        u = normalized(u);
        gamma = 12.0;
        // Choose the sight line n and take alpha, beta so that truth * direction(alpha, beta) is n.
        alpha = 8.0 * angle(random);
        beta = 8.0 * angle(random);
        const Vec3 dirInProbe = normalized({1.0, std::tan(alpha * degree), std::tan(beta * degree)});
        const Vec3 n = truth * dirInProbe;
        // Inverts n = (-sin az * cos el, cos az * cos el, sin el): azimuth 0 looks along +y and 90
        // degrees along -x.
        elevation = std::asin(n[2]) / degree;
        azimuth = std::atan2(-n[0], n[1]) / degree;
        // Turns u by gamma about the x axis, then by mk.
        const Vec3 v = mk * Vec3{u[0], u[1] * std::cos(gamma * degree) - u[2] * std::sin(gamma * degree),
                                 u[1] * std::sin(gamma * degree) + u[2] * std::cos(gamma * degree)};
        // The angle between d and the turned axis, less 90 degrees, so sigma is 0 when they are
        // perpendicular. With d = (0, 0, -1) this makes sin(sigma) the z component of truth * v.
        sigma = std::acos(dot(normalized({d[0], d[1], d[2]}), truth * v)) / degree - 90.0;
    }
    // The matrix in out and the quaternion q both carry the starting guess and must describe the
    // same rotation, so q is derived from start. The result replaces out; 0 means success.
    int solve(const Mat3& start, Mat3& out) const
    {
        double q[4];
        rotationToQuaternion(start.m.data(), q);
        out = start;
        return solveProbeOrientation(azimuth, elevation, d, alpha, beta, gamma, sigma, mk.m.data(), u.data(), out.m.data(), q);
    }
};

TEST(KV360Model, SolverRecoversAKnownOrientation)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const KnownOrientation problem(seed);
        Mat3 solved;
        EXPECT_EQ(problem.solve(problem.truth, solved), 0) << "the truth converges at once";
        // Starts about 1.1 degrees off around z and 0.9 around x. The factors stand on the right,
        // so the disturbance is applied before truth.
        const Mat3 nearby = problem.truth * Mat3::rz(0.02) * Mat3::rx(-0.015);
        ASSERT_EQ(problem.solve(nearby, solved), 0) << seed;
        EXPECT_LT(orthonormalityError(solved.m.data()), 1e-9);
        EXPECT_NEAR(determinant3(solved.m.data()), 1.0, 1e-9);
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(solved.m[i], problem.truth.m[i], 1e-7) << seed;
    }
}

TEST(KV360Model, DegenerateGeometryFailsWithoutNumbersThatAreNot)
{
    // The reference axis along the camera's mounting direction leaves the frame undefined.
    double P[20] = {};
    P[4] = 1;
    P[6] = P[7] = 1;
    P[17] = 1; // K = V1
    double T[3] = {1000, 0, 0}, A[4] = {0, 0, 0, 0}, d[3] = {0, 0, -1}, Q[3] = {0, 0, 0};
    double M[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, S[9];
    cameraToTrackerRotation(T, A, d, P, Q, M, S);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(std::isfinite(M[i]));
        EXPECT_TRUE(std::isfinite(S[i]));
    }
    // A target at the origin has no direction at all, a second way to leave the frame undefined. M
    // enters this call as the previous one left it.
    double onAxis[3] = {0, 0, 0};
    cameraToTrackerRotation(onAxis, A, d, P, Q, M, S);
    for (double v : M)
        EXPECT_TRUE(std::isfinite(v));
}

// The reflector correction Q changes the roll the second solve aims at; beyond what the sight
// line allows there is no rotation: the failure is reported, and M keeps the first solve's
// rotation instead of the last Newton step.
TEST(KV360Model, CorrectedRollWithoutASolutionKeepsTheFirstRotation)
{
    double P[20] = {0, 0, 0, 0, 1, 0, 1, 1};
    P[19] = -1.0;
    const double T[3] = {1809.14, 1699.12, -1685.24}, d[3] = {0, 0, -1};
    // In this table the positive corrections can be solved and the negative ones cannot, at the
    // rolls listed.
    struct Case {
        double roll, correction;
        int expected;
    } cases[] = {{40, 1500, 0}, {50, 3000, 0}, {40, -3000, 1}, {50, -1500, 1}, {55, -1500, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.roll << " " << c.correction);
        double A[4] = {0, 0, c.roll, 0};
        double none[3] = {0, 0, 0};
        // The solve without correction gives the reference. Both solves start from identity, so a
        // difference between them comes from Q alone.
        Mat3 first = Mat3::identity(), firstS;
        ASSERT_EQ(cameraToTrackerRotation(T, A, d, P, none, first.m.data(), firstS.m.data()), 0);
        double Q[3] = {c.correction, c.correction, c.correction};
        Mat3 M = Mat3::identity(), S;
        EXPECT_EQ(cameraToTrackerRotation(T, A, d, P, Q, M.m.data(), S.m.data()), c.expected);
        EXPECT_LT(orthonormalityError(M.m.data()), 1e-9);
        EXPECT_NEAR(determinant3(M.m.data()), 1.0, 1e-9);
        // Largest change of a single element over M and S together. It must be clearly visible
        // when the corrected solve succeeds and vanish when it fails, so S has to keep the first
        // solution as well as M.
        double moved = 0.0;
        for (int i = 0; i < 9; ++i)
            moved = std::max({moved, std::fabs(M.m[i] - first.m[i]), std::fabs(S.m[i] - firstS.m[i])});
        if (c.expected == 0)
            EXPECT_GT(moved, 1e-3) << "the correction turns the solution";
        else
            EXPECT_LT(moved, 1e-12);
    }
}

// The axis in P[17] to P[19] is an input that may be rewritten: a length off by 0.0005 is left
// alone, while -2 comes back as -1 in the caller's own array. P must therefore be writable.
TEST(KV360Model, ReferenceAxisIsRepairedInTheCallersArray)
{
    EngineUnderTest engine;
    double q[11] = {1, 2, 3, 4, 5, 1000, 10, 20, 1000, 10, 20};
    double P[20] = {0, 0, 0, 0, 1, 0, 1, 1};
    P[17] = 0.0;
    P[18] = 0.0;
    P[19] = -1.0005; // within 0.001 of unit length: kept
    double Q[3] = {0, 0, 0}, R[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    engine.getRotationMatrixCameratoMV(q, P, Q, R, nullptr);
    EXPECT_EQ(P[19], -1.0005);
    EXPECT_EQ(q[0], 1.0) << "q comes back unchanged";
    P[19] = -2.0;
    engine.getRotationMatrixCameratoMV(q, P, Q, R, nullptr);
    EXPECT_EQ(P[19], -1.0);
}

} // namespace

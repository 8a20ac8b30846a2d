/*
 * Checks the statistics over a set of measured points and the queue that hands their results out.
 * The figures tests call the static evaluate() with samples whose mean and distances can be worked
 * out by hand, and compare mean, average, maximum and RMS error. The state test walks one object
 * from start through triggered and finished to take, then shows that stop discards what is still
 * waiting.
 */
#include "SigmaMeasurement.h"

#include <gtest/gtest.h>

#include <cmath>

using orv::SigmaMeasurement;
using orv::Vec3;

TEST(SigmaMeasurementFigures, SamplesOnASphereAroundTheMean)
{
    // Six samples 0.02 mm from (100, 200, 300) along the axes: every distance is 0.02.
    const std::vector<Vec3> samples = {{100.02, 200, 300}, {99.98, 200, 300}, {100, 200.02, 300},
                                       {100, 199.98, 300}, {100, 200, 300.02}, {100, 200, 299.98}};
    const auto r = SigmaMeasurement::evaluate(samples, 3);
    EXPECT_NEAR(r.mean.x, 100.0, 1e-9);
    EXPECT_NEAR(r.mean.y, 200.0, 1e-9);
    EXPECT_NEAR(r.mean.z, 300.0, 1e-9);
    EXPECT_NEAR(r.averageError, 0.02, 1e-9);
    EXPECT_NEAR(r.maximumError, 0.02, 1e-9);
    EXPECT_NEAR(r.rmsError, 0.02, 1e-9);
}

TEST(SigmaMeasurementFigures, DistancesOfUnequalSize)
{
    // Distances 0, 0, 0.3 and 0.3 from the mean (0.15, 0, 0)... in one line: 0 0 0 0.6 -> mean 0.15.
    const std::vector<Vec3> samples = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0.6, 0, 0}};
    const auto r = SigmaMeasurement::evaluate(samples, 5);
    EXPECT_NEAR(r.mean.x, 0.15, 1e-12);
    // The distances are three times 0.15 and once 0.45, so the average is 0.225, the maximum 0.45
    // and the RMS about 0.26. Three different figures show up any mix-up between them, which the
    // sphere of equal distances cannot.
    EXPECT_NEAR(r.averageError, (3 * 0.15 + 0.45) / 4, 1e-12);
    EXPECT_NEAR(r.maximumError, 0.45, 1e-12);
    EXPECT_NEAR(r.rmsError, std::sqrt((3 * 0.15 * 0.15 + 0.45 * 0.45) / 4), 1e-12);
}

TEST(SigmaMeasurementFigures, TheBandLeavesOutSamplesFarFromTheMean)
{
    std::vector<Vec3> samples(20, Vec3{10, 0, 0});
    for (int i = 0; i < 20; i += 2)
        samples[i].x += 0.001;
    samples.push_back(Vec3{12, 0, 0});   // one sample 2 mm off
    const auto narrow = SigmaMeasurement::evaluate(samples, 1);
    // Ten samples at 10.001 and ten at 10.000 average to 10.0005, each 0.0005 away. With the
    // sample at 12 the mean would be near 10.096.
    EXPECT_NEAR(narrow.mean.x, 10.0005, 1e-9);
    EXPECT_LT(narrow.maximumError, 0.001);
    const auto wide = SigmaMeasurement::evaluate(samples, 5);
    // Over all 21 samples the far one lies about 1.904 from the mean, so a maximum above 1.8 means
    // that the wider band kept it.
    EXPECT_GT(wide.maximumError, 1.8);
}

TEST(SigmaMeasurementState, ResultsComeOutOnceInTheirOrderAndStopDropsThem)
{
    SigmaMeasurement sigma;
    sigma.start(1000, 3);
    sigma.triggered();
    sigma.triggered();
    EXPECT_EQ(sigma.running(), 2);
    SigmaMeasurement::Result first;
    first.rmsError = 1;
    SigmaMeasurement::Result second;
    second.rmsError = 2;
    sigma.finished(first);
    sigma.finished(second);
    EXPECT_EQ(sigma.running(), 0);
    SigmaMeasurement::Result out;
    ASSERT_TRUE(sigma.take(out));
    EXPECT_EQ(out.rmsError, 1);
    ASSERT_TRUE(sigma.take(out));
    EXPECT_EQ(out.rmsError, 2);
    EXPECT_FALSE(sigma.take(out));
    // Leaves one untaken result in the queue, so that the stop has something to drop.
    sigma.finished(first);
    sigma.stop();
    EXPECT_FALSE(sigma.active());
    EXPECT_FALSE(sigma.take(out));
}

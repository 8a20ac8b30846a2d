/*
 * Checks the parser and the step order of the text scenarios that tell the simulated operator
 * where to rest next. parse() turns each non-empty line into one step or refuses the whole text
 * with a message, leaving the target script alone. nextIndex() then walks the steps in a circle.
 * The built-in scenario is tested with the same accessors, since programs may wait on its moves.
 */
#include "OperatorScript.h"

#include <gtest/gtest.h>

#include <cmath>

using orv::OperatorScript;

TEST(OperatorScript, ParsesPositionsOptionsAndComments)
{
    // Covers comment lines, an empty line, leading blanks, a tab between numbers, a trailing
    // comment and a CR LF ending in one text.
    const QString text = QStringLiteral(
        "# bench walk\n"
        "\n"
        "xyz 1000 0 0\n"
        "  polar 90\t0 2000   break   # the operator trips over the cable\n"
        "xyz 0 0 -500 noise=0.05 fail=1016\r\n");
    OperatorScript script;
    QString error;
    ASSERT_TRUE(OperatorScript::parse(text, script, &error)) << error.toStdString();
    ASSERT_EQ(script.size(), 3);
    EXPECT_DOUBLE_EQ(script.at(0).position.x, 1000.0);
    // 90 degrees azimuth at 2000 puts the target on the y axis. The cosine of 90 degrees is not
    // exactly zero in floating point, hence the tolerance.
    EXPECT_NEAR(script.at(1).position.x, 0.0, 1e-9);
    EXPECT_NEAR(script.at(1).position.y, 2000.0, 1e-9);
    EXPECT_TRUE(script.at(1).beamBreak);
    EXPECT_FALSE(script.at(0).beamBreak);
    EXPECT_DOUBLE_EQ(script.at(2).extraNoiseMm, 0.05);
    EXPECT_EQ(script.at(2).failCode, 1016);
    EXPECT_EQ(script.at(2).line, 5);
}

TEST(OperatorScript, MovesRoundTheList)
{
    OperatorScript script;
    ASSERT_TRUE(OperatorScript::parse(QStringLiteral("xyz 1 0 0\nxyz 2 0 0\n"), script, nullptr));
    // -1 stands for "before the first step", and after the last step the list starts again at 0.
    EXPECT_EQ(script.nextIndex(-1), 0);
    EXPECT_EQ(script.nextIndex(0), 1);
    EXPECT_EQ(script.nextIndex(1), 0);
}

TEST(OperatorScript, BuiltInScenarioIsUsable)
{
    const OperatorScript script = OperatorScript::builtIn();
    ASSERT_GT(script.size(), 5);
    EXPECT_NEAR(script.at(0).position.x, 2000.0, 1e-9);
}

// The automatic ADM pages see a move only as a change of distance (over 1 mm within their
// window): a step to a position at the same distance would leave them waiting for ever.
TEST(OperatorScript, BuiltInScenarioChangesTheDistanceAtEveryStep)
{
    constexpr double pageMoveThresholdMm = 1.0;
    const OperatorScript script = OperatorScript::builtIn();
    // The modulo step of nextIndex() includes the move from the last position back to the first,
    // which is easy to forget when a position is added. Each move must exceed 100 mm.
    for (int i = 0; i < script.size(); ++i) {
        const int next = script.nextIndex(i);
        const double from = orv::toPolar(script.at(i).position).distance;
        const double to = orv::toPolar(script.at(next).position).distance;
        EXPECT_GT(std::abs(to - from), 100 * pageMoveThresholdMm) << "step " << i << " to " << next;
    }
}

// expectedInError is a fragment of the message, so wording around it may change.
struct BadScenario {
    const char* text;
    const char* expectedInError;
};

class OperatorScriptBadInput : public ::testing::TestWithParam<BadScenario> {};

TEST_P(OperatorScriptBadInput, IsRefusedWithTheLineAndTheTargetKept)
{
    OperatorScript script;
    // The script starts with one valid step. A parser that fills its target while reading would
    // lose or extend it when a later line fails.
    ASSERT_TRUE(OperatorScript::parse(QStringLiteral("xyz 5 5 5"), script, nullptr));
    QString error;
    EXPECT_FALSE(OperatorScript::parse(QString::fromUtf8(GetParam().text), script, &error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(GetParam().expectedInError))) << error.toStdString();
    ASSERT_EQ(script.size(), 1);
    EXPECT_DOUBLE_EQ(script.at(0).position.x, 5.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OperatorScriptBadInput,
    ::testing::Values(BadScenario{"", "no rest position"}, BadScenario{"# only a comment\n", "no rest position"},
                      BadScenario{"xyz 1 0 0\nwalk 1 2 3\n", "line 2: unknown keyword 'walk'"},
                      BadScenario{"xyz 1 2\n", "line 1: xyz needs three numbers"},
                      BadScenario{"xyz 1 two 3\n", "needs three numbers"},
                      BadScenario{"xyz nan 0 0\n", "needs three numbers"},
                      BadScenario{"polar 0 95 1000\n", "elevation"},
                      BadScenario{"polar 0 0 -5\n", "distance must be positive"},
                      BadScenario{"xyz 0 0 0\n", "distance must lie"},
                      BadScenario{"xyz 90000 0 0\n", "distance must lie"},
                      BadScenario{"xyz 1 0 0 explode\n", "unknown option 'explode'"},
                      BadScenario{"xyz 1 0 0 noise=-1\n", "noise"},
                      BadScenario{"xyz 1 0 0 fail=abc\n", "fail needs a positive error code"},
                      BadScenario{"xyz 1 0 0 fail=0\n", "fail needs a positive error code"}));

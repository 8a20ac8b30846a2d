#pragma once

// The verdict of a full QVC: each of the six results against its tolerance of the tracker.
// Results: 0 squareness, 1 T-axis offset, 2 Z-axis offset, 3 T-axis beam deviation, 4 Z-axis
// beam deviation, 5 T-V distance; tolerances: 3, 0, 0, 1, 1, 5 in that order (2 and 4 unused).
// A value equal to its tolerance passes; a value or tolerance that is not a number fails.
class QvcJudgement
{
public:
    enum Verdict { OutOfTolerance = 0, Good = 1, RepeatabilityError = 2 };

    static constexpr int resultCount = 6;
    static constexpr int furtherCount = 8;
    static constexpr int toleranceOf[resultCount] = {3, 0, 0, 1, 1, 5};

    // taskSucceeded false: the QVC task failed (no results to judge).
    static Verdict judge(bool taskSucceeded, const float *results, const float *tolerances);

private:
    QvcJudgement() = delete;
};

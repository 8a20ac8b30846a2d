/*
 * Compares the results in index order and stops at the first failure; after a failed task neither
 * array is read.
 */
#include "QvcJudgement.h"

#include <cmath>

constexpr int QvcJudgement::toleranceOf[];

QvcJudgement::Verdict QvcJudgement::judge(bool taskSucceeded, const float *results, const float *tolerances)
{
    if (!taskSucceeded)
        return RepeatabilityError;
    for (int i = 0; i < resultCount; ++i) {
        // Written as a negated <= because comparisons with NaN are false, which makes NaN fail.
        if (!(std::fabs(results[i]) <= tolerances[toleranceOf[i]]))
            return OutOfTolerance;
    }
    return Good;
}

/*
 * Runs an iterative solve against the JStaticOp interface and stops once the checked measures are
 * all below their tolerances. Options and an operator must be set before run(), because reset()
 * leaves neither and run() then returns false. The operator is held by plain pointer and must
 * outlive the run; getResults() reports the last run's count and measures.
 */
#include "JStatic.h"

#include <algorithm>
#include <cmath>

namespace KV360Model {

JStatic::JStatic()
{
    reset();
}

int JStatic::reset()
{
    op_ = nullptr;
    limit_ = 0;
    toleranceCount_ = 0;
    counter_ = 0;
    std::fill(tolerances_, tolerances_ + 7, 0.0);
    std::fill(measures_, measures_ + 7, 0.0);
    return 1;
}

int JStatic::setOptions(JStaticOptions** options)
{
    if (!options || !*options)
        return 0;
    limit_ = (*options)->iterationLimit;
    toleranceCount_ = std::clamp((*options)->toleranceCount, 0, 7);
    std::copy((*options)->tolerances, (*options)->tolerances + 7, tolerances_);
    return 1;
}

int JStatic::setOperator(JStaticOp** op)
{
    op_ = op ? *op : nullptr;
    return 1;
}

int JStatic::getResults(JStaticResults** results)
{
    if (!results || !*results)
        return 0;
    (*results)->iterations = counter_;
    std::copy(measures_, measures_ + 7, (*results)->measures);
    return 1;
}

bool JStatic::run()
{
    if (!op_ || limit_ < 1)
        return false;
    op_->start();
    double* measures = measures_;
    for (counter_ = 1; counter_ <= limit_; ++counter_) {
        op_->evaluate();
        if (!op_->solveStep())
            return false;
        op_->applyStep(&measures);
        bool converged = true;
        // With a tolerance count of 0 the loop is skipped and the first applied step counts as
        // converged.
        for (int i = 0; i < toleranceCount_; ++i) {
            if (!std::isfinite(measures_[i]))
                return false;
            converged = converged && tolerances_[i] > measures_[i];
        }
        if (converged)
            return true;
    }
    // The for loop leaves counter_ at limit_ + 1; this restores the number of steps made.
    counter_ = limit_;
    return false;
}

} // namespace KV360Model

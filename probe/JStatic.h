#pragma once
#include "JStaticOp.h"

namespace KV360Model {

struct JStaticOptions {
    int iterationLimit;
    int toleranceCount; // at most 7
    double tolerances[7];
};

struct JStaticResults {
    int iterations;
    double measures[7];
};

// Newton-type driver: runs an operator until its convergence measures fall below the tolerances.
class JStatic {
public:
    JStatic();
    virtual ~JStatic() = default;
    virtual int reset();
    virtual int setOptions(JStaticOptions** options);
    virtual int setOperator(JStaticOp** op);
    virtual int getResults(JStaticResults** results);
    // True when it converged within the iteration limit. A step the operator cannot solve, or
    // a measure that is not a number, ends the run as not converged.
    virtual bool run();

private:
    JStaticOp* op_;
    int limit_;
    int toleranceCount_;
    double tolerances_[7];
    int counter_;
    double measures_[7];
};

} // namespace KV360Model

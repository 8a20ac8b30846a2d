#pragma once

namespace KV360Model {

// One nonlinear problem for the driver JStatic: per iteration it evaluates the residual,
// solves for a step and applies it. Slots 1 to 4 belong to the interface but are not used by
// the driver.
class JStaticOp {
public:
    virtual ~JStaticOp() = default;
    virtual int initialize() = 0;
    virtual int setParameters(void* parameters) = 0;
    virtual int getParameters(void* parameters) = 0;
    virtual int getState(void* state) = 0;
    virtual int start() = 0;
    virtual int evaluate() = 0;
    // 0 when no step could be found (a singular system).
    virtual int solveStep() = 0;
    // Applies the step and writes the first convergence measure.
    virtual int applyStep(double** measures) = 0;
};

} // namespace KV360Model

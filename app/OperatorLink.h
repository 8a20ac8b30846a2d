#pragma once

#include <memory>

class CORVDevice;
class OperatorStep;
class SimulatedOperator;

// Stands the simulated operator beside the main window's simulated tracker and passes it every
// step a page asks of the operator, in the operator's own words. While it lives it is the one
// listener of the pages' operator steps.
class OperatorLink
{
public:
    explicit OperatorLink(CORVDevice *device);
    ~OperatorLink();
    OperatorLink(const OperatorLink &) = delete;
    OperatorLink &operator=(const OperatorLink &) = delete;

    SimulatedOperator *simulatedOperator() const { return m_operator.get(); }

    // Hands one step to the operator.
    static void pass(const OperatorStep &step, SimulatedOperator &simulated);

private:
    std::unique_ptr<SimulatedOperator> m_operator;
};

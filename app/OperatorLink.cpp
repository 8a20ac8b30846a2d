/*
 * Routes the steps raised through OperatorStep to a simulated operator built for the given device.
 * The constructor registers a listener, the listener calls pass, and pass turns the step's kind
 * into one call on the operator, with the index or rest band where that kind uses it.
 */
#include "OperatorLink.h"

#include "OperatorStep.h"
#include "SimulatedOperator.h"

OperatorLink::OperatorLink(CORVDevice *device)
    : m_operator(std::make_unique<SimulatedOperator>(device))
{
    SimulatedOperator *simulated = m_operator.get();
    // The lambda keeps a raw pointer, valid because m_operator is not replaced while this object
    // lives.
    OperatorStep::setListener([simulated](const OperatorStep &step) { pass(step, *simulated); });
}

OperatorLink::~OperatorLink()
{
    // Members are destroyed after this body, so the listener is gone before the operator it points
    // to.
    OperatorStep::setListener({});
}

void OperatorLink::pass(const OperatorStep &step, SimulatedOperator &simulated)
{
    using Kind = OperatorStep::Kind;
    using Ask = SimulatedOperator::Ask;
    switch (step.kind) {
    case Kind::IntoNest: simulated.askIntoNest(step.index); break;
    case Kind::HomedAgain: simulated.homedAgain(); break;
    case Kind::OutsideTarget: simulated.ask(Ask::OutsideTarget, step.index); break;
    case Kind::InsideTarget: simulated.ask(Ask::InsideTarget, step.index); break;
    case Kind::ScaleBarEnd: simulated.ask(Ask::ScaleBarEnd, step.index); break;
    case Kind::QvcPosition: simulated.ask(Ask::QvcPosition, step.index); break;
    case Kind::BeyondTwoMetres: simulated.ask(Ask::BeyondTwoMetres); break;
    case Kind::ThermalStation: simulated.ask(Ask::ThermalStation); break;
    case Kind::HoldStill: simulated.ask(Ask::HoldStill, 0, double(step.restBandMm)); break;
    case Kind::WalkAdmLine: simulated.ask(Ask::WalkAdmLine, 0, double(step.restBandMm)); break;
    case Kind::TtlPulses: simulated.ask(Ask::TtlPulses, step.index); break;
    case Kind::PointTaken: simulated.pointTaken(); break;
    case Kind::AllTaken:
    case Kind::PageLeft: simulated.pageLeft(); break;
    }
}

#include "CommandGateway.h"
#include "qub.h"

static_assert(sizeof(void*) == 8, "The host loads 64-bit plug-ins only.");

namespace {
// Created when the host loads the plug-in; deletes a remaining manager when it unloads it.
CommandGateway gateway;
} // namespace

extern "C" void qubFunction(int /*nlhs*/, qaArray* plhs[], int nrhs, const qaArray* prhs[])
{
    gateway.run(plhs, nrhs, prhs);
}

#include "OperatorStep.h"

#include <utility>

namespace {

OperatorStep::Listener &listener()
{
    static OperatorStep::Listener current;
    return current;
}

} // namespace

void OperatorStep::setListener(Listener newListener)
{
    listener() = std::move(newListener);
}

bool OperatorStep::hasListener()
{
    return bool(listener());
}

void OperatorStep::ask(const OperatorStep &step)
{
    // A copy: the listener may replace itself while it runs.
    const Listener current = listener();
    if (current)
        current(step);
}

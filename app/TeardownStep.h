#pragma once

#include <functional>
#include <utility>

// One step of an owner's teardown that is no member's own destructor, run when this member goes.
// Members go in the reverse order of their declaration: the step runs after the members declared
// below it are gone and before those declared above it.
class TeardownStep
{
public:
    explicit TeardownStep(std::function<void()> step)
        : m_step(std::move(step))
    {
    }
    ~TeardownStep()
    {
        if (m_step)
            m_step();
    }
    TeardownStep(const TeardownStep &) = delete;
    TeardownStep &operator=(const TeardownStep &) = delete;

private:
    std::function<void()> m_step;
};

#pragma once

#include "TestWaitBound.h"

// How long a test waits for what it expects: the bound of every wait for a condition
// (QTRY_*_WITH_TIMEOUT, QTest::qWaitFor, a process's waitForFinished and the suites' own wait
// helpers). A wait ends as soon as its condition holds, so the bound costs nothing while the
// program is right; it only has to hold on a machine many times slower than a developer's. It is
// a minute times VELTAR_TEST_WAIT_SCALE (tests/CMakeLists.txt), which such a machine raises.
namespace TestWait {

constexpr int kMs = VELTAR_TEST_WAIT_MS;

} // namespace TestWait

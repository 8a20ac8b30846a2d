#pragma once

// How long a test waits for what it expects: the bound of every wait for a condition
// (QTRY_*_WITH_TIMEOUT, QTest::qWaitFor and the suites' own wait helpers). A wait ends as soon
// as its condition holds, so the bound costs nothing while the program is right; it only has to
// hold on a machine many times slower than a developer's (a sanitizer build on a shared machine
// beside a parallel build and a busy loop on every core).
namespace TestWait {

constexpr int kMs = 60000;

} // namespace TestWait

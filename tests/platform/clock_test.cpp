// The monotonic clock: it never goes back, and it counts milliseconds.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

TEST(Clock, CountsMillisecondsAndNeverGoesBack)
{
  long long previous = Clock_Milliseconds();
  for (int i = 0; i < 100000; ++i) {
    const long long now = Clock_Milliseconds();
    ASSERT_GE(now, previous);
    previous = now;
  }
  const long long start = Clock_Milliseconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  const long long slept = Clock_Milliseconds() - start;
  // The sleep may last longer than asked on a busy machine, never shorter; the upper bound
  // only tells milliseconds from a finer or coarser unit.
  EXPECT_GE(slept, 180);
  EXPECT_LT(slept, 20000);
}

}  // namespace

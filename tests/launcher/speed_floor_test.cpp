// The low-speed bound over a made-up clock: which arrivals a floor of 1000 bytes a second over
// one-second windows lets pass.
#include <vector>

#include <gtest/gtest.h>

#include "launcher/speed_floor.h"

namespace {

// One piece of a response: when it came on a clock that starts at 0, its size, and whether the
// transfer may go on after it.
struct Arrival {
  long long at_ms;
  size_t bytes;
  bool holds;
};

TEST(Speed_Floor, WindowsUnderTheFloorFail)
{
  struct Case {
    const char* name;
    int floor;
    int window_ms;
    std::vector<Arrival> arrivals;
  };
  // An arrival is judged once its window has lasted window_ms, and exactly the floor passes. In
  // the burst case 5001 bytes in 1500 ms hold and a new window starts; the next has 1 byte in 1100
  // ms and fails, as the burst earns no credit. The late piece brings 1500 bytes in 3000 ms, 500 a
  // second, and fails.
  const Case cases[] = {
      {"a steady line over the floor",
       1000,
       1000,
       {{400, 600, true}, {900, 600, true}, {1400, 600, true}, {2100, 900, true}}},
      {"exactly the floor", 1000, 1000, {{1000, 1000, true}, {2000, 1000, true}}},
      {"a byte every two seconds", 1000, 1000, {{2000, 1, false}}},
      {"slow within the first window, then judged",
       1000,
       1000,
       {{100, 1, true}, {500, 1, true}, {999, 1, true}, {1000, 1, false}}},
      {"a burst, then a window under the floor",
       1000,
       1000,
       {{10, 5000, true}, {1500, 1, true}, {2600, 1, false}}},
      // The window is judged over all the time it took.
      {"a late piece does not stretch its window", 1000, 1000, {{3000, 1500, false}}},
      {"no floor", 0, 1000, {{5000, 1, true}, {60000, 1, true}}},
      {"no window", 1000, 0, {{5000, 1, true}, {60000, 1, true}}},
  };
  for (const Case& c : cases) {
    // The window carries over from one arrival to the next, so each case starts its own.
    Speed_Floor floor;
    Speed_Floor_Start(&floor, c.floor, c.window_ms, 0);
    for (const Arrival& arrival : c.arrivals) {
      EXPECT_EQ(Speed_Floor_Holds(&floor, arrival.bytes, arrival.at_ms), arrival.holds)
          << c.name << ", at " << arrival.at_ms << " ms";
    }
  }
}

TEST(Speed_Floor, AppliesOnlyWithAFloorAndAWindow)
{
  EXPECT_TRUE(Speed_Floor_Applies(1, 1));
  EXPECT_FALSE(Speed_Floor_Applies(0, 1000));
  EXPECT_FALSE(Speed_Floor_Applies(1000, 0));
  // A negative floor switches the bound off just as zero does.
  EXPECT_FALSE(Speed_Floor_Applies(-1, 1000));
}

}  // namespace

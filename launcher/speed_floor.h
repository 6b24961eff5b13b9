// The low-speed bound of a transfer: the bytes received are counted in consecutive windows of
// time, and a window that has passed with fewer bytes than the floor asks of it ends the
// transfer. A peer that trickles, however regularly, cannot hold the launcher for ever.
#pragma once

#include <cstddef>

struct Speed_Floor {
  bool on;
  long long bytes_per_second;
  long long window_ms;
  long long window_start_ms;
  long long window_bytes;
};

// Starts the first window at `now_ms`. A floor or a window of 0 or less switches the bound off.
void Speed_Floor_Start(Speed_Floor* floor, int bytes_per_second, int window_ms, long long now_ms);
// Whether a floor and a window of these values bound anything at all.
bool Speed_Floor_Applies(int bytes_per_second, int window_ms);
// Counts `n` bytes received at `now_ms`. false once a whole window has passed and its bytes,
// these included, came at a rate under the floor; a window that kept the rate starts the next.
bool Speed_Floor_Holds(Speed_Floor* floor, size_t n, long long now_ms);

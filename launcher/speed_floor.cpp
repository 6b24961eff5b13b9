// The low-speed bound: one window at a time, judged when the first bytes after its end arrive.
#include "launcher/speed_floor.h"

void Speed_Floor_Start(Speed_Floor* floor, int bytes_per_second, int window_ms, long long now_ms)
{
  floor->on = Speed_Floor_Applies(bytes_per_second, window_ms);
  floor->bytes_per_second = bytes_per_second;
  floor->window_ms = window_ms;
  floor->window_start_ms = now_ms;
  floor->window_bytes = 0;
}

bool Speed_Floor_Applies(int bytes_per_second, int window_ms)
{
  return bytes_per_second > 0 && window_ms > 0;
}

bool Speed_Floor_Holds(Speed_Floor* floor, size_t n, long long now_ms)
{
  if (!floor->on) {
    return true;
  }
  floor->window_bytes += static_cast<long long>(n);
  const long long elapsed = now_ms - floor->window_start_ms;
  if (elapsed < floor->window_ms) {
    return true;
  }
  // The window is judged over all the time it took, so a late piece cannot stretch it.
  if (floor->window_bytes * 1000 < floor->bytes_per_second * elapsed) {
    return false;
  }
  floor->window_start_ms = now_ms;
  floor->window_bytes = 0;
  return true;
}

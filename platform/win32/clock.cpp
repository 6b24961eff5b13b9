// The monotonic clock on Windows: the performance counter, which every Windows has and which,
// unlike GetTickCount, does not wrap after 49.7 days.
#include "platform/clock.h"

#include <windows.h>

long long Clock_Milliseconds()
{
  LARGE_INTEGER frequency;
  LARGE_INTEGER count;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&count);
  // Whole seconds and the rest apart, so the product cannot overflow however long Windows ran.
  const long long per_second = frequency.QuadPart;
  return count.QuadPart / per_second * 1000 + count.QuadPart % per_second * 1000 / per_second;
}

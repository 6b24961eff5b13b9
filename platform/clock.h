// A monotonic clock for bounding how long something takes.
#pragma once

// Milliseconds since a fixed moment of this run. It never goes back, whatever is done to the
// wall clock, so differences between two readings are true durations.
long long Clock_Milliseconds();

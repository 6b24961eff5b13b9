// Where a response's header ends: right after the first four CR or LF characters in a row, in
// any mix. The meter of a response being received and the header skip of a saved one both count
// with this one rule, so they always agree on where the body begins.
#pragma once

const int Header_End_Run = 4;

// The length of the run of CR or LF characters once `c` follows a run of `run`.
inline int Header_End_Next(int run, int c)
{
  return (c == '\r' || c == '\n') ? run + 1 : 0;
}

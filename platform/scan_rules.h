// How the C run-time's formatted input reads white space and "%d" in the "C" locale. The file
// streams read the manifest's count by these rules and the file-list parser its lines, so both
// take them from here.
#pragma once

// White space as scanf skips it: blank, tab, LF, vertical tab, form feed, CR.
constexpr bool Scan_Is_Space(int byte)
{
  return byte == ' ' || (byte >= '\t' && byte <= '\r');
}

constexpr bool Scan_Is_Digit(int byte)
{
  return byte >= '0' && byte <= '9';
}

// "%d" gathers its digits in an unsigned number, which wraps on overflow as the run-time's
// conversion does instead of trapping, and takes the sign last.
constexpr unsigned Scan_Add_Digit(unsigned number, int digit)
{
  return number * 10u + static_cast<unsigned>(digit - '0');
}

constexpr int Scan_Signed(unsigned number, bool negative)
{
  return static_cast<int>(negative ? 0u - number : number);
}

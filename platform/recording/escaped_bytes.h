// Bytes shown as text, for the recording's lines and the tests' comparisons: what differs can
// be read in a failure, CP932 pairs and control characters included.
#pragma once

#include <string>

// CR and LF as \r and \n, every other byte outside 0x20-0x7e and the quote and backslash
// themselves as \xNN, the rest as they are. Two texts show the same only when their bytes are
// the same.
std::string Escape_Bytes(const std::string& bytes);

// The text-mode translation of the Windows C run-time, as pure functions over byte buffers, so
// that both targets write and read text files byte for byte the same.
//
// Writing: every LF becomes CR LF; every other byte (CR and Ctrl-Z included) passes unchanged.
// Reading: CR LF becomes LF; a CR before any other byte, or last in the data, stays; a Ctrl-Z
// ends the data and nothing from it on is delivered. The decoder carries a CR across calls, so
// the result never depends on how the data is cut.
#pragma once

#include <cstddef>

const char Text_Ctrl_Z = 0x1A;

// Translates n bytes for writing into out, which must hold 2 * n bytes; returns the bytes made.
size_t Text_Encode(const char* in, size_t n, char* out);

struct Text_Decoder {
  bool pending_cr;  // the last byte seen was a CR whose fate waits for the next byte
  bool ended;       // a Ctrl-Z was seen: everything after it is ignored
};

void Text_Decoder_Reset(Text_Decoder* decoder);

// Translates n read bytes into out, which must hold n + 1 bytes; returns the bytes made.
size_t Text_Decode(Text_Decoder* decoder, const char* in, size_t n, char* out);

// The data has ended: gives the CR still held, if any, into out (one byte); returns 0 or 1.
size_t Text_Decode_Finish(Text_Decoder* decoder, char* out);

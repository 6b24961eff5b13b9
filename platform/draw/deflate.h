// A small deflate compressor for the PNG writer: one block of the fixed Huffman codes, with
// matches looked for only at a few given distances (for an image: one pixel back, one row
// back), which is where a screen of flat colours repeats itself.
#pragma once

#include <cstddef>

// Receives the compressed stream in pieces of at most Deflate_Piece_Size bytes, in order.
struct Deflate_Sink {
  void (*put)(void* context, const unsigned char* data, size_t length);
  void* context;
};
const size_t Deflate_Piece_Size = 65536;

// Writes data as one zlib stream: header, deflate data, Adler-32 of data. Each distance must
// lie between 1 and 32768.
void Zlib_Compress(const unsigned char* data, size_t length, const size_t* distances,
                   int distance_count, Deflate_Sink sink);

unsigned int Zlib_Adler32(unsigned int adler, const unsigned char* data, size_t length);

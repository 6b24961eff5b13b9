// Reads back the PNG files that the drawing library writes, with code that shares nothing with
// the writer: stb_image decodes the pixels, and zlib checks what stb_image passes over (each
// chunk's CRC-32, the stream's Adler-32 and its end).
#pragma once

#include <string>
#include <vector>

struct Png_Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned int> pixels;  // 0x00RRGGBB, row by row
};

// Empty on success; otherwise what is wrong with the file.
std::string Read_Png(const std::string& bytes, Png_Image* image);

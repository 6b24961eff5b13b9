// Reads back the PNG files that the drawing library writes (8-bit RGB, filter 0, deflate
// blocks of the fixed codes), checking every CRC, the zlib header and the Adler-32 on the way.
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
// Undoes a zlib stream of the kinds the writer makes into data (appended); empty on success.
std::string Inflate(const std::string& stream, std::string* data);

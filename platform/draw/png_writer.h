// A PNG writer small enough to need no compression library on any target: 8-bit RGB, no
// filtering, the image data in stored (uncompressed) deflate blocks.
#pragma once

#include <cstddef>

#include "platform/draw/surface.h"

// Writes the surface to path (created or emptied). false when the file could not be written.
bool Write_Png(const char* path, const Surface& surface);

// The checksums the format asks for, exposed for the tests that read the file back.
unsigned int Png_Crc32(unsigned int crc, const unsigned char* data, size_t length);
unsigned int Png_Adler32(unsigned int adler, const unsigned char* data, size_t length);

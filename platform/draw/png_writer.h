// A PNG writer that needs no compression library on any target: 8-bit RGB, every row with
// filter 0, the image data compressed by platform/draw/deflate.h.
#pragma once

#include <cstddef>

#include "platform/draw/surface.h"

// Writes the surface to path (created or emptied). false when the file could not be written
// or there was no memory for the image data.
bool Write_Png(const char* path, const Surface& surface);

// The CRC-32 of the chunks, exposed for the tests that read the file back.
unsigned int Png_Crc32(unsigned int crc, const unsigned char* data, size_t length);

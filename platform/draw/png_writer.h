// A PNG writer: 8-bit RGB, every row with filter 0, the image data compressed by zlib.
#pragma once

#include "platform/draw/surface.h"

// Writes the surface to path (created or emptied). false when the file could not be written
// or there was no memory for the image data or the compressor.
bool Write_Png(const char* path, const Surface& surface);

// PNG writing: signature, IHDR, one IDAT per stored deflate block, IEND. A stored block holds
// at most 65535 bytes, so the zlib stream is cut into blocks of that size; each block goes out
// as its own IDAT chunk, which the format allows (the IDATs together form one zlib stream).
#include "platform/draw/png_writer.h"

#include <cstring>

#include "platform/files.h"

namespace {

const size_t Block_Limit = 65535;
const unsigned int Adler_Base = 65521;

struct Png_Out {
  File_Stream file;
  unsigned int adler;  // of the image bytes written so far
  bool ok;
};

void Put_Be32(unsigned char* out, unsigned int value)
{
  out[0] = (unsigned char)(value >> 24);
  out[1] = (unsigned char)(value >> 16);
  out[2] = (unsigned char)(value >> 8);
  out[3] = (unsigned char)value;
}

// One chunk: length, type, data, CRC over type and data.
void Write_Chunk(Png_Out* out, const char* type, const unsigned char* data, size_t length)
{
  unsigned char head[8];
  Put_Be32(head, (unsigned int)length);
  std::memcpy(head + 4, type, 4);
  unsigned int crc = Png_Crc32(0, head + 4, 4);
  crc = Png_Crc32(crc, data, length);
  unsigned char tail[4];
  Put_Be32(tail, crc);
  out->ok = out->ok && File_Write(&out->file, head, sizeof head);
  out->ok = out->ok && (length == 0 || File_Write(&out->file, data, length));
  out->ok = out->ok && File_Write(&out->file, tail, sizeof tail);
}

void Write_Header(Png_Out* out, const Surface& surface)
{
  static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out->ok = File_Write(&out->file, signature, sizeof signature);
  unsigned char header[13];
  Put_Be32(header, (unsigned int)surface.width);
  Put_Be32(header + 4, (unsigned int)surface.height);
  header[8] = 8;    // bits per channel
  header[9] = 2;    // RGB
  header[10] = 0;   // deflate
  header[11] = 0;   // adaptive filtering, every row with filter 0 (none)
  header[12] = 0;   // not interlaced
  Write_Chunk(out, "IHDR", header, sizeof header);
}

// The image bytes of the surface at `offset` in its filtered form: per row a filter byte 0,
// then red, green and blue of each pixel.
unsigned char Image_Byte(const Surface& surface, size_t offset)
{
  size_t row_bytes = 1 + (size_t)surface.width * 3;
  size_t row = offset / row_bytes;
  size_t column = offset % row_bytes;
  if (column == 0) {
    return 0;
  }
  Colour pixel = surface.pixels[row * (size_t)surface.width + (column - 1) / 3];
  int shift = 16 - 8 * (int)((column - 1) % 3);
  return (unsigned char)(pixel >> shift);
}

// IDAT chunks, each one stored block; the first carries the zlib header, the last the Adler-32.
void Write_Image(Png_Out* out, const Surface& surface)
{
  static unsigned char chunk[2 + 5 + Block_Limit + 4];
  size_t total = (size_t)surface.height * (1 + (size_t)surface.width * 3);
  size_t done = 0;
  out->adler = 1;
  do {
    size_t used = 0;
    if (done == 0) {
      chunk[used++] = 0x78;  // deflate, 32 KiB window
      chunk[used++] = 0x01;  // no dictionary, fastest; 0x7801 is a multiple of 31
    }
    size_t length = total - done < Block_Limit ? total - done : Block_Limit;
    bool last = done + length == total;
    chunk[used++] = last ? 1 : 0;
    chunk[used++] = (unsigned char)length;
    chunk[used++] = (unsigned char)(length >> 8);
    chunk[used++] = (unsigned char)~length;
    chunk[used++] = (unsigned char)(~length >> 8);
    for (size_t i = 0; i < length; ++i) {
      chunk[used + i] = Image_Byte(surface, done + i);
    }
    out->adler = Png_Adler32(out->adler, chunk + used, length);
    used += length;
    done += length;
    if (last) {
      Put_Be32(chunk + used, out->adler);
      used += 4;
    }
    Write_Chunk(out, "IDAT", chunk, used);
  } while (done < total && out->ok);
}

}  // namespace

unsigned int Png_Crc32(unsigned int crc, const unsigned char* data, size_t length)
{
  static unsigned int table[256];
  if (table[1] == 0) {
    for (unsigned int n = 0; n < 256; ++n) {
      unsigned int c = n;
      for (int k = 0; k < 8; ++k) {
        c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      }
      table[n] = c;
    }
  }
  crc = ~crc;
  for (size_t i = 0; i < length; ++i) {
    crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  }
  return ~crc;
}

unsigned int Png_Adler32(unsigned int adler, const unsigned char* data, size_t length)
{
  unsigned int a = adler & 0xFFFF;
  unsigned int b = adler >> 16;
  for (size_t i = 0; i < length; ++i) {
    a = (a + data[i]) % Adler_Base;
    b = (b + a) % Adler_Base;
  }
  return b << 16 | a;
}

bool Write_Png(const char* path, const Surface& surface)
{
  if (surface.width <= 0 || surface.height <= 0) {
    return false;
  }
  static Png_Out out;
  if (!File_Open(&out.file, path, "wb")) {
    return false;
  }
  Write_Header(&out, surface);
  Write_Image(&out, surface);
  Write_Chunk(&out, "IEND", nullptr, 0);
  bool closed = File_Close(&out.file);
  return out.ok && closed;
}

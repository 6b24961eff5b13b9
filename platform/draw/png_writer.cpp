// PNG writing: signature, IHDR, the zlib stream of the image data in IDAT chunks of up to
// 64 KiB (the IDATs together form one stream, as the format allows), IEND. zlib compresses
// the data and gives each chunk its CRC-32; this file only frames the chunks.
#include "platform/draw/png_writer.h"

#include <cstdlib>
#include <cstring>

#include <zlib.h>

#include "platform/files.h"

namespace {

const size_t Idat_Size = 65536;

struct Png_Out {
  File_Stream file;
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
  uLong crc = crc32(0, head + 4, 4);
  // zlib answers a null buffer with the checksum's start value, so IEND's empty data is skipped.
  if (length > 0) {
    crc = crc32(crc, data, (uInt)length);
  }
  unsigned char tail[4];
  Put_Be32(tail, (unsigned int)crc);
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
  header[8] = 8;   // bits per channel
  header[9] = 2;   // RGB
  header[10] = 0;  // deflate
  header[11] = 0;  // adaptive filtering, every row with filter 0 (none)
  header[12] = 0;  // not interlaced
  Write_Chunk(out, "IHDR", header, sizeof header);
}

// The image bytes in their filtered form, on the heap (the caller frees them): per row a filter
// byte 0, then red, green and blue of each pixel. nullptr when there is no memory.
unsigned char* Image_Bytes(const Surface& surface, size_t* length)
{
  size_t row_bytes = 1 + (size_t)surface.width * 3;
  *length = row_bytes * (size_t)surface.height;
  unsigned char* bytes = static_cast<unsigned char*>(std::malloc(*length));
  if (bytes == nullptr) {
    return nullptr;
  }
  unsigned char* out = bytes;
  for (int y = 0; y < surface.height; ++y) {
    *out++ = 0;
    const Colour* row = surface.pixels + (size_t)y * surface.width;
    for (int x = 0; x < surface.width; ++x) {
      *out++ = (unsigned char)(row[x] >> 16);
      *out++ = (unsigned char)(row[x] >> 8);
      *out++ = (unsigned char)row[x];
    }
  }
  return bytes;
}

// The image data as one zlib stream; each full output buffer, and the rest at the end, becomes
// one IDAT chunk. false when there is no memory for the data or for the compressor's state.
bool Write_Image(Png_Out* out, const Surface& surface)
{
  size_t length = 0;
  unsigned char* bytes = Image_Bytes(surface, &length);
  if (bytes == nullptr) {
    return false;
  }
  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) {
    std::free(bytes);
    return false;
  }
  static unsigned char piece[Idat_Size];
  stream.next_in = bytes;
  stream.avail_in = (uInt)length;
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = piece;
    stream.avail_out = sizeof piece;
    status = deflate(&stream, Z_FINISH);
    const size_t made = sizeof piece - stream.avail_out;
    if (made > 0) {
      Write_Chunk(out, "IDAT", piece, made);
    }
  }
  deflateEnd(&stream);
  std::free(bytes);
  return status == Z_STREAM_END;
}

}  // namespace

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
  bool image = Write_Image(&out, surface);
  Write_Chunk(&out, "IEND", nullptr, 0);
  bool closed = File_Close(&out.file);
  if (!image) {
    File_Remove(path);
  }
  return image && out.ok && closed;
}

// A PNG reader for the tests: only what the drawing library's writer produces.
#include "tests/support/draw/png_reader.h"

#include <cstring>

#include "platform/draw/png_writer.h"

namespace {

unsigned int Be32(const std::string& bytes, size_t at)
{
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return (unsigned int)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

const unsigned char* Bytes(const std::string& text, size_t at)
{
  return reinterpret_cast<const unsigned char*>(text.data()) + at;
}

// Collects the chunks: the header into `header`, the IDAT data joined into `stream`.
std::string Read_Chunks(const std::string& bytes, std::string* header, std::string* stream)
{
  if (bytes.size() < 8 || bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) {
    return "no PNG signature";
  }
  size_t at = 8;
  while (at + 12 <= bytes.size()) {
    unsigned int length = Be32(bytes, at);
    if (at + 12 + length > bytes.size()) {
      return "chunk runs past the end";
    }
    std::string type = bytes.substr(at + 4, 4);
    unsigned int crc = Png_Crc32(0, Bytes(bytes, at + 4), 4 + length);
    if (crc != Be32(bytes, at + 8 + length)) {
      return "bad CRC in " + type;
    }
    std::string data = bytes.substr(at + 8, length);
    if (type == "IHDR") {
      *header = data;
    } else if (type == "IDAT") {
      *stream += data;
    } else if (type == "IEND") {
      return at + 12 + length == bytes.size() ? "" : "bytes after IEND";
    }
    at += 12 + length;
  }
  return "no IEND";
}

// Undoes the zlib stream of stored blocks.
std::string Unstore(const std::string& stream, std::string* image)
{
  if (stream.size() < 6 || (Be32(stream, 0) >> 16) % 31 != 0 || (stream[0] & 0x0F) != 8) {
    return "bad zlib header";
  }
  size_t at = 2;
  bool last = false;
  while (!last) {
    if (at + 5 > stream.size()) {
      return "deflate stream cut short";
    }
    unsigned char head = Bytes(stream, at)[0];
    if ((head >> 1) != 0) {
      return "not a stored block";
    }
    last = (head & 1) != 0;
    unsigned int length = Bytes(stream, at)[1] | Bytes(stream, at)[2] << 8;
    unsigned int inverse = Bytes(stream, at)[3] | Bytes(stream, at)[4] << 8;
    if ((length ^ 0xFFFF) != inverse || at + 5 + length > stream.size()) {
      return "bad stored block length";
    }
    *image += stream.substr(at + 5, length);
    at += 5 + length;
  }
  if (at + 4 != stream.size()) {
    return "no Adler-32 at the end of the stream";
  }
  unsigned int adler = Png_Adler32(1, Bytes(*image, 0), image->size());
  return adler == Be32(stream, at) ? "" : "bad Adler-32";
}

}  // namespace

std::string Read_Png(const std::string& bytes, Png_Image* image)
{
  std::string header;
  std::string stream;
  std::string error = Read_Chunks(bytes, &header, &stream);
  if (!error.empty()) {
    return error;
  }
  if (header.size() != 13 || header.substr(8) != std::string("\x08\x02\0\0\0", 5)) {
    return "not an 8-bit RGB image without interlace";
  }
  std::string data;
  error = Unstore(stream, &data);
  if (!error.empty()) {
    return error;
  }
  image->width = (int)Be32(header, 0);
  image->height = (int)Be32(header, 4);
  size_t row_bytes = 1 + (size_t)image->width * 3;
  if (data.size() != row_bytes * image->height) {
    return "image data of the wrong size";
  }
  image->pixels.clear();
  for (size_t row = 0; row < (size_t)image->height; ++row) {
    const unsigned char* p = Bytes(data, row * row_bytes);
    if (p[0] != 0) {
      return "a row with a filter";
    }
    for (int x = 0; x < image->width; ++x) {
      image->pixels.push_back((unsigned int)p[1 + 3 * x] << 16 | p[2 + 3 * x] << 8 | p[3 + 3 * x]);
    }
  }
  return "";
}

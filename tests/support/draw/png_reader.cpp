// A PNG reader for the tests: the chunks and the zlib stream checked with zlib, the pixels
// decoded by stb_image. Only 8-bit RGB without interlace is taken, which is what the writer
// promises.
#include "tests/support/draw/png_reader.h"

#include <zlib.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

namespace {

// Reads four bytes, highest first: 00 00 01 02 gives 258. The caller makes sure that they lie
// within `bytes`. The top byte is cast before the shift, as it could otherwise reach the sign bit
// of an int.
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
  // A chunk has 12 bytes besides its data: length, type and CRC, 4 each. With that many left, the
  // length can be read; whether the data fits is tested before anything else is touched.
  while (at + 12 <= bytes.size()) {
    unsigned int length = Be32(bytes, at);
    if (at + 12 + length > bytes.size()) {
      return "chunk runs past the end";
    }
    std::string type = bytes.substr(at + 4, 4);
    // The CRC covers the type and the data but not the length field, so it starts at `at + 4` and
    // runs over 4 + `length` bytes.
    uLong crc = crc32(0, Bytes(bytes, at + 4), 4 + length);
    if (crc != Be32(bytes, at + 8 + length)) {
      return "bad CRC in " + type;
    }
    std::string data = bytes.substr(at + 8, length);
    if (type == "IHDR") {
      *header = data;
    } else if (type == "IDAT") {
      *stream += data;
    } else if (type == "IEND") {
      // Only an IEND that ends exactly with the file counts as success. Chunks of other types are
      // passed over once their CRC has matched.
      return at + 12 + length == bytes.size() ? "" : "bytes after IEND";
    }
    at += 12 + length;
  }
  return "no IEND";
}

// Inflates the whole stream, which must end with its Adler-32 and nothing after it, into
// `length` bytes exactly.
std::string Check_Stream(const std::string& stream, size_t length)
{
  // The spare byte makes an overlong stream visible: with exactly `length` bytes of room, inflate
  // could not show that there was more.
  std::string data(length + 1, '\0');
  z_stream in{};
  if (inflateInit(&in) != Z_OK) {
    return "no memory for inflate";
  }
  in.next_in = const_cast<Bytef*>(Bytes(stream, 0));
  in.avail_in = (uInt)stream.size();
  in.next_out = reinterpret_cast<Bytef*>(&data[0]);
  in.avail_out = (uInt)data.size();
  // All input and output room is given at once, so one call must finish. Z_STREAM_END is returned
  // only after the Adler-32 has matched.
  const int status = inflate(&in, Z_FINISH);
  const size_t made = data.size() - in.avail_out;
  const uInt left = in.avail_in;
  inflateEnd(&in);
  // Tested before the status, because a stream that overfills the buffer does not reach
  // Z_STREAM_END either and would be reported as a bad one.
  if (made > length) {
    return "more image data than the header's size";
  }
  if (status != Z_STREAM_END) {
    return std::string("bad zlib stream: ") + zError(status);
  }
  if (left != 0) {
    return "bytes after the zlib stream";
  }
  return made == length ? "" : "image data of the wrong size";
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
  // After width and height come bit depth 8, colour type 2 (RGB), then compression, filter and
  // interlace, all 0. The explicit size 5 is needed because the literal contains zero bytes.
  if (header.size() != 13 || header.substr(8) != std::string("\x08\x02\0\0\0", 5)) {
    return "not an 8-bit RGB image without interlace";
  }
  const int width = (int)Be32(header, 0);
  const int height = (int)Be32(header, 4);
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535) {
    return "image size out of range";
  }
  // Each row is one filter byte and 3 bytes a pixel: an image of 2 by 2 needs (1 + 6) * 2 = 14
  // bytes.
  error = Check_Stream(stream, (1 + (size_t)width * 3) * height);
  if (!error.empty()) {
    return error;
  }
  int decoded_width = 0, decoded_height = 0, channels = 0;
  unsigned char* pixels = stbi_load_from_memory(Bytes(bytes, 0), (int)bytes.size(), &decoded_width,
                                                &decoded_height, &channels, 3);
  if (pixels == nullptr) {
    return std::string("stb_image: ") + stbi_failure_reason();
  }
  image->width = decoded_width;
  image->height = decoded_height;
  image->pixels.clear();
  for (size_t i = 0; i < (size_t)decoded_width * decoded_height; ++i) {
    const unsigned char* p = pixels + 3 * i;
    // The bytes 12 34 56 become 0x123456; the top byte stays 0.
    image->pixels.push_back((unsigned int)p[0] << 16 | p[1] << 8 | p[2]);
  }
  stbi_image_free(pixels);
  return decoded_width == width && decoded_height == height ? "" : "stb_image read another size";
}

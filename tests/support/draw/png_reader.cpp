// A PNG reader for the tests: only what the drawing library's writer produces.
#include "tests/support/draw/png_reader.h"

#include <cstring>

#include "platform/draw/deflate.h"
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

// Deflate data, read bit by bit, lowest bit of each byte first.
struct Bit_Reader {
  const std::string& data;
  size_t at;  // in bits
  bool Past_End() const { return at > data.size() * 8; }
  unsigned int Bits(int count)
  {
    unsigned int value = 0;
    for (int i = 0; i < count; ++i, ++at) {
      unsigned int bit = at < data.size() * 8 ? (Bytes(data, at / 8)[0] >> (at % 8)) & 1 : 0;
      value |= bit << i;
    }
    return value;
  }
  // A Huffman code: most significant bit first.
  unsigned int Code_Bit(unsigned int code) { return code << 1 | Bits(1); }
};

// A literal or length symbol of the fixed codes.
unsigned int Fixed_Symbol(Bit_Reader* in)
{
  unsigned int code = 0;
  for (int i = 0; i < 7; ++i) {
    code = in->Code_Bit(code);
  }
  if (code <= 0x17) {
    return 256 + code;
  }
  code = in->Code_Bit(code);
  if (code >= 0x30 && code <= 0xBF) {
    return code - 0x30;
  }
  if (code >= 0xC0 && code <= 0xC7) {
    return 280 + code - 0xC0;
  }
  return 144 + in->Code_Bit(code) - 0x190;
}

std::string Inflate_Fixed(Bit_Reader* in, std::string* out)
{
  static const unsigned short length_base[29] = {3,  4,  5,  6,  7,  8,  9,  10,  11,  13,
                                                 15, 17, 19, 23, 27, 31, 35, 43,  51,  59,
                                                 67, 83, 99, 115, 131, 163, 195, 227, 258};
  static const unsigned short distance_base[30] = {
      1,   2,   3,   4,   5,    7,    9,    13,   17,   25,   33,    49,    65,    97,    129,
      193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  for (;;) {
    unsigned int symbol = Fixed_Symbol(in);
    if (in->Past_End()) {
      return "deflate stream cut short";
    }
    if (symbol < 256) {
      *out += (char)symbol;
      continue;
    }
    if (symbol == 256) {
      return "";
    }
    if (symbol > 285) {
      return "bad length symbol";
    }
    int l = (int)symbol - 257;
    int length_extra = l < 8 || l == 28 ? 0 : (l - 4) / 4;
    size_t length = length_base[l] + in->Bits(length_extra);
    unsigned int d = 0;
    for (int i = 0; i < 5; ++i) {
      d = in->Code_Bit(d);
    }
    if (d > 29) {
      return "bad distance symbol";
    }
    int distance_extra = d < 4 ? 0 : (int)(d - 2) / 2;
    size_t distance = distance_base[d] + in->Bits(distance_extra);
    if (distance > out->size()) {
      return "distance before the start";
    }
    for (size_t i = 0; i < length; ++i) {
      *out += (*out)[out->size() - distance];
    }
  }
}

}  // namespace

// Undoes the zlib stream: blocks of the fixed codes, which is all the writer makes.
std::string Inflate(const std::string& stream, std::string* image)
{
  if (stream.size() < 6 || (Be32(stream, 0) >> 16) % 31 != 0 || (stream[0] & 0x0F) != 8 ||
      (stream[1] & 0x20) != 0) {
    return "bad zlib header";
  }
  Bit_Reader in{stream, 16};
  bool last = false;
  while (!last) {
    last = in.Bits(1) != 0;
    unsigned int type = in.Bits(2);
    std::string error = type == 1 ? Inflate_Fixed(&in, image)
                                  : "a block type the writer never makes";
    if (!error.empty()) {
      return error;
    }
  }
  size_t end = (in.at + 7) / 8;
  if (end + 4 != stream.size()) {
    return "no Adler-32 right after the deflate data";
  }
  unsigned int adler = Zlib_Adler32(1, Bytes(*image, 0), image->size());
  return adler == Be32(stream, end) ? "" : "bad Adler-32";
}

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
  error = Inflate(stream, &data);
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

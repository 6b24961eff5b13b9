// Deflate with the fixed Huffman codes. Bits go out least significant first; Huffman codes are
// defined most significant bit first, so they are reversed before they are put.
#include "platform/draw/deflate.h"

namespace {

// Turns a buffer into one zlib stream in a single pass. Zlib_Compress puts the header, lets
// Put_Data choose between literals and matches, then adds the end symbol, the padding and the
// checksum. Symbols and extra bits gather in a Bit_Writer, leave it as whole bytes into its piece,
// and reach the sink whenever the piece is full. Bytes put directly bypass the gathered bits, so
// that is done only while no bits are waiting.
const unsigned int Adler_Base = 65521;
const size_t Min_Match = 3;
const size_t Max_Match = 258;

// Entry i belongs to length symbol 257 + i and gives the shortest length it stands for; the extra
// bits that follow the symbol add the rest.
const unsigned short Length_Base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                        15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                        67, 83, 99, 115, 131, 163, 195, 227, 258};
const unsigned char Length_Extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
const unsigned short Distance_Base[30] = {1,    2,    3,    4,     5,     7,     9,    13,
                                          17,   25,   33,   49,    65,    97,    129,  193,
                                          257,  385,  513,  769,   1025,  1537,  2049, 3073,
                                          4097, 6145, 8193, 12289, 16385, 24577};
const unsigned char Distance_Extra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                          6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct Bit_Writer {
  Deflate_Sink sink;
  unsigned int bits;  // not yet put into the piece, lowest first
  int count;
  size_t used;
  unsigned char piece[Deflate_Piece_Size];
};

void Put_Byte(Bit_Writer* out, unsigned char byte)
{
  out->piece[out->used++] = byte;
  if (out->used == Deflate_Piece_Size) {
    out->sink.put(out->sink.context, out->piece, out->used);
    out->used = 0;
  }
}

// At most 7 bits wait between calls, so the 13 extra bits of a far distance still fit in the word.
// value must have nothing set above count, or it would spill into the bits put next.
void Put_Bits(Bit_Writer* out, unsigned int value, int count)
{
  out->bits |= value << out->count;
  out->count += count;
  while (out->count >= 8) {
    Put_Byte(out, (unsigned char)out->bits);
    out->bits >>= 8;
    out->count -= 8;
  }
}

// For byte 65 the code is 0x71 (01110001), put as 0x8E (10001110).
void Put_Code(Bit_Writer* out, unsigned int code, int length)
{
  unsigned int reversed = 0;
  for (int i = 0; i < length; ++i) {
    reversed |= ((code >> i) & 1) << (length - 1 - i);
  }
  Put_Bits(out, reversed, length);
}

// A literal byte, the end of the block (256) or a length symbol (257 to 285).
void Put_Symbol(Bit_Writer* out, unsigned int symbol)
{
  if (symbol < 144) {
    Put_Code(out, 0x30 + symbol, 8);
  } else if (symbol < 256) {
    Put_Code(out, 0x190 + symbol - 144, 9);
  } else if (symbol < 280) {
    Put_Code(out, symbol - 256, 7);
  } else {
    Put_Code(out, 0xC0 + symbol - 280, 8);
  }
}

// Both searches walk down to the largest base not above the value, so length must be at least 3
// and distance at least 1. Length 20 with distance 300 gives symbol 269 (base 19) plus 1 in 2
// bits, then distance code 16 (base 257) plus 43 in 7 bits.
void Put_Match(Bit_Writer* out, size_t length, size_t distance)
{
  int code = 28;
  while (Length_Base[code] > length) {
    --code;
  }
  Put_Symbol(out, 257 + code);
  Put_Bits(out, (unsigned int)(length - Length_Base[code]), Length_Extra[code]);
  code = 29;
  while (Distance_Base[code] > distance) {
    --code;
  }
  Put_Code(out, code, 5);
  Put_Bits(out, (unsigned int)(distance - Distance_Base[code]), Distance_Extra[code]);
}

size_t Match_Length(const unsigned char* data, size_t length, size_t at, size_t distance)
{
  if (distance > at) {
    return 0;
  }
  size_t limit = length - at < Max_Match ? length - at : Max_Match;
  size_t n = 0;
  // The match may run past its own start: ten equal bytes give length 9 at position 1 with
  // distance 1, because a decoder copies bytes it has just written.
  while (n < limit && data[at + n] == data[at + n - distance]) {
    ++n;
  }
  return n;
}

void Put_Data(Bit_Writer* out, const unsigned char* data, size_t length, const size_t* distances,
              int distance_count)
{
  size_t at = 0;
  while (at < length) {
    size_t best = 0;
    size_t best_distance = 0;
    for (int i = 0; i < distance_count; ++i) {
      size_t n = Match_Length(data, length, at, distances[i]);
      // On a tie the distance listed first wins.
      if (n > best) {
        best = n;
        best_distance = distances[i];
      }
    }
    // Deflate has no symbol for a match shorter than 3, so such bytes go out as literals.
    if (best >= Min_Match) {
      Put_Match(out, best, best_distance);
      at += best;
    } else {
      Put_Symbol(out, data[at++]);
    }
  }
}

}  // namespace

void Zlib_Compress(const unsigned char* data, size_t length, const size_t* distances,
                   int distance_count, Deflate_Sink sink)
{
  // Static, so the 64 KiB piece stays off the stack; all calls share it, so one must end before
  // another begins, and the sink must not call back in.
  static Bit_Writer out;
  out.sink = sink;
  out.bits = 0;
  out.count = 0;
  out.used = 0;
  Put_Byte(&out, 0x78);  // deflate, 32 KiB window
  Put_Byte(&out, 0x01);  // no dictionary; 0x7801 is a multiple of 31
  Put_Bits(&out, 1, 1);  // the last block
  Put_Bits(&out, 1, 2);  // fixed Huffman codes
  Put_Data(&out, data, length, distances, distance_count);
  Put_Symbol(&out, 256);
  // The checksum goes out as whole bytes, so waiting bits must leave first. Empty input ends here
  // with the bytes 03 00 after the header.
  if (out.count > 0) {
    Put_Bits(&out, 0, 8 - out.count);  // up to the byte boundary
  }
  unsigned int adler = Zlib_Adler32(1, data, length);
  for (int shift = 24; shift >= 0; shift -= 8) {
    Put_Byte(&out, (unsigned char)(adler >> shift));
  }
  if (out.used > 0) {
    sink.put(sink.context, out.piece, out.used);
  }
}

unsigned int Zlib_Adler32(unsigned int adler, const unsigned char* data, size_t length)
{
  unsigned int a = adler & 0xFFFF;
  unsigned int b = adler >> 16;
  for (size_t i = 0; i < length; ++i) {
    // Reducing at each step keeps both sums below 65521, so they cannot overflow. Starting from 1,
    // the single byte 97 makes both sums 98, giving 0x00620062.
    a = (a + data[i]) % Adler_Base;
    b = (b + a) % Adler_Base;
  }
  return b << 16 | a;
}

// The compressor behind the PNG files: what it writes inflates to the same bytes, for data
// that reaches every length and distance code it uses, and the file stays small where the
// screen is flat.
#include "platform/draw/deflate.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/draw/png_reader.h"

namespace {

void Collect(void* context, const unsigned char* data, size_t length)
{
  EXPECT_LE(length, Deflate_Piece_Size);
  static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(data), length);
}

std::string Compress(const std::string& data, std::initializer_list<size_t> distances)
{
  std::string stream;
  std::vector<size_t> list(distances);
  Zlib_Compress(reinterpret_cast<const unsigned char*>(data.data()), data.size(), list.data(),
                (int)list.size(), Deflate_Sink{Collect, &stream});
  return stream;
}

void Expect_Round_Trip(const std::string& data, std::initializer_list<size_t> distances,
                       const char* what)
{
  std::string stream = Compress(data, distances);
  std::string back;
  ASSERT_EQ("", Inflate(stream, &back)) << what;
  ASSERT_EQ(data.size(), back.size()) << what;
  EXPECT_TRUE(data == back) << what;
}

// Runs of every length from 1 to 300 of one byte, each run a new byte: every length code with
// its extra bits, and literals of the 8-bit and the 9-bit codes.
std::string Runs()
{
  std::string data;
  for (int length = 1; length <= 300; ++length) {
    data.append(length, (char)(length * 37));
  }
  return data;
}

// A row of varied bytes, repeated below itself with one byte changed per row.
std::string Rows(size_t row_bytes, int rows)
{
  std::string data;
  for (int r = 0; r < rows; ++r) {
    for (size_t i = 0; i < row_bytes; ++i) {
      data += (char)((i * 7 + (i == (size_t)r ? 1 : 0)) & 0xFF);
    }
  }
  return data;
}

TEST(Deflate, InflatesToTheSameBytes)
{
  std::string every_byte;
  for (int b = 0; b < 256; ++b) {
    every_byte += (char)b;
  }
  Expect_Round_Trip("", {3}, "empty");
  Expect_Round_Trip("x", {3}, "one byte");
  Expect_Round_Trip(every_byte + every_byte, {256}, "every byte, then again at distance 256");
  Expect_Round_Trip(std::string(100000, '\0'), {3}, "long run");
  Expect_Round_Trip(Runs(), {1, 3}, "runs of every length");
  // Row distances of the screen and of the widest image, and the window's end.
  Expect_Round_Trip(Rows(1921, 8), {3, 1921}, "rows of a 640-pixel image");
  Expect_Round_Trip(Rows(12289, 4), {3, 12289}, "rows of a 4096-pixel image");
  Expect_Round_Trip(Rows(32768, 3), {32768}, "rows at the window's size");
  // Every distance code: distances 1 to 32768 in steps that cross each code's base.
  for (size_t distance = 1; distance <= 32768; distance = distance * 3 / 2 + 1) {
    Expect_Round_Trip(Rows(distance, 3), {distance}, "one distance");
  }
}

TEST(Deflate, FlatDataShrinksToAFewBytesPerRun)
{
  EXPECT_LT(Compress(std::string(921600, '\0'), {3}).size(), 8000u) << "13 bits per 258 bytes";
}

}  // namespace

// The screen snapshot: a PNG file whose pixels read back as the screen's, and the checksums
// the format relies on, against their published values.
#include "platform/draw/png_writer.h"

#include <cstring>

#include <gtest/gtest.h>

#include "platform/draw/deflate.h"
#include "platform/draw/graphs.h"
#include "platform/game_draw.h"
#include "tests/support/draw/png_reader.h"
#include "tests/support/temp_folder.h"

namespace {

class Png_Test : public Temp_Folder_Test {
protected:
  void SetUp() override
  {
    Temp_Folder_Test::SetUp();
    Reset_Graphics();
  }
  void TearDown() override
  {
    Reset_Graphics();
    Temp_Folder_Test::TearDown();
  }
};

const unsigned char* Bytes(const char* text)
{
  return reinterpret_cast<const unsigned char*>(text);
}

TEST(Png_Checksums, MatchTheirCheckValues)
{
  EXPECT_EQ(0xCBF43926u, Png_Crc32(0, Bytes("123456789"), 9));
  EXPECT_EQ(0u, Png_Crc32(0, Bytes(""), 0));
  EXPECT_EQ(0x11E60398u, Zlib_Adler32(1, Bytes("Wikipedia"), 9));
  EXPECT_EQ(1u, Zlib_Adler32(1, Bytes(""), 0));
  // Continuing a checksum over a second piece gives the checksum of the whole.
  EXPECT_EQ(Png_Crc32(0, Bytes("123456789"), 9), Png_Crc32(Png_Crc32(0, Bytes("1234"), 4),
                                                         Bytes("56789"), 5));
  EXPECT_EQ(Zlib_Adler32(1, Bytes("Wikipedia"), 9),
            Zlib_Adler32(Zlib_Adler32(1, Bytes("Wiki"), 4), Bytes("pedia"), 5));
}

TEST(Png_Checksums, AdlerStaysInRangeOverLongRunsOfHighBytes)
{
  // 5552 bytes of 0xFF is where an Adler-32 without reduction first overflows 32 bits.
  static unsigned char data[70000];
  std::memset(data, 0xFF, sizeof data);
  unsigned int adler = Zlib_Adler32(1, data, sizeof data);
  EXPECT_LT(adler & 0xFFFF, 65521u);
  EXPECT_LT(adler >> 16, 65521u);
  unsigned long long a = 1, b = 0;
  for (size_t i = 0; i < sizeof data; ++i) {
    a = (a + 0xFF) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ((unsigned int)(b << 16 | a), adler);
}

TEST_F(Png_Test, SnapshotReadsBackAsTheScreen)
{
  Paint_Rect(0, 0, 640, 480, Pack_Rgb(10, 20, 30), 1);
  Paint_Rect(42, 0, 341, 120, Pack_Rgb(255, 255, 0), 0);
  Paint_Rect(600, 400, 700, 500, Pack_Rgb(1, 2, 3), 1);
  const Surface* screen = Find_Graph(Screen_Graph);
  screen->pixels[0] = 0x123456;
  screen->pixels[640 * 480 - 1] = 0xFEDCBA;
  ASSERT_TRUE(Save_Screen_Png("shot.png"));

  Png_Image image;
  ASSERT_EQ("", Read_Png(Read_Bytes("shot.png"), &image));
  ASSERT_EQ(640, image.width);
  ASSERT_EQ(480, image.height);
  for (int i = 0; i < 640 * 480; ++i) {
    ASSERT_EQ(screen->pixels[i], image.pixels[i]) << "pixel " << i % 640 << "," << i / 640;
  }
  // Flat areas shrink to a few bits per run: a small file for a screen of 900 KiB.
  EXPECT_LT(Read_Bytes("shot.png").size(), 20000u);
}

TEST_F(Png_Test, SnapshotReplacesAnOlderFile)
{
  Write_Bytes("shot.png", std::string(2000000, 'x'));
  ASSERT_TRUE(Save_Screen_Png("shot.png"));
  Png_Image image;
  EXPECT_EQ("", Read_Png(Read_Bytes("shot.png"), &image));
}

TEST_F(Png_Test, SnapshotFailsWhenTheFileCannotBeMade)
{
  EXPECT_FALSE(Save_Screen_Png("no such folder/shot.png"));
  EXPECT_FALSE(File_Exists("no such folder/shot.png"));
}

}  // namespace

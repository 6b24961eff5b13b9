// The screen snapshot: a PNG file whose pixels read back as the screen's, whether its data fits
// one chunk or runs over many.
#include "platform/draw/png_writer.h"

#include <gtest/gtest.h>

#include "platform/draw/graphs.h"
#include "platform/game_draw.h"
#include "tests/support/draw/png_reader.h"
#include "tests/support/temp_folder.h"

namespace {

class Screen_Png : public Temp_Folder_Test {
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

TEST_F(Screen_Png, SnapshotReadsBackAsTheScreen)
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

TEST_F(Screen_Png, NoisyScreenReadsBackAcrossManyDataChunks)
{
  // Noise hardly compresses, so the stream runs over many chunks of 64 KiB.
  const Surface* screen = Find_Graph(Screen_Graph);
  unsigned int noise = 1;
  for (int i = 0; i < 640 * 480; ++i) {
    noise = noise * 1103515245u + 12345u;
    screen->pixels[i] = noise >> 8 & 0xFFFFFF;
  }
  ASSERT_TRUE(Save_Screen_Png("noise.png"));

  const std::string bytes = Read_Bytes("noise.png");
  EXPECT_GT(bytes.size(), 4 * 65536u);
  Png_Image image;
  ASSERT_EQ("", Read_Png(bytes, &image));
  ASSERT_EQ(640 * 480, (int)image.pixels.size());
  for (int i = 0; i < 640 * 480; ++i) {
    ASSERT_EQ(screen->pixels[i], image.pixels[i]) << "pixel " << i % 640 << "," << i / 640;
  }
}

TEST_F(Screen_Png, SnapshotReplacesAnOlderFile)
{
  Write_Bytes("shot.png", std::string(2000000, 'x'));
  ASSERT_TRUE(Save_Screen_Png("shot.png"));
  Png_Image image;
  EXPECT_EQ("", Read_Png(Read_Bytes("shot.png"), &image));
}

TEST_F(Screen_Png, SnapshotFailsWhenTheFileCannotBeMade)
{
  EXPECT_FALSE(Save_Screen_Png("no such folder/shot.png"));
  EXPECT_FALSE(File_Exists("no such folder/shot.png"));
}

}  // namespace

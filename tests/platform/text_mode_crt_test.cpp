// Our text mode against the C run-time's own: on Windows the run-time's fopen(..., "w") and
// fopen(..., "r") translate, and our streams must write and read exactly the same bytes.
// Elsewhere the run-time does not translate, so there is nothing to compare with.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform_target.h"
#include "tests/platform/byte_cases.h"
#include "tests/support/temp_folder.h"

namespace {

// GTEST_SKIP returns from SetUp and keeps the test body from running, so off Windows neither the
// base's SetUp nor a comparison takes place.
class Text_Mode_Against_Run_Time : public Temp_Folder_Test {
protected:
  void SetUp() override
  {
    if (!Platform_Is_Windows) {
      GTEST_SKIP() << "this target's C run-time has no text mode to compare with";
    }
    Temp_Folder_Test::SetUp();
  }
};

std::string Run_Time_Write(const std::string& bytes)
{
  FILE* file = fopen("crt.txt", "w");
  if (file == nullptr) {
    return "<not opened>";
  }
  fwrite(bytes.data(), 1, bytes.size(), file);
  // The stream is closed before the file is read back, because buffered bytes may reach the disk
  // only then.
  fclose(file);
  return Read_Bytes("crt.txt");
}

// Takes the same steps as Run_Time_Write through our stream, under another file name, so neither
// result overwrites the other.
std::string Our_Write(const std::string& bytes)
{
  File_Stream stream;
  if (!File_Open(&stream, "ours.txt", "w")) {
    return "<not opened>";
  }
  File_Write(&stream, bytes.data(), bytes.size());
  File_Close(&stream);
  return Read_Bytes("ours.txt");
}

std::string Run_Time_Read(size_t block)
{
  FILE* file = fopen("disk.txt", "r");
  if (file == nullptr) {
    return "<not opened>";
  }
  std::string delivered;
  std::vector<char> piece(block);
  size_t got;
  // A read may deliver fewer bytes than asked for, since joining CR LF shortens the text. Only
  // `got` bytes are appended, and just a count of 0 ends the loop.
  while ((got = fread(piece.data(), 1, block, file)) > 0) {
    delivered.append(piece.data(), got);
  }
  fclose(file);
  return delivered;
}

std::string Our_Read(size_t block)
{
  File_Stream stream;
  if (!File_Open(&stream, "disk.txt", "r")) {
    return "<not opened>";
  }
  std::string delivered;
  std::vector<char> piece(block);
  size_t got;
  while ((got = File_Read(&stream, piece.data(), block)) > 0) {
    delivered.append(piece.data(), got);
  }
  File_Close(&stream);
  return delivered;
}

std::string Run_Time_Read_By_Char()
{
  FILE* file = fopen("disk.txt", "r");
  std::string delivered;
  // `byte` is an int so that the byte 0xFF, which fgetc returns as 255, stays distinct from EOF.
  for (int byte; (byte = fgetc(file)) != EOF;) {
    delivered += static_cast<char>(byte);
  }
  fclose(file);
  return delivered;
}

std::string Our_Read_By_Char()
{
  File_Stream stream;
  File_Open(&stream, "disk.txt", "r");
  std::string delivered;
  for (int byte; (byte = File_Get_Char(&stream)) != File_End;) {
    delivered += static_cast<char>(byte);
  }
  File_Close(&stream);
  return delivered;
}

}  // namespace

TEST_F(Text_Mode_Against_Run_Time, WritingPutsTheSameBytesOnDisk)
{
  for (const Byte_Case& c : Text_Mode_Cases()) {
    // Both sides are escaped before the comparison, so that a failure prints control characters
    // readably.
    ASSERT_EQ(Escape_Bytes(Run_Time_Write(c.bytes)), Escape_Bytes(Our_Write(c.bytes))) << c.name;
  }
}

TEST_F(Text_Mode_Against_Run_Time, ReadingDeliversTheSameBytesForEveryBlockSize)
{
  for (const Byte_Case& c : Text_Mode_Cases()) {
    // Written once for each case: all four readers open this same file, so a difference can come
    // only from the reading.
    Write_Bytes("disk.txt", c.bytes);
    ASSERT_EQ(Escape_Bytes(Run_Time_Read_By_Char()), Escape_Bytes(Our_Read_By_Char())) << c.name;
    // Small blocks put the CR and the LF of a pair into different calls. With blocks of 1, "\r\n"
    // must still arrive as one LF, so the translation has to look past the block it fills.
    for (size_t block = 1; block <= 64; ++block) {
      ASSERT_EQ(Escape_Bytes(Run_Time_Read(block)), Escape_Bytes(Our_Read(block)))
          << c.name << ", blocks of " << block;
    }
  }
}

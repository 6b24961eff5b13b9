// The buffered file streams: modes, lines, numbers, failures and sharing.
#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform_target.h"
#include "tests/platform/byte_cases.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// These tests set raw bytes on disk against what a stream delivers, or write through a stream and
// look at the raw bytes, so an error made alike in both directions cannot cancel itself out.
// Binary modes pass bytes through. Text mode writes LF as CR LF, and on reading turns CR LF back
// into LF and ends at Ctrl-Z. Each stream is opened, used and closed in that order, and the result
// of closing a written stream matters because it also reports earlier failures.
class Files : public Temp_Folder_Test {};

// Returns everything the stream delivers, read in pieces of `block` bytes. The block must not be
// 0, since the loop ends only on a piece shorter than that.
std::string Read_In_Blocks(const char* path, const char* mode, size_t block)
{
  File_Stream stream;
  if (!File_Open(&stream, path, mode)) {
    // A marker text, so that a failed open is not taken for an empty file.
    return "<not opened>";
  }
  std::string delivered;
  std::vector<char> piece(block);
  for (;;) {
    const size_t got = File_Read(&stream, piece.data(), block);
    delivered.append(piece.data(), got);
    // A short piece means the end. When the length is an exact multiple of the block, one more
    // read returns 0 and ends the loop.
    if (got < block) {
      break;
    }
  }
  File_Close(&stream);
  return delivered;
}

void Write_With(const char* path, const char* mode, const std::string& bytes)
{
  File_Stream stream;
  ASSERT_TRUE(File_Open(&stream, path, mode));
  ASSERT_TRUE(File_Write(&stream, bytes.data(), bytes.size()));
  // Written bytes may still sit in the buffer until the close, so the file is complete only if
  // this succeeds too.
  ASSERT_TRUE(File_Close(&stream));
}

}  // namespace

TEST_F(Files, BinaryModesPassEveryByteUnchanged)
{
  for (const Byte_Case& c : Text_Mode_Cases()) {
    Write_With("data.bin", "wb", c.bytes);
    ASSERT_EQ(Escape_Bytes(c.bytes), Escape_Bytes(Read_Bytes("data.bin"))) << c.name;
    ASSERT_EQ(c.bytes, Read_In_Blocks("data.bin", "rb", 13)) << c.name;
  }
}

TEST_F(Files, TextRoundTripGivesBackWhatWasWrittenUpToCtrlZ)
{
  // The literal breaks after \x1a because the f of "four" is a hex digit and would join the
  // escape.
  Write_With("data.txt", "w",
             "one\ntwo\r\nthree\x1a"
             "four\n");
  // Every LF gains a CR, even one that already follows a CR, so "two\r\n" is stored as
  // "two\r\r\n". Reading drops one CR and gives back what was written. Ctrl-Z is stored like any
  // other byte, with "four" behind it, and only the reader stops there.
  EXPECT_EQ(
      "one\r\ntwo\r\r\nthree\x1a"
      "four\r\n",
      Read_Bytes("data.txt"));
  EXPECT_EQ("one\ntwo\r\nthree", Read_In_Blocks("data.txt", "r", 5));
}

TEST_F(Files, ReadLineStopsAfterLfOrAtTheSizeLikeFgets)
{
  Write_Bytes("lines.txt", "short\r\n0123456789abcdef\r\nlast");
  File_Stream stream;
  ASSERT_TRUE(File_Open(&stream, "lines.txt", "r"));
  char line[8];
  // A buffer of 8 holds 7 bytes and the NUL, so the 16-digit line arrives as 7, 7 and 2 digits
  // plus its LF. The last line has no LF and is still delivered.
  const char* expected[] = {"short\n", "0123456", "789abcd", "ef\n", "last"};
  for (const char* want : expected) {
    ASSERT_NE(nullptr, File_Read_Line(&stream, line, sizeof line));
    EXPECT_STREQ(want, line);
  }
  EXPECT_EQ(nullptr, File_Read_Line(&stream, line, sizeof line));
  File_Close(&stream);
}

namespace {

// Lines as File_Get_Char delivers the bytes one by one, cut as fgets cuts them.
std::vector<std::string> Lines_By_Bytes(const char* path, size_t size)
{
  File_Stream stream;
  EXPECT_TRUE(File_Open(&stream, path, "r"));
  // Starting with one empty line keeps back() valid. A new one is begun after each LF or after
  // size - 1 bytes, which can leave an empty line at the end that is dropped below.
  std::vector<std::string> lines(1);
  for (int byte = File_Get_Char(&stream); byte != File_End; byte = File_Get_Char(&stream)) {
    lines.back().push_back(static_cast<char>(byte));
    if (byte == '\n' || lines.back().size() == size - 1) {
      lines.emplace_back();
    }
  }
  File_Close(&stream);
  if (lines.back().empty()) {
    lines.pop_back();
  }
  return lines;
}

std::vector<std::string> Lines_By_Read_Line(const char* path, int size)
{
  File_Stream stream;
  EXPECT_TRUE(File_Open(&stream, path, "r"));
  std::vector<std::string> lines;
  std::vector<char> line(static_cast<size_t>(size));
  while (File_Read_Line(&stream, line.data(), size) != nullptr) {
    // Escaped, so that a failure message shows a CR or another control byte.
    lines.push_back(Escape_Bytes(line.data()));
  }
  File_Close(&stream);
  return lines;
}

}  // namespace

TEST_F(Files, ReadLineIsNotMovedByTheEndOfABlock)
{
  // Each case puts its bytes so that they meet the end of the stream's first block (the raw
  // read of File_Buffer_Size bytes); the lines must be those that byte-wise reading gives.
  const std::string filler(File_Buffer_Size - 3, 'f');
  // The filler is three bytes short of a block, so the first three bytes of each case end the
  // first block. In "ab\r\nnext" the CR is the block's last byte and its LF opens the second.
  struct Case {
    const char* name;
    std::string bytes;
    std::string delivered;  // after the filler
  } cases[] = {
      {"a line across the block end", "\nspans the end\r\nnext\r\n", "\nspans the end\nnext\n"},
      {"CR LF split by the block end", "ab\r\nnext\r\n", "ab\nnext\n"},
      {"a lone CR last in the block", "ab\rx\r\n", "ab\rx\n"},
      {"CR CR LF around the block end", "a\r\r\nb\r\n", "a\r\nb\n"},
      {"Ctrl-Z in the middle of the second block",
       "\r\nmore\r\nend\x1a"
       "after\r\n",
       "\nmore\nend"},
      {"Ctrl-Z right after a CR at the block end",
       "ab\r\x1a"
       "after\n",
       "ab\r"},
  };
  for (const Case& c : cases) {
    Write_Bytes("lines.txt", filler + c.bytes);
    // Size 8 cuts after every 7 bytes, so full buffers and the block's end are tested together;
    // 256 leaves the short lines whole.
    for (const int size : {256, 8}) {
      std::vector<std::string> expected;
      std::string joined;
      for (const std::string& line : Lines_By_Bytes("lines.txt", static_cast<size_t>(size))) {
        expected.push_back(Escape_Bytes(line));
        joined += line;
      }
      // The byte-wise reading is checked against the text written out by hand first, because the
      // next line uses it as the reference.
      ASSERT_EQ(Escape_Bytes(filler + c.delivered), Escape_Bytes(joined)) << c.name;
      EXPECT_EQ(expected, Lines_By_Read_Line("lines.txt", size)) << c.name << ", size " << size;
    }
  }
}

TEST_F(Files, ReadIntReadsLikeTheRunTimePercentD)
{
  struct Case {
    const char* text;
    bool read;
    int value;
    int next;  // the byte left unread after the number
  } cases[] = {
      {"3\nabc", true, 3, '\n'}, {"  \r\n -12x", true, -12, 'x'},
      {"+7", true, 7, File_End}, {"abc", false, 0, 'a'},
      {"", false, 0, File_End},  {"-", false, 0, File_End},
      {"007 ", true, 7, ' '},    {"2147483647", true, 2147483647, File_End},
  };
  for (const Case& c : cases) {
    Write_Bytes("count.txt", c.text);
    File_Stream stream;
    ASSERT_TRUE(File_Open(&stream, "count.txt", "r"));
    int value = 0;
    EXPECT_EQ(c.read, File_Read_Int(&stream, &value)) << c.text;
    EXPECT_EQ(c.value, value) << c.text;
    // The byte that ends a number must stay in the stream. A lone sign is used up although no
    // digit follows, so "-" leaves the end of the file, while "abc" keeps its a.
    EXPECT_EQ(c.next, File_Get_Char(&stream)) << c.text;
    File_Close(&stream);
  }
}

TEST_F(Files, SkipSpaceLeavesTheFirstOtherByte)
{
  Write_Bytes("space.txt", "5\r\n\r\n  \tpath\r\n");
  File_Stream stream;
  ASSERT_TRUE(File_Open(&stream, "space.txt", "r"));
  int count = 0;
  ASSERT_TRUE(File_Read_Int(&stream, &count));
  // Reading the 5 stops before its CR LF. Without this skip the next line read would be just the
  // rest of the number's line and not the path.
  File_Skip_Space(&stream);
  char line[16];
  ASSERT_NE(nullptr, File_Read_Line(&stream, line, sizeof line));
  EXPECT_STREQ("path\n", line);
  File_Close(&stream);
}

TEST_F(Files, PrintFormatsIntoTheFileAndRefusesToCut)
{
  File_Stream stream;
  ASSERT_TRUE(File_Open(&stream, "out.txt", "w"));
  EXPECT_TRUE(File_Print(&stream, "%d\n", 42));
  EXPECT_TRUE(File_Close(&stream));
  EXPECT_EQ("42\\r\\n", Escape_Bytes(Read_Bytes("out.txt"))) << "a text-mode line ends in CR LF";

  // A text that does not fit is not written cut: none of it reaches the file, and the stream
  // reports the failure when it is closed.
  ASSERT_TRUE(File_Open(&stream, "out.txt", "w"));
  std::string huge(2000, 'x');
  // The failure sticks to the stream: the close below fails as well, although nothing is written
  // after this call. The file is empty because opening with "w" already removed the 42.
  EXPECT_FALSE(File_Print(&stream, "%s", huge.c_str()));
  EXPECT_FALSE(File_Close(&stream));
  EXPECT_EQ("", Escape_Bytes(Read_Bytes("out.txt")));
}

TEST_F(Files, OpeningFailsForAMissingFileAFolderAMissingFolderOrAnUnknownMode)
{
  File_Stream stream;
  EXPECT_FALSE(File_Open(&stream, "missing.txt", "r"));
  std::filesystem::create_directory("folder");
  // POSIX can open a folder for reading, so a successful system open is not enough to accept the
  // name.
  EXPECT_FALSE(File_Open(&stream, "folder", "r"));
  EXPECT_FALSE(File_Open(&stream, "folder", "rb"));
  EXPECT_FALSE(File_Open(&stream, "no-such-folder/out.txt", "w"));
  EXPECT_FALSE(File_Open(&stream, "out.txt", "a"));
  // The unknown mode must be refused before anything is created on disk.
  EXPECT_FALSE(File_Exists("out.txt"));
}

TEST_F(Files, WritingEmptiesAnExistingFileAndRemoveDeletesIt)
{
  Write_Bytes("old.txt", "old contents");
  // The new text is shorter than the old one, so a file that was not emptied would still show the
  // old tail.
  Write_With("old.txt", "wb", "new");
  EXPECT_EQ("new", Read_Bytes("old.txt"));
  EXPECT_TRUE(File_Remove("old.txt"));
  EXPECT_FALSE(File_Exists("old.txt"));
  EXPECT_FALSE(File_Remove("old.txt"));
}

TEST_F(Files, AFullDiskFailsTheWritesAndTheClose)
{
  if (Platform_Is_Windows) {
    GTEST_SKIP() << "Windows has no always-full device; the POSIX build checks this path";
  }
  File_Stream stream;
  ASSERT_TRUE(File_Open(&stream, "/dev/full", "wb"));
  // Two buffers' worth cannot wait in the buffer, so the write itself has to reach the device and
  // fail.
  const std::string block(File_Buffer_Size * 2, 'z');
  EXPECT_FALSE(File_Write(&stream, block.data(), block.size()));
  EXPECT_FALSE(File_Close(&stream));
}

TEST_F(Files, AFileBeingWrittenIsSharedWithNoOtherOpenerOnWindows)
{
  File_Stream writer;
  ASSERT_TRUE(File_Open(&writer, "held.txt", "w"));
  File_Stream other;
  const bool reader_opened = File_Open(&other, "held.txt", "r");
  if (reader_opened) {
    File_Close(&other);
  }
  // POSIX has no share modes: there the second opener gets the file.
  EXPECT_EQ(!Platform_Is_Windows, reader_opened);
  // The writer must be closed before the readers open the file, or Windows would refuse them.
  File_Close(&writer);

  File_Stream first_reader;
  ASSERT_TRUE(File_Open(&first_reader, "held.txt", "r"));
  File_Stream second_reader;
  EXPECT_TRUE(File_Open(&second_reader, "held.txt", "rb")) << "readers share the file";
  File_Close(&second_reader);
  File_Close(&first_reader);
}

TEST_F(Files, ReplacePutsANewFileInPlaceOfAnOldOne)
{
  Write_Bytes("target.txt", "old");
  Write_Bytes("target.new", "new");
  EXPECT_TRUE(File_Replace("target.new", "target.txt"));
  EXPECT_EQ("new", Read_Bytes("target.txt"));
  EXPECT_FALSE(File_Exists("target.new"));
}

TEST_F(Files, ReplaceKeepsTheOldFilesPermissions)
{
  if (Platform_Is_Windows) {
    GTEST_SKIP() << "Windows files carry no permission bits; the POSIX build checks this";
  }
  Write_Bytes("game", "old");
  // The mode is rwxr-x---. game.new is given no mode of its own here, so finding this one
  // afterwards shows it was carried over from the replaced file.
  fs::permissions("game", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  Write_Bytes("game.new", "new");
  EXPECT_TRUE(File_Replace("game.new", "game"));
  EXPECT_EQ("new", Read_Bytes("game"));
  EXPECT_EQ(fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
            fs::status("game").permissions());
}

// Save_Response_Body over raw response files written by the test: the status test, the header
// skip, the text and binary copies, and the save-failure box.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "launcher/http_transfer.h"
#include "platform/files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// "の保存に失敗しました" and "ダウンロードエラー"
const char Suffix[] =
    "\x82\xcc\x95\xdb\x91\xb6\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
// Shift-JIS bytes, written as escapes so that the encoding of the source file cannot change them.
const char Caption[] = "\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x83\x47\x83\x89\x81\x5b";

// Each test stores a raw response as dtmp, saves its body and then looks at the result, the files
// left and the boxes shown.
class Response_Body_Test : public Temp_Folder_Test {
protected:
  void SetUp() override
  {
    Temp_Folder_Test::SetUp();
    // The list of shown boxes outlives a test, and the checks below count from none.
    Dialogs_Reset();
  }

  // Stores `received` as Http_Request would have: through a stream in the transfer's mode.
  void Store_Response(const std::string& received, bool binary)
  {
    File_Stream file;
    // The mode must agree with the flag later given to Save_Response_Body: in text mode each LF is
    // stored as CR LF, and the text copy has to read it back the same way.
    ASSERT_TRUE(File_Open(&file, "dtmp", binary ? "wb" : "w"));
    File_Write(&file, received.data(), received.size());
    ASSERT_TRUE(File_Close(&file));
  }

  void Expect_Save_Failed_Box(const std::string& destination)
  {
    // Stops before the index below when no box was shown. It leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(Dialogs_Shown().size(), 1u);
    const Shown_Box& box = Dialogs_Shown()[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, destination + Suffix);
    EXPECT_EQ(box.caption, Caption);
    EXPECT_EQ(box.style, static_cast<unsigned>(Box_Style_Ok));
  }
};

TEST_F(Response_Body_Test, StatusLineDecidesAcceptance)
{
  struct Case {
    const char* status;
    bool accepted;
  };
  // The status is matched as a prefix with exact letter case: OKAY passes because it begins with
  // OK, while a lone O, HTTP/1.0 and lower case do not.
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\n", true},         {"HTTP/1.1 200 OK\n", true},
      {"HTTP/1.1 200 OKAY\r\n", true},       {"HTTP/1.0 200 OK\r\n", false},
      {"HTTP/1.1 404 Not Found\r\n", false}, {"http/1.1 200 ok\r\n", false},
      {"HTTP/1.1 200 O\r\n", false},         {"HTTP/1.1 200\r\n", false},
  };
  for (const Case& c : cases) {
    for (bool binary : {false, true}) {
      // Removes the output of the case before, so that File_Exists speaks for this one.
      File_Remove("out");
      Store_Response(std::string(c.status) + "X-A: 1\r\n\r\nbody", binary);
      EXPECT_EQ(Save_Response_Body("out", "dtmp", binary), c.accepted ? 0 : 1) << c.status;
      EXPECT_EQ(File_Exists("out"), c.accepted) << c.status;
      if (c.accepted) {
        EXPECT_EQ(Read_Bytes("out"), "body");
      }
    }
  }
  // A refused status is reported by the result alone; the box is kept for a body that could not be
  // saved.
  EXPECT_TRUE(Dialogs_Shown().empty());
}

TEST_F(Response_Body_Test, EmptyOrMissingResponseIsRefused)
{
  // Nothing has been stored yet, so this is the missing file; the next call gets an empty one.
  EXPECT_EQ(Save_Response_Body("out", "dtmp", false), 1);
  Store_Response("", false);
  EXPECT_EQ(Save_Response_Body("out", "dtmp", false), 1);
  EXPECT_FALSE(File_Exists("out"));
  EXPECT_TRUE(Dialogs_Shown().empty());
}

TEST_F(Response_Body_Test, HeaderSkipEndsAtTheFourthLineEnd)
{
  struct Case {
    const char* received;
    const char* body;
  };
  // The header ends after four CR or LF bytes in a row, and any other byte starts the count again.
  // In the second case the CR LF after OK counts two, "A: b" resets it, and the next four bytes
  // end the header, so the last CR LF belongs to the body. A header that ends with the file gives
  // an empty body and still succeeds.
  const Case cases[] = {
      {"HTTP/1.1 200 OK\r\n\r\nbody", "body"},
      {"HTTP/1.1 200 OK\r\nA: b\r\n\r\n\r\nbody", "\r\nbody"},
      {"HTTP/1.1 200 OK\n\n\n\nbody", "body"},
      {"HTTP/1.1 200 OK\r\nA: b\r\n\r\n", ""},
  };
  for (const Case& c : cases) {
    Store_Response(c.received, true);
    EXPECT_EQ(Save_Response_Body("out", "dtmp", true), 0) << Escape_Bytes(c.received);
    EXPECT_EQ(Escape_Bytes(Read_Bytes("out")), Escape_Bytes(c.body));
  }
}

TEST_F(Response_Body_Test, HeaderThatNeverEndsLeavesTheDestinationAlone)
{
  Write_Bytes("out", "the good file");
  // Cut off inside a header line, so the run of four line-end bytes never comes and there is no
  // body to save.
  Store_Response("HTTP/1.1 200 OK\r\nContent-Type: text/pl", false);
  EXPECT_EQ(Save_Response_Body("out", "dtmp", false), 1);
  EXPECT_EQ(Read_Bytes("out"), "the good file");
  EXPECT_TRUE(Dialogs_Shown().empty());
}

TEST_F(Response_Body_Test, TextAndBinaryCopiesOfTheSameBody)
{
  // The literal is split because "\x1ae" would be read as one escape. Its 11 characters and the
  // closing NUL make the 12 bytes, so the binary copy must carry a NUL as well.
  const std::string body(
      "a\r\nb\nc\rd\x1a"
      "e\r",
      12);
  struct Case {
    bool binary;
    std::string expected;
  };
  const Case cases[] = {
      {true, body},
      // LF becomes CR LF (so CR LF becomes CR CR LF); the Ctrl-Z ends the text.
      {false, "a\r\r\nb\r\nc\rd"},
  };
  for (const Case& c : cases) {
    Store_Response("HTTP/1.1 200 OK\r\n\r\n" + body, c.binary);
    EXPECT_EQ(Save_Response_Body("out", "dtmp", c.binary), 0);
    EXPECT_EQ(Escape_Bytes(Read_Bytes("out")), Escape_Bytes(c.expected)) << c.binary;
  }
}

TEST_F(Response_Body_Test, LargeBodyIsCopiedWhole)
{
  std::string body;
  for (int i = 0; i < 200000; ++i) {
    // Cycles through the byte values, so NUL, CR and LF turn up all through the body; only 0x1a is
    // replaced, by 'z'.
    body += static_cast<char>(i % 256 == 0x1a ? 'z' : i % 256);
  }
  Store_Response("HTTP/1.1 200 OK\r\n\r\n" + body, true);
  EXPECT_EQ(Save_Response_Body("out", "dtmp", true), 0);
  EXPECT_TRUE(Read_Bytes("out") == body);
}

TEST_F(Response_Body_Test, DestinationThatCannotBeCreatedShowsTheBox)
{
  // Neither "missing" nor "dir" exists, so both destinations fail. With the 20 bytes of the suffix
  // the long name makes a box text of 272 bytes, which must appear uncut.
  const std::string long_name = "dir/" + std::string(244, 'n') + ".txt";  // 252 bytes
  for (const std::string& destination : {std::string("missing/file.txt"), long_name}) {
    Dialogs_Reset();
    Store_Response("HTTP/1.1 200 OK\r\n\r\nbody", false);
    EXPECT_EQ(Save_Response_Body(destination.c_str(), "dtmp", false), 1);
    Expect_Save_Failed_Box(destination);
    // The response file was closed: it can be emptied again.
    Store_Response("", false);
  }
}

TEST_F(Response_Body_Test, BodyTakesTheDestinationsPlaceOnlyWhenWhole)
{
  fs::create_directory("data");
  Write_Bytes("data/map.dat", "old map");
  Store_Response("HTTP/1.1 200 OK\r\n\r\nnew map", true);
  // The body is first written to ~update.new in the destination's own folder, here data/, and then
  // takes the place of the old file.
  EXPECT_EQ(Save_Response_Body("data/map.dat", "dtmp", true), 0);
  EXPECT_EQ(Read_Bytes("data/map.dat"), "new map");
  EXPECT_FALSE(File_Exists("data/~update.new"));
  EXPECT_TRUE(Dialogs_Shown().empty());
}

// A copy that fails on a full disk is in small_disk_test.cpp.
TEST_F(Response_Body_Test, CopyThatCannotTakeTheDestinationsPlaceLeavesNoTemporary)
{
  // A folder cannot be replaced by a file, so the temporary is written in full and only the last
  // step fails.
  fs::create_directory("out");
  Store_Response("HTTP/1.1 200 OK\r\n\r\nbody", false);
  EXPECT_EQ(Save_Response_Body("out", "dtmp", false), 1);
  Expect_Save_Failed_Box("out");
  EXPECT_TRUE(fs::is_directory("out"));
  EXPECT_FALSE(File_Exists("~update.new"));
}

TEST_F(Response_Body_Test, TemporaryThatCannotBeMadeLeavesTheOldDestination)
{
  Write_Bytes("out", "the good file");
  // A folder of this name stops the copy before it starts, and the old file must not have been
  // touched by then.
  fs::create_directory("~update.new");  // no listed path can make it; anything else may
  Store_Response("HTTP/1.1 200 OK\r\n\r\nbody", false);
  EXPECT_EQ(Save_Response_Body("out", "dtmp", false), 1);
  Expect_Save_Failed_Box("out");
  EXPECT_EQ(Read_Bytes("out"), "the good file");
}

}  // namespace

// The transfers and the update check on a small disk of their own, which they fill: a body that
// never ends, a copy that does not fit, a declared length past the free space. Each ends with
// the old files and the manifest compared byte for byte. Run by tests/support/small_disk.sh;
// skipped elsewhere (the same sources on both targets, the Windows build under Wine with the
// disk as a drive of its prefix).
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/http_transfer.h"
#include "launcher/response_room.h"
#include "launcher/update_check.h"
#include "launcher/update_server.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/launcher/scripted_update_server.h"
#include "tests/support/small_disk.h"

namespace fs = std::filesystem;

namespace {

// "の保存に失敗しました", after the name of the file that could not be saved
const char Save_Failed_Suffix[] =
    "\x82\xcc\x95\xdb\x91\xb6\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
const unsigned long long Reserve = 1ULL << 20;

class Small_Disk : public Small_Disk_Test {
protected:
  void SetUp() override
  {
    Small_Disk_Test::SetUp();
    Dialogs_Reset();
    saved_host_ = Update_Server_Host;
    saved_reserve_ = Http_Disk_Reserve_Bytes;
    Update_Server_Host = "127.0.0.1";
    Http_Disk_Reserve_Bytes = Reserve;
  }
  void TearDown() override
  {
    Update_Server_Host = saved_host_;
    Http_Disk_Reserve_Bytes = saved_reserve_;
    Small_Disk_Test::TearDown();
  }

  // Old files and manifest that a check must leave as they were.
  void Write_Old_Files(const std::string& manifest)
  {
    Write_Bytes("modified.txt", manifest);
    Write_Bytes("big.dat", old_big_);
    Write_Bytes("other.dat", "other");
  }
  // The old files, and the manifest as the check should have left it.
  void Expect_Old_Files(const std::string& manifest)
  {
    EXPECT_TRUE(Read_Bytes("big.dat") == old_big_) << "big.dat is no longer the old file";
    EXPECT_EQ("other", Read_Bytes("other.dat"));
    EXPECT_EQ(Escape_Bytes(manifest), Escape_Bytes(Read_Bytes("modified.txt")));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    // No raw response and no temporary is left behind.
    const std::vector<std::string> left = {"big.dat", "filelist.txt", "modified.txt", "other.dat"};
    EXPECT_EQ(left, names);
  }

  const std::string old_big_ = Pattern(512 * 1024, 3);

  static std::string Pattern(size_t n, int seed)
  {
    std::string bytes(n, '\0');
    for (size_t i = 0; i < n; ++i) {
      bytes[i] = static_cast<char>((i * 7 + static_cast<size_t>(seed)) % 251);
    }
    return bytes;
  }

private:
  const char* saved_host_ = nullptr;
  unsigned long long saved_reserve_ = 0;
};

const std::string Old_Manifest = "2\r\nbig.dat\r\nv1\r\nother.dat\r\nv1\r\n";
const std::string Failed_Manifest = "2\r\nbig.dat\r\nfailure\r\nother.dat\r\nv1\r\n";

int Check()
{
  const int downloaded = Check_Update();
  EXPECT_FALSE(File_Exists("listtmp"));
  EXPECT_FALSE(File_Exists("dtmp"));
  return downloaded;
}

// One check of a list of one file line, whose file gets `reply`, the question answered Yes.
int Check_One_File(const std::string& line, const Scripted_Reply& reply)
{
  Dialogs_Reset();
  Scripted_Update_Server server;
  server.Reply(Answer(Ok_Response(line)));
  server.Reply(reply);
  Dialogs_Answer({Box_Answer_Yes});
  return Check();
}

}  // namespace

TEST_F(Small_Disk, AnEndlessBodyStopsBeforeTheDriveFallsUnderItsReserve)
{
  // A text transfer stores each received LF as two bytes. A declared length larger than the
  // disk bounds nothing.
  const struct {
    bool binary;
    char filler;
    const char* header;
  } cases[] = {{true, 'x', "HTTP/1.1 200 OK\r\n\r\n"},
               {false, '\n', "HTTP/1.1 200 OK\r\n\r\n"},
               {true, 'x', "HTTP/1.1 200 OK\r\nContent-Length: 9007199254740992\r\n\r\n"}};
  for (const auto& c : cases) {
    Scripted_Update_Server server;
    server.Reply(Endless(c.header, std::string(4096, c.filler)));
    const unsigned long long free_before = Free_Bytes();
    ASSERT_GT(free_before, Reserve + (1ULL << 20));
    testing::internal::CaptureStdout();
    EXPECT_EQ(1, Http_Request("127.0.0.1", Download_Directory, "big.dat", "", "dtmp", c.binary));
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
    // Measured with the raw response still on the disk.
    const unsigned long long free_after = Free_Bytes();
    EXPECT_GE(free_after, Reserve) << c.binary;
    // It did grow up to the bound, and no further.
    EXPECT_LT(free_after, Reserve + (256ULL << 10)) << c.binary;
    fs::remove("dtmp");
  }
}

TEST_F(Small_Disk, AnEndlessFileFailsAndAnEndlessListEndsTheCheck)
{
  Write_Old_Files(Old_Manifest);
  {
    const Scripted_Reply endless = Endless("HTTP/1.1 200 OK\r\n\r\n", std::string(4096, '\n'));
    EXPECT_EQ(0, Check_One_File("big.dat\t0\tv2\n", endless));

    EXPECT_EQ(1u, Dialogs_Shown().size());  // the question; a failed request shows nothing
    Expect_Old_Files(Failed_Manifest);
  }
  {
    Write_Bytes("modified.txt", Old_Manifest);
    Dialogs_Reset();
    std::string lines;  // in pieces of a few KiB: a send per line would be slow under Wine
    for (int i = 0; i < 256; ++i) {
      lines += "big.dat\t0\tv2\n";
    }
    Scripted_Update_Server server;
    server.Reply(Endless("HTTP/1.1 200 OK\r\n\r\n", lines));

    EXPECT_EQ(0, Check());

    EXPECT_TRUE(Dialogs_Shown().empty());
    Expect_Old_Files(Old_Manifest);
  }
}

TEST_F(Small_Disk, ACopyThatDoesNotFitLeavesTheOldFile)
{
  Write_Old_Files(Old_Manifest);
  // The raw response fits; the copy beside the target does not, and neither would a copy into
  // the emptied target.
  const std::string body = Pattern(static_cast<size_t>(Free_Bytes() * 3 / 5), 5);

  EXPECT_EQ(0, Check_One_File("big.dat\t1\tv2\n", Answer(Ok_Response(body))));

  ASSERT_EQ(2u, Dialogs_Shown().size());
  EXPECT_EQ(std::string("big.dat") + Save_Failed_Suffix, Dialogs_Shown()[1].text);
  Expect_Old_Files(Failed_Manifest);
}

TEST_F(Small_Disk, ADeletedFileWhoseCopyDoesNotFitStaysMissingAndIsFetchedAgain)
{
  Write_Old_Files(Old_Manifest);
  fs::remove("big.dat");  // deleted to force a fetch
  const std::string body = Pattern(static_cast<size_t>(Free_Bytes() * 3 / 5), 5);

  EXPECT_EQ(0, Check_One_File("big.dat\t1\tv1\n", Answer(Ok_Response(body))));

  EXPECT_FALSE(File_Exists("big.dat"));  // no cut copy that could pass for the file
  EXPECT_EQ(Escape_Bytes(Failed_Manifest), Escape_Bytes(Read_Bytes("modified.txt")));

  EXPECT_EQ(1, Check_One_File("big.dat\t1\tv1\n", Answer(Ok_Response(old_big_))));

  Expect_Old_Files(Old_Manifest);
}

TEST_F(Small_Disk, ADeclaredLengthPastTheFreeSpaceFailsAndLeavesTheReserve)
{
  Write_Old_Files(Old_Manifest);
  const std::string body = Pattern(static_cast<size_t>(Free_Bytes() + (1ULL << 20)), 7);

  EXPECT_EQ(0, Check_One_File("big.dat\t1\tv2\n", Answer(Ok_Response(body))));

  EXPECT_EQ(1u, Dialogs_Shown().size());  // the question; a failed request shows nothing
  Expect_Old_Files(Failed_Manifest);
}

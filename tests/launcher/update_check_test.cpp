// The update check against a scripted loopback server: what is fetched, what is asked, what
// the manifest ends as, and what is left on disk.
#include "launcher/update_check.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/update_server.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/launcher/scripted_update_server.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// "更新があるようです。ダウンロードしますか？"
const char Question_Text[] =
    "\x8d\x58\x90\x56\x82\xaa\x82\xa0\x82\xe9\x82\xe6\x82\xa4\x82\xc5"
    "\x82\xb7\x81\x42\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68"
    "\x82\xb5\x82\xdc\x82\xb7\x82\xa9\x81\x48";
// "の保存に失敗しました", after the name of the file that could not be saved
const char Save_Failed_Suffix[] =
    "\x82\xcc\x95\xdb\x91\xb6\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
// "ダウンロードエラー"
const char Save_Failed_Caption[] =
    "\x83\x5f\x83\x45\x83\x93\x83\x8d\x81\x5b\x83\x68\x83\x47\x83\x89\x81\x5b";

// The status line alone, with no body. A download answered with it counts as failed, and a list
// answered with it ends the check.
const std::string Refused_Reply = "HTTP/1.1 404 Not Found\r\n\r\n";

// Each test runs in a temporary folder of its own with the dialog script cleared, so bare names
// such as "modified.txt" are files of that folder. The server host is a global, so the fixture
// swaps it for the length of one test.
class Update_Check : public Temp_Folder_Test {
protected:
  void SetUp() override
  {
    Temp_Folder_Test::SetUp();
    Dialogs_Reset();
    // The old host has to be read before the next line overwrites it, as TearDown has nothing else
    // to restore it from.
    saved_host_ = Update_Server_Host;
    Update_Server_Host = "127.0.0.1";
  }
  void TearDown() override
  {
    // Without this the loopback host would stay set for whatever runs next in the same process.
    Update_Server_Host = saved_host_;
    Temp_Folder_Test::TearDown();
  }

private:
  // Holds only the pointer; the text it points to is not copied.
  const char* saved_host_ = nullptr;
};

// Queues one successful response. Replies are used up in the order of the requests, so the first
// one queued in a test is the list and the later ones are the files in the order in which the list
// names them.
void Serve(Scripted_Update_Server* server, const std::string& body)
{
  server->Reply(Answer(Ok_Response(body)));
}

// The file names requested from the download folder, in order, the list's first.
std::vector<std::string> Requested(Scripted_Update_Server* server)
{
  const std::string prefix = std::string("GET ") + Download_Directory;
  std::vector<std::string> names;
  for (const std::string& request : server->Requests()) {
    const size_t end = request.find(" HTTP/1.0\r\n");
    // A request of any other shape is kept as a marked entry instead of being dropped, so it still
    // counts in tests that compare only the number of requests, and it shows its bytes in those
    // that compare names.
    if (request.compare(0, prefix.size(), prefix) != 0 || end == std::string::npos) {
      names.push_back("<unexpected> " + Escape_Bytes(request));
    } else {
      // What lies between the prefix and the protocol is the name: the download folder followed by
      // "a.dat HTTP/1.0" gives "a.dat".
      names.push_back(request.substr(prefix.size(), end - prefix.size()));
    }
  }
  return names;
}

// Runs one check; the raw responses must be gone afterwards, whatever happened.
int Check()
{
  const int downloaded = Check_Update();
  // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function returning
  // int does not allow.
  EXPECT_FALSE(File_Exists("listtmp"));
  EXPECT_FALSE(File_Exists("dtmp"));
  return downloaded;
}

// The names in a folder, sorted.
std::vector<std::string> Entries(const std::string& folder)
{
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives its entries in no set order. The sort is by byte, so the expected
  // lists in the tests must be written in that order too.
  std::sort(names.begin(), names.end());
  return names;
}

// The question has no owner window, and its caption is the game's name instead of an error
// caption.
void Expect_Question(const Shown_Box& box)
{
  EXPECT_EQ(nullptr, box.owner);
  EXPECT_EQ(Question_Text, box.text);
  EXPECT_EQ("Brenmoor", box.caption);
  EXPECT_EQ(static_cast<unsigned>(Box_Style_Yes_No | Box_Style_Icon_Question), box.style);
}

// The name is the path as the list gives it, folders included, and not the base name that is sent
// to the server.
void Expect_Save_Failure(const Shown_Box& box, const std::string& name)
{
  EXPECT_EQ(nullptr, box.owner);
  EXPECT_EQ(name + Save_Failed_Suffix, box.text);
  EXPECT_EQ(Save_Failed_Caption, box.caption);
  EXPECT_EQ(static_cast<unsigned>(Box_Style_Ok), box.style);
}

}  // namespace

// With no manifest there is no version to compare, so a file that is already on disk is fetched as
// well. The two modes show in the results: readme.txt (0) gets CR LF line ends, map.dat (1) keeps
// its bytes.
TEST_F(Update_Check, WithoutAManifestEveryListedFileIsFetchedAfterOneQuestion)
{
  Scripted_Update_Server server;
  Write_Bytes("readme.txt", "already here");
  Serve(&server, "data/\nreadme.txt\t0\tr1\ndata/map.dat\t1\tm1\n");
  Serve(&server, "line one\nline two\n");
  // The length is given because the body holds a zero byte; built from the literal alone, the
  // string would stop after three bytes.
  Serve(&server, std::string("\r\n\x1a\0bin", 7));
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(2, Check());

  const std::vector<std::string> names = {"filelist_v1.txt", "readme.txt", "map.dat"};
  EXPECT_EQ(names, Requested(&server));
  ASSERT_EQ(1u, Dialogs_Shown().size());
  Expect_Question(Dialogs_Shown()[0]);
  EXPECT_EQ("line one\r\nline two\r\n", Read_Bytes("readme.txt"));
  EXPECT_EQ(Escape_Bytes(std::string("\r\n\x1a\0bin", 7)),
            Escape_Bytes(Read_Bytes("data/map.dat")));
  // The manifest is a count line followed by two lines for each record, the path and then the
  // version. The transfer mode is not kept.
  EXPECT_EQ("2\r\nreadme.txt\r\nr1\r\ndata/map.dat\r\nm1\r\n", Read_Bytes("modified.txt"));
  // The list is saved as text: it was served with LF and lies on disk with CR LF.
  EXPECT_EQ("data/\r\nreadme.txt\t0\tr1\r\ndata/map.dat\t1\tm1\r\n", Read_Bytes("filelist.txt"));
}

TEST_F(Update_Check, AListWithNothingNewAsksNothingAndLeavesTheManifestAlone)
{
  // LF line ends, which a save would turn into CR LF.
  const std::string manifest = "1\na.dat\nv1\n";
  // The empty list has no lines to act on. In the other, a.dat is skipped because its version
  // matches the record and the file exists.
  const char* lists[] = {"", "new/\na.dat\t0\tv1\n"};
  for (const char* list : lists) {
    Scripted_Update_Server server;
    Write_Bytes("modified.txt", manifest);
    Write_Bytes("a.dat", "x");
    Serve(&server, list);

    EXPECT_EQ(0, Check()) << list;

    EXPECT_EQ(1u, Requested(&server).size()) << list;
    EXPECT_TRUE(Dialogs_Shown().empty()) << list;
    EXPECT_EQ(manifest, Read_Bytes("modified.txt")) << list;
  }
  // Making a folder needs no answer and does not count as a download, so it happens even when no
  // question is asked.
  EXPECT_TRUE(fs::is_directory("new"));
}

// A matching version is not enough to skip a file; the file must also exist. The new record takes
// the place of the old one, so the count stays at 1.
TEST_F(Update_Check, ADeletedFileWithAMatchingRecordIsFetchedAgain)
{
  Scripted_Update_Server server;
  Write_Bytes("modified.txt", "1\r\na.dat\r\nv1\r\n");
  Serve(&server, "a.dat\t1\tv1\n");
  Serve(&server, "body");
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(1, Check());

  EXPECT_EQ("body", Read_Bytes("a.dat"));
  EXPECT_EQ("1\r\na.dat\r\nv1\r\n", Read_Bytes("modified.txt"));
}

TEST_F(Update_Check, AnyAnswerButYesEndsTheCheckWithNothingWritten)
{
  const int answers[] = {Box_Answer_No, Box_Answer_Failed, Box_Answer_Ok};
  for (int answer : answers) {
    Scripted_Update_Server server;
    Dialogs_Reset();
    Dialogs_Answer({answer});
    // The previous pass made this folder. Removing it lets each pass show anew that the folder is
    // made.
    fs::remove_all("before");
    Serve(&server, "before/\na.dat\t0\tv1\nafter/\nb.dat\t0\tv1\n");

    EXPECT_EQ(0, Check()) << answer;

    EXPECT_EQ(1u, Requested(&server).size()) << answer;
    EXPECT_EQ(1u, Dialogs_Shown().size()) << answer;
    // Lines are handled one by one as they are read: the folder line comes before a.dat, whose
    // line raises the question, so the folder already exists when the answer ends the check.
    EXPECT_TRUE(fs::is_directory("before")) << answer;
    EXPECT_FALSE(File_Exists("after")) << answer;  // no line after the question was read
    EXPECT_FALSE(File_Exists("a.dat")) << answer;
    EXPECT_FALSE(File_Exists("modified.txt")) << answer;
  }
}

TEST_F(Update_Check, AFailedFileIsRecordedAsFailureAndFetchedOnTheNextRun)
{
  Scripted_Update_Server server;
  Write_Bytes("c.dat", "kept");
  Serve(&server, "a.dat\t0\tv1\nb.dat\t0\tv1\nc.dat\t0\tv1\nd.dat\t0\tv1\n");
  Serve(&server, "a");
  server.Reply(Answer(Refused_Reply));  // b: the response is refused
  server.Reply(Reset_After(""));        // c: the request itself fails
  Serve(&server, "d");
  Dialogs_Answer({Box_Answer_Yes});

  // Only a and d count. A failure does not stop the run, as d is still fetched after b and c have
  // failed.
  EXPECT_EQ(2, Check());

  EXPECT_EQ(5u, Requested(&server).size());
  // Failed files get a record too, with the word "failure" in place of the version. It differs
  // from the listed v1, and that is what brings them back on the next run.
  EXPECT_EQ("4\r\na.dat\r\nv1\r\nb.dat\r\nfailure\r\nc.dat\r\nfailure\r\nd.dat\r\nv1\r\n",
            Read_Bytes("modified.txt"));
  EXPECT_FALSE(File_Exists("b.dat"));
  EXPECT_EQ("kept", Read_Bytes("c.dat"));  // no copy after a failed request
  EXPECT_EQ("d", Read_Bytes("d.dat"));

  Scripted_Update_Server next_run;
  Serve(&next_run, "a.dat\t0\tv1\nb.dat\t0\tv1\nc.dat\t0\tv1\nd.dat\t0\tv1\n");
  Serve(&next_run, "b");
  Serve(&next_run, "c");
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(2, Check());

  // a.dat and d.dat have matching records and are on disk, so the second run asks only for the two
  // that failed.
  const std::vector<std::string> names = {"filelist_v1.txt", "b.dat", "c.dat"};
  EXPECT_EQ(names, Requested(&next_run));
  EXPECT_EQ("4\r\na.dat\r\nv1\r\nb.dat\r\nv1\r\nc.dat\r\nv1\r\nd.dat\r\nv1\r\n",
            Read_Bytes("modified.txt"));
}

TEST_F(Update_Check, AListThatIsNotFetchedEndsTheCheck)
{
  const std::string manifest = "1\na.dat\nv1\n";
  // The HTTP/1.0 case has status 200 and a usable list in its body, so it is the protocol version
  // in the status line that gets it refused.
  const struct {
    const char* name;
    Scripted_Reply reply;
  } cases[] = {
      {"refused", Answer(Refused_Reply)},
      {"HTTP/1.0", Answer("HTTP/1.0 200 OK\r\n\r\nb.dat\t0\tv1\n")},
      {"nothing sent", Close_Early()},
      {"connection reset", Reset_After("")},
  };
  for (const auto& c : cases) {
    Scripted_Update_Server server;
    Write_Bytes("modified.txt", manifest);
    // A list from an earlier run is not read again.
    Write_Bytes("filelist.txt", "b.dat\t0\tv1\n");
    server.Reply(c.reply);

    EXPECT_EQ(0, Check()) << c.name;

    EXPECT_EQ(1u, Requested(&server).size()) << c.name;
    EXPECT_TRUE(Dialogs_Shown().empty()) << c.name;
    EXPECT_EQ(manifest, Read_Bytes("modified.txt")) << c.name;
  }
}

TEST_F(Update_Check, AListThatCannotBeSavedEndsTheCheck)
{
  Scripted_Update_Server server;
  // A folder with the list's name stops the file from being written, although the download itself
  // succeeds.
  fs::create_directory("filelist.txt");
  Serve(&server, "a.dat\t0\tv1\n");

  EXPECT_EQ(0, Check());

  EXPECT_EQ(1u, Requested(&server).size());
  ASSERT_EQ(1u, Dialogs_Shown().size());
  Expect_Save_Failure(Dialogs_Shown()[0], "filelist.txt");
  EXPECT_FALSE(File_Exists("modified.txt"));
}

TEST_F(Update_Check, TheCountLineGoesOnAsItWasRead)
{
  // The count is read, raised by one for each new record and written back, without counting the
  // records again. First case: 5 is read, two records follow, c is added, and 6 is saved above
  // three records. Second case: 1 is read, so only a is loaded; b's record is lost in the save,
  // and a's new version leaves the count at 1.
  const struct {
    const char* name;
    const char* manifest;
    const char* list;
    const char* saved;
  } cases[] = {
      {"more records named than follow", "5\r\na\r\nv1\r\nb\r\nv1\r\n",
       "a\t0\tv1\nb\t0\tv1\nc\t0\tv1\n", "6\r\na\r\nv1\r\nb\r\nv1\r\nc\r\nv1\r\n"},
      {"fewer records named than follow", "1\r\na\r\nv1\r\nb\r\nv1\r\n", "a\t0\tv2\n",
       "1\r\na\r\nv2\r\n"},
  };
  for (const auto& c : cases) {
    Scripted_Update_Server server;
    Write_Bytes("modified.txt", c.manifest);
    // Both files must exist, or their matching records would not keep them from being fetched and
    // the single reply would not be enough.
    Write_Bytes("a", "x");
    Write_Bytes("b", "x");
    Serve(&server, c.list);
    Serve(&server, "new");
    Dialogs_Answer({Box_Answer_Yes});

    EXPECT_EQ(1, Check()) << c.name;

    EXPECT_EQ(c.saved, Read_Bytes("modified.txt")) << c.name;
  }
}

// "failure" has no special meaning when versions are compared. A list that gives it as the version
// matches the record of a failed download, and the file on disk is then left as it is.
TEST_F(Update_Check, AListedFailureVersionMatchesARecordedOne)
{
  Scripted_Update_Server server;
  Write_Bytes("modified.txt", "1\r\na.dat\r\nfailure\r\n");
  Write_Bytes("a.dat", "x");
  Serve(&server, "a.dat\t0\tfailure\n");

  EXPECT_EQ(0, Check());

  EXPECT_TRUE(Dialogs_Shown().empty());
}

TEST_F(Update_Check, APathListedTwiceIsFetchedTwiceAndKeepsTheSecondVersion)
{
  Scripted_Update_Server server;
  Serve(&server, "a.dat\t0\tv1\na.dat\t0\tv2\n");
  Serve(&server, "first");
  Serve(&server, "second");
  Dialogs_Answer({Box_Answer_Yes});

  // Both downloads count, though they share one question and one record: v2 does not match the v1
  // of the first line, so the file is fetched again and its record is overwritten.
  EXPECT_EQ(2, Check());

  const std::vector<std::string> names = {"filelist_v1.txt", "a.dat", "a.dat"};
  EXPECT_EQ(names, Requested(&server));
  EXPECT_EQ(1u, Dialogs_Shown().size());
  EXPECT_EQ("second", Read_Bytes("a.dat"));
  EXPECT_EQ("1\r\na.dat\r\nv2\r\n", Read_Bytes("modified.txt"));
}

TEST_F(Update_Check, PathsThatLeaveTheFolderAreIgnored)
{
  // Names that no other test uses, so that a path that escaped can be looked for.
  const std::string hostile =
      "../brenmoor-up.dat\t0\tv1\n"
      "..\\brenmoor-up.dat\t0\tv1\n"
      "inner/../../brenmoor-up.dat\t0\tv1\n"
      ".../brenmoor-up.dat\t0\tv1\n"
      ".. /brenmoor-up.dat\t0\tv1\n"
      "/brenmoor-root.dat\t0\tv1\n"
      "\\brenmoor-root.dat\t0\tv1\n"
      "C:brenmoor-drive.dat\t0\tv1\n"
      "a.dat:stream\t0\tv1\n"
      "../brenmoor-up-folder/\n"
      "/brenmoor-root-folder/\n"
      "C:brenmoor-drive-folder/\n"
      "inner/../../brenmoor-up-folder/\n";
  {
    Scripted_Update_Server server;
    Serve(&server, hostile);

    // Nine of these lines have all three fields of a file, yet none raises the question: paths are
    // turned down before the user is asked.
    EXPECT_EQ(0, Check());

    EXPECT_EQ(1u, Requested(&server).size());
    EXPECT_TRUE(Dialogs_Shown().empty());
    EXPECT_FALSE(File_Exists("modified.txt"));
  }
  {
    Scripted_Update_Server server;
    // The good line comes last, which shows that an ignored line is passed over and does not end
    // the reading.
    Serve(&server, hostile + "good.dat\t0\tv1\n");
    Serve(&server, "good");
    Dialogs_Answer({Box_Answer_Yes});

    EXPECT_EQ(1, Check());

    const std::vector<std::string> names = {"filelist_v1.txt", "good.dat"};
    EXPECT_EQ(names, Requested(&server));
    EXPECT_EQ("1\r\ngood.dat\r\nv1\r\n", Read_Bytes("modified.txt"));
  }
  // The folder where a path starting with "../" would land.
  const fs::path parent = fs::path(Folder()).parent_path();
  EXPECT_FALSE(File_Exists((parent / "brenmoor-up.dat").string()));
  EXPECT_FALSE(File_Exists((parent / "brenmoor-up-folder").string()));
  EXPECT_FALSE(File_Exists("inner"));
  const std::vector<std::string> left = {"filelist.txt", "good.dat", "modified.txt"};
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(".")) {
    found.push_back(entry.path().filename().string());
  }
  std::sort(found.begin(), found.end());
  EXPECT_EQ(left, found);
}

TEST_F(Update_Check, FoldersAreMadeOneLevelAndFilesAreAskedForByBaseName)
{
  Scripted_Update_Server server;
  // Only the last folder of a path is made, so "data/" must be listed before "data/sub/".
  // "outer/inner/" has no parent on disk and is not made, which later keeps f.dat from being
  // saved.
  Serve(&server,
        "data/\ndata/sub/\ndata/sub/map.dat\t1\tm1\n"
        "outer/inner/\nouter/inner/f.dat\t0\tv1\n"
        "plain\nplain.dat\t0\tp1\n"
        // Folders listed after the question are made too.
        "late/\nlate/l.dat\t0\tl1\n");
  Serve(&server, "map");
  Serve(&server, "f");
  Serve(&server, "p");
  Serve(&server, "l");
  Dialogs_Answer({Box_Answer_Yes});

  // Four files are fetched but three count, as f.dat arrives and then cannot be saved.
  EXPECT_EQ(3, Check());

  const std::vector<std::string> names = {"filelist_v1.txt", "map.dat", "f.dat", "plain.dat",
                                          "l.dat"};
  EXPECT_EQ(names, Requested(&server));
  EXPECT_EQ("map", Read_Bytes("data/sub/map.dat"));
  EXPECT_EQ("l", Read_Bytes("late/l.dat"));
  EXPECT_FALSE(File_Exists("outer"));  // its parent was never listed
  EXPECT_FALSE(File_Exists("plain"));  // no "/" at the end: not a folder
  ASSERT_EQ(2u, Dialogs_Shown().size());
  Expect_Question(Dialogs_Shown()[0]);
  Expect_Save_Failure(Dialogs_Shown()[1], "outer/inner/f.dat");
  // The file that could not be saved is recorded as a failure, just like one that could not be
  // fetched.
  EXPECT_EQ(
      "4\r\ndata/sub/map.dat\r\nm1\r\nouter/inner/f.dat\r\nfailure\r\nplain.dat\r\np1\r\n"
      "late/l.dat\r\nl1\r\n",
      Read_Bytes("modified.txt"));
}

TEST_F(Update_Check, EveryTransferModeButZeroIsBinary)
{
  Scripted_Update_Server server;
  // The literal is split because a hex escape takes every hex digit that follows: written in one
  // piece, the "d" would become part of the escape.
  const std::string body =
      "a\nb\r\nc\x1a"
      "d";
  Serve(&server, "t.txt\t0\tv\nb1.dat\t1\tv\nb2.dat\t2\tv\nbm.dat\t-1\tv\n");
  for (int i = 0; i < 4; ++i) {
    Serve(&server, body);
  }
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(4, Check());

  // In mode 0 each LF gets a CR before it, even where one already stands, so "b\r\n" becomes
  // "b\r\r\n". The text ends at the 0x1A byte, which drops both it and the "d".
  EXPECT_EQ("a\r\nb\r\r\nc", Read_Bytes("t.txt"));
  for (const char* name : {"b1.dat", "b2.dat", "bm.dat"}) {
    EXPECT_EQ(Escape_Bytes(body), Escape_Bytes(Read_Bytes(name))) << name;
  }
}

// With CR LF the folder line ends in a CR and not in "/", so it is not taken for a folder. The
// version of the file line is still recorded as plain "v1".
TEST_F(Update_Check, AListWithCrLfLineEndsStillNamesFilesButNoFolders)
{
  Scripted_Update_Server server;
  Serve(&server, "folder/\r\na.dat\t0\tv1\r\n");
  Serve(&server, "a");
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(1, Check());

  EXPECT_FALSE(File_Exists("folder"));
  EXPECT_EQ("1\r\na.dat\r\nv1\r\n", Read_Bytes("modified.txt"));
}

TEST_F(Update_Check, ALineLongerThan255BytesIsReadAsPieces)
{
  Scripted_Update_Server server;
  // The first piece holds no three fields; the rest of the line is a file line of its own.
  Serve(&server, std::string(255, 'x') + "b.dat\t0\tv1\n");
  Serve(&server, "b");
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(1, Check());

  // The name shows where the cut falls: pieces of 254 bytes would leave "xb.dat" for the second
  // one, and pieces of 256 would leave ".dat".
  const std::vector<std::string> names = {"filelist_v1.txt", "b.dat"};
  EXPECT_EQ(names, Requested(&server));
}

TEST_F(Update_Check, PathsThatNameADeviceAreIgnored)
{
  // Under Wine these would open devices; on Windows COM1 and LPT1 would open ports.
  const std::string manifest = "1\r\nkeep.dat\r\nv1\r\n";
  Write_Bytes("modified.txt", manifest);
  Write_Bytes("keep.dat", "old keep");
  // The folder exists so that "a/NUL" and "a/Com9 /" are not held back merely by a missing parent.
  fs::create_directory("a");
  Scripted_Update_Server server;
  // The names vary in case and carry extensions, folders, trailing dots and spaces; none of these
  // keeps a device name from being recognised.
  Serve(&server,
        "NUL\t0\tv1\nAUX\t1\tv1\na/NUL\t0\tv1\nCON\t0\tv1\ncon.txt\t0\tv1\nCONOUT$\t0\tv1\n"
        "conin$\t0\tv1\nCOM1\t1\tv1\nlpt1.dat\t1\tv1\nprn. \t0\tv1\nnul/\na/Com9 /\n"
        "good.dat\t0\tv1\n");
  Serve(&server, "good");
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(1, Check());

  const std::vector<std::string> names = {"filelist_v1.txt", "good.dat"};
  EXPECT_EQ(names, Requested(&server));
  EXPECT_EQ(1u, Dialogs_Shown().size());
  // keep.dat is not in the list, yet its record stays: records are added or changed, not removed
  // for being unlisted.
  EXPECT_EQ("2\r\nkeep.dat\r\nv1\r\ngood.dat\r\nv1\r\n", Read_Bytes("modified.txt"));
  EXPECT_EQ("old keep", Read_Bytes("keep.dat"));
  const std::vector<std::string> left = {"a", "filelist.txt", "good.dat", "keep.dat",
                                         "modified.txt"};
  EXPECT_EQ(left, Entries("."));
  EXPECT_TRUE(Entries("a").empty());
}

TEST_F(Update_Check, ListedNamesOfTheLaunchersTemporariesAreIgnored)
{
  // A listed file of such a name would be overwritten or removed by the launcher, a listed
  // folder would stop the temporary from being written; in a folder of their own the raw
  // responses' and the manifest's names are ordinary names.
  const std::string list =
      "data/\n"
      "listtmp\t0\tv1\nlisttmp/\n"
      "DTMP\t1\tv1\ndtmp /\n"
      "modified.new\t0\tv1\nModified.New/\n"
      "~update.new\t0\tv1\n~update.new/\n"
      "data/~Update.New.\t0\tv1\ndata/~update.new/\n"
      "top.dat\t0\tv2\ndata/in.dat\t1\tv1\ndata/dtmp\t0\tv1\ndata/modified.new\t1\tv1\n"
      "data/listtmp/\n";
  // This record makes top.dat an update and not a new file, so it keeps its place at the head of
  // the manifest while the other three are added after it.
  Write_Bytes("modified.txt", "1\r\ntop.dat\r\nv1\r\n");
  Write_Bytes("top.dat", "old top");
  Scripted_Update_Server server;
  Serve(&server, list);
  // Four replies for the four files that remain. A reserved name that was asked for would take one
  // of them and shift the bodies of the files after it.
  for (const char* body : {"top", "in", "sub dtmp", "sub manifest"}) {
    Serve(&server, body);
  }
  Dialogs_Answer({Box_Answer_Yes});

  EXPECT_EQ(4, Check());

  const std::vector<std::string> names = {"filelist_v1.txt", "top.dat", "in.dat", "dtmp",
                                          "modified.new"};
  EXPECT_EQ(names, Requested(&server));
  EXPECT_EQ(1u, Dialogs_Shown().size());
  EXPECT_EQ(
      "4\r\ntop.dat\r\nv2\r\ndata/in.dat\r\nv1\r\ndata/dtmp\r\nv1\r\n"
      "data/modified.new\r\nv1\r\n",
      Read_Bytes("modified.txt"));
  EXPECT_EQ("top", Read_Bytes("top.dat"));
  EXPECT_EQ("sub dtmp", Read_Bytes("data/dtmp"));
  EXPECT_EQ("sub manifest", Read_Bytes("data/modified.new"));
  const std::vector<std::string> top = {"data", "filelist.txt", "modified.txt", "top.dat"};
  EXPECT_EQ(top, Entries("."));
  // "listtmp" is here the folder made from "data/listtmp/". "~update.new" is absent because that
  // name is turned down in subfolders too, unlike the other three.
  const std::vector<std::string> data = {"dtmp", "in.dat", "listtmp", "modified.new"};
  EXPECT_EQ(data, Entries("data"));
}

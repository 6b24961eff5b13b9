// Http_Request against the scripted loopback server: the bytes on the wire, the raw response
// file, the ways a connection can fail and what each prints.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/http_transfer.h"
#include "launcher/response_room.h"
#include "launcher/update_server.h"
#include "platform/clock.h"
#include "platform/sockets.h"
#include "tests/support/launcher/scripted_update_server.h"
#include "tests/support/temp_folder.h"

namespace {

const char File_List_Request[] =
    "GET /~veskor/product/brenmoor/download/filelist_v1.txt HTTP/1.0\r\n"
    "Content-Type:application/x-www-form-urlencoded\r\n"
    "Content-Length: 0\r\n\r\n"
    "\r\n\r\n";

// The names the test resolver knows, each with its addresses in order.
struct Test_Name {
  const char* name;
  std::vector<const char*> addresses;
  int error;  // when non-zero, the look-up fails with it
};
std::vector<Test_Name> test_names;

int Test_Resolve(const char* name, uint32_t* addresses, int capacity, int* error)
{
  for (const Test_Name& entry : test_names) {
    if (strcmp(entry.name, name) != 0) {
      continue;
    }
    if (entry.error != 0) {
      *error = entry.error;
      return -1;
    }
    int count = 0;
    for (const char* dotted : entry.addresses) {
      if (count < capacity && Socket_Parse_Dotted(dotted, &addresses[count])) {
        count++;
      }
    }
    return count;
  }
  *error = Socket_Error_Host_Not_Found;
  return -1;
}

class Http_Request_Test : public Temp_Folder_Test {
protected:
  void SetUp() override
  {
    Temp_Folder_Test::SetUp();
    saved_connect_ = Http_Connect_Timeout_Ms;
    saved_idle_ = Http_Idle_Timeout_Ms;
    saved_reserve_ = Http_Disk_Reserve_Bytes;
    saved_floor_ = Http_Speed_Floor;
    saved_window_ = Http_Speed_Window_Ms;
    Http_Connect_Timeout_Ms = 5000;
    Http_Idle_Timeout_Ms = 5000;
  }
  void TearDown() override
  {
    Http_Connect_Timeout_Ms = saved_connect_;
    Http_Idle_Timeout_Ms = saved_idle_;
    Http_Disk_Reserve_Bytes = saved_reserve_;
    Http_Speed_Floor = saved_floor_;
    Http_Speed_Window_Ms = saved_window_;
    Socket_Test_Resolver = nullptr;
    test_names.clear();
    Temp_Folder_Test::TearDown();
  }

  // A request for "file" of "/dir/" with its standard output.
  int Request(const char* host, const char* body, const char* response_path, bool binary,
              std::string* output)
  {
    testing::internal::CaptureStdout();
    const int result = Http_Request(host, "/dir/", "file", body, response_path, binary);
    *output = testing::internal::GetCapturedStdout();
    return result;
  }

private:
  int saved_connect_ = 0;
  int saved_idle_ = 0;
  unsigned long long saved_reserve_ = 0;
  int saved_floor_ = 0;
  int saved_window_ = 0;
};

TEST_F(Http_Request_Test, FileListRequestIsTheFourPiecesAndTheResponseIsStoredRaw)
{
  Scripted_Update_Server server;
  server.Reply(Answer("HTTP/1.1 200 OK\r\n\r\nline\n"));
  testing::internal::CaptureStdout();
  const int result =
      Http_Request("127.0.0.1", Download_Directory, "filelist_v1.txt", "", "listtmp", false);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(result, 0);
  const std::vector<std::string> requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].size(), 138u);
  EXPECT_EQ(Escape_Bytes(requests[0]), Escape_Bytes(File_List_Request));
  // Text mode stores each received LF as CR LF.
  EXPECT_EQ(Escape_Bytes(Read_Bytes("listtmp")),
            Escape_Bytes("HTTP/1.1 200 OK\r\r\n\r\r\nline\r\n"));
}

TEST_F(Http_Request_Test, MethodAndLengthFollowTheBody)
{
  struct Case {
    const char* body;
    const char* expected;
  };
  const Case cases[] = {
      {nullptr,
       "GET /dir/file HTTP/1.0\r\nContent-Type:application/x-www-form-urlencoded\r\n"
       "Content-Length: 0\r\n\r\n\r\n\r\n"},
      {"a=1",
       "POST /dir/file HTTP/1.0\r\nContent-Type:application/x-www-form-urlencoded\r\n"
       "Content-Length: 3\r\n\r\na=1\r\n\r\n"},
  };
  for (const Case& c : cases) {
    Scripted_Update_Server server;
    server.Reply(Answer("HTTP/1.1 200 OK\r\n\r\n"));
    std::string output;
    EXPECT_EQ(Request("127.0.0.1", c.body, "dtmp", true, &output), 0);
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Escape_Bytes(server.Requests()[0]), Escape_Bytes(c.expected));
  }
}

TEST_F(Http_Request_Test, FileNameGoesIntoTheRequestLineUnescaped)
{
  Scripted_Update_Server server;
  server.Reply(Answer(""));
  // "ファイル a.txt": a double-byte name with a blank
  const char name[] = "\x83\x74\x83\x40\x83\x43\x83\x8b a.txt";
  EXPECT_EQ(Http_Request("127.0.0.1", "/d/", name, "", "dtmp", false), 0);
  ASSERT_EQ(server.Requests().size(), 1u);
  const std::string request = server.Requests()[0];
  EXPECT_EQ(Escape_Bytes(request.substr(0, request.find('\n') + 1)),
            Escape_Bytes(std::string("GET /d/") + name + " HTTP/1.0\r\n"));
}

TEST_F(Http_Request_Test, BinaryResponseIsStoredByteForByte)
{
  const std::string response =
      Ok_Response(std::string("a\r\nb\nc\rd\x1a"
                              "e\0f",
                              12));
  Scripted_Update_Server server;
  server.Reply(Answer(response));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0);
  EXPECT_EQ(Escape_Bytes(Read_Bytes("dtmp")), Escape_Bytes(response));
}

TEST_F(Http_Request_Test, LargeResponseArrivesWhole)
{
  std::string body;
  for (int i = 0; i < 300000; ++i) {
    body += static_cast<char>(i * 7 % 251);
  }
  Scripted_Update_Server server;
  server.Reply(Answer(Ok_Response(body)));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0);
  EXPECT_TRUE(Read_Bytes("dtmp") == Ok_Response(body));
}

TEST_F(Http_Request_Test, RequestArrivesWholeForAServerThatReadsOnce)
{
  // Pieces that came one by one would be left unread by this server, and its close would reset
  // the connection under the reply.
  const std::string body(400000, 'r');
  Scripted_Update_Server server;
  server.Reply(Read_Once_Answer(Ok_Response(body)));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0) << output;
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].size(), 97u);
  EXPECT_TRUE(Read_Bytes("dtmp") == Ok_Response(body));
}

TEST_F(Http_Request_Test, WithoutResponseFileTheRequestIsOnlySent)
{
  Scripted_Update_Server server;
  server.Reply(Stall_After(""));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "x", nullptr, false, &output), 0);
  ASSERT_TRUE(server.Wait_For_Requests(1));
  EXPECT_EQ(server.Requests()[0].substr(0, 4), "POST");
}

TEST_F(Http_Request_Test, EmptyReplyLeavesAnEmptyResponseFile)
{
  Scripted_Update_Server server;
  server.Reply(Close_Early());
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", false, &output), 0);
  EXPECT_TRUE(File_Exists("dtmp"));
  EXPECT_EQ(Read_Bytes("dtmp"), "");
}

TEST_F(Http_Request_Test, DottedAddressThatRefusesIsNotLookedUp)
{
  Scripted_Update_Server server;  // listens on 127.0.0.1 only, so 127.0.0.2 refuses at its port
  Socket_Test_Resolver = Test_Resolve;
  test_names.push_back({"127.0.0.2", {"127.0.0.1"}, 0});
  std::string output;
  EXPECT_EQ(Request("127.0.0.2", "", "dtmp", false, &output), 1);
  EXPECT_EQ(output, "connect : 10061\n");
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_FALSE(File_Exists("dtmp"));
}

TEST_F(Http_Request_Test, NameIsConnectedThroughTheFirstAddressThatAccepts)
{
  Scripted_Update_Server server;
  server.Reply(Answer("HTTP/1.1 200 OK\r\n\r\n"));
  Socket_Test_Resolver = Test_Resolve;
  test_names.push_back({"three.test", {"127.0.0.2", "127.0.0.3", "127.0.0.1"}, 0});
  std::string output;
  EXPECT_EQ(Request("three.test", "", "dtmp", false, &output), 0);
  EXPECT_EQ(output, "");
  EXPECT_EQ(server.Connections(), 1);
}

TEST_F(Http_Request_Test, NameLookUpFailures)
{
  Scripted_Update_Server server;
  Socket_Test_Resolver = Test_Resolve;
  test_names.push_back({"refusing.test", {"127.0.0.2", "127.0.0.3", "127.0.0.4"}, 0});
  test_names.push_back({"empty.test", {}, 0});
  test_names.push_back({"missing.test", {}, Socket_Error_Host_Not_Found});
  test_names.push_back({"later.test", {}, Socket_Error_Try_Again});
  struct Case {
    const char* host;
    const char* output;
  };
  const Case cases[] = {
      {"refusing.test", "connect : 10061\n"},
      {"missing.test", "host not found : missing.test\n"},
      {"later.test", ""},
  };
  for (const Case& c : cases) {
    std::string output;
    EXPECT_EQ(Request(c.host, "", "dtmp", false, &output), 1) << c.host;
    EXPECT_EQ(output, c.output) << c.host;
  }
  // With no address to try, the number is whatever the thread's last failure left.
  std::string output;
  EXPECT_EQ(Request("empty.test", "", "dtmp", false, &output), 1);
  ASSERT_EQ(output.substr(0, 10), "connect : ");
  EXPECT_EQ(output.back(), '\n');
  EXPECT_EQ(server.Connections(), 0);
  EXPECT_FALSE(File_Exists("dtmp"));
}

TEST_F(Http_Request_Test, LocalhostIsLookedUpByTheSystem)
{
  Scripted_Update_Server server;
  server.Reply(Answer("HTTP/1.1 200 OK\r\n\r\n"));
  std::string output;
  EXPECT_EQ(Request("localhost", "", "dtmp", false, &output), 0) << output;
}

TEST_F(Http_Request_Test, ResetMidwayFailsAndTheNameCanBeUsedAgain)
{
  const std::string header = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
  // Inside the body, and right after the header, before any of it.
  for (const std::string& before_reset : {header + "part", header}) {
    Scripted_Update_Server server;
    server.Reply(Reset_After(before_reset));
    server.Reply(Answer(Ok_Response("whole")));
    std::string output;
    EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 1);
    EXPECT_EQ(output, "recv : 10054\n");
    // The server paused before its reset, so everything it sent had arrived: the file was
    // closed with all of it.
    EXPECT_EQ(Escape_Bytes(Read_Bytes("dtmp")), Escape_Bytes(before_reset));
    EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0);
    EXPECT_EQ(Read_Bytes("dtmp"), Ok_Response("whole"));
  }
}

TEST_F(Http_Request_Test, StalledServerTimesOut)
{
  Http_Idle_Timeout_Ms = 300;
  // Silent after the status line; then a reply that trickles in well within the time-out
  // between pieces and falls silent before its end.
  const Scripted_Reply replies[] = {
      Stall_After("HTTP/1.1 200 OK\n"),
      Trickle("HTTP/1.1 200 OK\n", 4, 100, Reply_End::Stall),
  };
  for (const Scripted_Reply& reply : replies) {
    Scripted_Update_Server server;
    server.Reply(reply);
    std::string output;
    EXPECT_EQ(Request("127.0.0.1", "", "dtmp", false, &output), 1);
    EXPECT_EQ(output, "recv : 10060\n");
    EXPECT_EQ(Escape_Bytes(Read_Bytes("dtmp")), Escape_Bytes("HTTP/1.1 200 OK\r\n"));
  }
}

TEST_F(Http_Request_Test, TrickleWithinTheTimeOutArrivesWhole)
{
  Http_Idle_Timeout_Ms = 1000;
  Scripted_Update_Server server;
  server.Reply(Trickle(Ok_Response("slow body"), 7, 20));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0) << output;
  EXPECT_EQ(Read_Bytes("dtmp"), Ok_Response("slow body"));
}

TEST_F(Http_Request_Test, BodyShortOfItsContentLengthFails)
{
  Scripted_Update_Server server;
  server.Reply(Close_Early("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n123456789"));
  server.Reply(Answer("HTTP/1.1 200 OK\r\ncontent-length:  9\r\n\r\n123456789"));
  server.Reply(Answer("HTTP/1.1 200 OK\r\n\r\nno length: to the close"));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 1);
  EXPECT_EQ(output, "");
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0);
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0);
}

// The bound itself, on a drive that a small disk lets fill, is in small_disk_test.cpp.
TEST_F(Http_Request_Test, EveryResponseIsHeldToTheDrivesReserve)
{
  const std::string no_length = "HTTP/1.1 200 OK\r\n\r\nto the close";
  // More than any drive has free: a response fails at its first piece, with a length or without.
  Http_Disk_Reserve_Bytes = 1ULL << 62;
  Scripted_Update_Server server;
  server.Reply(Answer(no_length));
  server.Reply(Endless("HTTP/1.1 200 OK\r\n\r\n", std::string(1000, 'x')));
  server.Reply(Answer(Ok_Response("declared")));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 1);
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", false, &output), 1);
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 1);
  EXPECT_EQ(output, "");
  Http_Disk_Reserve_Bytes = 0;
  server.Reply(Answer(no_length));
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0);
  EXPECT_EQ(Read_Bytes("dtmp"), no_length);
}

TEST_F(Http_Request_Test, BodyPastItsContentLengthStopsAtTheDeclaredEnd)
{
  std::string long_body;
  for (int i = 0; i < 20000; ++i) {
    long_body += static_cast<char>('a' + i % 26);
  }
  struct Case {
    std::string declared;
    std::string body;
    bool binary;
    std::string stored;  // the raw response file
  };
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: ";
  const Case cases[] = {
      {"5", "1234567", true, head + "5\r\n\r\n12345"},
      {"0", "x", true, head + "0\r\n\r\n"},
      // Past the declared end several pieces in.
      {"5000", long_body, true, head + "5000\r\n\r\n" + long_body.substr(0, 5000)},
      // The length counts the bytes on the wire; text mode stores each LF as CR LF.
      {"3", "a\nbc", false, "HTTP/1.1 200 OK\r\r\nContent-Length: 3\r\r\n\r\r\na\r\nb"},
  };
  for (const Case& c : cases) {
    // The server keeps the connection open: the request must not wait for its close.
    Scripted_Update_Server server;
    server.Reply(Stall_After(Declared_Response({c.declared}, c.body)));
    std::string output;
    EXPECT_EQ(Request("127.0.0.1", "", "dtmp", c.binary, &output), 1) << c.declared;
    EXPECT_EQ(output, "") << c.declared;
    EXPECT_EQ(Escape_Bytes(Read_Bytes("dtmp")), Escape_Bytes(c.stored)) << c.declared;
  }
}

TEST_F(Http_Request_Test, LengthsThatCannotBeTrustedFailTheResponse)
{
  const std::vector<std::vector<std::string>> refused = {
      {"99999999999999999999"},      {"4x"},     {""},          {"-4"}, {"+4"}, {"4, 4"}, {"0x4"},
      {std::string(300, ' ') + "4"}, {"4", "5"}, {"4", "four"},
  };
  for (const std::vector<std::string>& lengths : refused) {
    // Refused as soon as the header is seen, without waiting for the close.
    Scripted_Update_Server server;
    server.Reply(Stall_After(Declared_Response(lengths, "body")));
    std::string output;
    EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 1) << lengths.back();
    EXPECT_EQ(output, "") << lengths.back();
  }
  const std::vector<std::vector<std::string>> accepted = {{"4", "4"}, {"4", "4", "0004"}};
  for (const std::vector<std::string>& lengths : accepted) {
    Scripted_Update_Server server;
    server.Reply(Answer(Declared_Response(lengths, "body")));
    std::string output;
    EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), 0) << output;
    EXPECT_EQ(Read_Bytes("dtmp"), Declared_Response(lengths, "body"));
  }
}

TEST_F(Http_Request_Test, ResponseUnderTheSpeedFloorForAWindowFails)
{
  const std::string head = "HTTP/1.1 200 OK\r\n\r\n";
  const std::string body(400, 'b');
  const std::string slow_body(6000, 's');
  struct Case {
    const char* name;
    int floor;
    int window_ms;
    Scripted_Reply reply;
    int result;
    const char* output;
  };
  const Case cases[] = {
      // The header at once, then a byte every 20 ms: 50 bytes a second.
      {"a trickle under the floor", 1000, 300, Trickle_After(head, body, 20), 1, "recv : 10060\n"},
      {"the same trickle without a floor", 0, 300, Trickle_After(head, body.substr(0, 20), 20), 0,
       ""},
      // 5000 bytes a second, for two windows. A window is also the longest wait for a piece, so
      // it is kept well above any pause a loaded machine puts between two pieces.
      {"a slow line over the floor", 100, 600, Trickle(Ok_Response(slow_body), 100, 20), 0, ""},
  };
  for (const Case& c : cases) {
    Http_Speed_Floor = c.floor;
    Http_Speed_Window_Ms = c.window_ms;
    Scripted_Update_Server server;
    server.Reply(c.reply);
    std::string output;
    EXPECT_EQ(Request("127.0.0.1", "", "dtmp", true, &output), c.result) << c.name;
    EXPECT_EQ(output, c.output) << c.name;
    // What arrived before the end is stored as it came.
    const std::string stored = Read_Bytes("dtmp");
    EXPECT_EQ(c.reply.bytes.substr(0, stored.size()), stored) << c.name;
    EXPECT_EQ(stored.size() == c.reply.bytes.size(), c.result == 0) << c.name;
  }
}

TEST_F(Http_Request_Test, SilentServerIsGivenUpAfterAWindowOfTheSpeedFloor)
{
  // A window without a byte is under any floor, so the wait ends with the window, long before
  // the idle time-out (5 s here).
  Http_Speed_Floor = 1;
  Http_Speed_Window_Ms = 300;
  Scripted_Update_Server server;
  server.Reply(Stall_After("HTTP/1.1 200 OK\n"));
  std::string output;
  const long long start = Clock_Milliseconds();
  EXPECT_EQ(Request("127.0.0.1", "", "dtmp", false, &output), 1);
  EXPECT_LT(Clock_Milliseconds() - start, Http_Idle_Timeout_Ms);
  EXPECT_EQ(output, "recv : 10060\n");
  EXPECT_EQ(Escape_Bytes(Read_Bytes("dtmp")), Escape_Bytes("HTTP/1.1 200 OK\r\n"));
}

TEST_F(Http_Request_Test, PieceTooLongForTheBufferIsRefusedUnsent)
{
  Scripted_Update_Server server;
  const std::string body(1020, 'b');  // with its CR LF CR LF, one byte over the buffer
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", body.c_str(), "dtmp", false, &output), 1);
  EXPECT_EQ(server.Connections(), 0);
  const std::string fits(1019, 'b');
  server.Reply(Answer(""));
  EXPECT_EQ(Request("127.0.0.1", fits.c_str(), "dtmp", false, &output), 0);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].size(), 25u + 48 + 24 + 1023);
}

TEST_F(Http_Request_Test, ResponseFileThatCannotBeCreatedFails)
{
  Scripted_Update_Server server;
  server.Reply(Answer(Ok_Response("x")));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", "missing/dtmp", false, &output), 1);
  EXPECT_EQ(output, "");
}

TEST_F(Http_Request_Test, FailedWriteOfTheResponseFails)
{
  const char* full = Full_Disk_Path();
  if (full == nullptr) {
    GTEST_SKIP() << "no device that fails every write";
  }
  Scripted_Update_Server server;
  server.Reply(Answer(Ok_Response(std::string(100000, 'x'))));
  std::string output;
  EXPECT_EQ(Request("127.0.0.1", "", full, true, &output), 1);
  EXPECT_EQ(output, "");
}

}  // namespace

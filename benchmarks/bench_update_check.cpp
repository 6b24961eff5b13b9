// The update check at scale: a list of N file lines against a manifest of N matching records
// whose files all exist, so the check looks every file up and downloads nothing. Its time is
// set against the floor of merely opening and closing those N files, measured in the same run,
// and against the list transfer alone; then everything again for 2N, to show growth.
//
// Usage: bench_update_check [N]   (default 100000). Prints one line per size.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "launcher/http_transfer.h"
#include "launcher/update_check.h"
#include "launcher/update_server.h"
#include "platform/files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/launcher/scripted_update_server.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const int Rounds = 5;  // the best of these is reported, to keep other load out of the figures

std::string File_Name(int i)
{
  char name[64];
  snprintf(name, sizeof name, "data/d%03d/file%07d.dat", i % 256, i);
  return name;
}

// N one-byte files in 256 folders, the manifest naming each with version v1, and the list
// body that gives the same versions. Returns the list body.
std::string Make_Game_Folder(int count)
{
  fs::create_directory("data");
  std::string list = "data/\n";
  for (int folder = 0; folder < 256; ++folder) {
    char name[32];
    snprintf(name, sizeof name, "data/d%03d/", folder);
    fs::create_directory(name);
    list += std::string(name) + "\n";
  }
  std::string manifest = std::to_string(count) + "\r\n";
  for (int i = 0; i < count; ++i) {
    const std::string name = File_Name(i);
    Write_Bytes(name, "x");
    manifest += name + "\r\nv1\r\n";
    list += name + "\t1\tv1\n";
  }
  Write_Bytes("modified.txt", manifest);
  return list;
}

double Now_Ms()
{
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Time_Opening_Files(int count)
{
  const double start = Now_Ms();
  for (int i = 0; i < count; ++i) {
    File_Stream file;
    if (File_Open(&file, File_Name(i).c_str(), "rb")) {
      File_Close(&file);
    }
  }
  return Now_Ms() - start;
}

double Time_List_Transfer(Scripted_Update_Server* server, const std::string& reply)
{
  server->Reply(Answer(reply));
  const double start = Now_Ms();
  Http_Request(Update_Server_Host, Download_Directory, "filelist_v1.txt", "", "listtmp", false);
  Save_Response_Body("filelist.txt", "listtmp", false);
  const double spent = Now_Ms() - start;
  File_Remove("listtmp");
  return spent;
}

double Time_Check(Scripted_Update_Server* server, const std::string& reply)
{
  server->Reply(Answer(reply));
  Dialogs_Reset();
  const size_t requests = server->Requests().size();
  const double start = Now_Ms();
  const int downloaded = Check_Update();
  const double spent = Now_Ms() - start;
  if (downloaded != 0 || server->Requests().size() != requests + 1 || !Dialogs_Shown().empty()) {
    fprintf(stderr, "bench: the check was to download nothing\n");
    exit(1);
  }
  return spent;
}

double Lower(double a, double b)
{
  return a < b ? a : b;
}

void Measure(int count)
{
  const fs::path folder = fs::temp_directory_path() / ("brenmoor-bench-" + std::to_string(count));
  fs::remove_all(folder);
  fs::create_directory(folder);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);

  const std::string reply = Ok_Response(Make_Game_Folder(count));
  double floor_ms = 1e30, list_ms = 1e30, check_ms = 1e30;
  for (int round = 0; round < Rounds; ++round) {
    Scripted_Update_Server server;  // one per round: its record of requests starts empty
    floor_ms = Lower(floor_ms, Time_Opening_Files(count));
    list_ms = Lower(list_ms, Time_List_Transfer(&server, reply));
    check_ms = Lower(check_ms, Time_Check(&server, reply));
  }
  printf("%7d files: open floor %8.1f ms | list transfer %7.1f ms | whole check %8.1f ms"
         " = %.2fx floor, %.2fx without the transfer | list %zu bytes\n",
         count, floor_ms, list_ms, check_ms, check_ms / floor_ms, (check_ms - list_ms) / floor_ms,
         reply.size());
  fflush(stdout);

  fs::current_path(previous);
  fs::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv)
{
  const int count = argc > 1 ? atoi(argv[1]) : 100000;
  if (count <= 0) {
    fprintf(stderr, "usage: bench_update_check [N]\n");
    return 2;
  }
  Update_Server_Host = "127.0.0.1";
  Measure(count);
  Measure(2 * count);
  return 0;
}

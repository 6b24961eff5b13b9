// The update check at scale: a list of N file lines against a manifest of N matching records
// whose files all exist, so the check looks every file up and downloads nothing. It is set
// against its floor, a bare open and close of each listed file (benchmarks/bare_open.h), and
// against the list transfer alone, all in the same rounds. The order flips each round so that
// neither side always runs on a warmer cache, and the ratios are the medians of each round's
// own ratio (paired), which other load on the machine moves far less than a ratio of minima.
//
// Usage: bench_update_check [N...]   (default 10000 100000 400000). Prints one line per size.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "benchmarks/bare_open.h"
#include "launcher/http_transfer.h"
#include "launcher/manifest.h"
#include "launcher/update_check.h"
#include "launcher/update_server.h"
#include "platform/files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/launcher/scripted_update_server.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

const int Rounds = 11;  // odd, so that a median is one round's figure; many, as the spread is wide

struct Game_Folder {
  std::vector<std::string> names;  // the listed files, in list order
  std::string reply;               // the list's response
  std::string manifest;            // "modified.txt" as written, to see that the check keeps it
};

std::string File_Name(int i)
{
  char name[64];
  snprintf(name, sizeof name, "data/d%03d/file%07d.dat", i % 256, i);
  return name;
}

// N one-byte files in 256 folders, the manifest naming each with version v1, and the list that
// gives the same versions.
Game_Folder Make_Game_Folder(int count)
{
  Game_Folder folder;
  fs::create_directory("data");
  std::string list = "data/\n";
  for (int i = 0; i < 256; ++i) {
    char name[32];
    snprintf(name, sizeof name, "data/d%03d/", i);
    fs::create_directory(name);
    list += std::string(name) + "\n";
  }
  folder.manifest = std::to_string(count) + "\r\n";
  for (int i = 0; i < count; ++i) {
    folder.names.push_back(File_Name(i));
    Write_Bytes(folder.names.back(), "x");
    folder.manifest += folder.names.back() + "\r\nv1\r\n";
    list += folder.names.back() + "\t1\tv1\n";
  }
  Write_Bytes("modified.txt", folder.manifest);
  folder.reply = Ok_Response(list);
  return folder;
}

void Fail(const char* what)
{
  fprintf(stderr, "bench: %s\n", what);
  exit(1);
}

double Now_Ms()
{
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double Time_Floor(const Game_Folder& folder)
{
  size_t opened = 0;
  const double start = Now_Ms();
  for (const std::string& name : folder.names) {
    opened += Bare_Open_Close(name.c_str()) ? 1 : 0;
  }
  const double spent = Now_Ms() - start;
  if (opened != folder.names.size()) {
    Fail("a listed file did not open");
  }
  return spent;
}

double Time_List_Transfer(Scripted_Update_Server* server, const Game_Folder& folder)
{
  server->Reply(Answer(folder.reply));
  const double start = Now_Ms();
  const bool fetched = Http_Request(Update_Server_Host, Download_Directory, "filelist_v1.txt", "",
                                    "listtmp", false) == 0 &&
                       Save_Response_Body("filelist.txt", "listtmp", false) == 0;
  const double spent = Now_Ms() - start;
  File_Remove("listtmp");
  if (!fetched) {
    Fail("the list transfer failed");
  }
  return spent;
}

// A launcher runs one check, so its load never frees a table; the previous round's table is
// given back before the clock starts, by loading the manifest while it is away.
void Release_Manifest_Table()
{
  fs::rename("modified.txt", "modified.away");
  Load_Manifest();
  fs::rename("modified.away", "modified.txt");
}

// Every file is up to date: no question, no download, the manifest left as it was.
double Time_Check(Scripted_Update_Server* server, const Game_Folder& folder)
{
  server->Reply(Answer(folder.reply));
  Dialogs_Reset();
  Release_Manifest_Table();
  const size_t requests = server->Requests().size();
  const double start = Now_Ms();
  const int downloaded = Check_Update();
  const double spent = Now_Ms() - start;
  if (downloaded != 0 || server->Requests().size() != requests + 1 || !Dialogs_Shown().empty() ||
      Read_Bytes("modified.txt") != folder.manifest) {
    Fail("the check was to find every file up to date and keep the manifest");
  }
  return spent;
}

double Median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double Least(const std::vector<double>& values)
{
  return *std::min_element(values.begin(), values.end());
}

void Measure(int count)
{
  const fs::path place = fs::temp_directory_path() / ("brenmoor-bench-" + std::to_string(count));
  fs::remove_all(place);
  fs::create_directory(place);
  const fs::path previous = fs::current_path();
  fs::current_path(place);

  const Game_Folder folder = Make_Game_Folder(count);
  std::vector<double> floor_ms, list_ms, check_ms, check_ratio, bare_check_ratio;
  for (int round = 0; round < Rounds; ++round) {
    Scripted_Update_Server server;  // one per round: its record of requests starts empty
    double floor = 0, list = 0, check = 0;
    if (round % 2 == 0) {
      floor = Time_Floor(folder);
      list = Time_List_Transfer(&server, folder);
      check = Time_Check(&server, folder);
    } else {
      check = Time_Check(&server, folder);
      list = Time_List_Transfer(&server, folder);
      floor = Time_Floor(folder);
    }
    floor_ms.push_back(floor);
    list_ms.push_back(list);
    check_ms.push_back(check);
    check_ratio.push_back(check / floor);
    bare_check_ratio.push_back((check - list) / floor);
  }
  printf(
      "%6d files: floor min %7.1f med %7.1f ms | check min %7.1f med %7.1f ms | list "
      "transfer med %6.1f ms | paired median: check %.2fx floor, %.2fx without the transfer\n",
      count, Least(floor_ms), Median(floor_ms), Least(check_ms), Median(check_ms), Median(list_ms),
      Median(check_ratio), Median(bare_check_ratio));
  fflush(stdout);

  fs::current_path(previous);
  fs::remove_all(place);
}

}  // namespace

int main(int argc, char** argv)
{
  std::vector<int> counts;
  for (int i = 1; i < argc; ++i) {
    counts.push_back(atoi(argv[i]));
    if (counts.back() <= 0) {
      fprintf(stderr, "usage: bench_update_check [N...]\n");
      return 2;
    }
  }
  if (counts.empty()) {
    counts = {10000, 100000, 400000};
  }
  Update_Server_Host = "127.0.0.1";
  printf(
      "Update check against a bare open/close of each listed file (%d interleaved rounds,"
      " order flipped each round; aim: within 1.5x at 100000 and 400000 files)\n",
      Rounds);
  for (const int count : counts) {
    Measure(count);
  }
  return 0;
}

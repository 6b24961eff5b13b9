// The manifest "modified.txt": what loads saves to bytes that load to the same table; the
// saved bytes are the table written in text mode; the lookup finds the first record of a path
// and appends a new one, as a scan of the table would. Runs in a private folder.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/support/fuzz_support.h"
#include "launcher/manifest.h"

namespace {

const char Manifest_Path[] = "modified.txt";
// Larger counts only cost time: every record past the file's lines is empty.
const int Most_Fuzzed_Records = 4096;

struct Record {
  std::string path_line;
  std::string version_line;
};

// The table as the launcher uses it: the count, and the records that are not empty, in order
// (an empty record matches nothing and is written as nothing, so its place does not count).
struct Table {
  int count;
  std::vector<Record> records;
};

bool operator==(const Record& a, const Record& b)
{
  return a.path_line == b.path_line && a.version_line == b.version_line;
}

Table Current_Table()
{
  Table table = {Manifest_Count, {}};
  for (int i = 0; i < Manifest_Count; ++i) {
    const Record record = {Manifest_Table[i].path_line, Manifest_Table[i].version_line};
    if (!record.path_line.empty() || !record.version_line.empty()) {
      table.records.push_back(record);
    }
  }
  return table;
}

std::string Show_Table(const Table& table)
{
  std::string shown = std::to_string(table.count) + " records:";
  for (const Record& record : table.records) {
    shown += " [" + Show_Bytes(record.path_line) + "|" + Show_Bytes(record.version_line) + "]";
  }
  return shown;
}

bool Is_Space(char c)
{
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// The count line as "%d" reads it, wrapping like the run-time.
int Count_Line(const std::string& bytes)
{
  size_t at = 0;
  while (at < bytes.size() && Is_Space(bytes[at])) {
    at++;
  }
  bool negative = false;
  if (at < bytes.size() && (bytes[at] == '-' || bytes[at] == '+')) {
    negative = bytes[at++] == '-';
  }
  unsigned number = 0;
  for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
    number = number * 10u + static_cast<unsigned>(bytes[at] - '0');
  }
  return static_cast<int>(negative ? 0u - number : number);
}

// A record the end of the file cut short: a line without its LF (shorter than a field, so
// not the first piece of a long line), or a path without its version. A record appended after
// it would run on into it when read back. The launcher never writes one; a manifest cut or
// edited by hand may end so.
bool Cut_By_The_End(const Record& record)
{
  for (const std::string* field : {&record.path_line, &record.version_line}) {
    if (!field->empty() && field->back() != '\n' && field->size() < Manifest_Field_Size - 1) {
      return true;
    }
  }
  return record.version_line.empty();
}

// Looks the record at `at` up with its own path and `version`, in the launcher and in the
// model: the first record of that path takes the version.
void Look_Up(Table* model, size_t at, const std::string& version)
{
  const std::string path_line = model->records[at].path_line;
  const std::string path = path_line.substr(0, path_line.size() - 1);
  const Manifest_Lookup found = Look_Up_Manifest_Entry(path.c_str(), version.c_str());
  Require(found != Manifest_Out_Of_Memory, "a known path is found", Show_Bytes(path));
  for (Record& record : model->records) {
    if (record.path_line == path_line) {
      if (record.version_line != version + "\n") {
        Require(found == Manifest_Recorded, "a new version is no up-to-date file",
                Show_Bytes(path));
        record.version_line = version + "\n";
      }
      break;
    }
  }
}

void Append(Table* model, const std::string& path, const std::string& version)
{
  for (const Record& record : model->records) {
    if (record.path_line == path + "\n") {
      return;
    }
  }
  Require(Look_Up_Manifest_Entry(path.c_str(), version.c_str()) == Manifest_Recorded,
          "a new path is recorded", Show_Bytes(path));
  model->count++;
  model->records.push_back({path + "\n", version + "\n"});
}

// A record the lookup can be asked about: its lines end in their LF and hold a path and a
// version of a list line (no NUL, which would end them early).
bool Can_Look_Up(const Record& record)
{
  const std::string& path = record.path_line;
  const std::string& version = record.version_line;
  return path.size() > 1 && path.back() == '\n' && path.find('\n') == path.size() - 1 &&
         version.size() > 1 && version.back() == '\n' && path.find('/') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  FuzzedDataProvider provider(data, size);
  const int lookups = provider.ConsumeIntegralInRange(0, 8);
  const int appends = provider.ConsumeIntegralInRange(0, 40);
  const std::string version = provider.ConsumeBytesAsString(provider.ConsumeIntegralInRange(1, 4));
  const std::string file = provider.ConsumeRemainingBytesAsString();
  if (Count_Line(file) > Most_Fuzzed_Records) {
    return 0;
  }
  // A NUL ends a line's text early, so such a file does not survive a save unchanged; the
  // launcher never writes one.
  const bool has_nul = file.find('\0') != std::string::npos;
  // A version as a list line gives it: no white space, and no NUL or Ctrl-Z, which end it.
  const bool lookable_version =
      !version.empty() &&
      version.find_first_of(std::string("\0\x1a \t\n\r\v\f", 8)) == std::string::npos;

  Write_File_Bytes(Manifest_Path, file);
  Load_Manifest();
  Table model = Current_Table();
  bool cut_by_the_end = false;
  for (const Record& record : model.records) {
    cut_by_the_end = cut_by_the_end || Cut_By_The_End(record);
  }
  if (!has_nul && lookable_version) {
    for (size_t at = 0; at < model.records.size() && at < static_cast<size_t>(lookups); ++at) {
      if (Can_Look_Up(model.records[at])) {
        Look_Up(&model, at, version);
      }
    }
    for (int i = 0; i < appends && !cut_by_the_end; ++i) {
      Append(&model, "appended" + std::to_string(i), version);
    }
  }
  const Table before = Current_Table();
  Require(before.count == model.count && before.records == model.records,
          "the lookups change the table as a scan would",
          "launcher " + Show_Table(before) + "\nmodel " + Show_Table(model));

  Save_Manifest();
  std::string written = std::to_string(model.count) + "\n";
  for (const Record& record : model.records) {
    written += record.path_line + record.version_line;
  }
  const std::string saved = Read_File_Bytes(Manifest_Path);
  if (!has_nul) {
    Require(saved == Text_Mode_Written(written), "the save writes the table in text mode",
            Show_Bytes(saved));
  }
  Require(Entries_In_Current_Folder() == 1, "the save leaves only the manifest behind");

  Load_Manifest();
  const Table after = Current_Table();
  if (!has_nul) {
    Require(after.count == model.count && after.records == model.records,
            "what was saved loads as the same table",
            "file " + Show_Bytes(file) + "\nsaved " + Show_Table(model) + "\nloaded " +
                Show_Table(after));
  }
  return 0;
}

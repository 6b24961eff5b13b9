// The manifest: loading, the lookup that records a version, and the replace-in-one-step save.
#include "launcher/manifest.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "launcher/manifest_index.h"
#include "launcher/temporary_files.h"
#include "platform/files.h"

Manifest_Entry* Manifest_Table = nullptr;
int Manifest_Count = 0;
const char Manifest_Failure_Version[] = "failure";

namespace {

const char Manifest_Path[] = "modified.txt";

int table_capacity = 0;  // records allocated; Manifest_Count of them are in use

// The most records the table may hold: a count that fits Manifest_Count and a size in bytes
// that fits size_t (the product is 32-bit).
int Most_Records()
{
  const size_t by_size = SIZE_MAX / sizeof(Manifest_Entry);
  return by_size < static_cast<size_t>(INT_MAX) ? static_cast<int>(by_size) : INT_MAX;
}

void Forget_Table()
{
  free(Manifest_Table);
  Manifest_Table = nullptr;
  Manifest_Count = 0;
  table_capacity = 0;
  Manifest_Index_Clear();
}

// `count` empty records; false (and the table still empty) when they cannot be allocated.
bool Allocate_Empty_Records(int count)
{
  if (count > Most_Records()) {
    return false;
  }
  void* table = malloc(static_cast<size_t>(count) * sizeof(Manifest_Entry));
  if (table == nullptr) {
    return false;
  }
  Manifest_Table = static_cast<Manifest_Entry*>(table);
  // A record is empty when both its texts are; the bytes after a text's NUL are never read,
  // so clearing the whole table would only cost a pass over it.
  for (int i = 0; i < count; ++i) {
    Manifest_Table[i].path_line[0] = '\0';
    Manifest_Table[i].version_line[0] = '\0';
  }
  table_capacity = count;
  Manifest_Count = count;
  return true;
}

// The count line, then the white space after it (line end, blank lines, leading blanks of the
// next line). 0 when no number stands there.
int Read_Record_Count(File_Stream* file)
{
  int count = 0;
  File_Read_Int(file, &count);
  File_Skip_Space(file);
  return count;
}

// Fills the records in order; once the file ends, the rest stay empty. Returns how many
// records got at least one line.
int Read_Records(File_Stream* file)
{
  for (int i = 0; i < Manifest_Count; ++i) {
    Manifest_Entry* record = &Manifest_Table[i];
    if (File_Read_Line(file, record->path_line, Manifest_Field_Size) == nullptr) {
      return i;
    }
    if (File_Read_Line(file, record->version_line, Manifest_Field_Size) == nullptr) {
      return i + 1;
    }
  }
  return Manifest_Count;
}

// The text followed by an LF, as "%s\n" makes it, cut to fit a field.
void Make_Line(char* field, const char* text)
{
  size_t length = strlen(text);
  if (length > Manifest_Field_Size - 2) {
    length = Manifest_Field_Size - 2;
  }
  memcpy(field, text, length);
  field[length] = '\n';
  field[length + 1] = '\0';
}

bool File_Opens_For_Reading(const char* path)
{
  File_Stream file;
  if (!File_Open(&file, path, "rb")) {
    return false;
  }
  File_Close(&file);
  return true;
}

// The next capacity of a full table: 16 records at first, then twice as many, up to `most`.
int Grown_Capacity(int capacity, int most)
{
  if (capacity < 16) {
    return 16;
  }
  return capacity > most / 2 ? most : 2 * capacity;
}

// Room for one more record: the table doubles, so appending n paths moves records O(n) times.
bool Make_Room_For_Record()
{
  if (Manifest_Count < table_capacity) {
    return true;
  }
  const int most = Most_Records();
  if (table_capacity >= most) {
    return false;
  }
  const int capacity = Grown_Capacity(table_capacity, most);
  void* grown = realloc(Manifest_Table, static_cast<size_t>(capacity) * sizeof(Manifest_Entry));
  if (grown == nullptr) {
    return false;
  }
  Manifest_Table = static_cast<Manifest_Entry*>(grown);
  table_capacity = capacity;
  return true;
}

bool Append_Record(const Manifest_Entry& record)
{
  if (!Make_Room_For_Record() || !Manifest_Index_Reserve()) {
    return false;
  }
  Manifest_Table[Manifest_Count] = record;
  Manifest_Index_Add(Manifest_Count);
  Manifest_Count++;
  return true;
}

bool Write_Records(File_Stream* file)
{
  File_Print(file, "%d\n", Manifest_Count);
  for (int i = 0; i < Manifest_Count; ++i) {
    const Manifest_Entry& record = Manifest_Table[i];
    File_Write(file, record.path_line, strlen(record.path_line));
    File_Write(file, record.version_line, strlen(record.version_line));
  }
  // A stream remembers its first failed write.
  return File_Sync(file);
}

}  // namespace

void Load_Manifest()
{
  Forget_Table();
  File_Stream file;
  if (!File_Open(&file, Manifest_Path, "r")) {
    return;
  }
  const int count = Read_Record_Count(&file);
  if (count > 0 && Allocate_Empty_Records(count)) {
    if (!Manifest_Index_Build(Read_Records(&file))) {
      Forget_Table();
    }
  }
  File_Close(&file);
}

Manifest_Lookup Look_Up_Manifest_Entry(const char* path, const char* version)
{
  const bool opens = File_Opens_For_Reading(path);
  Manifest_Entry wanted;
  Make_Line(wanted.path_line, path);
  Make_Line(wanted.version_line, version);

  const int position = Manifest_Index_Find(wanted.path_line);
  if (position < 0) {
    return Append_Record(wanted) ? Manifest_Recorded : Manifest_Out_Of_Memory;
  }
  Manifest_Entry* record = &Manifest_Table[position];
  if (strcmp(record->version_line, wanted.version_line) == 0) {
    return opens ? Manifest_Up_To_Date : Manifest_Recorded;
  }
  memcpy(record->version_line, wanted.version_line, sizeof record->version_line);
  return Manifest_Recorded;
}

bool Update_Manifest_Entry(const char* path, const char* version)
{
  return Look_Up_Manifest_Entry(path, version) == Manifest_Up_To_Date;
}

void Save_Manifest()
{
  File_Stream file;
  if (!File_Open(&file, Manifest_New_Path, "w")) {
    return;
  }
  const bool synced = Write_Records(&file);
  const bool written = File_Close(&file) && synced;
  if (!written || !File_Replace(Manifest_New_Path, Manifest_Path)) {
    File_Remove(Manifest_New_Path);
  }
}

// The local manifest "modified.txt": which version of each listed file was fetched last.
//
// In memory it is Manifest_Table, a heap array owned here for the whole run, with
// Manifest_Count records in use; records keep their order (file order, then each new path at
// the end). On disk it is a text file: the count with "%d\n", then the path line and the
// version line of each record, verbatim.
#pragma once

const int Manifest_Field_Size = 256;

// Both lines keep their LF; records are compared byte for byte, LF included. A record with
// both fields empty matches nothing and is written as nothing.
struct Manifest_Entry {
  char path_line[Manifest_Field_Size];
  char version_line[Manifest_Field_Size];
};

// Null until the manifest is loaded or a first record appended. The array always holds at
// least Manifest_Count records; it is grown geometrically and never freed before exit.
extern Manifest_Entry* Manifest_Table;
extern int Manifest_Count;

// The version that marks a file whose last download failed.
extern const char Manifest_Failure_Version[];

// Reads "modified.txt" into the table, replacing what was there. A missing file, a count that
// is not a number or is negative, or one that cannot be allocated gives an empty manifest;
// records the file does not hold stay empty.
void Load_Manifest();

enum Manifest_Lookup {
  Manifest_Up_To_Date,     // a record has this path and version, and the file opens for reading
  Manifest_Recorded,       // not up to date: the table now holds this version for this path
  Manifest_Out_Of_Memory,  // a new path could not be appended; the table is as it was
};

// Looks `path` up (the first record with that path) and records `version` for it, appending a
// new path at the end. Path and version hold no LF and at most 254 bytes each.
Manifest_Lookup Look_Up_Manifest_Entry(const char* path, const char* version);
// The same lookup as a yes/no answer: true only when the file is up to date.
bool Update_Manifest_Entry(const char* path, const char* version);

// Writes the table to "modified.txt". The new manifest is written beside it, put on the disk
// and only then moved into its place, so a failure at any point leaves the old one whole.
void Save_Manifest();

// One line of the server's file list ("filelist.txt"), read as the update check reads it.
#pragma once

// A list line is read at most 255 bytes at a time; with its NUL it fits this buffer.
const int List_Line_Size = 256;

enum List_Line_Kind {
  List_Line_File,       // path, transfer mode and version all read
  List_Line_Directory,  // no file line, and its last byte is "/": the whole line names a folder
  List_Line_Other,      // anything else, the empty line included: ignored
};

struct List_Item {
  char path[List_Line_Size];
  int transfer_mode;  // 0 text, anything else binary
  char version[List_Line_Size];
};

// Ends the line at its first LF, if it has one.
void Cut_At_Lf(char* line);

// Reads a line already cut at its LF as the format "%s\t%d\t%s" does: white space before each
// field skipped (a tab of the format matches any run of it, an empty one too), path and version
// runs of other bytes, the mode a decimal with an optional sign, anything after the version
// ignored. `item` is filled only for a file line.
List_Line_Kind Parse_List_Line(const char* line, List_Item* item);

// The part of a listed path after its last "/", or the whole path; the server's download
// folder is flat, and a backslash is no separator there.
const char* Base_Name(const char* path);

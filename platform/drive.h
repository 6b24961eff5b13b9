// The kind of drive a path lives on, with the numbers of the Windows kernel.
#pragma once

#include <cstdint>

enum : unsigned {
  Drive_Type_Unknown = 0,  // the type cannot be determined
  Drive_Type_No_Root = 1,
  Drive_Type_Removable = 2,
  Drive_Type_Fixed = 3,
  Drive_Type_Remote = 4,
  Drive_Type_Cdrom = 5,
  Drive_Type_Ram_Disk = 6,
};

// The type of the drive named by `drive` ("C:" and the like), as the system answers; Windows
// answers the empty text (a path without drive letter) with Drive_Type_No_Root. POSIX has no
// drive letters: there the empty text asks about the file system of the current directory
// (Drive_Type_Cdrom for ISO 9660 and UDF, Unknown when it cannot be told, Fixed otherwise).
unsigned Drive_Type(const char* drive);

// POSIX tells a drive's type from the file system that holds the folder: the type of a folder
// on the file system whose statfs magic number is `file_system`. The disc formats ISO 9660 and
// UDF are a CD-ROM drive, any other file system a fixed one. Pure, so every target tests it.
unsigned Drive_Type_Of_File_System(uint32_t file_system);

// How the system writes a path: the bytes that separate its names and the drive prefix that may
// open it. Both targets' rules are pure functions here, so that every target tests both; the
// System_ forms are the rules of the target the program is built for.
#pragma once

#include "platform/code_page.h"

// Windows takes '\' and '/' alike between names; POSIX only '/', a backslash there being part of
// a name. The Windows rule is defined here, as the listed-path check asks it of every byte of
// every listed path.
inline bool Windows_Is_Separator(unsigned char byte)
{
  return byte == '/' || byte == '\\';
}
bool Posix_Is_Separator(unsigned char byte);
bool System_Is_Separator(unsigned char byte);

// The bytes of the drive prefix ("C:") that opens `path`, written in the code page of `step`; 0
// when there is none. Windows: a character of one byte and a colon, since a lead byte takes the
// colon after it as its second byte. POSIX has no drives.
unsigned Windows_Drive_Prefix_Length(const unsigned char* path, Character_Step step);
unsigned Posix_Drive_Prefix_Length(const unsigned char* path, Character_Step step);
unsigned System_Drive_Prefix_Length(const unsigned char* path, Character_Step step);

// One way of writing paths: the two rules above and the step of the code page the path is
// written in, which the rules read it by.
struct Path_Syntax {
  bool (*is_separator)(unsigned char byte);
  unsigned (*drive_prefix_length)(const unsigned char* path, Character_Step step);
  Character_Step step;
};

// The system's own paths: its rules and its code page (System_Character_Length).
extern const Path_Syntax System_Path_Syntax;

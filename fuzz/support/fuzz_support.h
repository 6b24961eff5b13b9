// What the fuzz targets share: a failed property that stops the run with the bytes that broke
// it, whole files by name, a private working folder, and message boxes that only count.
#pragma once

#include <string>

// Reports `what` with `detail` and aborts, so that the fuzzer keeps the input as a finding.
void Require(bool holds, const char* what, const std::string& detail = std::string());

// The bytes with everything outside printable ASCII as \xNN, for a report.
std::string Show_Bytes(const std::string& bytes);

// The bytes a text-mode stream writes for `text`, by the rule itself: every LF as CR LF.
std::string Text_Mode_Written(const std::string& text);

// Whole files in binary through the launcher's own file layer.
std::string Read_File_Bytes(const char* path);
void Write_File_Bytes(const char* path, const std::string& bytes);

// Makes a fresh folder under the system's temporary folder (TMPDIR) current for the rest of
// the run, and removes it at exit: for the code that works on fixed file names
// (support/private_folder.cpp does so for the targets that need it).
void Enter_Private_Folder(const char* name);
// How many entries the current folder holds.
int Entries_In_Current_Folder();

// Every Message_Box call of the run adds one; nothing is shown.
extern int Boxes_Shown;

// The launcher's start-up and game launch, as the steps that WinMain runs in order. Each step
// shows its own message box; WinMain only decides whether to go on.
#pragma once

#include "platform/path_syntax.h"

extern const char Game_Executable[];  // the game, started from the launcher's folder
extern const char History_File[];     // the update history, opened after a download

// Widths of the working texts in bytes, the NUL included.
const int Module_Path_Size = 260;
const int Drive_Part_Size = 3;
const int Directory_Part_Size = 256;
const int Folder_Path_Size = 260;

// Splits a module path into its drive part ("C:", or empty when the path has none) and the
// folder that holds it: the drive part and the directory part without its closing separator,
// but a drive's or file system's root keeps its separator (E:\, /), since a bare E: would name
// the drive's current directory. `syntax` is the way the path is written: its separators, its
// drive prefix and its code page. false when the directory part does not fit its width.
bool Launcher_Folder(const char* module_path, const Path_Syntax& syntax, char* drive, char* folder);

// Makes the folder of `module_path` current and gives its drive part. `length` is what
// Module_File_Name answered: 0 or a cut path is a failure. On failure the start error has been
// shown.
bool Enter_Folder_Of(const char* module_path, int length, char* drive);

// Makes the launcher's own folder current (the start error on failure) and gives its drive part.
bool Enter_Launcher_Folder(char* drive);

// false, after its error box, for a drive whose type cannot be told or a CD-ROM drive.
bool Drive_Accepted(unsigned type);

// After `count` downloads (none: nothing happens): asks whether to show the update history,
// opens it on Yes and then says that the game starts.
void Offer_History(int count);

// Starts the game in the current folder with `arguments` as its parameters.
void Start_Game(const char* arguments);

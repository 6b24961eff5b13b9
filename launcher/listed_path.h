// Which paths of the server's file list the launcher will touch: only those that stay inside
// its own folder, name no device and take no name of the launcher's own temporary files.
#pragma once

// false when `path` could name something outside the current folder: it begins with "/" or
// "\", holds a ":" (a drive, or a stream of a file), or has a component (between "/" or "\")
// made only of dots and blanks with at least two dots. Windows drops trailing dots and blanks
// from a component, so "...", ".. " and ". ." all reach the parent folder there.
bool Listed_Path_Stays_Inside(const char* path);

// The whole rule for a listed file or folder: it stays inside (above), and no component
// - is a DOS device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$),
//   in any letter case, with or without an extension, with trailing dots or blanks: Windows
//   opens the device for any of these, in any folder;
// - is the name of a temporary file of the launcher's (launcher/temporary_files.h): the body's
//   in any folder, the raw responses' and the next manifest's in the top folder, compared as
//   Windows compares names, without letter case and trailing dots or blanks.
// The same rule holds on every target, so a list behaves alike everywhere.
bool Listed_Path_Allowed(const char* path);

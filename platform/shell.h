// The shell: opening a document, starting a program. Neither is waited for.
#pragma once

// Hands `file` to the shell with `verb` ("open" for a document; null for the default verb,
// which starts a program) and `parameters` (null for none), shown normally, in the current
// directory. true when the shell reported the start; nothing is known of what follows.
//
// POSIX: the default verb starts ./file itself with `parameters` split by the Windows rules
// (no shell reads them); "open" hands the file to xdg-open when it is installed.
bool Shell_Execute(const char* verb, const char* file, const char* parameters);

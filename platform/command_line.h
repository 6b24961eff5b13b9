// The process's command line as Windows keeps it: one byte string, the program name first.
//
// The tail and the argument rules here are pure and the same on every target, so the launcher's
// arguments never depend on how a C run-time's start-up cuts the line. The tail reads the
// program name as code page 932, a lead byte and its second byte stepped over whole. The
// argument rules go byte by byte: they only read lines that Quote_Arguments wrote, and POSIX
// arguments are any bytes (UTF-8 most often), which a pair rule would misread where a lead
// byte ends an argument and takes the blank or quote after it for its second byte.
#pragma once

#include <cstddef>

// The longest command line Windows gives a process, its NUL included.
const size_t Command_Line_Size = 32768;

// The whole command line of this process. Windows: as the system keeps it. POSIX: rebuilt from
// argv by Quote_Arguments when the program started (see platform/posix/entry); empty before.
const char* Process_Command_Line();

// What follows the program name and the blanks after it: the name runs to the first blank or
// control character outside double quotes; the blanks and control characters after it are
// skipped. Points into `command_line`; an empty text when nothing follows.
const char* Command_Line_Tail(const char* command_line);

// Joins argv into one Windows-style command line whose tail Split_Arguments reads back as the
// same arguments: the program name in double quotes when it holds a blank or a control
// character (a quote in it, or a lead byte that ends it, is written as '?'), each argument
// quoted and escaped only where it must be. false when the line would not fit in `size` bytes;
// `line` is then empty.
bool Quote_Arguments(int argc, const char* const* argv, char* line, size_t size);

// Splits the arguments of a command line (a tail, no program name) by the Windows rules:
// blanks and tabs separate outside double quotes; 2n backslashes before a quote give n and the
// quote opens or closes quoting; 2n+1 give n and a literal quote; other backslashes are
// literal; two quotes inside quoting give one literal quote. The texts go into `storage`
// (`size` bytes) and `argv` points at them. Returns the count, or -1 when `storage` or
// `capacity` is too small.
int Split_Arguments(const char* arguments, char* storage, size_t size, char** argv, int capacity);

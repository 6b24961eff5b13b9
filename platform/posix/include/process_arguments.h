// POSIX only: how the native entry hands its argv to Process_Command_Line.
#pragma once

// Rebuilds the Windows-style command line from argv (Quote_Arguments) and keeps it for
// Process_Command_Line. false when it would be longer than Windows allows; the line is then
// empty.
bool Remember_Process_Arguments(int argc, const char* const* argv);

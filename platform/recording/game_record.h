// The recording game library: every drawing call is kept with its arguments so that tests can
// check what a widget drew, in order. Off-screen graphics are handed out from a script.
#pragma once

#include <string>
#include <vector>

enum Game_Operation {
  Op_Pack_Rgb,
  Op_New_Offscreen,
  Op_Blit_Stretched,
  Op_Blit_Part,
  Op_Paint_Rect,
  Op_Print_Text,
  Op_Print_Text_Fmt,
};

struct Game_Call {
  Game_Operation operation;
  std::vector<long long> values;  // the numeric arguments, in the order they were passed
  std::string format;             // Print_Text_Fmt: the format as passed
  std::string text;               // Print_Text: the text; Print_Text_Fmt: the bytes it formatted
};

// Forgets the calls and the scripted handles; handles are then counted up from 1 again.
void Game_Record_Reset();
const std::vector<Game_Call>& Game_Record_Calls();
// The results of the next New_Offscreen calls, in order; once they are used up, each call gets
// the next handle of the count.
void Game_Record_Offscreen_Answers(const std::vector<int>& handles);

// One call as a line, e.g. Print_Text(42, 10, "\x81\x9a", 0xffff00, 0x000000) or
// Print_Text_Fmt(58, 10, 0xffffff, "%s") -> "forest": texts quoted and escaped (Escape_Bytes),
// colours in hex. Tests compare these lines so that a failure shows the call that differs.
std::string Game_Call_Line(const Game_Call& call);
std::vector<std::string> Game_Record_Lines();
// The colour value Pack_Rgb answers, for building expected lines.
unsigned Game_Record_Rgb(int red, int green, int blue);

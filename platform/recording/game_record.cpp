// The game library's drawing operations as a recorder of calls.
#include "platform/recording/game_record.h"

#include <cstdarg>
#include <cstdio>
#include <deque>

#include "platform/game_library.h"
#include "platform/recording/escaped_bytes.h"

namespace {

// Stands in for the drawing library without drawing: each drawing function appends its arguments
// to one shared list through Record, and tests read that list back raw or as lines. Of the
// results, only the handle from New_Offscreen depends on earlier calls. The list, the scripted
// handles and the count outlive a test, so Game_Record_Reset must run before a test that expects
// to start empty.
std::vector<Game_Call> calls;
std::deque<int> offscreen_answers;
int next_handle = 1;

void Record(Game_Operation operation, std::vector<long long> values, const char* format = "",
            const std::string& text = std::string())
{
  calls.push_back({operation, values, format, text});
}

const char* Operation_Name(Game_Operation operation)
{
  switch (operation) {
  case Op_Pack_Rgb:
    return "Pack_Rgb";
  case Op_New_Offscreen:
    return "New_Offscreen";
  case Op_Blit_Stretched:
    return "Blit_Stretched";
  case Op_Blit_Part:
    return "Blit_Part";
  case Op_Paint_Rect:
    return "Paint_Rect";
  case Op_Print_Text:
    return "Print_Text";
  case Op_Print_Text_Fmt:
    return "Print_Text_Fmt";
  }
  return "?";
}

std::string Quoted(const std::string& bytes)
{
  return "\"" + Escape_Bytes(bytes) + "\"";
}

std::string Number(long long value, bool colour)
{
  char text[32];
  snprintf(text, sizeof text, colour ? "0x%06llx" : "%lld", value);
  return text;
}

}  // namespace

void Game_Record_Reset()
{
  calls.clear();
  offscreen_answers.clear();
  next_handle = 1;
}

const std::vector<Game_Call>& Game_Record_Calls()
{
  // This is the live list, not a copy: later drawing calls grow it, which can invalidate
  // references to its elements.
  return calls;
}

void Game_Record_Offscreen_Answers(const std::vector<int>& handles)
{
  // Added behind answers still waiting, so scripting {5} and then {6} gives 5, 6.
  offscreen_answers.insert(offscreen_answers.end(), handles.begin(), handles.end());
}

unsigned Game_Record_Rgb(int red, int green, int blue)
{
  // The masks keep a component out of its neighbour's bits: 256 counts as 0 and -1 as 255.
  return (unsigned(red) & 0xff) << 16 | (unsigned(green) & 0xff) << 8 | (unsigned(blue) & 0xff);
}

std::string Game_Call_Line(const Game_Call& call)
{
  const std::vector<long long>& v = call.values;
  std::string line = Operation_Name(call.operation);
  line += "(";
  for (size_t i = 0; i < v.size(); ++i) {
    // The text is not among the values, so it goes in before the third number, its place in the
    // call.
    if (call.operation == Op_Print_Text && i == 2) {
      line += ", " + Quoted(call.text);
    }
    // Indexes count the stored values, so the colours of Print_Text are 2 and 3, not 3 and 4.
    const bool colour = (call.operation == Op_Paint_Rect && i == 4) ||
                        (call.operation == Op_Print_Text && i >= 2) ||
                        (call.operation == Op_Print_Text_Fmt && i == 2);
    line += (i ? ", " : "") + Number(v[i], colour);
  }
  if (call.operation == Op_Print_Text_Fmt) {
    line += ", " + Quoted(call.format) + ") -> " + Quoted(call.text);
    return line;
  }
  return line + ")";
}

std::vector<std::string> Game_Record_Lines()
{
  std::vector<std::string> lines;
  for (const Game_Call& call : calls) {
    lines.push_back(Game_Call_Line(call));
  }
  return lines;
}

Colour Pack_Rgb(int red, int green, int blue)
{
  Record(Op_Pack_Rgb, {red, green, blue});
  return Game_Record_Rgb(red, green, blue);
}

int New_Offscreen(int width, int height, int flag)
{
  Record(Op_New_Offscreen, {width, height, flag});
  // Scripted answers leave the count alone: after a reset and a script of {7}, three calls give 7,
  // 1, 2.
  if (offscreen_answers.empty()) {
    return next_handle++;
  }
  const int handle = offscreen_answers.front();
  offscreen_answers.pop_front();
  return handle;
}

int Blit_Stretched(int x1, int y1, int x2, int y2, int graph, int transparent)
{
  Record(Op_Blit_Stretched, {x1, y1, x2, y2, graph, transparent});
  return 0;
}

int Blit_Part(int x, int y, int src_x, int src_y, int width, int height, int graph, int transparent,
              int mirrored)
{
  Record(Op_Blit_Part, {x, y, src_x, src_y, width, height, graph, transparent, mirrored});
  return 0;
}

int Paint_Rect(int x1, int y1, int x2, int y2, Colour colour, int filled)
{
  Record(Op_Paint_Rect, {x1, y1, x2, y2, colour, filled});
  return 0;
}

int Print_Text(int x, int y, const char* text, Colour colour, Colour edge_colour)
{
  // A std::string cannot be built from null, so null is recorded like an empty text.
  Record(Op_Print_Text, {x, y, colour, edge_colour}, "", text ? text : "");
  return 0;
}

int Print_Text_Fmt(int x, int y, Colour colour, const char* format, ...)
{
  va_list args;
  va_start(args, format);
  va_list measure;
  // Measuring uses up its argument list, so it works on a copy and args stays fresh for the
  // formatting below.
  va_copy(measure, args);
  const int length = vsnprintf(nullptr, 0, format, measure);
  va_end(measure);
  std::string bytes(length > 0 ? size_t(length) : 0, '\0');
  if (length > 0) {
    // The extra byte is for the terminator: "forest" measures 6 and needs a limit of 7, or its
    // last letter would be cut.
    vsnprintf(&bytes[0], bytes.size() + 1, format, args);
  }
  va_end(args);
  Record(Op_Print_Text_Fmt, {x, y, colour}, format, bytes);
  return 0;
}

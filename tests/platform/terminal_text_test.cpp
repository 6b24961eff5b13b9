// Control characters in a text bound for the terminal.
#include "platform/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

TEST(Terminal_Text, ControlCharactersShowAsQuestionMarksAndOthersStay)
{
  // Literals are split where a hex digit follows a hex escape: "\x07b" would be read as one
  // escape.
  struct Case {
    const char* name;
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain", "data/stage.bin", "data/stage.bin"},
      {"escape_sequence",
       "a\x1b]0;title\x07"
       "b",
       "a?]0;title?b"},
      {"line_ends", "x\r\ny", "x??y"},
      {"delete",
       "a\x7f"
       "b",
       "a?b"},
      {"c1_control",
       "a\xc2\x9b"
       "2J",
       "a??2J"},
      {"japanese", "\xe3\x83\x80\xe3\x82\xa6\xc2\xa9", "\xe3\x83\x80\xe3\x82\xa6\xc2\xa9"},
      {"lone_c2_last", "a\xc2", "a\xc2"},
  };
  for (Case& c : cases) {
    std::string text = c.text;
    // Masking works in place, one mark for each masked byte, so the length stays. C2 9B becomes
    // two marks, while C2 A9 is left alone.
    Mask_Control_Characters(&text[0]);
    EXPECT_EQ(c.shown, text) << c.name;
  }
}

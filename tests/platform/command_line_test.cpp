// The command-line rules: the tail after the program name, and the Windows argument rules in
// both directions.
#include "platform/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace {

struct Tail_Case {
  const char* name;
  std::string line;
  std::string tail;
};

std::vector<std::string> Split(const std::string& arguments)
{
  char storage[1024];
  char* argv[64];
  const int count = Split_Arguments(arguments.c_str(), storage, sizeof storage, argv, 64);
  if (count < 0) {
    return {"<too long>"};
  }
  return std::vector<std::string>(argv, argv + count);
}

std::string Joined(const std::vector<std::string>& arguments)
{
  std::string shown;
  for (const std::string& argument : arguments) {
    shown += "[" + Escape_Bytes(argument) + "]";
  }
  return shown;
}

}  // namespace

TEST(Command_Line_Tail, SkipsTheProgramNameAndTheBlanksAfterIt)
{
  const Tail_Case cases[] = {
      {"plain", "launcher.exe -w 1", "-w 1"},
      {"quoted_name_with_blank", "\"C:\\My Games\\launcher.exe\"   -w \"a b\"", "-w \"a b\""},
      {"no_arguments", "launcher.exe", ""},
      {"only_blanks_after", "launcher.exe  \t ", ""},
      {"empty_line", "", ""},
      {"control_characters_end_and_follow_the_name", "launcher.exe\t\x01 x", "x"},
      {"quote_in_the_middle_of_the_name", "C:\\My\" \"Games\\l.exe a", "a"},
      // 表 is 0x95 0x5C: its second byte is a backslash, never a blank or a quote.
      {"double_byte_name", "C:\\\x95\x5c\\launcher.exe -w", "-w"},
      {"double_byte_name_in_quotes", "\"C:\\\x83\x51\x81\x5b\x83\x80 x\\l.exe\" \x83\x51",
       "\x83\x51"},
      // A lead byte steps over the byte after it, even a blank; bytes above 0x7F are no blanks.
      {"lead_byte_swallows_its_pair", "a\x81 b c", "c"},
      {"high_bytes_belong_to_the_name", "\xa0\xb1.exe x", "x"},
      {"lead_byte_last", "a\x81", ""},
      {"lone_quote", "\"C:\\launcher.exe -w 1", ""},
      {"lone_quote_in_the_arguments", "launcher.exe -w \"1", "-w \"1"},
      {"arguments_passed_byte_for_byte", "l.exe  a  \"b\\\"c\"\t\x83\x5c ",
       "a  \"b\\\"c\"\t\x83\x5c "},
  };
  for (const Tail_Case& c : cases) {
    EXPECT_EQ(Escape_Bytes(c.tail), Escape_Bytes(Command_Line_Tail(c.line.c_str()))) << c.name;
  }
}

TEST(Split_Arguments, FollowsTheWindowsRules)
{
  const struct {
    const char* name;
    std::string arguments;
    std::vector<std::string> argv;
  } cases[] = {
      {"none", "", {}},
      {"blanks_only", " \t ", {}},
      {"plain", "-w 1", {"-w", "1"}},
      {"quoted_blank", "-w \"a b\"", {"-w", "a b"}},
      {"quotes_join_pieces", "a\"b c\"d e", {"ab cd", "e"}},
      {"empty_quotes", "\"\" x", {"", "x"}},
      {"backslashes_alone_are_literal", "C:\\a\\\\b\\", {"C:\\a\\\\b\\"}},
      {"odd_backslashes_before_a_quote", "a\\\"b", {"a\"b"}},
      {"even_backslashes_before_a_quote", "\"a\\\\\" b", {"a\\", "b"}},
      {"three_backslashes_before_a_quote", "a\\\\\\\"b", {"a\\\"b"}},
      {"two_quotes_inside_quoting", "\"a\"\"b\" c", {"a\"b", "c"}},
      {"lone_quote_runs_to_the_end", "\"a b", {"a b"}},
      {"newline_is_no_separator", "a\nb", {"a\nb"}},
      // Byte by byte: a lead-like byte (the last of UTF-8's с) keeps no blank for its pair.
      {"lead_like_byte_before_a_blank", "\xd1\x81 x", {"\xd1\x81", "x"}},
      {"lead_like_byte_before_a_quote", "\"\xd1\x81\" x", {"\xd1\x81", "x"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Joined(c.argv), Joined(Split(c.arguments))) << c.name;
  }
}

TEST(Split_Arguments, ReportsStorageOrCapacityThatIsTooSmall)
{
  const struct {
    const char* arguments;
    size_t size;
    int capacity;
    int count;
  } cases[] = {
      {"abcd", 4, 2, -1},
      {"abc", 4, 2, 1},
      {"a b c", 4, 2, -1},
      {"a", 0, 2, -1},
      {"\"\"", 0, 2, -1},
      {"\"\"", 1, 2, 1},
      // Empty arguments write only their NUL: each needs its byte as much as any other.
      {"a \"\"", 3, 2, 2},
      {"a \"\"", 2, 2, -1},
      {"a \"\" \"\" \"\"", 2, 4, -1},
      {"\"\" \"\"", 1, 2, -1},
  };
  // The storage is followed by guard bytes that a split must never touch.
  const char Guard = '#';
  const size_t Guard_Size = 8;
  for (const auto& c : cases) {
    std::string storage(c.size + Guard_Size, Guard);
    char* argv[4];
    EXPECT_EQ(c.count, Split_Arguments(c.arguments, &storage[0], c.size, argv, c.capacity))
        << c.arguments << " into " << c.size << " bytes";
    EXPECT_EQ(std::string(Guard_Size, Guard), storage.substr(c.size))
        << c.arguments << " into " << c.size << " bytes";
  }
}

TEST(Quote_Arguments, GivesBackTheSameArgumentsThroughTheTailAndTheSplit)
{
  const std::vector<std::vector<std::string>> cases = {
      {"launcher"},
      {"/opt/my games/launcher", "-w", "a b"},
      {"l", ""},
      {"l", "a\"b", "c\\", "d\\\\\"e", "\"", "\\"},
      {"l", "tab\there", "new\nline", "C:\\dir\\"},
      {"l", "\x95\x5c", "\x95\x5c x", "\x83\x51\x81\x5b\x83\x80", "a \x95\x5c", "\x95\x5c\""},
      // UTF-8: テスト and с end in a byte that code page 932 would take for a lead byte.
      {"l", "\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88", "\xd1\x81", "\xd1\x81 \xd1\x81", "x"},
      // The tail skips control characters before the first argument.
      {"l",
       "\x01"
       "a",
       "\x1f"},
      // Program names the tail would misread: one ending in a lead-like byte (起動 in UTF-8),
      // one with a quote, one with a control character.
      {"/opt/\xe8\xb5\xb7\xe5\x8b\x95", "-w", "1"},
      {"/opt/\xe8\xb5\xb7\xe5\x8b\x95 x", "-w", "1"},
      {"/opt/a\"b", "-w", "1"},
      {"/opt/a\x01"
       "b",
       "-w", "1"},
  };
  for (const std::vector<std::string>& argv : cases) {
    std::vector<const char*> pointers;
    for (const std::string& argument : argv) {
      pointers.push_back(argument.c_str());
    }
    char line[1024];
    const int argc = static_cast<int>(pointers.size());
    ASSERT_TRUE(Quote_Arguments(argc, pointers.data(), line, sizeof line));
    const std::vector<std::string> arguments(argv.begin() + 1, argv.end());
    EXPECT_EQ(Joined(arguments), Joined(Split(Command_Line_Tail(line)))) << Escape_Bytes(line);
  }
}

TEST(Quote_Arguments, QuotesOnlyWhatNeedsIt)
{
  const char* argv[] = {"/opt/my games/launcher", "-w", "a b", "x\"y"};
  char line[128];
  ASSERT_TRUE(Quote_Arguments(4, argv, line, sizeof line));
  EXPECT_STREQ("\"/opt/my games/launcher\" -w \"a b\" \"x\\\"y\"", line);
}

TEST(Quote_Arguments, FailsEmptyWhenTheLineDoesNotFit)
{
  const char* argv[] = {"launcher", "abc"};
  char line[13];
  EXPECT_FALSE(Quote_Arguments(2, argv, line, 12));
  EXPECT_STREQ("", line);
  EXPECT_TRUE(Quote_Arguments(2, argv, line, sizeof line));
  EXPECT_STREQ("launcher abc", line);
}

// The text-mode translation as pure functions: the rules, and independence from how the data
// is cut.
#include "platform/text_mode.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/byte_cases.h"
#include "tests/support/temp_folder.h"

namespace {

std::string Encode(const std::string& in)
{
  // In the worst case every byte is an LF and doubles: "\n\n" needs 4 bytes. The extra one keeps
  // the buffer from being empty for empty input.
  std::vector<char> out(in.size() * 2 + 1);
  return std::string(out.data(), Text_Encode(in.data(), in.size(), out.data()));
}

// Feeds the text in pieces of `cut` bytes, which must not be 0 or the loop would never advance.
// One decoder serves all pieces, because a CR at the end of a piece cannot be judged until the
// next byte is known.
std::string Decode_In_Cuts(const std::string& in, size_t cut)
{
  Text_Decoder decoder;
  Text_Decoder_Reset(&decoder);
  std::string delivered;
  // A CR held back from the piece before can come out with this one. "a\rb" cut by 2 gives "a"
  // first, then "\rb": two bytes from one, hence the extra byte.
  std::vector<char> out(cut + 1);
  for (size_t at = 0; at < in.size(); at += cut) {
    const size_t n = std::min(cut, in.size() - at);
    delivered.append(out.data(), Text_Decode(&decoder, in.data() + at, n, out.data()));
  }
  // At the end no LF can follow any more, so a CR still held is delivered: "ab\r" keeps its CR.
  delivered.append(out.data(), Text_Decode_Finish(&decoder, out.data()));
  return delivered;
}

struct Rule {
  const char* name;
  std::string written;  // what the program writes
  std::string on_disk;  // what text mode puts on the disk
};

struct Read_Rule {
  const char* name;
  std::string on_disk;
  std::string delivered;
};

}  // namespace

TEST(Text_Mode, WritingTurnsEveryLfIntoCrLfAndNothingElse)
{
  const Rule rules[] = {
      {"empty", "", ""},
      {"lf", "\n", "\r\n"},
      {"cr_lf", "\r\n", "\r\r\n"},
      {"cr", "\r", "\r"},
      {"ctrl_z",
       "a\x1a"
       "b\n",
       "a\x1a"
       "b\r\n"},
      {"two_lf", "\n\n", "\r\n\r\n"},
  };
  for (const Rule& rule : rules) {
    EXPECT_EQ(Escape_Bytes(rule.on_disk), Escape_Bytes(Encode(rule.written))) << rule.name;
  }
}

TEST(Text_Mode, ReadingJoinsCrLfKeepsOtherCrAndStopsAtCtrlZ)
{
  const Read_Rule rules[] = {
      {"empty", "", ""},
      {"lf", "\n", "\n"},
      {"cr_lf", "\r\n", "\n"},
      {"cr_cr_lf", "\r\r\n", "\r\n"},
      {"lone_cr_last", "ab\r", "ab\r"},
      {"cr_then_byte", "a\rb", "a\rb"},
      {"ctrl_z_first",
       "\x1a"
       "abc",
       ""},
      {"ctrl_z_middle",
       "ab\x1a"
       "cd",
       "ab"},
      {"cr_before_ctrl_z", "a\r\x1a\n", "a\r"},
      {"cr_cr_cr_lf", "\r\r\r\n", "\r\r\n"},
  };
  for (const Read_Rule& rule : rules) {
    // 4096 is longer than any text in the table, so each is decoded in a single call.
    EXPECT_EQ(Escape_Bytes(rule.delivered), Escape_Bytes(Decode_In_Cuts(rule.on_disk, 4096)))
        << rule.name;
  }
}

TEST(Text_Mode, ReadingGivesTheSameBytesHoweverTheDataIsCut)
{
  for (const Byte_Case& c : Text_Mode_Cases()) {
    // One more than the size makes a single piece of the whole text and is not 0 for an empty one.
    const std::string whole = Decode_In_Cuts(c.bytes, c.bytes.size() + 1);
    for (size_t cut = 1; cut <= 64; ++cut) {
      ASSERT_EQ(whole, Decode_In_Cuts(c.bytes, cut)) << c.name << " cut " << cut;
    }
  }
}

TEST(Text_Mode, ATextWithoutCrOrCtrlZReadsBackAsWritten)
{
  const std::string lines = "path/one.dat\t1\tv2\nsecond\n\nlast";
  // The three LFs turn 30 bytes into 33. Cut by 7, the fourth piece ends with the CR at offset 27
  // and the fifth starts with its LF, so a split pair is covered too.
  EXPECT_EQ(lines, Decode_In_Cuts(Encode(lines), 7));
}

// Byte sequences that exercise the text-mode translation, shared by the pure tests and the
// comparison with the C run-time.
#pragma once

#include <string>
#include <vector>

struct Byte_Case {
  const char* name;
  std::string bytes;
};

inline std::string Bytes(const char* text, size_t n)
{
  return std::string(text, n);
}

// A CR placed so that it is the last byte of a block of `block` bytes, followed by `next`.
inline std::string Cr_At_Boundary(size_t block, char next)
{
  std::string bytes(block - 1, 'x');
  bytes += '\r';
  bytes += next;
  bytes += "tail\n";
  return bytes;
}

inline std::string Mixed_Run(size_t length)
{
  static const char pieces[] = {'a', '\n', '\r', 'b', '\r', '\n', 'c', '\r', '\r', '\n', ' '};
  std::string bytes;
  for (size_t i = 0; bytes.size() < length; ++i) {
    bytes += pieces[(i * 7 + i / 3) % sizeof pieces];
  }
  return bytes;
}

inline std::vector<Byte_Case> Text_Mode_Cases()
{
  std::vector<Byte_Case> cases = {
      {"empty", ""},
      {"lf", "\n"},
      {"cr_lf", "\r\n"},
      {"cr_cr_lf", "\r\r\n"},
      {"lone_cr_last", "abc\r"},
      {"lone_cr_inside", "a\rb"},
      {"cr_before_ctrl_z",
       "a\r\x1a"
       "b"},
      {"ctrl_z_first",
       "\x1a"
       "abc\n"},
      {"ctrl_z_middle",
       "ab\x1a"
       "cd\r\n"},
      {"ctrl_z_last", "line\r\n\x1a"},
      {"nul_bytes", Bytes("a\0\r\n\0b", 6)},
      {"high_bytes", "\x82\xa0\x81\x99\r\n\x8e\x9a\n"},
      {"lines_lf", "one\ntwo\nthree\n"},
      {"lines_cr_lf", "one\r\ntwo\r\nthree\r\n"},
  };
  for (size_t block : {512u, 4096u, 16384u}) {
    for (char next : {'\n', '\r', 'y', '\x1a'}) {
      cases.push_back({"cr_at_boundary", Cr_At_Boundary(block, next)});
    }
  }
  cases.push_back({"mixed_1000", Mixed_Run(1000)});
  cases.push_back({"mixed_70000", Mixed_Run(70000)});
  return cases;
}

// The command line: the tail after the program name and the split of arguments against small
// models of their rules; the bounds of the split and of the quoting (storage of any size,
// guarded behind its end); and the quoting read back through the tail and the split.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/support/fuzz_support.h"
#include "platform/command_line.h"

namespace {

typedef std::vector<std::string> Arguments;

bool Is_Lead_Byte(unsigned char byte)
{
  return (byte >= 0x81 && byte <= 0x9f) || (byte >= 0xe0 && byte <= 0xfc);
}

// The program name runs to the first blank or control character outside double quotes, a
// double-byte character taken whole; the blanks and control characters after it are skipped.
size_t Model_Tail(const std::string& line)
{
  size_t at = 0;
  bool quoted = false;
  while (at < line.size()) {
    const unsigned char byte = static_cast<unsigned char>(line[at]);
    if (byte == '"') {
      quoted = !quoted;
    } else if (!quoted && byte <= ' ') {
      break;
    }
    at += Is_Lead_Byte(byte) && at + 1 < line.size() ? 2 : 1;
  }
  while (at < line.size() && static_cast<unsigned char>(line[at]) <= ' ') {
    at++;
  }
  return at;
}

// Blanks and tabs separate outside quotes; 2n backslashes and a quote give n backslashes and
// the quote opens or closes; 2n + 1 give n and a literal quote; other backslashes are literal;
// a quote right after a quote that closes, inside quoting, is literal.
Arguments Model_Split(const std::string& text)
{
  Arguments arguments;
  size_t at = 0;
  for (;;) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
      at++;
    }
    if (at == text.size()) {
      return arguments;
    }
    std::string argument;
    bool quoted = false;
    while (at < text.size() && (quoted || (text[at] != ' ' && text[at] != '\t'))) {
      const size_t run_end = text.find_first_not_of('\\', at);
      const size_t run = (run_end == std::string::npos ? text.size() : run_end) - at;
      const bool quote_follows = at + run < text.size() && text[at + run] == '"';
      if (run > 0) {
        argument.append(quote_follows ? run / 2 : run, '\\');
        at += run;
        if (quote_follows && run % 2 == 1) {
          argument += '"';
          at++;
        }
      } else if (text[at] == '"') {
        if (quoted && at + 1 < text.size() && text[at + 1] == '"') {
          argument += '"';
          at += 2;
        } else {
          quoted = !quoted;
          at++;
        }
      } else {
        argument += text[at++];
      }
    }
    arguments.push_back(argument);
  }
}

std::string Show(const Arguments& arguments)
{
  std::string shown;
  for (const std::string& argument : arguments) {
    shown += "[" + Show_Bytes(argument) + "]";
  }
  return shown;
}

// Storage of exactly `size` bytes for the code under test, followed by guard bytes that it
// must leave alone.
struct Guarded {
  static const size_t Guard_Size = 16;
  static const char Guard = '\x5a';
  std::unique_ptr<char[]> bytes;
  size_t size;

  explicit Guarded(size_t size) : bytes(new char[size + Guard_Size]), size(size)
  {
    memset(bytes.get(), Guard, size + Guard_Size);
  }
  bool Guard_Intact() const
  {
    for (size_t i = size; i < size + Guard_Size; ++i) {
      if (bytes[i] != Guard) {
        return false;
      }
    }
    return true;
  }
};

// Split_Arguments with storage of `size` bytes and room for `capacity` pointers.
int Split(const std::string& text, size_t size, int capacity, Arguments* arguments)
{
  Guarded storage(size);
  std::unique_ptr<char*[]> argv(new char*[capacity > 0 ? capacity : 1]);
  const int count = Split_Arguments(text.c_str(), storage.bytes.get(), size, argv.get(), capacity);
  Require(storage.Guard_Intact(), "the split writes nothing past its storage", Show_Bytes(text));
  arguments->clear();
  for (int i = 0; i < count; ++i) {
    Require(argv[i] >= storage.bytes.get() && argv[i] < storage.bytes.get() + size,
            "every argument lies in the storage", Show_Bytes(text));
    arguments->push_back(argv[i]);
  }
  return count;
}

void Check_Split(const std::string& text, size_t size, int capacity)
{
  const Arguments expected = Model_Split(text);
  size_t needed = 0;
  for (const std::string& argument : expected) {
    needed += argument.size() + 1;
  }
  const int wanted_count = static_cast<int>(expected.size());
  Arguments got;
  Require(Split(text, needed, wanted_count, &got) == wanted_count && got == expected,
          "the split follows the rules",
          Show_Bytes(text) + "\nmodel " + Show(expected) + "\nsplit " + Show(got));
  const bool fits = size >= needed && capacity >= wanted_count;
  Require(Split(text, size, capacity, &got) == (fits ? wanted_count : -1),
          "the split fails exactly when the storage or the pointers are too few",
          Show_Bytes(text) + " into " + std::to_string(size) + " bytes, " +
              std::to_string(capacity) + " pointers");
}

// The pieces between NULs: the program name, then its arguments.
Arguments Pieces(const std::string& bytes)
{
  Arguments pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = bytes.find('\0', start);
    pieces.push_back(bytes.substr(start, end - start));
    if (end == std::string::npos) {
      return pieces;
    }
    start = end + 1;
  }
}

void Check_Quoting(const Arguments& argv, size_t size)
{
  std::vector<const char*> pointers;
  size_t room = 16;
  for (const std::string& argument : argv) {
    pointers.push_back(argument.c_str());
    room += 2 * argument.size() + 4;
  }
  const int argc = static_cast<int>(pointers.size());
  Guarded line(room);
  Require(Quote_Arguments(argc, pointers.data(), line.bytes.get(), room),
          "a line with room for every byte twice is quoted", Show(argv));
  const std::string quoted = line.bytes.get();
  const Arguments arguments(argv.begin() + 1, argv.end());
  Arguments read;
  Split(Command_Line_Tail(quoted.c_str()), quoted.size() + 1, argc, &read);
  Require(read == arguments, "the quoted line gives back the same arguments",
          Show(argv) + "\nline " + Show_Bytes(quoted) + "\nread " + Show(read));

  Guarded small(size);
  const bool fits = Quote_Arguments(argc, pointers.data(), small.bytes.get(), size);
  Require(fits == (size > quoted.size()), "the quoting fails exactly when the line does not fit",
          Show(argv) + " into " + std::to_string(size));
  Require(small.Guard_Intact(), "the quoting writes nothing past its line", Show(argv));
  if (size > 0) {
    Require(std::string(small.bytes.get()) == (fits ? quoted : ""),
            "a line that does not fit is left empty", Show(argv));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  FuzzedDataProvider provider(data, size);
  const size_t storage_size = provider.ConsumeIntegralInRange<size_t>(0, 300);
  const int capacity = provider.ConsumeIntegralInRange(0, 40);
  const std::string bytes = provider.ConsumeRemainingBytesAsString();
  const std::string line = bytes.substr(0, bytes.find('\0'));

  const char* tail = Command_Line_Tail(line.c_str());
  Require(static_cast<size_t>(tail - line.c_str()) == Model_Tail(line),
          "the tail starts where the rule says", Show_Bytes(line));
  Check_Split(line, storage_size, capacity);
  Check_Quoting(Pieces(bytes), storage_size);
  return 0;
}

// The text-mode file layer against its rule, written here as a small model: on writing every
// LF becomes CR LF; on reading CR LF becomes LF, any other CR stays, and a Ctrl-Z ends the
// data. Binary streams pass every byte. The bytes go through the pure translation in pieces
// of any size, and through the streams in writes and reads of any size and kind; neither may
// change the outcome. Runs in a private folder.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/support/fuzz_support.h"
#include "platform/files.h"
#include "platform/text_mode.h"

namespace {

const char File_Path[] = "text";

std::string Model_Read(const std::string& bytes)
{
  std::string read;
  for (size_t at = 0; at < bytes.size() && bytes[at] != '\x1a'; ++at) {
    const bool cr_before_lf = bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
    if (!cr_before_lf) {
      read += bytes[at];
    }
  }
  return read;
}

// Piece sizes taken in turn, over and over: how the data is cut into calls.
struct Cuts {
  std::vector<size_t> sizes;
  size_t next;

  size_t Take()
  {
    const size_t size = sizes[next];
    next = (next + 1) % sizes.size();
    return size;
  }
};

// Mostly small pieces; now and then one of a whole stream buffer or more, which binary reads
// and writes hand to the system directly.
Cuts Consume_Cuts(FuzzedDataProvider* provider)
{
  const size_t Small = 600;
  Cuts cuts = {{}, 0};
  const int count = provider->ConsumeIntegralInRange(1, 8);
  for (int i = 0; i < count; ++i) {
    const size_t size = provider->ConsumeIntegralInRange<size_t>(1, Small + 100);
    cuts.sizes.push_back(size <= Small ? size : File_Buffer_Size + size - Small - 50);
  }
  return cuts;
}

// The pure translation, each output in storage of exactly the size its contract names.
void Check_Translation(const std::string& bytes, Cuts cuts)
{
  std::string encoded;
  std::string decoded;
  Text_Decoder decoder;
  Text_Decoder_Reset(&decoder);
  for (size_t at = 0; at < bytes.size();) {
    const size_t n = std::min(cuts.Take(), bytes.size() - at);
    std::unique_ptr<char[]> out(new char[2 * n]);
    encoded.append(out.get(), Text_Encode(bytes.data() + at, n, out.get()));
    std::unique_ptr<char[]> in(new char[n + 1]);
    decoded.append(in.get(), Text_Decode(&decoder, bytes.data() + at, n, in.get()));
    at += n;
  }
  char last[1];
  decoded.append(last, Text_Decode_Finish(&decoder, last));
  Require(encoded == Text_Mode_Written(bytes), "the translation writes by the rule",
          Show_Bytes(bytes));
  Require(decoded == Model_Read(bytes), "the translation reads by the rule", Show_Bytes(bytes));
}

// Written through a stream: the first `lead` bytes in one write, the rest in writes of the cut
// sizes (one byte at a time where a cut is 1).
void Check_Stream_Write(const std::string& bytes, size_t lead, bool binary, Cuts cuts)
{
  File_Stream file;
  Require(File_Open(&file, File_Path, binary ? "wb" : "w"), "the file opens for writing");
  Require(File_Write(&file, bytes.data(), lead), "a write succeeds");
  for (size_t at = lead; at < bytes.size();) {
    const size_t n = std::min(cuts.Take(), bytes.size() - at);
    const bool written = n == 1 ? File_Put_Char(&file, static_cast<unsigned char>(bytes[at]))
                                : File_Write(&file, bytes.data() + at, n);
    Require(written, "a write succeeds");
    at += n;
  }
  Require(File_Close(&file), "the file closes");
  const std::string on_disk = Read_File_Bytes(File_Path);
  Require(on_disk == (binary ? bytes : Text_Mode_Written(bytes)), "a stream writes by the rule",
          (binary ? "binary " : "text ") + Show_Bytes(bytes));
}

// Read back through a stream: the first `lead` bytes in one read, then reads, lines and
// characters by turns; each call's result is checked against what is left to read.
void Check_Stream_Read(const std::string& bytes, size_t lead, bool binary, Cuts cuts)
{
  Write_File_Bytes(File_Path, bytes);
  const std::string expected = binary ? bytes : Model_Read(bytes);
  const std::string shown = (binary ? "binary " : "text ") + Show_Bytes(bytes);
  File_Stream file;
  Require(File_Open(&file, File_Path, binary ? "rb" : "r"), "the file opens for reading");
  size_t read = 0;  // bytes of `expected` delivered so far
  if (lead > 0) {
    std::unique_ptr<char[]> block(new char[lead]);
    Require(File_Read(&file, block.get(), lead) == lead &&
                expected.compare(0, lead, block.get(), lead) == 0,
            "the lead is read whole", shown);
    read = lead;
  }
  for (bool ended = false; !ended;) {
    const size_t n = cuts.Take();
    const size_t left = expected.size() - read;
    switch (n % 3) {
    case 0: {
      std::unique_ptr<char[]> block(new char[n]);
      const size_t got = File_Read(&file, block.get(), n);
      Require(got == std::min(n, left) && expected.compare(read, got, block.get(), got) == 0,
              "a read gives the next bytes", shown);
      read += got;
      ended = got < n;
      break;
    }
    case 1: {
      const int size = static_cast<int>(n / 3 + 2);
      std::unique_ptr<char[]> line(new char[size]);
      const char* got = File_Read_Line(&file, line.get(), size);
      const size_t lf = expected.find('\n', read);
      const size_t wanted =
          std::min(lf == std::string::npos ? left : lf + 1 - read, static_cast<size_t>(size - 1));
      Require((got == nullptr) == (left == 0), "a line is missing only at the end", shown);
      if (got != nullptr) {
        Require(expected.compare(read, wanted, line.get(), wanted) == 0 && line[wanted] == '\0',
                "a line runs to its LF or the buffer's end", shown);
        read += wanted;
      }
      ended = got == nullptr;
      break;
    }
    default: {
      const int c = File_Get_Char(&file);
      Require(c == (left == 0 ? File_End : static_cast<unsigned char>(expected[read])),
              "a character is the next byte", shown);
      read += c != File_End ? 1 : 0;
      ended = c == File_End;
      break;
    }
    }
  }
  Require(File_Close(&file), "the file closes");
  Require(read == expected.size(), "a stream reads every byte by the rule", shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  FuzzedDataProvider provider(data, size);
  const bool binary = provider.ConsumeBool();
  // A lead of filler puts the data's first bytes just before the end of the stream's buffer,
  // so a CR LF, a CR or a Ctrl-Z can fall across two reads of the system.
  const size_t filler = provider.ConsumeBool()
                            ? File_Buffer_Size - provider.ConsumeIntegralInRange<size_t>(0, 64)
                            : 0;
  const Cuts cuts = Consume_Cuts(&provider);
  const std::string fuzzed = provider.ConsumeRemainingBytesAsString();
  const std::string bytes = std::string(filler, 'f') + fuzzed;

  Check_Translation(fuzzed, cuts);
  Check_Stream_Write(bytes, filler, binary, cuts);
  Check_Stream_Read(bytes, filler, binary, cuts);
  return 0;
}

// The server's response on its way to the target file: the length meter that Http_Request
// feeds as the pieces arrive, and Save_Response_Body's status test, header skip and body copy,
// both against a small model of the header's end, the status rule and the length rule. The
// response is written as Http_Request writes it, in the same pieces. Runs in a private folder,
// and looks at no file name but the two it hands over.
#include <cstdint>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/support/fuzz_support.h"
#include "launcher/http_transfer.h"
#include "launcher/response_meter.h"
#include "platform/files.h"

namespace {

const char Response_Path[] = "dtmp";
const char Destination[] = "target";
const std::string Old_Target = "the good file a user had\n";

bool Is_Line_End(char c)
{
  return c == '\r' || c == '\n';
}

// The header ends at the fourth CR or LF in a row; the body begins after it. npos when the
// bytes end first.
size_t Body_Start(const std::string& bytes)
{
  int run = 0;
  for (size_t at = 0; at < bytes.size(); ++at) {
    run = Is_Line_End(bytes[at]) ? run + 1 : 0;
    if (run == 4) {
      return at + 1;
    }
  }
  return std::string::npos;
}

// The header's lines: the runs between CR or LF characters, the status line included.
std::vector<std::string> Header_Lines(const std::string& header)
{
  std::vector<std::string> lines;
  std::string line;
  for (const char c : header) {
    if (Is_Line_End(c)) {
      if (!line.empty()) {
        lines.push_back(line);
      }
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

// ---- The length rule: what the meter makes of the Content-Length lines. -------------------
// Now: the first line that reads as a length declares it; a line longer than the meter keeps is
// not read; a line that does not read as a length is passed over. The response fails when the
// header ended, declared a length, and fewer body bytes came. This is the piece to change
// when the rule changes.

const long long Length_Limit = 1LL << 53;

// "Content-Length:" in any letter case, blanks, decimal digits, blanks; -1 for anything else.
// A value that reached Length_Limit takes no further digit.
long long Declared_By(const std::string& line)
{
  const std::string name = "content-length:";
  if (line.size() > Meter_Line_Size || line.size() < name.size()) {
    return -1;
  }
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = line[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != name[i]) {
      return -1;
    }
  }
  size_t at = name.size();
  const auto skip_blanks = [&] {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) {
      at++;
    }
  };
  skip_blanks();
  const size_t digits = at;
  long long value = 0;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9' && value < Length_Limit) {
    value = value * 10 + (line[at++] - '0');
  }
  skip_blanks();
  return (at == digits || at != line.size()) ? -1 : value;
}

bool Length_Rule_Fails(const std::vector<std::string>& header_lines, long long body_length)
{
  for (const std::string& line : header_lines) {
    const long long declared = Declared_By(line);
    if (declared >= 0) {
      return body_length < declared;
    }
  }
  return false;
}

// The meter's verdict, as Http_Request asks for it.
bool Meter_Fails(const Response_Meter& meter)
{
  return Response_Meter_Cut_Short(&meter);
}
// ---- End of the length rule. ---------------------------------------------------------------

bool Model_Meter_Fails(const std::string& received)
{
  const size_t body = Body_Start(received);
  if (body == std::string::npos) {
    return false;
  }
  return Length_Rule_Fails(Header_Lines(received.substr(0, body)),
                           static_cast<long long>(received.size() - body));
}

// What Save_Response_Body leaves in the target: the body as the reader sees it (in text mode
// the received bytes up to the first Ctrl-Z), written in the transfer's mode. false when the
// response is refused: wrong status, or no end of the header.
bool Model_Saved_Body(const std::string& received, bool binary, std::string* target)
{
  if (received.compare(0, 15, "HTTP/1.1 200 OK") != 0) {
    return false;
  }
  const std::string seen = binary ? received : received.substr(0, received.find('\x1a'));
  const size_t body = Body_Start(seen);
  if (body == std::string::npos) {
    return false;
  }
  target->clear();
  for (size_t at = body; at < seen.size(); ++at) {
    if (!binary && seen[at] == '\n') {
      *target += '\r';
    }
    *target += seen[at];
  }
  return true;
}

std::vector<std::string> Cut(const std::string& bytes, size_t piece)
{
  std::vector<std::string> pieces;
  for (size_t at = 0; at < bytes.size(); at += piece) {
    pieces.push_back(bytes.substr(at, piece));
  }
  return pieces;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Enter_Private_Folder("response");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  FuzzedDataProvider provider(data, size);
  const bool binary = provider.ConsumeBool();
  const size_t piece = provider.ConsumeIntegralInRange<size_t>(1, 1024);
  const std::string received = provider.ConsumeRemainingBytesAsString();
  const std::vector<std::string> pieces = Cut(received, piece);
  const std::string shown = (binary ? "binary " : "text ") + Show_Bytes(received);

  Response_Meter meter;
  Response_Meter_Reset(&meter);
  for (const std::string& p : pieces) {
    Response_Meter_Feed(&meter, p.data(), p.size());
  }
  Require(Meter_Fails(meter) == Model_Meter_Fails(received),
          "the meter's verdict is the length rule's", shown);

  Write_File_Bytes(Destination, Old_Target);
  File_Stream response;
  Require(File_Open(&response, Response_Path, binary ? "wb" : "w"), "the response opens");
  for (const std::string& p : pieces) {
    File_Write(&response, p.data(), p.size());
  }
  Require(File_Close(&response), "the response is written whole");

  Boxes_Shown = 0;
  const int result = Save_Response_Body(Destination, Response_Path, binary);
  std::string expected;
  const bool saved = Model_Saved_Body(received, binary, &expected);
  const std::string target = Read_File_Bytes(Destination);
  Require(result == (saved ? 0 : 1), "the response is accepted as the model says", shown);
  Require(target == (saved ? expected : Old_Target),
          saved ? "the target holds the body" : "a refused response leaves the target as it was",
          shown + "\ntarget " + Show_Bytes(target));
  Require(Boxes_Shown == 0, "a target that can be written shows no box", shown);
  Require(Entries_In_Current_Folder() == 2, "nothing but the response and the target is left",
          shown);
  return 0;
}

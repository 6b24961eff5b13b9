// The server's response on its way to the target file: the length meter that Http_Request
// feeds as the pieces arrive, and Save_Response_Body's status test, header skip and body copy,
// both against a small model of the header's end, the status rule and the length rule. The
// response is written as Http_Request writes it, in the same pieces. Runs in a private folder,
// and looks at no file name but the two it hands over.
#include <algorithm>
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

// ---- The length rule: what the meter makes of the header's Content-Length lines. ----------
// A line that names Content-Length (in any letter case) declares a length: blanks, a plain
// decimal of at most Length_Limit, blanks. The response fails when such a line does not read
// (a line longer than the meter keeps cannot be read whole), when two lengths differ, when the
// body passes the length, and when the header ended and the body fell short of it; body bytes
// past the length are not kept. This is the piece to change when the rule changes.

const long long Length_Limit = 1LL << 53;

struct Length_Verdict {
  bool fails;
  size_t kept;  // of the received bytes, those the response keeps
};

bool Names_Length(const std::string& line)
{
  const std::string name = "content-length:";
  if (line.size() < name.size()) {
    return false;
  }
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = line[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != name[i]) {
      return false;
    }
  }
  return true;
}

// The length a line that names it declares; -1 when it does not read.
long long Declared_By(const std::string& line)
{
  if (line.size() > Meter_Line_Size) {
    return -1;
  }
  const size_t first = line.find_first_not_of(" \t", 15);
  const size_t last = line.find_last_not_of(" \t");
  if (first == std::string::npos || last < first) {
    return -1;
  }
  const std::string digits = line.substr(first, last + 1 - first);
  if (digits.find_first_not_of("0123456789") != std::string::npos) {
    return -1;
  }
  const std::string plain = digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
  const std::string limit = std::to_string(Length_Limit);
  if (plain.size() > limit.size() || (plain.size() == limit.size() && plain > limit)) {
    return -1;
  }
  return plain.empty() ? 0 : std::stoll(plain);
}

// `header_lines`: the lines that ended before the header did (or before the bytes did, when the
// header never ended); `body_start`: where the body begins, npos when the header never ended.
Length_Verdict Length_Rule(const std::vector<std::string>& header_lines, size_t body_start,
                           size_t received)
{
  bool fails = false;
  long long declared = -1;
  for (const std::string& line : header_lines) {
    if (!Names_Length(line)) {
      continue;
    }
    const long long value = Declared_By(line);
    if (value < 0 || (declared >= 0 && value != declared)) {
      fails = true;
    } else {
      declared = value;
    }
  }
  if (body_start == std::string::npos || declared < 0) {
    return {fails, received};
  }
  const long long body = static_cast<long long>(received - body_start);
  fails = fails || body != declared;
  return {fails, body_start + static_cast<size_t>(std::min(body, declared))};
}

// The meter's verdict, as Http_Request asks for it.
bool Meter_Fails(const Response_Meter& meter)
{
  return Response_Meter_Refused(&meter) || Response_Meter_Cut_Short(&meter);
}
// ---- End of the length rule. ---------------------------------------------------------------

Length_Verdict Model_Meter(const std::string& received)
{
  const size_t body = Body_Start(received);
  const std::string header = body == std::string::npos ? received : received.substr(0, body);
  return Length_Rule(Header_Lines(header), body, received.size());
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
  *target = binary ? seen.substr(body) : Text_Mode_Written(seen.substr(body));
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  FuzzedDataProvider provider(data, size);
  const bool binary = provider.ConsumeBool();
  const size_t piece = provider.ConsumeIntegralInRange<size_t>(1, 1024);
  const std::string received = provider.ConsumeRemainingBytesAsString();
  const std::string shown = (binary ? "binary " : "text ") + Show_Bytes(received);

  // Each piece is metered, and what the meter keeps of it is written, as Http_Request does.
  Response_Meter meter;
  Response_Meter_Reset(&meter);
  Write_File_Bytes(Destination, Old_Target);
  File_Stream response;
  Require(File_Open(&response, Response_Path, binary ? "wb" : "w"), "the response opens");
  size_t kept = 0;
  for (const std::string& p : Cut(received, piece)) {
    const size_t kept_of_piece = Response_Meter_Feed(&meter, p.data(), p.size());
    Require(kept_of_piece <= p.size(), "the meter keeps no more than it got", shown);
    File_Write(&response, p.data(), kept_of_piece);
    kept += kept_of_piece;
  }
  Require(File_Close(&response), "the response is written whole");
  const Length_Verdict verdict = Model_Meter(received);
  Require(Meter_Fails(meter) == verdict.fails, "the meter's verdict is the length rule's", shown);
  Require(kept == verdict.kept, "the meter keeps the bytes the length rule keeps", shown);

  Boxes_Shown = 0;
  const int result = Save_Response_Body(Destination, Response_Path, binary);
  std::string expected;
  const bool saved = Model_Saved_Body(received.substr(0, kept), binary, &expected);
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

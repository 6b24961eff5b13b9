// Http_Request: one HTTP/1.0 request on a connection of its own, and everything the server
// sends until it closes written raw into the response file.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "launcher/http_transfer.h"
#include "launcher/response_meter.h"
#include "launcher/response_room.h"
#include "launcher/speed_floor.h"
#include "launcher/update_server.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sockets.h"

#if !defined(BRENMOOR_CONNECT_TIMEOUT_MS) || !defined(BRENMOOR_IDLE_TIMEOUT_MS) || \
    !defined(BRENMOOR_SPEED_FLOOR) || !defined(BRENMOOR_SPEED_WINDOW_MS)
#error "the build must define the time-outs and the speed floor of a request"
#endif

int Http_Connect_Timeout_Ms = BRENMOOR_CONNECT_TIMEOUT_MS;
int Http_Idle_Timeout_Ms = BRENMOOR_IDLE_TIMEOUT_MS;
int Http_Speed_Floor = BRENMOOR_SPEED_FLOOR;
int Http_Speed_Window_Ms = BRENMOOR_SPEED_WINDOW_MS;

namespace {

// The one buffer of a request: each piece of the request is formatted into it, and each
// received piece lands in it.
const size_t Transfer_Buffer_Size = 1024;
const int Request_Pieces = 4;
// More addresses than any name of the update server has; the rest of a longer list is unused.
const int Max_Addresses = 32;

struct Request_Text {
  const char* method;
  const char* directory;
  const char* file_name;
  const char* body;
};

void Diagnostic(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Diagnostic(const char* format, ...)
{
  va_list values;
  va_start(values, format);
  vprintf(format, values);
  va_end(values);
  fflush(stdout);
}

// Formats piece `index` into the cleared buffer; false when its text would not fit whole.
bool Format_Piece(char* buffer, int index, const Request_Text& request)
{
  memset(buffer, 0, Transfer_Buffer_Size);
  int length = -1;
  switch (index) {
  case 0:
    length = snprintf(buffer, Transfer_Buffer_Size, "%s %s%s HTTP/1.0\r\n", request.method,
                      request.directory, request.file_name);
    break;
  case 1:
    length = snprintf(buffer, Transfer_Buffer_Size,
                      "Content-Type:application/x-www-form-urlencoded\r\n");
    break;
  case 2:
    length = snprintf(buffer, Transfer_Buffer_Size, "Content-Length: %d\r\n\r\n",
                      static_cast<int>(strlen(request.body)));
    break;
  case 3:
    length = snprintf(buffer, Transfer_Buffer_Size, "%s\r\n\r\n", request.body);
    break;
  }
  return length >= 0 && static_cast<size_t>(length) < Transfer_Buffer_Size;
}

// How long one receive may wait. A window without a byte is under any floor, so with the
// low-speed bound on, a silent peer is given up after a window at the latest.
int Receive_Timeout_Ms()
{
  if (Speed_Floor_Applies(Http_Speed_Floor, Http_Speed_Window_Ms) &&
      (Http_Idle_Timeout_Ms < 0 || Http_Speed_Window_Ms < Http_Idle_Timeout_Ms)) {
    return Http_Speed_Window_Ms;
  }
  return Http_Idle_Timeout_Ms;
}

// A stream socket with the request's time-outs, set once for all its sends and receives;
// Socket_None, with the diagnostic, when it cannot be made.
Socket_Handle Open_Socket()
{
  const Socket_Handle socket = Socket_Open_Stream();
  if (socket == Socket_None) {
    Diagnostic("socket : %d\n", Socket_Last_Error());
    return Socket_None;
  }
  if (!Socket_Set_Timeouts(socket, Http_Idle_Timeout_Ms, Receive_Timeout_Ms())) {
    const int error = Socket_Last_Error();
    Socket_Close(socket);
    Diagnostic("socket : %d\n", error);
    return Socket_None;
  }
  return socket;
}

// Closes *socket and opens another in its place; on failure *socket is Socket_None.
bool Replace_Socket(Socket_Handle* socket)
{
  Socket_Close(*socket);
  *socket = Open_Socket();
  return *socket != Socket_None;
}

// Tries the addresses in order. A connect that timed out leaves its socket mid-attempt on
// every target, so each address after the first gets a fresh socket.
bool Connect_Any(Socket_Handle* socket, const uint32_t* addresses, int count)
{
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !Replace_Socket(socket)) {
      return false;
    }
    if (Socket_Connect(*socket, addresses[i], Update_Server_Port, Http_Connect_Timeout_Ms)) {
      return true;
    }
  }
  Diagnostic("connect : %d\n", Socket_Last_Error());
  return false;
}

// A dotted address is connected as it stands; a name is looked up first.
bool Connect_To_Host(Socket_Handle* socket, const char* host)
{
  uint32_t addresses[Max_Addresses];
  if (Socket_Parse_Dotted(host, &addresses[0])) {
    return Connect_Any(socket, addresses, 1);
  }
  int error = 0;
  const int count = Socket_Resolve(host, addresses, Max_Addresses, &error);
  if (count < 0) {
    if (error == Socket_Error_Host_Not_Found) {
      Diagnostic("host not found : %s\n", host);
    }
    return false;
  }
  return Connect_Any(socket, addresses, count);
}

// The system may take part of the request; the rest follows until all of it is sent.
bool Send_Whole(Socket_Handle socket, const char* data, size_t n)
{
  while (n > 0) {
    const long sent = Socket_Send(socket, data, n);
    if (sent < 0) {
      Diagnostic("send : %d\n", Socket_Last_Error());
      return false;
    }
    data += sent;
    n -= static_cast<size_t>(sent);
  }
  return true;
}

// The pieces go out together in one send: a server that has read the request's header may
// answer and close before a piece that came later was read, and a close with unread data is a
// reset, which throws away the reply still on its way (nginx does so with the last CR LF CR LF
// of a request). Each piece is still formatted in the one buffer and keeps its bytes.
struct Request_Bytes {
  char bytes[Request_Pieces * Transfer_Buffer_Size];
  size_t length;
};

// false when a piece would not fit its buffer: a cut piece would be a different request, so
// such a request is refused before anything is sent.
bool Build_Request(char* buffer, const Request_Text& request, Request_Bytes* whole)
{
  whole->length = 0;
  for (int index = 0; index < Request_Pieces; ++index) {
    if (!Format_Piece(buffer, index, request)) {
      return false;
    }
    const size_t piece_length = strlen(buffer);
    memcpy(whole->bytes + whole->length, buffer, piece_length);
    whole->length += piece_length;
  }
  return true;
}

// Until its header has declared a length, a response may grow only while the drive keeps its
// reserve: nothing else would stop a body that never ends from filling the disk.
bool Room_For_Piece(Response_Room* room, const Response_Meter& meter, size_t n)
{
  const bool length_declared = meter.header_done && meter.declared_length >= 0;
  return length_declared || Response_Room_Take(room, n);
}

// The low-speed bound, judged as each piece arrives: a peer that stayed under the floor for a
// whole window is given up on as a silent one is, with the same diagnostic.
bool Fast_Enough(Speed_Floor* floor, long got)
{
  if (Speed_Floor_Holds(floor, static_cast<size_t>(got), Clock_Milliseconds())) {
    return true;
  }
  Diagnostic("recv : %d\n", Socket_Error_Timed_Out);
  return false;
}

// Receives until the server closes. The request fails when a piece fails to arrive or to be
// written (a full disk) or would take the drive's reserve, when the peer is too slow, when the
// header's length cannot be trusted, and when the body fell short of the length its header
// declared (the server closed early, and a cut file must not pass for a whole one) or went past
// it (the file stops at the declared end).
int Receive_Response(Socket_Handle socket, char* buffer, const char* response_path, bool binary)
{
  File_Stream file;
  if (!File_Open(&file, response_path, binary ? "wb" : "w")) {
    return 1;
  }
  Response_Meter meter;
  Response_Meter_Reset(&meter);
  Response_Room room;
  Response_Room_Start(&room, binary);
  Speed_Floor floor;
  Speed_Floor_Start(&floor, Http_Speed_Floor, Http_Speed_Window_Ms, Clock_Milliseconds());
  bool received = true;
  for (;;) {
    memset(buffer, 0, Transfer_Buffer_Size);
    const long got = Socket_Receive(socket, buffer, Transfer_Buffer_Size);
    if (got < 0) {
      Diagnostic("recv : %d\n", Socket_Last_Error());
      received = false;
      break;
    }
    if (got == 0) {
      break;
    }
    const size_t kept = Response_Meter_Feed(&meter, buffer, static_cast<size_t>(got));
    if (!Room_For_Piece(&room, meter, kept)) {
      received = false;
      break;
    }
    if (!File_Write(&file, buffer, kept) || Response_Meter_Refused(&meter)) {
      received = false;
      break;
    }
    if (!Fast_Enough(&floor, got)) {
      received = false;
      break;
    }
  }
  const bool written = File_Close(&file);
  return (received && written && !Response_Meter_Cut_Short(&meter)) ? 0 : 1;
}

int Exchange(Socket_Handle* socket, const char* host, char* buffer, const Request_Bytes& request,
             const char* response_path, bool binary)
{
  if (!Connect_To_Host(socket, host) || !Send_Whole(*socket, request.bytes, request.length)) {
    return 1;
  }
  if (response_path == nullptr) {
    return 0;
  }
  return Receive_Response(*socket, buffer, response_path, binary);
}

}  // namespace

int Http_Request(const char* host, const char* directory, const char* file_name, const char* body,
                 const char* response_path, bool binary)
{
  if (host == nullptr || directory == nullptr || file_name == nullptr) {
    return 1;
  }
  Request_Text request = {"GET", directory, file_name, body != nullptr ? body : ""};
  if (request.body[0] != '\0') {
    request.method = "POST";
  }
  char buffer[Transfer_Buffer_Size];
  Request_Bytes whole;
  if (!Build_Request(buffer, request, &whole)) {
    return 1;
  }
  if (!Sockets_Start()) {
    Diagnostic("WSAStartup failed\n");
    return 1;
  }
  Socket_Handle socket = Open_Socket();
  int result = 1;
  if (socket != Socket_None) {
    result = Exchange(&socket, host, buffer, whole, response_path, binary);
  }
  if (socket != Socket_None) {
    Socket_Close(socket);
  }
  Sockets_End();
  return result;
}

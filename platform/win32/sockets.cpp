// Windows Sockets. The error numbers are the system's own, so nothing is translated here.
//
// Sends and receives block with the system's time-outs (SO_SNDTIMEO, SO_RCVTIMEO), set once per
// socket, rather than waiting in select: under Wine a reset seen through select reads as an
// orderly close, while a blocking receive reports it. Only connect and accept wait in select.
#include "platform/sockets.h"

#include <winsock2.h>

#include <cstring>

namespace {

SOCKET As_Socket(Socket_Handle socket)
{
  return static_cast<SOCKET>(socket);
}

// Waits until the socket is readable (or, with `for_write`, writable or failed to connect);
// false on a time-out or a failure.
bool Wait_For(Socket_Handle socket, bool for_write, int timeout_ms)
{
  fd_set ready;
  fd_set failed;
  FD_ZERO(&ready);
  FD_ZERO(&failed);
  FD_SET(As_Socket(socket), &ready);
  FD_SET(As_Socket(socket), &failed);
  timeval limit = {timeout_ms / 1000, (timeout_ms % 1000) * 1000};
  const int count = select(0, for_write ? nullptr : &ready, for_write ? &ready : nullptr, &failed,
                           timeout_ms < 0 ? nullptr : &limit);
  if (count == 0) {
    WSASetLastError(WSAETIMEDOUT);
    return false;
  }
  return count > 0;
}

sockaddr_in Make_Address(uint32_t address, int port)
{
  sockaddr_in result;
  memset(&result, 0, sizeof result);
  result.sin_family = AF_INET;
  result.sin_port = htons(static_cast<u_short>(port));
  result.sin_addr.s_addr = address;
  return result;
}

bool Set_Blocking(SOCKET socket, bool blocking)
{
  u_long non_blocking = blocking ? 0 : 1;
  return ioctlsocket(socket, FIONBIO, &non_blocking) == 0;
}

// The system's own time-out (0: none) for blocking sends and receives. A socket that timed out
// is left in an undefined state, which is fine: every caller closes it then.
bool Set_Timeout(Socket_Handle socket, int option, int timeout_ms)
{
  const DWORD limit = timeout_ms < 0 ? 0 : (timeout_ms == 0 ? 1 : static_cast<DWORD>(timeout_ms));
  return setsockopt(As_Socket(socket), SOL_SOCKET, option, reinterpret_cast<const char*>(&limit),
                    sizeof limit) == 0;
}

// A refused connection shows as ready in the failed set; its reason is in SO_ERROR.
bool Connect_Succeeded(Socket_Handle socket)
{
  int status = 0;
  int size = sizeof status;
  if (getsockopt(As_Socket(socket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&status),
                 &size) != 0) {
    return false;
  }
  if (status != 0) {
    WSASetLastError(status);
    return false;
  }
  return true;
}

}  // namespace

bool Sockets_Start()
{
  WSADATA data;
  return WSAStartup(MAKEWORD(2, 0), &data) == 0;
}

void Sockets_End()
{
  WSACleanup();
}

int Socket_Last_Error()
{
  return WSAGetLastError();
}

Socket_Handle Socket_Open_Stream()
{
  const SOCKET result = socket(AF_INET, SOCK_STREAM, 0);
  return result == INVALID_SOCKET ? Socket_None : static_cast<Socket_Handle>(result);
}

void Socket_Close(Socket_Handle socket)
{
  closesocket(As_Socket(socket));
}

void Socket_Close_Reset(Socket_Handle socket)
{
  linger option = {1, 0};
  setsockopt(As_Socket(socket), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&option),
             sizeof option);
  closesocket(As_Socket(socket));
}

bool Socket_Parse_Dotted(const char* text, uint32_t* address)
{
  const unsigned long parsed = inet_addr(text);
  if (parsed == INADDR_NONE) {
    return false;
  }
  *address = static_cast<uint32_t>(parsed);
  return true;
}

int Socket_Resolve_Name(const char* name, uint32_t* addresses, int capacity, int* error)
{
  const hostent* host = gethostbyname(name);
  if (host == nullptr) {
    *error = WSAGetLastError();
    return -1;
  }
  int count = 0;
  while (count < capacity && host->h_addr_list[count] != nullptr) {
    memcpy(&addresses[count], host->h_addr_list[count], sizeof addresses[count]);
    count++;
  }
  return count;
}

// Connects without blocking, so the wait can be bounded, then makes the socket blocking again.
bool Socket_Connect(Socket_Handle socket, uint32_t address, int port, int timeout_ms)
{
  const sockaddr_in peer = Make_Address(address, port);
  if (!Set_Blocking(As_Socket(socket), false)) {
    return false;
  }
  if (connect(As_Socket(socket), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0 &&
      (WSAGetLastError() != WSAEWOULDBLOCK || !Wait_For(socket, true, timeout_ms) ||
       !Connect_Succeeded(socket))) {
    return false;
  }
  return Set_Blocking(As_Socket(socket), true);
}

bool Socket_Set_Timeouts(Socket_Handle socket, int send_timeout_ms, int receive_timeout_ms)
{
  return Set_Timeout(socket, SO_SNDTIMEO, send_timeout_ms) &&
         Set_Timeout(socket, SO_RCVTIMEO, receive_timeout_ms);
}

long Socket_Send(Socket_Handle socket, const void* data, size_t n)
{
  const int sent = send(As_Socket(socket), static_cast<const char*>(data), static_cast<int>(n), 0);
  return sent == SOCKET_ERROR ? -1 : sent;
}

long Socket_Receive(Socket_Handle socket, void* data, size_t n)
{
  const int got = recv(As_Socket(socket), static_cast<char*>(data), static_cast<int>(n), 0);
  return got == SOCKET_ERROR ? -1 : got;
}

Socket_Handle Socket_Listen_Loopback(int* port)
{
  const Socket_Handle listener = Socket_Open_Stream();
  if (listener == Socket_None) {
    return Socket_None;
  }
  sockaddr_in local = Make_Address(htonl(INADDR_LOOPBACK), 0);
  int size = sizeof local;
  if (!Set_Blocking(As_Socket(listener), false) ||
      bind(As_Socket(listener), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      listen(As_Socket(listener), 16) != 0 ||
      getsockname(As_Socket(listener), reinterpret_cast<sockaddr*>(&local), &size) != 0) {
    const int error = WSAGetLastError();
    closesocket(As_Socket(listener));
    WSASetLastError(error);
    return Socket_None;
  }
  *port = ntohs(local.sin_port);
  return listener;
}

Socket_Handle Socket_Accept(Socket_Handle listener, int timeout_ms)
{
  for (;;) {
    if (!Wait_For(listener, false, timeout_ms)) {
      return Socket_None;
    }
    // The listener waits without blocking; what it accepts blocks as every other socket does.
    const SOCKET accepted = accept(As_Socket(listener), nullptr, nullptr);
    if (accepted != INVALID_SOCKET) {
      Set_Blocking(accepted, true);
      return static_cast<Socket_Handle>(accepted);
    }
    if (WSAGetLastError() != WSAEWOULDBLOCK && WSAGetLastError() != WSAECONNRESET) {
      return Socket_None;
    }
  }
}

// BSD sockets, reporting failures with Windows Sockets numbers.
//
// As on Windows, a connected socket blocks, and its sends and receives are bounded by the
// system's own time-outs (SO_SNDTIMEO, SO_RCVTIMEO), set once per socket; only connect and
// accept wait in poll, on a socket that does not block.
#include "platform/sockets.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Per thread, as WSAGetLastError is: a test peer runs beside the client on its own thread.
thread_local int last_error = 0;

// The BSD errno values that Windows Sockets numbers as 10000 + the BSD value; Linux numbers
// them differently, hence the table.
struct Errno_Entry {
  int errno_value;
  int wsa_value;
};
const Errno_Entry Errno_Table[] = {
    {EINTR, 10004},           {EBADF, 10009},        {EACCES, 10013},
    {EFAULT, 10014},          {EINVAL, 10022},       {EMFILE, 10024},
    {EWOULDBLOCK, 10035},     {EINPROGRESS, 10036},  {EALREADY, 10037},
    {ENOTSOCK, 10038},        {EDESTADDRREQ, 10039}, {EMSGSIZE, 10040},
    {EPROTOTYPE, 10041},      {ENOPROTOOPT, 10042},  {EPROTONOSUPPORT, 10043},
    {ESOCKTNOSUPPORT, 10044}, {EOPNOTSUPP, 10045},   {EPFNOSUPPORT, 10046},
    {EAFNOSUPPORT, 10047},    {EADDRINUSE, 10048},   {EADDRNOTAVAIL, 10049},
    {ENETDOWN, 10050},        {ENETUNREACH, 10051},  {ENETRESET, 10052},
    {ECONNABORTED, 10053},    {ECONNRESET, 10054},   {ENOBUFS, 10055},
    {EISCONN, 10056},         {ENOTCONN, 10057},     {ESHUTDOWN, 10058},
    {EPIPE, 10058},           {ETOOMANYREFS, 10059}, {ETIMEDOUT, 10060},
    {ECONNREFUSED, 10061},    {ELOOP, 10062},        {ENAMETOOLONG, 10063},
    {EHOSTDOWN, 10064},       {EHOSTUNREACH, 10065},
};

int Translate_Errno(int value)
{
  for (const Errno_Entry& entry : Errno_Table) {
    if (entry.errno_value == value) {
      return entry.wsa_value;
    }
  }
  return value;
}

int Translate_Resolver_Error(int value)
{
  switch (value) {
  case EAI_NONAME:
    return Socket_Error_Host_Not_Found;
#ifdef EAI_NODATA
  case EAI_NODATA:
    return Socket_Error_No_Data;
#endif
  case EAI_AGAIN:
    return Socket_Error_Try_Again;
  case EAI_FAIL:
    return Socket_Error_No_Recovery;
  case EAI_SYSTEM:
    return Translate_Errno(errno);
  default:
    return value;
  }
}

bool Fail_With_Errno()
{
  last_error = Translate_Errno(errno);
  return false;
}

int Fd(Socket_Handle socket)
{
  return static_cast<int>(socket);
}

// Waits until the socket is ready for `events`; false on a time-out or a failure.
bool Wait_For(Socket_Handle socket, short events, int timeout_ms)
{
  pollfd entry = {Fd(socket), events, 0};
  for (;;) {
    const int ready = poll(&entry, 1, timeout_ms);
    if (ready > 0) {
      return true;
    }
    if (ready == 0) {
      last_error = Socket_Error_Timed_Out;
      return false;
    }
    if (errno != EINTR) {
      return Fail_With_Errno();
    }
  }
}

bool Set_Blocking(int fd, bool blocking)
{
  const int flags = fcntl(fd, F_GETFL);
  return flags >= 0 &&
         fcntl(fd, F_SETFL, blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK)) == 0;
}

// The system's time-out for blocking sends or receives (0 there means none, so 0 ms becomes the
// shortest wait the system has).
bool Set_Timeout(int fd, int option, int timeout_ms)
{
  timeval limit = {0, 0};
  if (timeout_ms == 0) {
    limit.tv_usec = 1;
  } else if (timeout_ms > 0) {
    limit.tv_sec = timeout_ms / 1000;
    limit.tv_usec = (timeout_ms % 1000) * 1000;
  }
  return setsockopt(fd, SOL_SOCKET, option, &limit, sizeof limit) == 0 || Fail_With_Errno();
}

// A blocking call that gave up because its time-out passed reports EAGAIN.
long Fail_Blocking_Call()
{
  last_error =
      (errno == EAGAIN || errno == EWOULDBLOCK) ? Socket_Error_Timed_Out : Translate_Errno(errno);
  return -1;
}

sockaddr_in Make_Address(uint32_t address, int port)
{
  sockaddr_in result;
  memset(&result, 0, sizeof result);
  result.sin_family = AF_INET;
  result.sin_port = htons(static_cast<uint16_t>(port));
  result.sin_addr.s_addr = address;
  return result;
}

}  // namespace

bool Sockets_Start()
{
  return true;
}

void Sockets_End()
{
}

int Socket_Last_Error()
{
  return last_error;
}

Socket_Handle Socket_Open_Stream()
{
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    Fail_With_Errno();
    return Socket_None;
  }
  if (!Set_Blocking(fd, false)) {
    Fail_With_Errno();
    close(fd);
    return Socket_None;
  }
  return fd;
}

void Socket_Close(Socket_Handle socket)
{
  close(Fd(socket));
}

void Socket_Close_Reset(Socket_Handle socket)
{
  linger option = {1, 0};
  setsockopt(Fd(socket), SOL_SOCKET, SO_LINGER, &option, sizeof option);
  close(Fd(socket));
}

bool Socket_Parse_Dotted(const char* text, uint32_t* address)
{
  const in_addr_t parsed = inet_addr(text);
  if (parsed == INADDR_NONE) {
    return false;
  }
  *address = parsed;
  return true;
}

int Socket_Resolve_Name(const char* name, uint32_t* addresses, int capacity, int* error)
{
  addrinfo hints;
  memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const int status = getaddrinfo(name, nullptr, &hints, &list);
  if (status != 0) {
    *error = Translate_Resolver_Error(status);
    return -1;
  }
  int count = 0;
  for (const addrinfo* entry = list; entry != nullptr && count < capacity; entry = entry->ai_next) {
    addresses[count++] = reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr;
  }
  freeaddrinfo(list);
  return count;
}

// Connects without blocking, so the wait can be bounded, then makes the socket blocking.
bool Socket_Connect(Socket_Handle socket, uint32_t address, int port, int timeout_ms)
{
  const sockaddr_in peer = Make_Address(address, port);
  if (connect(Fd(socket), reinterpret_cast<const sockaddr*>(&peer), sizeof peer) != 0) {
    if (errno != EINPROGRESS && errno != EINTR) {
      return Fail_With_Errno();
    }
    if (!Wait_For(socket, POLLOUT, timeout_ms)) {
      return false;
    }
    int status = 0;
    socklen_t size = sizeof status;
    if (getsockopt(Fd(socket), SOL_SOCKET, SO_ERROR, &status, &size) != 0) {
      return Fail_With_Errno();
    }
    if (status != 0) {
      last_error = Translate_Errno(status);
      return false;
    }
  }
  return Set_Blocking(Fd(socket), true) || Fail_With_Errno();
}

bool Socket_Set_Timeouts(Socket_Handle socket, int send_timeout_ms, int receive_timeout_ms)
{
  return Set_Timeout(Fd(socket), SO_SNDTIMEO, send_timeout_ms) &&
         Set_Timeout(Fd(socket), SO_RCVTIMEO, receive_timeout_ms);
}

long Socket_Send(Socket_Handle socket, const void* data, size_t n)
{
  for (;;) {
    // MSG_NOSIGNAL: a peer that went away must give an error, not end the program.
    const ssize_t sent = send(Fd(socket), data, n, MSG_NOSIGNAL);
    if (sent >= 0) {
      return static_cast<long>(sent);
    }
    if (errno != EINTR) {
      return Fail_Blocking_Call();
    }
  }
}

long Socket_Receive(Socket_Handle socket, void* data, size_t n)
{
  for (;;) {
    const ssize_t got = recv(Fd(socket), data, n, 0);
    if (got >= 0) {
      return static_cast<long>(got);
    }
    if (errno != EINTR) {
      return Fail_Blocking_Call();
    }
  }
}

Socket_Handle Socket_Listen_Loopback(int* port)
{
  const Socket_Handle listener = Socket_Open_Stream();
  if (listener == Socket_None) {
    return Socket_None;
  }
  sockaddr_in local = Make_Address(htonl(INADDR_LOOPBACK), 0);
  socklen_t size = sizeof local;
  if (bind(Fd(listener), reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 ||
      listen(Fd(listener), 16) != 0 ||
      getsockname(Fd(listener), reinterpret_cast<sockaddr*>(&local), &size) != 0) {
    Fail_With_Errno();
    close(Fd(listener));
    return Socket_None;
  }
  *port = ntohs(local.sin_port);
  return listener;
}

Socket_Handle Socket_Accept(Socket_Handle listener, int timeout_ms)
{
  for (;;) {
    if (!Wait_For(listener, POLLIN, timeout_ms)) {
      return Socket_None;
    }
    // The listener waits without blocking; what it accepts blocks as every other socket does.
    const int fd = accept4(Fd(listener), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) {
      return fd;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) {
      Fail_With_Errno();
      return Socket_None;
    }
  }
}

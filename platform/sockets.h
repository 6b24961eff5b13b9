// IPv4 stream sockets: Windows Sockets on Windows, BSD sockets elsewhere.
//
// Every failure is reported as a Windows Sockets error number (Socket_Last_Error), translated
// once here from errno and the resolver's codes, so a diagnostic reads the same on every
// target; a value without a Windows Sockets counterpart passes through unchanged.
//
// Every wait is bounded: connect and accept wait for at most their `timeout_ms`, sends and
// receives for at most the time-outs set on their socket (negative: without a limit), and then
// fail with Socket_Error_Timed_Out, so a silent peer can never hold the caller for ever.
//
// Addresses are 4-byte IPv4 addresses in network byte order, as the resolver gives them.
#pragma once

#include <cstddef>
#include <cstdint>

typedef intptr_t Socket_Handle;
const Socket_Handle Socket_None = -1;

enum : int {
  Socket_Error_Would_Block = 10035,
  Socket_Error_Address_In_Use = 10048,
  Socket_Error_Aborted = 10053,
  Socket_Error_Reset = 10054,
  Socket_Error_Shut_Down = 10058,
  Socket_Error_Timed_Out = 10060,
  Socket_Error_Refused = 10061,
  Socket_Error_Host_Unreachable = 10065,
  Socket_Error_Host_Not_Found = 11001,
  Socket_Error_Try_Again = 11002,
  Socket_Error_No_Recovery = 11003,
  Socket_Error_No_Data = 11004,
};

// Starts and ends the use of sockets (counted on Windows: every successful start needs an end).
bool Sockets_Start();
void Sockets_End();

// The Windows Sockets number of the last failure of this thread.
int Socket_Last_Error();

Socket_Handle Socket_Open_Stream();
void Socket_Close(Socket_Handle socket);
// Closes with a reset instead of an orderly close, so the peer's next call fails.
void Socket_Close_Reset(Socket_Handle socket);

// A dotted address, read as inet_addr reads it; false when the text is not one.
bool Socket_Parse_Dotted(const char* text, uint32_t* address);
// The addresses of a name, in the order the resolver gives them, at most `capacity`. Returns
// the count, or -1 with the resolver's failure as a Windows Sockets number in `error`.
int Socket_Resolve(const char* name, uint32_t* addresses, int capacity, int* error);

// For tests only: when set, Socket_Resolve asks this instead of the system's resolver, with
// the same contract. Tests may map names to loopback addresses with it.
typedef int (*Socket_Resolver)(const char* name, uint32_t* addresses, int capacity, int* error);
extern Socket_Resolver Socket_Test_Resolver;
// The system's resolver itself, per target; Socket_Resolve calls it when no test resolver is set.
int Socket_Resolve_Name(const char* name, uint32_t* addresses, int capacity, int* error);

bool Socket_Connect(Socket_Handle socket, uint32_t address, int port, int timeout_ms);
// How long each later send and each later receive on the socket may wait. The system keeps
// them with the socket; setting one is a system call of its own, under Wine as dear as the
// receive it bounds, so a socket's time-outs are set once, not before every piece. Until they
// are set, sends and receives wait without a limit.
bool Socket_Set_Timeouts(Socket_Handle socket, int send_timeout_ms, int receive_timeout_ms);
// Sends at most n bytes once the socket can take some; returns the count taken (maybe fewer
// than n), or -1.
long Socket_Send(Socket_Handle socket, const void* data, size_t n);
// Receives at most n bytes once some arrived; returns the count, 0 when the peer closed, or -1.
long Socket_Receive(Socket_Handle socket, void* data, size_t n);

// Server side, for test peers: a listener on 127.0.0.1 at a port of the system's choice.
Socket_Handle Socket_Listen_Loopback(int* port);
// The next connection, or Socket_None when none came within the time-out.
Socket_Handle Socket_Accept(Socket_Handle listener, int timeout_ms);

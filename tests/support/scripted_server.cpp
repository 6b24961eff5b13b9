// The scripted loopback peer: one thread that accepts, records and replies, one connection at
// a time, as the launcher's client makes them.
#include "tests/support/scripted_server.h"

#include <chrono>
#include <cstdlib>
#include <cstring>

#include <gtest/gtest.h>

namespace {

// How often the serving thread looks whether it should stop.
const int Poll_Ms = 50;
// A request that has not ended by then is taken as it stands.
const int Request_Quiet_Ms = 1000;
// Bounds a send to a client that has stopped reading, so the serving thread gets free again.
const int Send_Timeout_Ms = 5000;
const int Reset_Pause_Ms = 200;

void Sleep_Ms(int ms)
{
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The client's requests end with the blank line, the declared body and a CR LF CR LF of its
// own; a request is whole when all of that arrived.
bool Request_Whole(const std::string& request)
{
  const size_t header_end = request.find("\r\n\r\n");
  if (header_end == std::string::npos) {
    return false;
  }
  // Stays 0 without the field. A match behind the header's end belongs to the body and is ignored.
  size_t length = 0;
  const size_t field = request.find("Content-Length:");
  if (field != std::string::npos && field < header_end) {
    length = strtoul(request.c_str() + field + strlen("Content-Length:"), nullptr, 10);
  }
  // The blank line takes 4 bytes and the closing CR LF CR LF another 4. With a declared length of
  // 5, the request is whole at `header_end` + 13 bytes.
  return request.size() >= header_end + 4 + length + 4;
}

// Returns whatever has arrived when a receive fails, times out or meets the client's close, so the
// result may be partial or empty. With `read_once` the first receive that brings bytes is also the
// last.
std::string Read_Request(Socket_Handle connection, bool read_once)
{
  std::string request;
  char buffer[4096];
  while (!Request_Whole(request) && !(read_once && !request.empty())) {
    const long got = Socket_Receive(connection, buffer, sizeof buffer);
    if (got <= 0) {
      break;
    }
    request.append(buffer, static_cast<size_t>(got));
  }
  return request;
}

// A send may take only part of the data, so the rest is offered again until all is gone. False
// means that the client is gone or did not read in time.
bool Send_All(Socket_Handle connection, const char* data, size_t n)
{
  while (n > 0) {
    const long sent = Socket_Send(connection, data, n);
    if (sent <= 0) {
      return false;
    }
    data += sent;
    n -= static_cast<size_t>(sent);
  }
  return true;
}

bool Play(Socket_Handle connection, const Scripted_Reply& reply)
{
  // The lead is capped at the size of the reply. With a lead of 20, 23 bytes in all and pieces of
  // 1, 20 bytes go out at once and then three single bytes, each after the pause.
  const size_t lead = reply.lead_size < reply.bytes.size() ? reply.lead_size : reply.bytes.size();
  if (!Send_All(connection, reply.bytes.data(), lead)) {
    return false;
  }
  // Without a piece size the rest goes out as one piece. For an empty reply this is 0, but then
  // the loop below does not run.
  const size_t piece = reply.piece_size > 0 ? reply.piece_size : reply.bytes.size();
  for (size_t at = lead; at < reply.bytes.size(); at += piece) {
    if (reply.pause_ms > 0) {
      Sleep_Ms(reply.pause_ms);
    }
    const size_t n = reply.bytes.size() - at < piece ? reply.bytes.size() - at : piece;
    if (!Send_All(connection, reply.bytes.data() + at, n)) {
      return false;
    }
  }
  return true;
}

// Until the client goes away (its close with unread bytes is a reset) or the server stops.
void Send_Endless(Socket_Handle connection, const std::string& repeated,
                  const std::atomic<bool>& stopping)
{
  // `stopping` is looked at between sends only; a send that blocks ends by its time-out.
  while (!stopping && Send_All(connection, repeated.data(), repeated.size())) {
  }
}

}  // namespace

Scripted_Reply Answer(const std::string& bytes)
{
  Scripted_Reply reply;
  reply.bytes = bytes;
  return reply;
}

Scripted_Reply Close_Early(const std::string& bytes)
{
  return Answer(bytes);
}

Scripted_Reply Reset_After(const std::string& bytes)
{
  Scripted_Reply reply = Answer(bytes);
  reply.end = Reply_End::Reset;
  return reply;
}

Scripted_Reply Stall_After(const std::string& bytes)
{
  Scripted_Reply reply = Answer(bytes);
  reply.end = Reply_End::Stall;
  return reply;
}

Scripted_Reply Read_Once_Answer(const std::string& bytes)
{
  Scripted_Reply reply = Answer(bytes);
  reply.read_once = true;
  return reply;
}

Scripted_Reply Trickle(const std::string& bytes, size_t piece_size, int pause_ms, Reply_End end)
{
  Scripted_Reply reply = Answer(bytes);
  reply.piece_size = piece_size;
  reply.pause_ms = pause_ms;
  reply.end = end;
  return reply;
}

Scripted_Reply Endless(const std::string& bytes, const std::string& repeated)
{
  Scripted_Reply reply = Answer(bytes);
  reply.end = Reply_End::Endless;
  reply.repeated = repeated;
  return reply;
}

Scripted_Reply Trickle_After(const std::string& head, const std::string& body, int pause_ms)
{
  Scripted_Reply reply = Trickle(head + body, 1, pause_ms);
  reply.lead_size = head.size();
  return reply;
}

std::string Ok_Response(const std::string& body)
{
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string Declared_Response(const std::vector<std::string>& lengths, const std::string& body)
{
  std::string response = "HTTP/1.1 200 OK\r\n";
  for (const std::string& length : lengths) {
    response += "Content-Length: " + length + "\r\n";
  }
  return response + "\r\n" + body;
}

Scripted_Server::Scripted_Server()
{
  if (!Sockets_Start()) {
    ADD_FAILURE() << "the scripted server could not start sockets";
    return;
  }
  // `listener_` stays Socket_None when either step fails. The destructor takes that as the sign
  // that there is nothing to close and no Sockets_End due.
  listener_ = Socket_Listen_Loopback(&port_);
  if (listener_ == Socket_None) {
    ADD_FAILURE() << "the scripted server could not listen: " << Socket_Last_Error();
    Sockets_End();
    return;
  }
  // Started last, since Serve uses the listener and the other members at once.
  thread_ = std::thread(&Scripted_Server::Serve, this);
}

Scripted_Server::~Scripted_Server()
{
  // The flag must be set before the join, or Serve would never return. The listener is closed
  // after it, because the thread accepts on it until then.
  stopping_ = true;
  if (thread_.joinable()) {
    thread_.join();
  }
  if (listener_ != Socket_None) {
    Socket_Close(listener_);
    Sockets_End();
  }
}

void Scripted_Server::Reply(const Scripted_Reply& reply)
{
  std::lock_guard<std::mutex> lock(mutex_);
  replies_.push_back(reply);
}

std::vector<std::string> Scripted_Server::Requests()
{
  for (int waited = 0; waited < 5000; waited += Poll_Ms) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Next_Reply raises `accepted_` before the request is read, so equal counts mean that none
      // is still being read. A connection that still waits in the listener's queue is not counted.
      if (static_cast<int>(requests_.size()) == accepted_) {
        return requests_;
      }
    }
    // Sleeps with the mutex released, as the serving thread needs it to record the request.
    Sleep_Ms(Poll_Ms);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  ADD_FAILURE() << "the scripted server is still reading a request";
  return requests_;
}

bool Scripted_Server::Wait_For_Requests(size_t count, int timeout_ms)
{
  for (int waited = 0;; waited += Poll_Ms) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (requests_.size() >= count) {
        return true;
      }
    }
    // The time is checked after the count, so a time-out of 0 still looks once.
    if (waited >= timeout_ms) {
      return false;
    }
    Sleep_Ms(Poll_Ms);
  }
}

int Scripted_Server::Connections()
{
  std::lock_guard<std::mutex> lock(mutex_);
  return accepted_;
}

bool Scripted_Server::Next_Reply(Scripted_Reply* reply)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // Counted even when no reply is scripted, since Serve_Connection records an entry for that
  // connection too.
  accepted_++;
  if (replies_.empty()) {
    return false;
  }
  *reply = replies_.front();
  replies_.pop_front();
  return true;
}

void Scripted_Server::Serve()
{
  while (!stopping_) {
    // The short accept time-out brings the loop back to `stopping_` when no client comes.
    const Socket_Handle connection = Socket_Accept(listener_, Poll_Ms);
    if (connection != Socket_None) {
      Serve_Connection(connection);
    }
  }
}

void Scripted_Server::Serve_Connection(Socket_Handle connection)
{
  Scripted_Reply reply;
  // Taken before the request is read, because the reply's `read_once` decides how to read it.
  const bool scripted = Next_Reply(&reply);
  Socket_Set_Timeouts(connection, Send_Timeout_Ms, Request_Quiet_Ms);
  const std::string request = scripted ? Read_Request(connection, reply.read_once) : std::string();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Recorded before the reply is played, so a client that has its answer finds its request in
    // Requests(). An unscripted connection adds an empty string, which keeps the entries in step
    // with the connections.
    requests_.push_back(request);
  }
  if (!scripted || !Play(connection, reply)) {
    Socket_Close(connection);
    return;
  }
  if (reply.end == Reply_End::Reset) {
    // Wine reads a reset that arrives behind unread data as an orderly close; the pause lets
    // the client take the bytes first, so it meets the reset while it waits, as it would on
    // Windows.
    Sleep_Ms(Reset_Pause_Ms);
    Socket_Close_Reset(connection);
    return;
  }
  if (reply.end == Reply_End::Endless) {
    Send_Endless(connection, reply.repeated, stopping_);
  }
  if (reply.end == Reply_End::Stall) {
    // With the receive time-out cut to Poll_Ms, the loop sees `stopping_` soon. A time-out means
    // that the client is still there, 0 that it has closed; bytes that arrive are dropped.
    Socket_Set_Timeouts(connection, Send_Timeout_Ms, Poll_Ms);
    char buffer[1024];
    while (!stopping_) {
      const long got = Socket_Receive(connection, buffer, sizeof buffer);
      if (got == 0 || (got < 0 && Socket_Last_Error() != Socket_Error_Timed_Out)) {
        break;
      }
    }
  }
  Socket_Close(connection);
}

// The scripted loopback peer as the launcher's update server: for its lifetime
// Update_Server_Port names its port, so the launcher's own requests reach it.
#pragma once

#include "tests/support/scripted_server.h"

class Scripted_Update_Server : public Scripted_Server {
public:
  Scripted_Update_Server();
  ~Scripted_Update_Server();

private:
  int previous_port_;
};

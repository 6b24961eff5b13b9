/*
 * Points Update_Server_Port at the port the base constructor obtained, and restores it on
 * destruction.
 */
#include "tests/support/launcher/scripted_update_server.h"

#include "launcher/update_server.h"

Scripted_Update_Server::Scripted_Update_Server() : previous_port_(Update_Server_Port)
{
  Update_Server_Port = Port();
}

Scripted_Update_Server::~Scripted_Update_Server()
{
  Update_Server_Port = previous_port_;
}

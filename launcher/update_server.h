// Where the update check's requests go.
#pragma once

// The update server's host name or dotted address; built in from the build setting
// BRENMOOR_UPDATE_SERVER_HOST.
extern const char* Update_Server_Host;
// The TCP port of every request. The product always uses 80; tests point it at their own
// loopback server.
extern int Update_Server_Port;

extern const char Download_Directory[];

// The built-in update server.
#include "launcher/update_server.h"

#ifndef BRENMOOR_UPDATE_SERVER_HOST
#error "the build must define BRENMOOR_UPDATE_SERVER_HOST"
#endif

// Gives the update requests their target: host and port can be reassigned at run time, the
// directory cannot.
const char* Update_Server_Host = BRENMOOR_UPDATE_SERVER_HOST;
int Update_Server_Port = 80;
const char Download_Directory[] = "/~veskor/product/brenmoor/download/";

// The updater's transfer layer: one HTTP/1.0 request into a raw response file, and the body of
// an accepted response copied into its destination.
#pragma once

// How long a request waits for its connection, and for each further step (a piece sent, a
// piece received) before it gives up with the usual diagnostic. Built in from the build
// settings BRENMOOR_CONNECT_TIMEOUT_MS and BRENMOOR_IDLE_TIMEOUT_MS; tests shorten them.
extern int Http_Connect_Timeout_Ms;
extern int Http_Idle_Timeout_Ms;
// The low-speed bound of the reception: a response that arrives at fewer than
// Http_Speed_Floor bytes a second over a whole window of Http_Speed_Window_Ms fails as a
// silent one does ("recv : 10060"), and no receive waits longer than one window. Either at 0
// switches the bound off. Built in from BRENMOOR_SPEED_FLOOR and BRENMOOR_SPEED_WINDOW_MS.
extern int Http_Speed_Floor;
extern int Http_Speed_Window_Ms;

// Sends one request for `directory` + `file_name` to `host` (a dotted IPv4 address or a name)
// at Update_Server_Port, and writes everything the server sends until it closes into
// `response_path` (text mode unless `binary`). `body` and `response_path` may be null.
// Returns 0 on success, 1 on failure (a diagnostic line on standard output where one applies).
int Http_Request(const char* host, const char* directory, const char* file_name, const char* body,
                 const char* response_path, bool binary);

// Accepts the response in `response_path` only when its first line begins with
// "HTTP/1.1 200 OK", skips its header and copies its body into `destination`. Returns 0 when the
// destination holds the body, 1 otherwise (a message box when the destination failed).
int Save_Response_Body(const char* destination, const char* response_path, bool binary);

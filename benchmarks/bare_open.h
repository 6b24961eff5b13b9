// The floor of the update check's file test: a file opened for reading and closed again, by the
// target's plainest means, with none of our own layer in between.
#pragma once

// true when the file opened.
bool Bare_Open_Close(const char* path);

// What the plain receive loops of benchmarks/<target>/recv_floor.cpp share: their command line
// and the launcher's request, sent by them in one piece.
//
// Usage of the loops: bench_recv_floor DOTTED_ADDRESS DIRECTORY FILE_NAME DESTINATION (port 80)
#pragma once

#include <cstddef>

// The request's bytes for the command line into `request`; its length, or -1 (with the usage
// printed) when the command line is wrong or the request would not fit.
int Floor_Request(int argc, char** argv, char* request, size_t size);

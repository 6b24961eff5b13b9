// Room on the drive for a response whose length is not known: it may grow only while the
// launcher's drive (that of the current folder, where the raw responses are kept) keeps
// Http_Disk_Reserve_Bytes free, so that a server that never stops sending cannot fill the
// disk for every other program and for the manifest.
//
// The free space is asked at the first piece and then only once the budget from the last
// answer is spent: half of the room above the reserve, so that the drive is asked again long
// before the reserve is reached, and more often as it comes near.
#pragma once

#include <cstddef>

// Built in from the build setting BRENMOOR_DISK_RESERVE_BYTES; tests lower it.
extern unsigned long long Http_Disk_Reserve_Bytes;

struct Response_Room {
  bool text;                  // a text transfer stores up to two bytes per received one
  unsigned long long budget;  // bytes that may be stored before the drive is asked again
};

void Response_Room_Start(Response_Room* room, bool binary);
// Counts `received` more bytes of the response against the room. false when storing them would
// bring the drive's free space under the reserve, or when the system cannot tell the free space.
bool Response_Room_Take(Response_Room* room, size_t received);

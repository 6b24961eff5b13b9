// The free-space budget of a response as it is received.
#include "launcher/response_room.h"

#include "platform/disk_space.h"
#include "platform/files.h"

#ifndef BRENMOOR_DISK_RESERVE_BYTES
#error "the build must define BRENMOOR_DISK_RESERVE_BYTES"
#endif

unsigned long long Http_Disk_Reserve_Bytes = BRENMOOR_DISK_RESERVE_BYTES;

namespace {

// The launcher's folder is the current one.
const char Launcher_Folder[] = "./";
// The file stream holds up to this many bytes before they reach the drive, so the drive's
// answer still counts them as free.
const unsigned long long Unwritten_Bytes = File_Buffer_Size;

}  // namespace

void Response_Room_Start(Response_Room* room, bool binary)
{
  room->text = !binary;
  room->budget = 0;
}

bool Response_Room_Take(Response_Room* room, size_t received)
{
  const unsigned long long stored = room->text ? 2ULL * received : received;
  if (stored <= room->budget) {
    room->budget -= stored;
    return true;
  }
  unsigned long long free_bytes = 0;
  if (!Disk_Free_Bytes(Launcher_Folder, &free_bytes)) {
    return false;
  }
  if (free_bytes < Http_Disk_Reserve_Bytes) {
    return false;
  }
  const unsigned long long above_reserve = free_bytes - Http_Disk_Reserve_Bytes;
  if (above_reserve < Unwritten_Bytes + stored) {
    return false;
  }
  room->budget = (above_reserve - Unwritten_Bytes - stored) / 2;
  return true;
}

// An open-addressing hash table over the records of Manifest_Table. Each slot keeps a record's
// position and the hash of its path line; the path itself stays in the table, so the index
// never disagrees with it. The table is kept at most half full, and doubles when it would not be.
#include "launcher/manifest_index.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "launcher/manifest.h"

namespace {

struct Index_Slot {
  uint32_t hash;
  int position;  // -1: empty
};

Index_Slot* slots = nullptr;
size_t slot_count = 0;  // a power of two, or 0 while nothing is indexed
size_t used = 0;
// The list usually names its files in the manifest's own order (the manifest is written in the
// order the list gave), so the record after the one found last is tried before the hash. That
// record is the answer only while no two records share a path, for the answer is the first
// record that holds it; a manifest with a repeated path is looked up by hash alone.
int next_guess = 0;
size_t repeated = 0;  // records whose path an earlier record holds

const size_t Smallest_Index = 64;

uint32_t Hash_Line(const char* line)
{
  uint32_t hash = 2166136261u;  // FNV-1a
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(line); *p != 0; ++p) {
    hash = (hash ^ *p) * 16777619u;
  }
  return hash;
}

void Put(Index_Slot* into, size_t count, uint32_t hash, int position)
{
  size_t i = hash & (count - 1);
  while (into[i].position >= 0) {
    i = (i + 1) & (count - 1);
  }
  into[i].hash = hash;
  into[i].position = position;
}

// The slot that holds `path_line`, or the empty slot where it would go.
Index_Slot* Probe(const char* path_line, uint32_t hash)
{
  size_t i = hash & (slot_count - 1);
  while (slots[i].position >= 0 &&
         (slots[i].hash != hash ||
          strcmp(Manifest_Table[slots[i].position].path_line, path_line) != 0)) {
    i = (i + 1) & (slot_count - 1);
  }
  return &slots[i];
}

// Moves every entry into a table of `count` slots; false (and nothing changed) without memory.
bool Resize(size_t count)
{
  if (count > SIZE_MAX / sizeof(Index_Slot)) {
    return false;
  }
  Index_Slot* grown = static_cast<Index_Slot*>(malloc(count * sizeof(Index_Slot)));
  if (grown == nullptr) {
    return false;
  }
  for (size_t i = 0; i < count; ++i) {
    grown[i].position = -1;
  }
  for (size_t i = 0; i < slot_count; ++i) {
    if (slots[i].position >= 0) {
      Put(grown, count, slots[i].hash, slots[i].position);
    }
  }
  free(slots);
  slots = grown;
  slot_count = count;
  return true;
}

// Room for `entries` entries with the table at most half full.
bool Make_Room(size_t entries)
{
  if (entries <= slot_count / 2) {
    return true;
  }
  size_t count = slot_count == 0 ? Smallest_Index : slot_count;
  while (entries > count / 2) {
    if (count > SIZE_MAX / 2) {
      return false;
    }
    count *= 2;
  }
  return Resize(count);
}

}  // namespace

void Manifest_Index_Clear()
{
  free(slots);
  slots = nullptr;
  slot_count = 0;
  used = 0;
  next_guess = 0;
  repeated = 0;
}

bool Manifest_Index_Build(int filled)
{
  Manifest_Index_Clear();
  if (!Make_Room(static_cast<size_t>(filled))) {
    return false;
  }
  for (int position = 0; position < filled; ++position) {
    const char* line = Manifest_Table[position].path_line;
    // An empty record matches nothing; of equal paths only the first is ever looked up.
    if (line[0] == '\0') {
      continue;
    }
    const uint32_t hash = Hash_Line(line);
    Index_Slot* slot = Probe(line, hash);
    if (slot->position < 0) {
      slot->hash = hash;
      slot->position = position;
      used++;
    } else {
      repeated++;
    }
  }
  return true;
}

int Manifest_Index_Find(const char* path_line)
{
  if (slot_count == 0) {
    return -1;
  }
  int position;
  if (repeated == 0 && next_guess < Manifest_Count &&
      strcmp(Manifest_Table[next_guess].path_line, path_line) == 0) {
    position = next_guess;
  } else {
    position = Probe(path_line, Hash_Line(path_line))->position;
  }
  if (position >= 0) {
    next_guess = position + 1;
  }
  return position;
}

bool Manifest_Index_Reserve()
{
  return Make_Room(used + 1);
}

void Manifest_Index_Add(int position)
{
  Put(slots, slot_count, Hash_Line(Manifest_Table[position].path_line), position);
  used++;
}

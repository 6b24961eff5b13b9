// The lookup index of Manifest_Table: from a path line to the first record that holds it, so
// a lookup does not scan the table. Only launcher/manifest.cpp uses it.
#pragma once

// Forgets every entry and gives back the index's memory.
void Manifest_Index_Clear();
// Indexes the records 0 .. filled - 1, the first of equal paths winning; the records after
// them must be empty (they match nothing, and are never touched). false when memory ran out;
// the index is then empty.
bool Manifest_Index_Build(int filled);
// The position of the first record whose path_line equals `path_line`, or -1.
int Manifest_Index_Find(const char* path_line);
// Makes room for one more entry, so that the next Manifest_Index_Add cannot fail. false when
// memory ran out; the index is then as it was.
bool Manifest_Index_Reserve();
// Indexes the record at `position`, whose path is not indexed yet; room was reserved.
void Manifest_Index_Add(int position);

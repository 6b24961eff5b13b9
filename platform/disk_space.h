// Free space on the drive that holds a folder, so that a download can stop before the drive
// is full for every other program.
#pragma once

// Bytes free on the drive (the file system) that holds `folder`, as far as this user may use
// them. false when the system cannot tell (a missing folder, for one).
bool Disk_Free_Bytes(const char* folder, unsigned long long* bytes);

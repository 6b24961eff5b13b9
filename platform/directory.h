// Folders on disk.
#pragma once

// Creates one folder (its parent must exist). false when it was not made, an existing folder
// included; callers that only want the folder to be there may ignore the result.
bool Make_Directory(const char* path);

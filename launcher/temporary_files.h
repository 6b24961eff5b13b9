// The names of the launcher's own temporary files. No listed path may take one of them
// (launcher/listed_path.h): a listed file of such a name would be overwritten or removed by
// the launcher, and a listed folder would stop the temporary from being written.
#pragma once

// The raw responses of the file list and of each file, in the launcher's folder.
inline constexpr char List_Response[] = "listtmp";
inline constexpr char File_Response[] = "dtmp";
// The next manifest while it is written, beside "modified.txt". A crash can leave it behind,
// and the next save simply writes it again.
inline constexpr char Manifest_New_Path[] = "modified.new";
// A downloaded body while it is written, in its target's folder; it takes the target's place
// only once it is whole. A name of 8.3 form gets no second, short name on Windows, and no
// other file's short name can read as it (those end their first part in a tilde and a digit).
inline constexpr char Body_New_Name[] = "~update.new";

// Which paths of the server's file list the launcher will touch: only those that stay inside
// its own folder.
#pragma once

// false when `path` could name something outside the current folder: it begins with "/" or
// "\", holds a ":" (a drive, or a stream of a file), or has a component (between "/" or "\")
// made only of dots and blanks with at least two dots. Windows drops trailing dots and blanks
// from a component, so "...", ".. " and ". ." all reach the parent folder there.
bool Listed_Path_Stays_Inside(const char* path);

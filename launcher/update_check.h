// The update check: compares the server's file list with the manifest, asks once, downloads.
#pragma once

// Runs one check in the current folder; returns the number of files downloaded and saved.
int Check_Update();

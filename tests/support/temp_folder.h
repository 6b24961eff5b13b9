// A fresh, empty folder made current for the length of one test, and whole files read and
// written by path.
#pragma once

#include <string>

#include <gtest/gtest.h>

// The files read back are compared escaped, so that a failure shows the bytes.
#include "platform/recording/escaped_bytes.h"

class Temp_Folder_Test : public ::testing::Test {
protected:
  // In the system's temporary folder.
  void SetUp() override;
  void TearDown() override;
  // What SetUp does, under `parent`: a fresh folder there becomes current.
  void Enter_Fresh_Folder(const std::string& parent);
  // The folder's absolute path, without a closing separator.
  const std::string& Folder() const { return folder_; }

private:
  std::string folder_;
  std::string previous_;
};

// Whole files in binary, so tests see the bytes on disk.
std::string Read_Bytes(const std::string& path);
void Write_Bytes(const std::string& path, const std::string& bytes);
bool File_Exists(const std::string& path);

// A file whose every write fails as on a full disk: Linux's /dev/full, reached under Wine through
// the drive Z:, which maps the Unix root. nullptr where it cannot be opened.
const char* Full_Disk_Path();

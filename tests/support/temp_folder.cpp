// Temporary folders for tests, through the standard library's file system.
#include "tests/support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform_target.h"

namespace fs = std::filesystem;

// Gives each test a fresh folder as its current directory, and offers helpers that read, write and
// probe files by path. SetUp passes the system's temporary folder to Enter_Fresh_Folder, which
// keeps the old directory in previous_ and the new one in folder_; TearDown needs both to step
// back and delete.
void Temp_Folder_Test::SetUp()
{
  Enter_Fresh_Folder(fs::temp_directory_path().string());
}

void Temp_Folder_Test::Enter_Fresh_Folder(const std::string& parent)
{
  // Saved before the folder is made, so TearDown has a way back even when the assertion below
  // fails.
  previous_ = fs::current_path().string();
  std::random_device seed;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = fs::path(parent) / ("brenmoor-" + std::string(info->name()).substr(0, 40) +
                                             "-" + std::to_string(seed() % 1000000));
    std::error_code error;
    // An existing directory makes this return false, so a name already taken leads to another
    // draw, not to a shared folder.
    if (fs::create_directory(candidate, error)) {
      folder_ = candidate.string();
      break;
    }
  }
  ASSERT_FALSE(folder_.empty()) << "no temporary folder could be made";
  fs::current_path(folder_);
}

void Temp_Folder_Test::TearDown()
{
  std::error_code error;
  // Windows refuses to remove a process's current directory, so the step back comes before the
  // removal.
  fs::current_path(previous_, error);
  if (!folder_.empty()) {
    fs::remove_all(folder_, error);
  }
}

std::string Read_Bytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write_Bytes(const std::string& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool File_Exists(const std::string& path)
{
  std::error_code error;
  return fs::exists(path, error);
}

const char* Full_Disk_Path()
{
  const char* path = Platform_Is_Windows ? "Z:\\dev\\full" : "/dev/full";
  std::ofstream probe(path, std::ios::binary);
  return probe.is_open() ? path : nullptr;
}

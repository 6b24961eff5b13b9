// The shared pieces of the fuzz targets (see the header).
#include "fuzz/support/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/files.h"
#include "platform/message_box.h"

// Gives the fuzz targets checks that abort, whole-file reads and writes, and a message box that
// only counts its calls. The file helpers check their own opens through Require, so a failed one
// ends the run. Entering the private folder changes the whole process's current folder, and
// relative names used afterwards land there.
int Boxes_Shown = 0;

int Message_Box(Window_Handle, const char*, const char*, unsigned)
{
  Boxes_Shown++;
  return Box_Answer_Ok;
}

void Require(bool holds, const char* what, const std::string& detail)
{
  if (holds) {
    return;
  }
  fprintf(stderr, "property broken: %s\n%s\n", what, detail.c_str());
  abort();
}

std::string Show_Bytes(const std::string& bytes)
{
  std::string shown;
  for (const char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    // The backslash is escaped too, so a literal \x0a in the data shows as \x5cx0a and not as an
    // LF.
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      shown += c;
    } else {
      char escaped[8];
      snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      shown += escaped;
    }
  }
  return shown;
}

std::string Text_Mode_Written(const std::string& text)
{
  std::string bytes;
  for (const char c : text) {
    // A CR already there is not looked at: CR LF becomes CR CR LF.
    if (c == '\n') {
      bytes += '\r';
    }
    bytes += c;
  }
  return bytes;
}

std::string Read_File_Bytes(const char* path)
{
  File_Stream file;
  Require(File_Open(&file, path, "rb"), "a file the target wrote opens", path);
  std::string bytes;
  char block[4096];
  for (;;) {
    const size_t got = File_Read(&file, block, sizeof block);
    bytes.append(block, got);
    // A file of exactly 4096 bytes takes a second read, which gets 0.
    if (got < sizeof block) {
      break;
    }
  }
  File_Close(&file);
  return bytes;
}

void Write_File_Bytes(const char* path, const std::string& bytes)
{
  File_Stream file;
  Require(File_Open(&file, path, "wb"), "a file of the private folder can be written", path);
  File_Write(&file, bytes.data(), bytes.size());
  Require(File_Close(&file), "a file of the private folder is written whole", path);
}

namespace {

std::filesystem::path private_folder;

void Remove_Private_Folder()
{
  std::error_code ignored;
  // Steps out first, since some systems refuse to remove the current folder.
  std::filesystem::current_path(private_folder.parent_path(), ignored);
  std::filesystem::remove_all(private_folder, ignored);
}

}  // namespace

void Enter_Private_Folder(const char* name)
{
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  std::random_device seed;
  // create_directory returns false for a folder that exists, so another number is drawn.
  do {
    private_folder = base / ("brenmoor-" + std::string(name) + "-" + std::to_string(seed()));
  } while (!std::filesystem::create_directory(private_folder));
  std::filesystem::current_path(private_folder);
  // A failed Require leaves the folder behind, because abort skips exit handlers.
  atexit(Remove_Private_Folder);
}

int Entries_In_Current_Folder()
{
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    count++;
  }
  return count;
}

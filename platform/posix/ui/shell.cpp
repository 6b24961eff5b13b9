// The shell on POSIX: a program is started directly with its arguments split as a Windows
// program would split them, so no shell ever reads the parameters; a document goes to
// xdg-open when it is installed.
#include "platform/shell.h"

#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/types.h>

#include "platform/command_line.h"

extern char** environ;

namespace {

const int Argument_Capacity = 4096;

// The program runs in a session of its own, as a program the Windows shell starts outlives the
// launcher: the end of the launcher's terminal session must not hang it up.
bool Spawn(const char* path, char** argv, bool search)
{
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) {
    return false;
  }
  pid_t child;
  int error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  if (error == 0) {
    error = search ? posix_spawnp(&child, path, nullptr, &attributes, argv, environ)
                   : posix_spawn(&child, path, nullptr, &attributes, argv, environ);
  }
  posix_spawnattr_destroy(&attributes);
  return error == 0;
}

bool Start_Program(const char* file, const char* parameters)
{
  static char program[4096];
  static char storage[Command_Line_Size];
  static char* argv[Argument_Capacity + 2];
  // A bare name means the program in the current directory, never one found on the PATH.
  const int length = snprintf(program, sizeof program, "%s%s", strchr(file, '/') ? "" : "./", file);
  if (length < 0 || static_cast<size_t>(length) >= sizeof program) {
    return false;
  }
  argv[0] = program;
  const int count = Split_Arguments(parameters != nullptr ? parameters : "", storage,
                                    sizeof storage, argv + 1, Argument_Capacity);
  if (count < 0) {
    return false;
  }
  argv[count + 1] = nullptr;
  return Spawn(program, argv, false);
}

bool Open_Document(const char* file)
{
  char opener[] = "xdg-open";
  char* argv[] = {opener, const_cast<char*>(file), nullptr};
  return Spawn(opener, argv, true);
}

}  // namespace

bool Shell_Execute(const char* verb, const char* file, const char* parameters)
{
  if (verb == nullptr) {
    return Start_Program(file, parameters);
  }
  if (strcmp(verb, "open") == 0) {
    return Open_Document(file);
  }
  return false;
}

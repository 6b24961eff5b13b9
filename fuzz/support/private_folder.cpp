// The start of a target whose code works on fixed file names: the run takes place in a private
// folder named after the program. Linked into such a target as a source, since libFuzzer only
// looks for LLVMFuzzerInitialize and would not take it from a library.
#include <filesystem>
#include <string>

#include "fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
  const std::string program =
      *argc > 0 ? std::filesystem::path((*argv)[0]).filename().string() : "fuzz";
  Enter_Private_Folder(program.c_str());
  return 0;
}

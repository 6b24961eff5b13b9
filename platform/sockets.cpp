// The part of the socket layer that is the same on every target: the tests' resolver seam.
#include "platform/sockets.h"

Socket_Resolver Socket_Test_Resolver = nullptr;

int Socket_Resolve(const char* name, uint32_t* addresses, int capacity, int* error)
{
  if (Socket_Test_Resolver != nullptr) {
    return Socket_Test_Resolver(name, addresses, capacity, error);
  }
  return Socket_Resolve_Name(name, addresses, capacity, error);
}

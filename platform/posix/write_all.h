// Inside the POSIX layer: a write that puts every byte, for the raw files and the terminal
// prompt alike.
#pragma once

#include <cstddef>

// Writes the `n` bytes at `data` to `fd`, writing again after a short write or a signal. false
// when the system fails or takes no byte.
bool Write_All(int fd, const void* data, size_t n);

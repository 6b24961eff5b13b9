// A window handle as the launcher passes it around: opaque, and null for "no window".
#pragma once

typedef void* Window_Handle;

#pragma once
// Counts the heap allocations of the whole process (the game's, the standard library's and
// SDL's alike), so that a benchmark can show that a drawn frame allocates nothing. Linked into a
// benchmark program, it stands in for the C library's allocator entry points.
#include <cstdint>

namespace bench {

// Calls of malloc, calloc, realloc and the aligned forms since the program started; operator
// new goes through malloc.
int64_t Allocations();

}  // namespace bench

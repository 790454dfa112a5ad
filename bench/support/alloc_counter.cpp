#include "support/alloc_counter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// The program's own definitions of the allocator's entry points take the place of the C
// library's for every caller, shared libraries too; each counts and hands on to the C library.
// Only glibc names its real allocator, so elsewhere nothing is counted.
#if defined(__GLIBC__)
namespace {
std::atomic<int64_t> g_count{0};
void Count() {
    g_count.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void __libc_free(void*);

void* malloc(size_t n) {
    Count();
    return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
    Count();
    return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
    Count();
    return __libc_realloc(p, n);
}
void* memalign(size_t alignment, size_t n) {
    Count();
    return __libc_memalign(alignment, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
    Count();
    return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
    Count();
    void* p = __libc_memalign(alignment, n);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) {
    __libc_free(p);
}
}

int64_t bench::Allocations() {
    return g_count.load(std::memory_order_relaxed);
}
#else
int64_t bench::Allocations() {
    return 0;
}
#endif

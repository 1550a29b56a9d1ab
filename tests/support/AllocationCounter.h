/*
 * Replaces the global allocation operators so that each form of new defined here adds one to a
 * shared running total before it asks the C library for memory. Deletes leave the total alone, so
 * a test reads it before and after the code it measures and takes the difference. The memory comes
 * from malloc or aligned_alloc, which is why each delete form can hand its pointer straight to
 * free.
 */
#pragma once
// Counts the program's heap allocations. Include it from exactly one source file of an executable:
// it replaces the global operator new there, forwarding to malloc (which a sanitizer intercepts, so
// the count never fights its allocator).
#include <cstddef>
#include <cstdlib>
#include <new>

namespace allocation_counter {
inline unsigned long long g_count = 0;
inline unsigned long long Count() {
    return g_count;
}
}  // namespace allocation_counter

namespace allocation_counter_detail {
inline void *Allocate(std::size_t size) {
    ++allocation_counter::g_count;
    // A size of 0 becomes 1, so a null result can only mean failure. Failure ends the program here
    // instead of throwing std::bad_alloc.
    if (void *memory = std::malloc(size ? size : 1)) return memory;
    std::abort();
}
inline void *AllocateAligned(std::size_t size, std::align_val_t align) {
    ++allocation_counter::g_count;
    const std::size_t alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a multiple of the alignment, so the size is rounded up: 20 bytes at 16
    // give 35 / 16 * 16 = 32. A size of 0 rounds to 0 and takes one whole alignment instead.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void *memory = std::aligned_alloc(alignment, rounded ? rounded : alignment)) return memory;
    std::abort();
}
}  // namespace allocation_counter_detail

void *operator new(std::size_t size) {
    return allocation_counter_detail::Allocate(size);
}
void *operator new[](std::size_t size) {
    return allocation_counter_detail::Allocate(size);
}
// Does not go through Allocate, because a nothrow form has to return null on failure, not abort. A
// failed request still counts.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    ++allocation_counter::g_count;
    return std::malloc(size ? size : 1);
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    ++allocation_counter::g_count;
    return std::malloc(size ? size : 1);
}
void *operator new(std::size_t size, std::align_val_t align) {
    return allocation_counter_detail::AllocateAligned(size, align);
}
void *operator new[](std::size_t size, std::align_val_t align) {
    return allocation_counter_detail::AllocateAligned(size, align);
}
void operator delete(void *memory) noexcept {
    std::free(memory);
}
void operator delete[](void *memory) noexcept {
    std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void *memory, const std::nothrow_t &) noexcept {
    std::free(memory);
}
void operator delete[](void *memory, const std::nothrow_t &) noexcept {
    std::free(memory);
}
void operator delete(void *memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void *memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void *memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void *memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

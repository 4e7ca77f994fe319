#pragma once

// Vectors for a writer's long-lived piles of points: their memory is mapped from the system for
// each of them and goes straight back when they go. The C library would keep such freed pieces in
// its heap for later allocations, while a document grows in memory of its own: they would count
// beside it until the document is done.

#include <sys/mman.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

namespace skalorin::exporter {

template <typename T> struct MappedAllocator {
  using value_type = T;
  MappedAllocator() = default;
  template <typename U> MappedAllocator(const MappedAllocator<U> &) {}

  T *allocate(std::size_t n) {
    void *p = ::mmap(nullptr, n * sizeof(T), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
      throw std::bad_alloc();
    return static_cast<T *>(p);
  }
  void deallocate(T *p, std::size_t n) { ::munmap(p, n * sizeof(T)); }

  friend bool operator==(const MappedAllocator &, const MappedAllocator &) { return true; }
};

template <typename T> using MappedVector = std::vector<T, MappedAllocator<T>>;

// Appends pieces of bytes with one growth of the vector (as AppendBytes does to a QByteArray).
template <typename Piece> void AppendPieces(MappedVector<char> &out, std::initializer_list<Piece> pieces) {
  std::size_t size = 0;
  for (const Piece &piece : pieces)
    size += std::size_t(piece.size());
  const std::size_t at = out.size();
  out.resize(at + size);
  char *p = out.data() + at;
  for (const Piece &piece : pieces) {
    std::memcpy(p, piece.data(), std::size_t(piece.size()));
    p += piece.size();
  }
}

} // namespace skalorin::exporter

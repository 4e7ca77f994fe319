#include "model/field_picker.h"

#include <array>
#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace skalorin::model {

namespace {

// Set bits of each byte value: the baseline x86-64 has no population count instruction.
constexpr auto kBitCount = [] {
  std::array<quint8, 256> t{};
  for (int i = 0; i < 256; ++i)
    t[std::size_t(i)] = quint8(std::popcount(unsigned(i)));
  return t;
}();

int BitCount16(unsigned hits) {
  return kBitCount[hits & 0xFF] + kBitCount[(hits >> 8) & 0xFF];
}

} // namespace

void FieldPicker::want(std::initializer_list<int> wanted) {
  for (const int i : wanted) {
    if (i < 0)
      continue;
    if (i >= kKept) {
      wide_ = true;
      continue;
    }
    wanted_ |= std::uint64_t(1) << i;
    around_ |= std::uint64_t(1) << i; // its end
    if (i > 0)
      around_ |= std::uint64_t(1) << (i - 1); // its beginning
  }
}

FieldPicker &FieldPicker::split(QByteArrayView line, char separator) {
  if (wide_) {
    all_.split(line, separator);
    return *this;
  }
  line_ = line.data();
  length_ = line.size();
  count_ = 0;
  if (line.isEmpty())
    return *this;
  const char *const d = line.data();
  const qsizetype n = line.size();
  qsizetype k = 0; // separators passed
  // The separators of a stretch of the line, one bit each from `base` on: counted, and those
  // around a wanted field kept.
  auto take = [&](unsigned hits, qsizetype base) {
    const int found = BitCount16(hits);
    if (k < kKept && (around_ >> k) != 0) {
      std::uint64_t keep = around_ >> k;
      for (int t = 0; t < found && keep != 0; ++t, keep >>= 1) {
        if (keep & 1)
          separator_[k + t] = base + std::countr_zero(hits);
        hits &= hits - 1;
      }
    }
    k += found;
  };
  qsizetype i = 0;
#ifdef __SSE2__
  const __m128i pattern = _mm_set1_epi8(separator);
  auto hitsAt = [&](qsizetype at) {
    return unsigned(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + at)), pattern)));
  };
  for (; i + 16 <= n; i += 16)
    take(hitsAt(i), i);
  if (i < n && n >= 16) { // the line's last sixteen bytes, without those already passed
    const qsizetype base = n - 16;
    take(hitsAt(base) & (0xFFFFu << (i - base)), base);
    i = n;
  }
#endif
  for (; i < n; i += 16) { // short lines (or, without SSE2, every line) sixteen bytes at a time
    unsigned hits = 0;
    const qsizetype end = std::min(n, i + 16);
    for (qsizetype j = i; j < end; ++j)
      hits |= unsigned(d[j] == separator) << (j - i);
    take(hits, i);
  }
  count_ = k + 1;
  return *this;
}

} // namespace skalorin::model

#pragma once

// The word-at-a-time pieces of the line index and the field marks: the line ends and separators of
// 64 bytes as bit masks, and counting and selecting the set bits of a word. Each comes portable and,
// on x86-64, with the instructions of processors that have them, chosen when the program runs.

#include <QtGlobal>

#include <array>

// With SKALORIN_PORTABLE_BITS every word-at-a-time walk is built without the processor's vector
// instructions, the way processors of other architectures run it (the sanitized suite runs so).
#if defined(__SSE2__) && !defined(SKALORIN_PORTABLE_BITS)
#define SKALORIN_SSE2 1
#include <emmintrin.h>
#endif
#if (defined(__GNUC__) || defined(__clang__)) && defined(__x86_64__) && !defined(SKALORIN_PORTABLE_BITS)
#include <cpuid.h>
#include <immintrin.h>
#define SKALORIN_WIDE_CHUNKS __attribute__((target("avx2")))
#define SKALORIN_WORD_INSTRUCTIONS __attribute__((target("popcnt,bmi,bmi2")))
#endif

namespace skalorin::model::bits {

// Index of the lowest set bit of a value that has one (without the zero test of the portable form).
inline int lowestBit(unsigned v) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctz(v);
#else
  return qCountTrailingZeroBits(v);
#endif
}

inline int lowestBit64(quint64 v) {
#if defined(__GNUC__) || defined(__clang__)
  return __builtin_ctzll(v);
#else
  return qCountTrailingZeroBits(v);
#endif
}

// Set bits of a word, without the library call a build for any x86-64 makes of the builtin.
inline int bitCount64(quint64 x) {
#if defined(__POPCNT__)
  return __builtin_popcountll(x);
#else
  x = x - ((x >> 1) & 0x5555555555555555ULL);
  x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return int((x * 0x0101010101010101ULL) >> 56);
#endif
}

// Bit k of byte value v: where its (k + 1)-th set bit is (8 when it has fewer).
constexpr std::array<std::array<quint8, 8>, 256> kSelectInByte = [] {
  std::array<std::array<quint8, 8>, 256> t{};
  for (int v = 0; v < 256; ++v) {
    int k = 0;
    for (auto &slot : t[std::size_t(v)])
      slot = 8;
    for (int bit = 0; bit < 8; ++bit)
      if (v >> bit & 1)
        t[std::size_t(v)][std::size_t(k++)] = quint8(bit);
  }
  return t;
}();

// Where the (k + 1)-th set bit of a word that has more than k is, without a loop over the bits:
// the byte that holds it from the bytes' running counts, the bit from a table.
inline int selectBit(quint64 x, int k) {
  constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
  quint64 c = x - ((x >> 1) & 0x5555555555555555ULL);
  c = (c & 0x3333333333333333ULL) + ((c >> 2) & 0x3333333333333333ULL);
  c = (c + (c >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  const quint64 running = c * ones; // byte i: set bits in bytes 0 to i
  // The high bit of each byte whose running count is above k (no byte borrows: counts are at most 64).
  const quint64 above = ((running | highs) - quint64(k + 1) * ones) & highs;
  const int byte = lowestBit64(above) / 8;
  const int before = int(((running << 8) >> (8 * byte)) & 0xFF);
  return byte * 8 + kSelectInByte[std::size_t((x >> (8 * byte)) & 0xFF)][std::size_t(k - before)];
}

// The line-end bytes (CR or LF) and the separators of 64 bytes, one bit a byte.
struct ChunkMarks {
  quint64 ends = 0, separators = 0;
};

template <bool Marking> inline ChunkMarks marksOf(const char *d, char separator) {
  ChunkMarks m;
#ifdef SKALORIN_SSE2
  const __m128i cr = _mm_set1_epi8('\r'), lf = _mm_set1_epi8('\n'), sep = _mm_set1_epi8(separator);
  const auto ends = [&](const __m128i &b) {
    return quint64(unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(b, cr), _mm_cmpeq_epi8(b, lf)))));
  };
  const auto separators = [&](const __m128i &b) {
    return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(b, sep))));
  };
  const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d));
  const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + 16));
  const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + 32));
  const __m128i b3 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + 48));
  m.ends = ends(b0) | ends(b1) << 16 | ends(b2) << 32 | ends(b3) << 48;
  if (Marking)
    m.separators = separators(b0) | separators(b1) << 16 | separators(b2) << 32 | separators(b3) << 48;
#else
  for (int k = 0; k < 64; ++k) {
    m.ends |= quint64(d[k] == '\r' || d[k] == '\n') << k;
    if (Marking)
      m.separators |= quint64(d[k] == separator) << k;
  }
#endif
  return m;
}

struct NarrowChunks {
  template <bool Marking> static ChunkMarks of(const char *d, char separator) {
    return marksOf<Marking>(d, separator);
  }
};

#ifdef SKALORIN_WIDE_CHUNKS
struct WideChunks {
  template <bool Marking> SKALORIN_WIDE_CHUNKS static ChunkMarks of(const char *d, char separator) {
    const __m256i cr = _mm256_set1_epi8('\r'), lf = _mm256_set1_epi8('\n'), sep = _mm256_set1_epi8(separator);
    const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d));
    const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(d + 32));
    const auto ends = [&](const __m256i &b) SKALORIN_WIDE_CHUNKS {
      return quint64(unsigned(
          _mm256_movemask_epi8(_mm256_or_si256(_mm256_cmpeq_epi8(b, cr), _mm256_cmpeq_epi8(b, lf)))));
    };
    const auto separators = [&](const __m256i &b) SKALORIN_WIDE_CHUNKS {
      return quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, sep))));
    };
    ChunkMarks m;
    m.ends = ends(b0) | ends(b1) << 32;
    if (Marking)
      m.separators = separators(b0) | separators(b1) << 32;
    return m;
  }
};

inline bool HasWideChunks() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#endif

// The bit operations of a walk over the marks: portable, and with the instructions of processors
// that have them (chosen when the program runs).
struct PortableBits {
  static int count(quint64 x) { return bitCount64(x); }
  static int select(quint64 x, int k) { return selectBit(x, k); }
  // The n lowest bits of x (all of them for n >= 64), for n >= 0.
  static quint64 low(quint64 x, qsizetype n) { return n >= 64 ? x : x & ((quint64(1) << n) - 1); }
};

// pdep, which the select of WordInstructionBits takes, is microcoded on AMD processors before Zen 3
// (family 19h): hundreds of cycles where the portable select takes a few. Those take the portable bits.
constexpr bool HasFastBitDeposit(bool amd, unsigned family) {
  return !amd || family >= 0x19;
}

#ifdef SKALORIN_WORD_INSTRUCTIONS
struct WordInstructionBits {
  SKALORIN_WORD_INSTRUCTIONS static int count(quint64 x) { return int(_mm_popcnt_u64(x)); }
  SKALORIN_WORD_INSTRUCTIONS static int select(quint64 x, int k) {
    return int(_tzcnt_u64(_pdep_u64(quint64(1) << k, x)));
  }
  SKALORIN_WORD_INSTRUCTIONS static quint64 low(quint64 x, qsizetype n) {
    return _bzhi_u64(x, unsigned(qMin<qsizetype>(n, 255)));
  }
};

// The processor's family as cpuid tells it (base and extended family together).
inline unsigned ProcessorFamily() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx))
    return 0;
  const unsigned base = (eax >> 8) & 0xF;
  return base == 0xF ? base + ((eax >> 20) & 0xFF) : base;
}

// Whether this processor can run WordInstructionBits at all.
inline bool CanRunWordInstructions() {
  static const bool can = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi2");
  }();
  return can;
}

// Whether the walks take WordInstructionBits: where they run, and run fast.
inline bool HasWordInstructions() {
  static const bool has =
      CanRunWordInstructions() && HasFastBitDeposit(__builtin_cpu_is("amd"), ProcessorFamily());
  return has;
}
#else
inline bool CanRunWordInstructions() {
  return false;
}
inline bool HasWordInstructions() {
  return false;
}
#endif

#ifdef SKALORIN_WORD_INSTRUCTIONS
// Everything f does built for the instructions of WordInstructionBits (see WithFastestBits).
template <class F> SKALORIN_WORD_INSTRUCTIONS __attribute__((flatten)) void RunWithWordInstructions(F &f) {
  f.template operator()<WordInstructionBits>();
}
#endif

// Runs f.operator()<Bits>() with the bit operations of this processor: a loop over many lines
// chooses them once, and the bit operations inside it are inlined (functions that should stay
// calls are marked noinline).
template <class F> void WithFastestBits(F &&f) {
#ifdef SKALORIN_WORD_INSTRUCTIONS
  if (HasWordInstructions()) {
    RunWithWordInstructions(f);
    return;
  }
#endif
  f.template operator()<PortableBits>();
}

} // namespace skalorin::model::bits

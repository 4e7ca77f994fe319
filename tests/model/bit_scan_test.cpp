#include <gtest/gtest.h>

#include "model/bit_scan.h"

#include <random>

using namespace skalorin::model::bits;

namespace {

ChunkMarks naiveMarks(const char *d, char separator) {
  ChunkMarks m;
  for (int k = 0; k < 64; ++k) {
    m.ends |= quint64(d[k] == '\r' || d[k] == '\n') << k;
    m.separators |= quint64(d[k] == separator) << k;
  }
  return m;
}

int naiveSelect(quint64 x, int k) {
  for (int bit = 0; bit < 64; ++bit)
    if ((x >> bit & 1) && k-- == 0)
      return bit;
  return -1;
}

} // namespace

// The masks of 64 bytes, portable and with the wide compares where the processor has them, are the
// bytes' own: line ends, separators, and bytes above 0x7F that must not count as either.
TEST(BitScan, ChunkMarksAreTheBytesLineEndsAndSeparators) {
  std::mt19937 random(7);
  const char alphabet[] = {'\r', '\n', ',', ';', 'a', '0', '\x80', '\xac', '\xff', ' '};
  for (int round = 0; round < 2000; ++round) {
    char bytes[64];
    for (char &b : bytes)
      b = alphabet[random() % sizeof alphabet];
    for (const char separator : {',', ';'}) {
      const ChunkMarks expected = naiveMarks(bytes, separator);
      const ChunkMarks narrow = NarrowChunks::of<true>(bytes, separator);
      EXPECT_EQ(narrow.ends, expected.ends);
      EXPECT_EQ(narrow.separators, expected.separators);
      EXPECT_EQ(NarrowChunks::of<false>(bytes, separator).ends, expected.ends);
#ifdef SKALORIN_WIDE_CHUNKS
      if (HasWideChunks()) {
        const ChunkMarks wide = WideChunks::of<true>(bytes, separator);
        EXPECT_EQ(wide.ends, expected.ends);
        EXPECT_EQ(wide.separators, expected.separators);
      }
#endif
    }
  }
}

// Counting and selecting the set bits of a word, portable and with the word instructions, on words
// of every density and every bit selected.
TEST(BitScan, CountAndSelectGiveTheSetBitsOfAWord) {
  std::mt19937_64 random(11);
  std::vector<quint64> words = {1, ~quint64(0), quint64(1) << 63, 0x8000000000000001ULL,
                                0x0101010101010101ULL};
  for (int round = 0; round < 3000; ++round) {
    quint64 x = random();
    for (int thin = round % 4; thin > 0; --thin)
      x &= random();
    words.push_back(x);
  }
  for (const quint64 x : words) {
    const int count = __builtin_popcountll(x);
    ASSERT_EQ(PortableBits::count(x), count) << x;
    for (int k = 0; k < count; ++k)
      ASSERT_EQ(PortableBits::select(x, k), naiveSelect(x, k)) << x << " " << k;
#ifdef SKALORIN_WORD_INSTRUCTIONS
    if (CanRunWordInstructions()) {
      ASSERT_EQ(WordInstructionBits::count(x), count) << x;
      for (int k = 0; k < count; ++k)
        ASSERT_EQ(WordInstructionBits::select(x, k), naiveSelect(x, k)) << x << " " << k;
    }
#endif
  }
}

// The word instructions are taken on every processor but AMD's before Zen 3, whose pdep is slow.
TEST(BitScan, FastBitDepositOnEveryProcessorButEarlyAmd) {
  struct Case {
    bool amd;
    unsigned family;
    bool fast;
  };
  for (const Case c : {Case{false, 6, true}, Case{true, 0x15, false}, Case{true, 0x17, false},
                       Case{true, 0x19, true}, Case{true, 0x1A, true}})
    EXPECT_EQ(HasFastBitDeposit(c.amd, c.family), c.fast) << c.amd << " " << c.family;
}

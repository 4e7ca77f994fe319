#include "charts/record_fields.h"

#include "model/bit_scan.h"
#include "model/line_list.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace skalorin::charts {

void LeadingFields::locate(QByteArrayView line, char separator, qsizetype last) {
  line_ = line.data();
  length_ = line.size();
  count_ = found_ = 0;
  if (line.isEmpty())
    return;
  // Separators up to the one behind the last field; Fields keeps the rest of a line beyond its
  // most fields in its last field.
  const qsizetype want = std::min(std::max<qsizetype>(last, 0) + 1, model::Fields::kMaxFields - 1);
  if (qsizetype(ends_.size()) < want + 72)
    ends_.resize(std::size_t(want + 72));
  qsizetype *const ends = ends_.data();
  ends[0] = -1;
  const char *const d = line.data();
  const qsizetype n = line.size();
  qsizetype k = 0, i = 0;
#ifdef SKALORIN_SSE2
  // Sixty-four bytes at a time, a bit for each separator. The separators of a chunk are stored four
  // at a time until none is left (those stored beyond the last one are overwritten later or never
  // read), so that the loop branches about once per four separators, not once per each.
  const __m128i pattern = _mm_set1_epi8(separator);
  const auto hits16 = [&](qsizetype at) {
    return quint64(unsigned(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(d + at)), pattern))));
  };
  const auto hits64 = [&](qsizetype at) {
    return hits16(at) | hits16(at + 16) << 16 | hits16(at + 32) << 32 | hits16(at + 48) << 48;
  };
  const auto store = [&](quint64 hits, qsizetype base) {
    qsizetype *out = ends + k + 1;
    k += model::bits::bitCount64(hits);
    while (hits) {
      for (int j = 0; j < 4; ++j) {
        out[j] = base + __builtin_ctzll(hits | (quint64(1) << 63));
        hits &= hits - 1;
      }
      out += 4;
    }
  };
  for (; i + 64 <= n && k < want; i += 64)
    store(hits64(i), i);
  if (k < want && i < n && n >= 64) {
    // The last bytes as the line's last sixty-four, without those already scanned.
    const qsizetype base = n - 64;
    store(hits64(base) & (~quint64(0) << (i - base)), base);
    i = n;
  }
  for (; i + 16 <= n && k < want; i += 16)
    store(hits16(i), i);
#endif
  for (; i < n && k < want; ++i)
    if (d[i] == separator)
      ends[++k] = i;
  if (k >= want) {
    found_ = want;
    count_ = want + 1; // at least; the last one runs to the line's end where Fields stops
  } else {
    found_ = k;
    count_ = k + 1;
  }
}

} // namespace skalorin::charts

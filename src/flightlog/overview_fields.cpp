#include "flightlog/overview_fields.h"

#include "model/datetime.h"
#include "model/line_list.h"
#include "model/yun_defs.h"

#include <QString>
#include <cstdint>
#include <cstring>

namespace skalorin::flightlog {

StampReader::StampReader(int selector, bool androidUtc)
    : selector_(selector), androidUtc_(androidUtc),
      // Stamps to the second repeat for several records; those to the millisecond seldom do.
      memo_(selector == model::kZeitBreeze || selector == model::kZeitH501) {}

double StampReader::read(QByteArrayView text) {
  if (!memo_)
    return model::ZeitToDT(text, selector_, androidUtc_);
  if (text.size() == lastSize_ && std::memcmp(text.data(), last_.data(), std::size_t(lastSize_)) == 0)
    return value_;
  value_ = model::ZeitToDT(text, selector_, androidUtc_);
  const bool keep = text.size() <= qsizetype(last_.size());
  if (keep)
    std::memcpy(last_.data(), text.data(), std::size_t(text.size()));
  lastSize_ = keep ? text.size() : -1;
  return value_;
}

double BreezeCoordinate(QByteArrayView field) {
  // BrCoordToFloat puts the point before the last seven digits and reads the plain decimal:
  // for at most 12 digits that is the integer over 1e7, rounded once.
  const bool negative = field.startsWith('-');
  const QByteArrayView digits = negative ? field.sliced(1) : field;
  if (digits.isEmpty() || digits.size() > 12)
    return yun_defs::BrCoordToFloat(QString::fromLatin1(field));
  std::uint64_t n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9')
      return yun_defs::BrCoordToFloat(QString::fromLatin1(field));
    n = n * 10 + std::uint64_t(c - '0');
  }
  const double v = double(n) / 1e7;
  return negative ? -v : v;
}

bool IsTrue(QByteArrayView field) {
  return field == "true" || model::Trimmed(field).compare("true", Qt::CaseInsensitive) == 0;
}

} // namespace skalorin::flightlog

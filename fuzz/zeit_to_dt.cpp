// Log time stamps (ZeitToDT, every selector) and the H501 flight date (DateFromPrefix) over any text.
// The first input byte picks the selector and the Android flag, the rest is the field text.
#include "support.h"

#include "model/datetime.h"

#include <QDateTime>

#include <cmath>
#include <cstring>

using namespace skalorin;
using namespace skalorin::model;

namespace {

bool same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkParts(DateTime value) {
  FUZZ_CHECK(std::isfinite(value));
  if (value == 0)
    return;
  const DateTimeParts p = DecodeDateTime(value);
  FUZZ_CHECK(IsValidDate(p.year, p.month, p.day) || (p.year == 1899 && p.month == 12 && p.day == 30));
  FUZZ_CHECK(p.hour >= 0 && p.hour < 24 && p.minute >= 0 && p.minute < 60 && p.second >= 0 && p.second < 60 &&
             p.msec >= 0 && p.msec < 1000);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size == 0)
    return 0;
  static constexpr int kSelectors[] = {5, 1, 10, 13, 14, 90, 91, 0};
  const int selector = kSelectors[data[0] & 7];
  const bool android = data[0] & 8;
  const QByteArray text = fuzz::bytes(data + 1, size - 1);

  const DateTime value = ZeitToDT(QByteArrayView(text), selector, android);
  checkParts(value);
  if (!android || selector != kZeitBreeze) {
    // The time stamp's own pattern writes it back as it was read.
    const std::string_view pattern = ZeitPattern(selector);
    if (value != 0 && DecodeDateTime(value).year >= 1000) {
      const QByteArray again =
          FormatDateTime(QString::fromLatin1(pattern.data(), qsizetype(pattern.size())), value).toLatin1();
      FUZZ_CHECK(same(ZeitToDT(QByteArrayView(again), selector), value));
    }
  } else if (value != 0) {
    const DateTime utc = ZeitToDT(QByteArrayView(text), selector, false);
    const int year = DecodeDateTime(utc).year;
    // At most a day apart in time: compared as instants, since before 1899-12-30 the day's fraction
    // counts the other way and an hour across midnight moves the number by nearly two.
    if (year > 1 && year < 9999) {
      const qint64 apart =
          ToQDateTime(value, Qt::UTC).toMSecsSinceEpoch() - ToQDateTime(utc, Qt::UTC).toMSecsSinceEpoch();
      FUZZ_CHECK(apart >= -86400000 && apart <= 86400000);
    }
  }

  // The text forms read the same where the text is plain ASCII.
  bool ascii = true;
  for (char c : text)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  const QString utf16 = QString::fromUtf8(text);
  const DateTime fromText = ZeitToDT(utf16, selector, android);
  checkParts(fromText);
  if (ascii && text.size() <= 64)
    FUZZ_CHECK(same(fromText, value));

  // An H501 flight's date: the key's date, else the given day.
  const DateTime now = 45000.75;
  const DateTime date = DateFromPrefix(utf16, now);
  FUZZ_CHECK(std::isfinite(date) && date == std::floor(date));
  FUZZ_CHECK(date == 45000 ||
             (utf16.size() >= 10 && date == ScanDateTime("yyyy-mm-dd", utf16.left(10).toStdString())));
  return 0;
}

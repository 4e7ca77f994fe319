// The tolerant number readers and the text helpers that take log text, over any field text.
#include "support.h"

#include "model/sk_common.h"

#include <cmath>
#include <cstring>

using namespace skalorin;
using namespace skalorin::sk_common;

namespace {

bool same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0 || (a == 0 && b == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);
  const QString text = QString::fromUtf8(bytes);
  bool ascii = true;
  for (char c : bytes)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80 && c != 0;

  // Byte and text forms read the same number where the bytes are plain ASCII.
  const double n = StrToFloatN(QByteArrayView(bytes));
  const double t = StrToFloatN(text);
  FUZZ_CHECK(std::isfinite(n) && std::isfinite(t));
  if (ascii) {
    FUZZ_CHECK(same(n, t));
    FUZZ_CHECK(StrToIntDef(QByteArrayView(bytes), -7) == StrToIntDef(text, -7));
    FUZZ_CHECK(BoolToDouble(QByteArrayView(bytes)) == BoolToDouble(text));
    FUZZ_CHECK(StatusToByte(QByteArrayView(bytes)) == StatusToByte(text));
  }
  const double b = BoolToDouble(text);
  FUZZ_CHECK(b == -1 || b == 0 || b == 1);
  const QString k = KorrBool(text);
  FUZZ_CHECK(k == u"1" || k == u"0");
  FUZZ_CHECK((k == u"1") == (b == 1));

  // The digit filters keep only what they name, in order.
  const QString fnr = GetFNr(text);
  FUZZ_CHECK(!fnr.isEmpty() && fnr.size() <= std::max<qsizetype>(1, text.size()));
  for (QChar c : fnr)
    FUZZ_CHECK((c >= u'0' && c <= u'9') || c == u'-' || c == u'.');
  FUZZ_CHECK(std::isfinite(GetFVal(text)));
  const QString digits = CleanNum(text);
  for (QChar c : digits)
    FUZZ_CHECK(c >= u'0' && c <= u'9');

  // A file-name-safe text holds no blank and none of the characters a file name may not have.
  const QString name = CleanDN(text);
  FUZZ_CHECK(!name.contains(u' '));
  for (const char16_t *c = INVALIDCHARS; *c; ++c)
    FUZZ_CHECK(!name.contains(QChar(*c)));
  FUZZ_CHECK(name.size() <= text.size());

  // Padding keeps the text whole.
  const int width = size ? data[0] % 40 : 0;
  FUZZ_CHECK(FormSR(text, width).endsWith(text));
  FUZZ_CHECK(Tabs(text, u";", width).startsWith(text));
  (void)IntToStrFL(StrToIntDef(text, 0), width);

  // Distances from any four numbers: finite and within the accepted range.
  if (size >= 4 * sizeof(double)) {
    double v[4];
    std::memcpy(v, data, sizeof v);
    const double d = DeltaKoord(v[0], v[1], v[2], v[3]);
    FUZZ_CHECK(std::isfinite(d) && d >= 0 && d <= 30000);
  }
  return 0;
}

// The tolerant number readers over any field text.
#include "support.h"

#include "model/sk_common.h"

#include <cmath>
#include <cstring>

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes = fuzz::bytes(data, size);

  const double n = sk_common::StrToFloatN(QByteArrayView(bytes));
  FUZZ_CHECK(std::isfinite(n));
  // The text form reads the same number where the bytes are plain ASCII.
  const QString text = QString::fromUtf8(bytes);
  const double t = sk_common::StrToFloatN(text);
  FUZZ_CHECK(std::isfinite(t));
  bool ascii = true;
  for (char c : bytes)
    ascii = ascii && static_cast<unsigned char>(c) < 0x80 && c != 0;
  if (ascii)
    FUZZ_CHECK(std::memcmp(&n, &t, sizeof n) == 0 || (n == 0 && t == 0));

  // Distances from any four numbers: finite and within the accepted range.
  if (size >= 4 * sizeof(double)) {
    double v[4];
    std::memcpy(v, data, sizeof v);
    const double d = sk_common::DeltaKoord(v[0], v[1], v[2], v[3]);
    FUZZ_CHECK(std::isfinite(d) && d >= 0 && d <= 30000);
  }
  return 0;
}

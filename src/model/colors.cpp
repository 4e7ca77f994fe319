/*
 * Writes a colour as a hash sign and hex digits.
 */
#include "model/colors.h"

#include "model/format.h"

namespace skalorin::model {

QString Rgb::name() const {
  return QLatin1Char('#') + HexDigits(hex(), 6);
}

} // namespace skalorin::model

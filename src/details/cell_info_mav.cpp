// Hint rules of the sensor-file table, the 80-column CSV of decoded MAVLink records and the
// MAVLink frame table, and the payload-byte rule they share.
#include "details/cell_info.h"
#include "details/details_strings.h"

#include "model/mav_defs.h"
#include "model/sk_common.h"

namespace skalorin::details {

namespace {

// Row 0 is the header, so the table row is also the record number, counted from 1. In a filter
// view it counts the rows shown.
QString recordNo(const HintCell &cell, const QString &value) {
  return QString::fromUtf8(text::RSRECORDNO) + QString::number(cell.row) + QStringLiteral(", ") +
         cell.header + QLatin1Char('=') + value;
}

// A cell of "1F" is shown as 31. An unreadable cell gives an empty text and so ends up with the
// default hint.
QString hexAsDecimal(const HintCell &cell) {
  quint32 v = 0;
  if (!hint::ReadHex(cell.value, v))
    return {};
  return recordNo(cell, QString::number(v));
}

QString withUnit(const HintCell &cell, const char *unit) {
  // Units are read as UTF-8 because some, such as "m/s²" and "°C", hold characters beyond ASCII.
  return cell.defaultHint() + QString::fromUtf8(unit);
}

} // namespace

QString CellInfoPayload(const HintCell &cell) {
  if (cell.value.isEmpty())
    return QString::fromUtf8(text::RSN_A);
  quint32 v = 0;
  // A cell that is no hexadecimal number still gets its hint, with 0 as the decimal value.
  if (!hint::ReadHex(cell.value, v))
    v = 0;
  QString text = QStringLiteral("Payload - ") + cell.header + QStringLiteral(": $") + cell.value +
                 QStringLiteral(" = ") + QString::number(v);
  // A cell of "41" ends in "= 65 (A)". Control codes and values above 126 get no character, as
  // they would not show as readable text.
  if (v >= 32 && v <= 126) // printable ASCII only
    text += QStringLiteral(" (") + QChar(char16_t(v)) + QLatin1Char(')');
  return text;
}

QString CellInfoSensor(const HintCell &cell) {
  switch (cell.col) {
  case 0:
    return hexAsDecimal(cell);
  case 1:
  case 2:
    return recordNo(cell, cell.value);
  case 3:
  case 4:
  case 5:
    return {};
  case 6:
    return QString::fromUtf8(text::RSLENPL) + cell.value;
  default:
    // From column 7 on, each column holds payload, so the width of the table does not matter here.
    return CellInfoPayload(cell);
  }
}

QString CellInfoPX4CSV(const HintCell &cell) {
  quint32 hex = 0;
  switch (cell.col) {
  case 1:
  case 14:
  case 46:
  case 47:
  case 49:
    return withUnit(cell, "%");
  case 2:
    return withUnit(cell, "V");
  case 3:
    return withUnit(cell, "A");
  case 4:
  case 37:
  case 38:
  case 39:
  case 40:
    return withUnit(cell, "m");
  case 7:
    return cell.defaultHint() + QStringLiteral("m/s = ") +
           hint::ConvertedSpeed(cell.ctx, sk_common::StrToFloatN(cell.value));
  case 8:
    return QString::fromUtf8(text::RSEMPTY);
  case 11:
  case 12:
  case 13:
    return withUnit(cell, "rad");
  case 15:
    // This and the next hexadecimal columns share the local number. An unreadable cell gives an
    // empty text, so the raw value is shown by the default hint.
    return hint::ReadHex(cell.value, hex) ? mav_defs::MSenStat(hex) : QString();
  case 17:
    return hint::ReadHex(cell.value, hex)
               ? cell.header + QStringLiteral(": $") + cell.value + QLatin1Char('=') + QString::number(hex)
               : QString();
  case 18:
    // The cast keeps the low byte only, so a cell of "151" is decoded as hexadecimal 51.
    return hint::ReadHex(cell.value, hex) ? mav_defs::MSTToStr(quint8(hex)) : QString();
  case 19:
    return hint::ReadHex(cell.value, hex) ? mav_defs::MMFToStr(quint8(hex)) : QString();
  case 21:
    return QStringLiteral("Vertical accuracy: ") + cell.value + QStringLiteral("m");
  case 22:
    return QStringLiteral("Horizontal accuracy: ") + cell.value + QStringLiteral("m");
  case 25:
    return QStringLiteral("Ground speed: ") + cell.value + QStringLiteral("m/s");
  case 26:
  case 27:
  case 28:
    return withUnit(cell, "m/s²");
  case 29:
  case 30:
  case 31:
    return withUnit(cell, "rad/s");
  case 32:
  case 33:
  case 34:
    return withUnit(cell, "gauss");
  case 35:
  case 36:
    return withUnit(cell, "mbar");
  case 41:
  case 42:
  case 43:
  case 48:
    return withUnit(cell, "m/s");
  case 44:
    return QStringLiteral("Course over ground: ") + cell.value + QStringLiteral("°");
  case 45:
    return withUnit(cell, "°C");
  case 59:
    // The message number is read as decimal here, unlike the hexadecimal status columns above.
    return mav_defs::MsgIdToStr(sk_common::StrToIntDef(cell.value, 10000000));
  default:
    return {};
  }
}

QString CellInfoMAVRaw(const HintCell &cell) {
  quint32 hex = 0;
  switch (cell.col) {
  case 0:
  case 1:
    return recordNo(cell, cell.value);
  case 2:
    return hexAsDecimal(cell);
  case 3:
    return {};
  case 4:
    if (!hint::ReadHex(cell.value, hex))
      return QString::fromUtf8(text::RSERROR);
    return mav_defs::MavCompID(quint8(hex));
  case 5:
  case 6:
  case 7: {
    const QString name = cell.at(8);
    // The three cells hold one number with its lowest byte first, so they are joined in reverse.
    // "2C", "01", "00" in columns 5 to 7 become "00012C" = 300. Each cell must keep its leading
    // zero, or the digits joined after it would shift. All three columns show the same hint.
    if (!hint::ReadHex(cell.at(7) + cell.at(6) + cell.at(5), hex))
      return name;
    return QString::number(hex) + QStringLiteral(": ") + name;
  }
  case 8:
    return QStringLiteral("mavlink_msg_") + cell.value;
  case 9:
    return QString::fromUtf8(text::RSLENPL) + cell.value;
  default:
    return CellInfoPayload(cell);
  }
}

} // namespace skalorin::details

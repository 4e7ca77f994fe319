/*
 * Turns the raw codes and numbers of log records into display texts and percentages. Codes go
 * through small constant tables by way of find and lookup; status words try such a table first and
 * then, where they have one, a list of words per bit through bitWords. Stick, camera and battery
 * values are scaled and end in roundToInt, which keeps them within 32 bits. No function keeps
 * state between calls, so they can be called in any order.
 */
#include "model/yun_defs.h"

#include "model/battery.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/sk_common.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace skalorin::yun_defs {

namespace {

// Nearest integer (a tie to the even one) plus an offset, clamped to the 32-bit range; NaN gives 0.
std::int32_t roundToInt(double value, std::int64_t offset = 0) {
  // Both limits are held in 64 bits, so a value already clamped to them can take the offset
  // without overflowing before the second clamp.
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  // The offset is added before the clamp, so a stick value of a damaged record cannot overflow it.
  return static_cast<std::int32_t>(std::clamp(std::clamp(model::Round(value), lo, hi) + offset, lo, hi));
}

// The value truncated towards zero, kept inside the range a double holds exactly.
std::int64_t truncated(double value) {
  constexpr double limit = 9007199254740992.0; // 2^53
  // NaN is sorted out first because clamping leaves it as it is, and converting it to an integer
  // is undefined.
  return std::isnan(value) ? 0 : static_cast<std::int64_t>(std::trunc(std::clamp(value, -limit, limit)));
}

// A whole-text number, or nothing when the text is none.
std::optional<double> readNumber(QStringView text) {
  bool ok = false;
  const double v = text.toDouble(&ok);
  if (!ok || !std::isfinite(v)) {
    return std::nullopt;
  }
  return v;
}

// One row of a code table. Rows are searched from the top and the first match wins, so their order
// matters only for a repeated key.
struct Named {
  int key;
  const char16_t *text;
};

// The text listed for key, if any.
std::optional<QString> find(std::span<const Named> table, int key) {
  for (const auto &entry : table) {
    if (entry.key == key) {
      return QString::fromUtf16(entry.text);
    }
  }
  return std::nullopt;
}

// The text listed for key, or the empty text.
QString lookup(std::span<const Named> table, int key) {
  return find(table, key).value_or(QString());
}

// The words of the bits of value that are set (wantSet) or clear; words[i] belongs to bit i.
QString bitWords(int value, std::span<const char16_t *const> words, bool wantSet) {
  QString text;
  // Only as many bits as there are words are looked at; higher bits of the value are ignored. With
  // four words and wantSet false, 5 (binary 0101) gives words 1 and 3.
  for (std::size_t bit = 0; bit < words.size(); ++bit) {
    if (((value >> bit) & 1) == (wantSet ? 1 : 0)) {
      text += QStringView(words[bit]);
    }
  }
  return text;
}

QString undefined(int status) {
  // The number is shown whole but the bits only of its low byte: 258 ends in "258 = 0000 0010".
  return RSUNDEF % u' ' % QString::number(status) % u" = " % ByteToBin(static_cast<std::uint8_t>(status));
}

} // namespace

// Vehicle type ------------------------------------------------------------------------------------

QString VTypeToStr(int vehicleType) {
  static constexpr Named names[] = {
      {1, u"Yuneec H920"},
      {2, u"Yuneec Q500"},
      {3, u"Blade 350QX"},
      {4, u"Blade Chroma (380QX)"},
      {5, u"Yuneec Typhoon H"},
      {6, u"Yuneec H920+"},
      {10, u"Yuneec Typhoon H Plus"},
      {11, u"Yuneec MantisQ"},
      {12, u"Yuneec H520"},
      {13, u"Yuneec MantisQ"},
      {90, u"Yuneec Breeze"},
      {91, u"Kesmo's flight data recorder for Hubsan"},
  };
  // The invalid and Thunderbird codes take their texts from shared constants and the car and boat
  // codes cover whole ranges, so they are handled ahead of the table. A code found nowhere gives
  // the empty text.
  if (vehicleType == model::kVtInvalid) {
    return RSINVALID.toString();
  }
  if (vehicleType == model::kVtThunderbird) {
    return CAPTHUNDER.toString();
  }
  if (vehicleType >= 20 && vehicleType <= 29) {
    return QStringLiteral("SR24 car");
  }
  if (vehicleType >= 30 && vehicleType <= 39) {
    return QStringLiteral("SR24 boat");
  }
  return lookup(names, vehicleType);
}

// The count also decides how many motor bits MotStatusToStr reads. A type not listed here counts
// as having six.
int GetPropNum(int vehicleType) {
  switch (vehicleType) {
  case model::kVtQ500:
  case model::kVtBlade350:
  case model::kVtChroma:
  case model::kVtMantisQ:
  case model::kVtType13:
  case model::kVtBreeze:
  case model::kVtH501:
    return 4;
  default:
    return 6;
  }
}

// Flight modes ------------------------------------------------------------------------------------

QString FModeToStr(int mode, int vehicleType) {
  // The same number means different things by type: 5 is "Motor Start" on the Blade 350QX and
  // "Angle mode" on the H Plus, so the type must be known before a mode can be named.
  switch (vehicleType) {
  case model::kVtBlade350:
    return Mode350(mode);
  case model::kVtTyphoonHPlus:
    return ModeYTHP(mode);
  case model::kVtThunderbird:
    return ModeThB(mode);
  default:
    return ModeLegacy(mode);
  }
}

QString ModeLegacy(int mode) {
  // The position in this list is the mode number, so an entry may not be removed or inserted in
  // between. The empty texts hold the places of 25, 30 and 31.
  static constexpr std::array<const char16_t *, 34> names = {
      u"Stability Mode (Blue solid)",
      u"Blue flashing - GPS off",
      u"Blue - GPS lost",
      u"Angle mode (Purple solid)",
      u"Angle mode (Purple flashing) - GPS off",
      u"Angle mode (Purple solid) - GPS lost",
      u"Smart mode",
      u"Smart mode - GPS lost",
      u"Motor Start",
      u"Temperature Kalibrierung",
      u"Pressure Kalibrierung",
      u"Accelerometer bias Kalibrierung",
      u"Emergency, Motor blockiert",
      u"RTH Heimflug",
      u"RTH Landung",
      u"RC Binden",
      u"Initialisierung, flugbereit",
      u"Warten auf RC-Verbindung",
      u"Magnetometer Kalibrierung",
      u"Unbekannt",
      u"Agility Mode (Rate)",
      u"Smart mode - Follow me",
      u"Smart mode - Follow me - GPS lost",
      u"Smart mode - Camera tracking",
      u"Camera tracking - GPS lost",
      u"",
      u"Task Curve Cable Cam",
      u"Task Journey",
      u"Task Point of Interest",
      u"Task Orbit",
      u"",
      u"",
      u"IPS",
      u"Waypoints",
  };
  // The list is indexed directly, so a negative or too large mode has to leave here.
  if (mode < 0 || mode >= static_cast<int>(names.size())) {
    return {};
  }
  return QString::fromUtf16(names[mode]);
}

QString Mode350(int mode) {
  static constexpr Named names[] = {
      {3, u"Warten auf RC-Verbindung"},
      {4, u"Initialisierung, flugbereit"},
      {5, u"Motor Start"},
      {8, u"Emergency, Motor blockiert"},
      {9, u"RTH Landung"},
      {10, u"Agility Mode (Rate) - GPS off"},
      {11, u"Stability Mode (Blue solid)"},
      {12, u"Smart mode"},
      {13, u"Agility Mode (Rate)"},
      {14, u"RTH Heimflug"},
      {17, u"Magnetometer Kalibrierung"},
      {23, u"RC Binden"},
      {25, u"AP mode"},
  };
  return lookup(names, mode);
}

QString ModeYTHP(int mode) {
  static constexpr Named names[] = {
      {4, u"Manual mode"}, {5, u"Angle mode"},    {6, u"Smart mode"},
      {7, u"Sport Mode"},  {8, u"Flight mode 8"}, {10, u"Flight mode 10"},
      {12, u"RTH12"},      {13, u"RTH13"},        {17, u"GPS lost"},
  };
  return lookup(names, mode);
}

QString ModeThB(int mode) {
  static constexpr Named names[] = {
      {0, u"Manual/Stabilized mode"},
      {1, u"Altitude mode or Manual/Stabilized mode"},
      {3, u"Position mode"},
      {8, u"GPS Aquiring"},
      {12, u"Emergency, Motor blockiert"},
      {13, u"RTH"},
      {16, u"Ready"},
      {20, u"Rattitude mode"},
      {33, u"Mission mode"},
  };
  return lookup(names, mode);
}

QString BrFModeToStr(int mode) {
  static constexpr Named names[] = {
      {2, u"Selfie"},    {3, u"No task selected"},
      {4, u"Follow me"}, {5, u"Jouney"},
      {6, u"Pilot"},     {7, u"Orbit"},
      {8, u"RTH"},       {10, u"Pilot - GPS off"},
  };
  // A mode without a row stays visible by its number: 9 gives "Mode 9".
  return find(names, mode).value_or(u"Mode " % QString::number(mode));
}

// Status words ------------------------------------------------------------------------------------

QString IMUStatusToStr(int status) {
  static constexpr Named names[] = {
      {1, u"IMU"},
      {33, u"IMU+GPS"},
      {65, u"IMU+C-Compass"},
      {96, u"GPS+C-Compass+IMU missing"},
      {97, u"IMU+GPS+C-Compass"},
      {101, u"IMU+GPS+Compass+C-Compass"},
      {193, u"IMU+C-GPS/Compass"},
      {225, u"IMU+GPS+C-GPS/Compass"},
      {229, u"Alles OK"},
      {231, u"UAV-Pilot"},
      {241, u"IMU+GPS+Sonar+C-GPS/Compass on"},
      {245, u"Alles OK+Sonar"},
      {255, u"All Set"},
  };
  static constexpr std::array<const char16_t *, 8> failures = {
      u"IMU fail ",  u"Baro fail ", u"Compass fail ",  u"Compass2 fail ",
      u"Sonar off ", u"GPS off ",   u"C-Compass off ", u"C-GPS off"};
  // The table has to win over the bits: 229 (binary 1110 0101) is listed as all right, yet its
  // clear bits 1, 3 and 4 would read as baro, second compass and sonar failures. Only an unlisted
  // status is spelled out, one word for each clear bit.
  return find(names, status).value_or(bitWords(status, failures, false));
}

QString PCGStatusToStr(int status, int vehicleType) {
  static constexpr Named names[] = {
      {21, u"Baro+Compass+GPS"},       {63, u"Baro+Compass+GPS+RealSense"},        {81, u"Baro+GPS+Sonar"},
      {85, u"Baro+Compass+GPS+Sonar"}, {117, u"Baro+Compass+GPS+Sonar+RealSense"}, {245, u"All Set"},
  };
  if (auto named = find(names, status)) {
    return *named;
  }
  // Bits 1 and 3 carry no failure word.
  static constexpr std::array<const char16_t *, 7> failures = {
      u"Baro fail ", u"", u"Mag fail ", u"", u"GPS fail ", u"RealSense error", u"Sonar error"};
  const bool hasRealSense = vehicleType == model::kVtTyphoonH || vehicleType == model::kVtTyphoonHPlus;
  // Types without RealSense stop after bit 4, so that the clear bits 5 and 6 are not reported as
  // errors of sensors they are not checked for.
  QString text = bitWords(status, std::span(failures).first(hasRealSense ? 7 : 5), false);
  // No failure word means that every checked bit is set in a combination the table lacks. For a
  // Q500, 23 (binary 0001 0111) ends up here and is shown with its bits.
  return text.isEmpty() ? undefined(status) : text;
}

QString CGPSToStr(int value) {
  static constexpr Named names[] = {
      {0, u"C-GPS/Compass off"}, {1, u"C-GPS off"}, {2, u"C-Compass off"}, {3, u"C-GPS/Compass"}};
  return lookup(names, value);
}

QString BrIMUStatusToStr(int status) {
  return status == 255 ? RSALLOK.toString() : undefined(status);
}

QString ByteToBin(std::uint8_t value) {
  // Zeros in front bring the text to eight digits, which the split into two groups of four relies
  // on: 5 gives "0000 0101".
  const QString bits = QString::number(value, 2).rightJustified(8, u'0');
  return bits.left(4) % u' ' % bits.mid(4);
}

QString AutoTakeOffToStr(int state) {
  static constexpr Named names[] = {
      {0, u"On the ground"}, {1, u"Take off"}, {2, u"Flying"}, {16, u"Self landing"}, {18, u"Pilot landing"}};
  return find(names, state).value_or(QString::number(state));
}

QString MotStatusToStr(int status, int vehicleType) {
  const int motors = GetPropNum(vehicleType);
  // 63 has the bits of six motors set and 255 all eight, so both are good for either motor count.
  if (status == 63 || status == 255) {
    return RSALLOK.toString();
  }
  // 15 has just the lower four bits set: complete with four motors. With six it gives the empty
  // text instead of naming motors 5 and 6.
  if (status == 15) {
    return motors == 4 ? RSALLOK.toString() : QString();
  }
  static constexpr std::array<const char16_t *, 6> off = {u"Motor 1 off ", u"Motor 2 off ", u"Motor 3 off ",
                                                          u"Motor 4 off ", u"Motor 5 off ", u"Motor 6 off"};
  // A clear bit is a stopped motor: 13 (binary 1101) gives "Motor 2 off " with four motors, and 31
  // gives "Motor 6 off" with six.
  return bitWords(status, std::span(off).first(motors == 4 ? 4 : 6), false);
}

QString EFlagToStr(QStringView flags) {
  // No number reads as 1024, a bit that names nothing.
  const int value = sk_common::StrToIntDef(flags, 1024);
  // Zero means no warning, and negative numbers are treated the same way. They must not reach
  // bitWords, where their high bits would read as warnings.
  if (value <= 0) {
    return RSALLOK.toString();
  }
  static constexpr std::array<const char16_t *, 8> warnings = {
      u"Low Voltage Warning 1 ",      u"Low Voltage Warning 2 ", u"Motor Failsafe Mode ",
      u"Complete Motor ESC Failure ", u"Temperature Warning ",   u"Compass Calibration Warning ",
      u"Fly-away Checker Warning ",   u"Airport Warning (NFZ) "};
  // Several warnings can stand side by side: 5 sets bits 0 and 2 and gives "Low Voltage Warning 1
  // Motor Failsafe Mode ".
  return bitWords(value, warnings, true);
}

QString KorrSigned(QStringView text, std::uint8_t mask) {
  // Turns a byte logged as signed back into its unsigned value: "-27" becomes 229.
  const std::uint8_t value = sk_common::StatusToByte(text.trimmed());
  // Zero can also mean that the text was no number, so the text is handed back as it came, blanks
  // included.
  if (value == 0) {
    return text.toString();
  }
  // A mask of 0 means no masking. With 0x1F, 229 is reduced to 5.
  return QString::number(mask != 0 ? value & mask : value);
}

// Channels, switches and sticks -----------------------------------------------------------------

QString ChNoToStr(int channel) {
  static constexpr Named names[] = {
      {1, u"J1 (thr)"},
      {2, u"J4 (roll/ail)"},
      {3, u"J3 (pitch/ele)"},
      {4, u"J2 (yaw/rud)"},
      {5, u"Flight Mode Schalter"},
      {7, u"K2 (Kamera neigen) [°]"},
      {8, u"K1 (Kamera drehen)"},
      {9, u"Tilt mode"},
      {10, u"Pan mode"},
      {11, u"Landegestell"},
      {12, u"B2 (Aux)"},
  };
  return lookup(names, channel);
}

QString ChToStr(QStringView name, int channel) {
  // A channel without a name of its own is called by its number, so 13 gives "Ch13 - A9".
  QString text = name.isEmpty() ? u"Ch" % QString::number(channel) : name.toString();
  // Channel 6 is taken out first because ChNoToStr has no text for it.
  if (channel == 6) {
    text += u" - A02";
  } else if (channel == 0 || channel >= 13) {
    text += u" - A" % QString::number(channel - 4);
  } else if (channel > 0) {
    text += u" - " % ChNoToStr(channel);
  }
  return text;
}

QString SwitchToStr(int channel, int vehicleType, QStringView value) {
  // Switch positions are compared as whole numbers: the fraction is cut off, not rounded, so
  // "2048.7" still matches 2048.
  const std::int64_t v = truncated(sk_common::StrToFloatN(value));
  switch (channel) {
  case 5:
    if (vehicleType == model::kVtThunderbird) {
      // The Thunderbird reads the whole lower range as return to home, whereas the other types
      // below need exactly 683.
      if (v >= 0 && v <= 683) {
        return FMRTH.toString();
      }
      static constexpr Named thunderbird[] = {
          {1365, u"Manual/Stabilized mode"},
          {2048, u"Position mode"},
          {2730, u"Rattitude mode"},
          {3412, u"Altitude mode"},
      };
      // Values outside the table's range are pulled to -1 or 4096, which no row uses. Narrowing
      // them to int directly could turn a huge value into a listed key. The message below still
      // shows the unclamped value.
      const int key = static_cast<int>(std::clamp<std::int64_t>(v, -1, 4096));
      return find(thunderbird, key).value_or(u"Unknown flight mode for " % QString::number(v) % u'%');
    }
    if (v == 683) {
      return FMRTH.toString();
    }
    if (v == 2048) {
      return FMANGLE.toString();
    }
    if (v == 3412) {
      // The same switch position carries another mode name on the H Plus.
      return vehicleType == model::kVtTyphoonHPlus ? FMSPORTSMARTMODE.toString() : FMSMART.toString();
    }
    return {};
  case 6:
    if (v == 2048) {
      return RSNEUTRAL.toString();
    }
    if (v == 4095) {
      return FMRTH.toString();
    }
    // 2048 and 4095 mean the same for every type; the positions from here on are read by type, and
    // 3412 is neutral on the H920 but return to home on the Q500.
    if (vehicleType == model::kVtH920 && v == 2730) {
      return RSNOGPS.toString();
    }
    if (vehicleType == model::kVtH920 && v == 3412) {
      return RSNEUTRAL.toString();
    }
    if (vehicleType == model::kVtQ500 && v == 3412) {
      return FMRTH.toString();
    }
    return {};
  case 9:
    if (v == 3412) {
      return QStringLiteral("Velocity mode");
    }
    if (v == 2184) {
      return FMANGLE.toString();
    }
    if (v == 2048) {
      return RSNEUTRAL.toString();
    }
    return {};
  case 10:
    if (v == 3412) {
      return QStringLiteral("Global mode");
    }
    if (v == 2048) {
      return RSNEUTRAL.toString();
    }
    if (v == 1433) {
      return RSTEAM.toString();
    }
    if (v == 1502) {
      return QStringLiteral("Controllable mode");
    }
    if (v == 683) {
      return QStringLiteral("Follow mode");
    }
    return {};
  default:
    return {};
  }
}

QString LandGearToStr(QStringView value) {
  const std::int64_t v = truncated(sk_common::StrToFloatN(value));
  if (v == 0) {
    return RSLANDGEAR % u' ' % RSUP;
  }
  // Both a plain 1 and the full channel value 4095 mean down. A value other than these and 0 gives
  // the empty text.
  if (v == 1 || v == 4095) {
    return RSLANDGEAR % u' ' % RSDOWN;
  }
  return {};
}

std::int32_t StkToProz(double value) {
  // The range 0 to 4095 maps to -150 to 150 percent: 683 gives -100, 2048 gives 0 and 3412 gives
  // 100.
  return roundToInt(value / 4095 * 300, -150);
}

std::int32_t ProzToStk(double percent) {
  // The reverse of StkToProz up to rounding: -100 gives 683, but 100 gives 3413 although 3412
  // already reads as 100.
  return roundToInt(percent * 4095 / 300, 2048);
}

QString StickPos(double value) {
  // Only the exact middle is called neutral; 2050, just beside it, shows as "0%".
  if (roundToInt(value) == 2048) {
    return RSNEUTRAL.toString();
  }
  return QString::number(StkToProz(value)) % u'%';
}

QString StickToStr(int channel, QStringView value) {
  // readNumber is used instead of StrToFloatN because a damaged field must give no text. Read as
  // 0, it would look like the motor switch on channel 1.
  const auto v = readNumber(value);
  if (!v) {
    return {};
  }
  QString prefix;
  switch (channel) {
  case 1:
    // A throttle that rounds to 0 is labelled as the motor button, any other value as the stick.
    prefix = roundToInt(*v) == 0 ? QStringLiteral("Motor on/off (B3)") : QStringLiteral("J1 (thr): ");
    break;
  case 2:
    prefix = QStringLiteral("J4 (roll): ");
    break;
  case 3:
    prefix = QStringLiteral("J3 (pitch): ");
    break;
  case 4:
    prefix = QStringLiteral("J2 (yaw): ");
    break;
  default:
    break;
  }
  return prefix % StickPos(*v);
}

QString RadToStr(QStringView value) {
  const auto v = readNumber(value);
  if (!v) {
    return {};
  }
  // The scale of TransformW's camera tilt, rounded to whole degrees: 683 gives 0, 2048 gives -45
  // and 3412 gives -90.
  const std::int32_t degrees = roundToInt((*v - 683) * -90 / 2729);
  return u"K1 (Camera tilt): " % QString::number(degrees) % u'°';
}

// Breeze ------------------------------------------------------------------------------------------

QString BrCoordFormat(QStringView text) {
  // Sign and digits only: the integer split before its last seven digits, with a zero in front
  // when it is under one degree (so "-123456" reads -0.0123456, not "-123456" or ".-123456").
  const bool negative = text.startsWith(u'-');
  // The sign is set aside so that the digit test and the zero padding see digits alone.
  const QStringView digits = negative ? text.mid(1) : text;
  const bool isInteger = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(),
                                                          [](QChar c) { return c >= u'0' && c <= u'9'; });
  if (isInteger) {
    // Seven digits at least are needed for the decimals: "481234567" becomes "48.1234567", while
    // "123456" is padded to "0123456" and has no whole part left.
    const QString padded = digits.toString().rightJustified(7, u'0');
    const QStringView whole = QStringView(padded).chopped(7);
    return (negative ? u"-" : u"") % (whole.isEmpty() ? u"0" : whole) % u'.' % QStringView(padded).right(7);
  }
  // Text that is not purely digits is split by position only: " 481234567" with its leading blank
  // gives " 48.1234567". Seven characters or fewer stay unchanged.
  if (text.size() > 7) {
    return text.chopped(7) % u'.' % text.right(7);
  }
  return text.toString();
}

double BrCoordToFloat(QStringView text) {
  // The point is placed in the text, so no division is needed; a text that is no number gives 0.
  return sk_common::StrToFloatN(BrCoordFormat(text));
}

bool BrGPSFix(QStringView text) {
  // The fix is bit 7 of the number: 133 (128 + 5) has one, 5 has none, and an unreadable text
  // reads as 0, no fix.
  return (sk_common::StrToIntDef(text, 0) & 0x80) != 0;
}

QString BrTeilen(QStringView text, int decimals) {
  // The field holds hundredths. Zero has no logarithm and is therefore counted as one whole digit
  // below, like every value under 1.
  const double value = sk_common::StrToFloatN(text.trimmed()) / 100;
  // Eight significant digits at most: a long whole part rounds to fewer decimals, padded with zeros.
  const int wholeDigits =
      value == 0 ? 1 : std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1);
  // A negative count would give the clamp below an upper limit under its lower one.
  decimals = std::max(decimals, 0);
  const int rounded = std::clamp(8 - wholeDigits, 0, decimals);
  const QString pattern = rounded == 0 ? QStringLiteral("0") : u"0." % QString(rounded, u'0');
  QString out = model::FormatFloat(QStringView(pattern), value);
  // Zeros restore the requested length: "123456789" with 2 decimals has seven whole digits, is
  // rounded to "1234567.9" and gets one "0" appended. When nothing was left after the point, the
  // point itself is added too.
  if (rounded < decimals) {
    out += (rounded == 0 ? u"." : u"") % QString(decimals - rounded, u'0');
  }
  return out;
}

QString BrKorrV(QStringView text) {
  // Maps the byte range to percent: 255 gives 100 and 204 gives 80.
  const double percent = sk_common::StrToFloatN(text.trimmed()) / 2.55;
  // A percentage beyond the 32-bit range is not rounded; the original text is returned instead.
  if (!(std::fabs(percent) < std::numeric_limits<std::int32_t>::max())) {
    return text.toString();
  }
  return QString::number(model::Round(percent));
}

double BrTransformW(int column, double value) {
  switch (column) {
  case 3:
  case 4:
  case 6:
  case 7:
  case 8:
    return value / 10;
  case 9:
  case 10:
  case 15:
  case 16:
  case 17:
    return value / 100;
  case 20:
    // Only the low five bits are kept, so 149 (128 + 21) gives 21.
    return roundToInt(value) & 0x1F;
  default:
    return value;
  }
}

// Battery -----------------------------------------------------------------------------------------

std::int32_t VtoProzY(int vehicleType, double volts) {
  // The maker's steps, compared in extended precision. Each segment reaches up to the lower bound of
  // the one above, so a voltage on a boundary belongs to the lower segment and no voltage falls
  // between two segments.
  const long double v = volts;
  // Stays 0 when no threshold is reached, which covers an empty pack as well as a NaN voltage, for
  // which every comparison fails.
  long double percent = 0;
  // The thresholds are for the whole pack, so the cell count has to pick the set. Any count other
  // than 6, 4 or 2 uses the last one.
  switch (model::CellCount(vehicleType)) {
  case 6:
    if (v >= 25.2L) {
      percent = 100;
    } else if (v >= 23.9L) {
      percent = (v - 23.9L) * 5 / (25.2L - 23.9L) + 95;
    } else if (v > 21.7L) {
      // 23.0 V gives 1.3 * 75 / 2.2 + 20, rounded to 64. This segment starts at 20 while the one
      // below ends at 10, so the result jumps there.
      percent = (v - 21.7L) * 75 / 2.2L + 20;
    } else if (v > 21.3L) {
      percent = (v - 21.3L) * 5 / 0.4L + 5;
    } else if (v > 21.1L) {
      percent = (v - 21.1L) * 5 / 0.2L;
    }
    break;
  case 4:
    if (v >= 16.8L) {
      percent = 100;
    } else if (v >= 14.9L) {
      // 15.85 V is the middle of this segment and gives 75.
      percent = (v - 14.9L) * 50 / (16.8L - 14.9L) + 50;
    } else if (v > 14.2L) {
      percent = (v - 14.2L) * 25 / 0.7L + 25;
    } else if (v > 14) {
      percent = (v - 14) * 20 / 0.2L + 5;
    } else if (v > 13.8L) {
      percent = (v - 13.8L) * 5 / 0.2L;
    }
    break;
  case 2:
    if (v >= 8.4L) {
      percent = 100;
    } else if (v >= 7.2L) {
      // 7.6 V gives 0.4 * 75 / 1.2 + 25 = 50.
      percent = (v - 7.2L) * 75 / (8.4L - 7.2L) + 25;
    } else if (v > 7) {
      percent = (v - 7) * 20 / 0.2L + 5;
    } else if (v > 6.8L) {
      percent = (v - 6.8L) * 5 / 0.2L;
    }
    break;
  default:
    if (v >= 12.6L) {
      percent = 100;
    } else if (v >= 10.7L) {
      // 11.84 V gives 1.14 * 75 / 1.9 + 25 = 70.
      percent = (v - 10.7L) * 75 / (12.6L - 10.7L) + 25;
    } else if (v > 10.5L) {
      percent = (v - 10.5L) * 20 / 0.2L + 5;
    } else if (v > 10.3L) {
      percent = (v - 10.3L) * 5 / 0.2L;
    }
    break;
  }
  return roundToInt(percent);
}

std::int32_t VtoProzRC(int vehicleType, double volts) {
  // Volts per cell in steps of 5 percent, from 100 at the front to 0 at the end. The values must
  // keep falling, because the search below stops at the first one under the measured voltage.
  static constexpr std::array<double, 21> cellVolts = {4.2,  4.15, 4.11, 4.08, 4.02, 3.98, 3.95,
                                                       3.91, 3.87, 3.85, 3.84, 3.82, 3.8,  3.79,
                                                       3.77, 3.75, 3.73, 3.71, 3.69, 3.61, 3.27};
  const double u = volts / model::CellCount(vehicleType);
  // Written as a negation so that NaN leaves here too, along with voltages under the lowest point.
  if (!(u >= 3.27)) {
    return 0;
  }
  if (u >= 4.2) {
    return 100;
  }
  for (std::size_t i = 1; i < cellVolts.size(); ++i) {
    // The strict comparison keeps the divisor u - cellVolts[i] above zero.
    if (cellVolts[i] < u) {
      const double upper = 100.0 - 5.0 * (i - 1);
      const double lower = 100.0 - 5.0 * i;
      // Linear between two neighbouring points: 15.6 V on four cells is 3.9 V each, between 3.91
      // (65) and 3.87 (60), so 5 / (0.04 / 0.03) + 60 = 63.75 gives 64.
      return roundToInt((upper - lower) / ((cellVolts[i - 1] - cellVolts[i]) / (u - cellVolts[i])) + lower);
    }
  }
  // Exactly on the lowest point of the table.
  return 0;
}

} // namespace skalorin::yun_defs

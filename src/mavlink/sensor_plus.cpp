// The MAVLink reader of the flight display, the convert command and the problem scan: one pass over
// the frames, a decoder per message type over a zero-extended payload, and the per-file state that
// the decoders share (times, positions, statistics, last states, the CSV fields).
#include "mavlink/sensor_plus.h"

#include "mavlink/crc_extra_table.h"
#include "mavlink/frame_log.h"
#include "mavlink/mavlink_strings.h"
#include "mavlink/sensor_plus_track.h"
#include "model/atomic_file.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/map_links.h"
#include "model/mav_defs.h"
#include "model/regular_file.h"
#include "model/reporter.h"
#include "model/sk_common.h"
#include "model/yun_defs.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <climits>
#include <cmath>
#include <numbers>

#include <sys/mman.h>

namespace skalorin::mavlink {

using model::FloatToStr;
using model::Format;
using model::FormatFloat;
using model::IntToHex;

namespace {

// Times are held as fractions of a day, as model::DateTime holds them, so these divisors turn a
// frame's clock into recordTime: 43200000000 microseconds or 43200000 milliseconds both give 0.5.
constexpr double kUsecPerDay = 86400000000.0;
constexpr double kMsecPerDay = 86400000.0;
// The limit is 7999 m in millimetres. gpsRaw holds the absolute altitude against it and
// globalPosition the relative one; a value at or above it rejects the position.
constexpr std::int32_t kMaxAltMM = 7999000;

// Filter items (the order of the MAVmsg check group).
enum FilterItem {
  // The value of an item is both its index in the options' filter and its bit in filterMask_, so
  // an item added in the middle moves the meaning of all that follow it.
  fHeartbeat,
  fSysStatus,
  fParamValue,
  fGpsRaw,
  fAttitude,
  fLocalPos,
  fGlobalPos,
  fRcChannels,
  fVfrHud,
  fHighresImu,
  fAltitude,
  fBatteryStatus,
  fExtSysState
};

QString u8(const char *s) {
  return QString::fromUtf8(s);
}

// The number j is at once the CSV column and the index into the fields, so the decoders below
// write by these numbers and a moved name would label another value. Columns 61 to 78 are the
// radio channels: 61 gives CH1 and 78 gives CH18. Column 0 is the time, which the header and the
// row add themselves.
QString fieldName(int j) {
  static const char *names[] = {"",
                                "rssi",
                                "voltage",
                                "current",
                                "altitude",
                                "lat",
                                "lon",
                                "tas",
                                "8",
                                "GPS fix type",
                                "Num sats",
                                "roll",
                                "yaw",
                                "pitch",
                                "Drop rate",
                                "Sensor health",
                                "GPS enabled",
                                "Custom mode",
                                "MAV state",
                                "MAV mode flag",
                                "MAV landed state",
                                "V_Acc",
                                "H_Acc",
                                "HDOP",
                                "VDOP",
                                "hSpeed",
                                "xAccl",
                                "yAccl",
                                "zAccl",
                                "xGyro",
                                "yGyro",
                                "zGyro",
                                "xMag",
                                "yMag",
                                "zMag",
                                "Abs pressure",
                                "Diff pressure",
                                "Pressure alt",
                                "xPosition",
                                "yPosition",
                                "zPosition",
                                "xSpeed",
                                "ySpeed",
                                "zSpeed",
                                "COG",
                                "IMU temp",
                                "Batt remain",
                                "Batt used",
                                "Climb rate",
                                "Throttle",
                                "Heading",
                                "Altitude MSL",
                                "SW load",
                                "53",
                                "54",
                                "55",
                                "56",
                                "Onboard paramater name",
                                "Parameter value",
                                "MsgID",
                                "CH used"};
  if (j >= 1 && j <= 60)
    return QString::fromLatin1(names[j]);
  if (j <= 78)
    return QStringLiteral("CH") + QString::number(j - 60);
  return QString::number(j); // 79 and 80 carry no value; their names keep the header as wide as a row
}

// One object decodes one file. The caller sets fileDate and positionFromGlobal before the first
// frame, passes the frames in file order to frame(), calls finish(), and then reads the public
// state for its report. The order matters because messages without a clock of their own take the
// time of an earlier one, and because fields keep their last value from row to row.
class Decoder {
public:
  Decoder(const SensorPlusOptions &o, FrameLog &log, const QString &fileName, SensorPlusResult &res)
      : opt_(o), log_(log), fileName_(fileName), res_(res),
        fieldsOn_(o.grid && (o.writeCsv || o.keepCsvRows)) {
    // A filter shorter than the item list leaves the remaining items off, and entries past the 32
    // bits of the mask are ignored.
    for (size_t i = 0; i < o.filter.size() && i < 32; ++i)
      if (o.filter[i])
        filterMask_ |= 1u << i;
  }

  model::DateTime fileDate = 0;
  std::uint64_t firstStamp = 0;   // the recording's first .tlog stamp (UTC microseconds)
  bool positionFromGlobal = true; // the file has GLOBAL_POSITION_INT: the only source of positions

  // A frame the reader gave, its bytes in the reader's window.
  void frame(const Frame &f, const FrameReader &reader);
  void finish();

  // State of the file (the per-file decoding state).
  qint64 recordCount = 0;
  // This is the time of the last message that brought a clock. Heartbeat, system status, battery,
  // parameter, HUD and landed state messages do not set it, so their rows and log lines carry the
  // time of the message before them.
  double recordTime = 0;
  QString timeText;
  double lastTrackTime = 0, lastStatusTime = 0;
  double startLat = 0, startLon = 0, endLat = 0, endLon = 0, prevLat = 0, prevLon = 0;
  bool havePosition = false;
  // The maximum starts at -1000 m, so that a flight below sea level still raises it. The start
  // altitude stays 0 until position() accepts its first point, which the final report uses as its
  // test.
  std::int32_t startAltMM = 0, maxAltMM = -1000000;
  double maxDistance = 0, routeLength = 0, usedCapacity = 0, distance = 0;
  int batteryRemaining = 0;
  std::uint8_t lastSystemStatus = 0, lastBaseMode = 0, lastLandedState = 0;
  std::int32_t lastTargetLat = 0, lastTargetLon = 0;
  bool logSystemTime = true;
  QString lastImuTemp, homeLink;
  SensorPlusFields fields;
  QStringList csv;

private:
  bool on(FilterItem i) const { return (filterMask_ >> i) & 1; }
  QString prefix() const { return RecordPrefix(recordCount, recordTime); }
  void log(const QString &line) { log_.text(line); }
  void logUnlessReduced(const QString &line) {
    if (!opt_.reduced)
      log(line);
  }
  void setTimeMs(std::uint32_t ms) { recordTime = ms / kMsecPerDay; }
  void setTimeUs(std::uint64_t us) { recordTime = double(us) / kUsecPerDay; }
  void makeTimeText();
  void row();
  void position(double lat, double lon, std::int32_t altMM);
  void trackPoint(double relAlt);
  void heightPoint(double relAlt);

  void heartbeat(const Payload &p);
  void sysStatus(const Payload &p);
  void systemTime(const Payload &p);
  void paramValue(const Payload &p);
  void gpsRaw(const Payload &p);
  void attitude(const Payload &p);
  void localPosition(const Payload &p);
  void globalPosition(const Payload &p);
  void rcChannels(const Payload &p);
  void vfrHud(const Payload &p);
  void positionTarget(const Payload &p);
  void highresImu(const Payload &p);
  void altitude(const Payload &p);
  void batteryStatus(const Payload &p);
  void extSysState(const Payload &p);
  void statusText(const Payload &p, int storedLength);
  void statusTextLine(const Payload &p, int storedLength);
  void emergencyHeartbeat(const Payload &p);

  const SensorPlusOptions &opt_;
  FrameLog &log_;
  QString fileName_;
  SensorPlusResult &res_;
  const Frame *frame_ = nullptr;
  sk_common::KoordPoint startPoint_, prevPoint_;
  int lastImuTenths_ = INT_MIN; // IMU temperature of the last log line, in tenths of a degree
  // The CSV fields are made only when their rows are wanted: a table alone needs the numbers.
  bool fieldsOn_ = false;
  std::uint32_t filterMask_ = 0; // the filter items that are on, one bit each
};

// The status text: bytes 1 up to the text's 50 characters (or the stored payload), ended by a NUL;
// control bytes 9 and below are left out.
QString statusTextOf(const Payload &p, int storedLength) {
  // Byte 0 is the severity, so the text begins at byte 1 and a stored payload of 10 bytes holds
  // text in bytes 1 to 9. A stored length of 0 makes last -1 and gives an empty text.
  QByteArray text;
  const int last = qMin(storedLength - 1, 50);
  for (int i = 1; i <= last; ++i) {
    const std::uint8_t b = p.byte(i);
    if (b == 0)
      break;
    if (b > 9)
      text.append(char(b));
  }
  return QString::fromLatin1(text);
}

void Decoder::makeTimeText() {
  // Only the day of the file date is used and the frame's clock is added to it: a date of 45000.7
  // with a recordTime of 0.25 gives 45000.25, which is 06:00 on that day. A clock above 1 runs on
  // into the next day. A calendar stamp in the recording replaces this sum altogether.
  model::DateTime t = std::floor(fileDate) + recordTime;
  if (frame_ && frame_->hasCalendarStamp())
    t = model::FromUnixTime(double(frame_->stamp) / 1e6); // the recording's own UTC time
  timeText = model::FormatDateTime(u"yyyy-mm-dd", t) + "T" + model::FormatDateTime(u"hh:nn:ss", t) + "Z";
}

// Adds one CSV line from the current fields. They are not reset afterwards, so a row shows the
// latest known value of each column, not just what its own message brought. The parameter name and
// value (57 and 58) are the exception: they are cleared, so that they stand only in the row of
// their own message.
void Decoder::row() {
  if (!fieldsOn_)
    return;
  fields[59] = QString::number(frame_ ? frame_->msgId : 0);
  csv << PX4SensorCSVLine(model::FormatDateTime(u"hh:nn:ss.zzz", recordTime), fields);
  fields[57].clear();
  fields[58].clear();
}

// Takes one accepted position, in degrees and millimetres, into the start, the end, the maxima and
// the route. The first one becomes the start and the previous point at once, so it adds no
// distance. Callers must run this before trackPoint and heightPoint, which read endLat, endLon and
// distance.
void Decoder::position(double lat, double lon, std::int32_t altMM) {
  endLat = lat;
  endLon = lon;
  if (!havePosition) {
    havePosition = true;
    startLat = prevLat = lat;
    startLon = prevLon = lon;
    startAltMM = altMM;
    startPoint_ = prevPoint_ = sk_common::KoordPoint(lat, lon);
  }
  maxAltMM = qMax(maxAltMM, altMM);
  // The distance is the straight line from the start, while the route adds up the steps. Flying 30
  // m out and straight back leaves a distance of 0, a maximum distance of 30 and a route of 60.
  if (lat != prevLat || lon != prevLon) { // a copter standing still adds nothing and stays as far
    const sk_common::KoordPoint here(lat, lon);
    distance = sk_common::DeltaKoord(startPoint_, here);
    routeLength += sk_common::DeltaKoord(prevPoint_, here);
    prevPoint_ = here;
  }
  maxDistance = qMax(maxDistance, distance);
  prevLat = lat;
  prevLon = lon;
}

// Adds the point that position() stored last. Landed state 1 means on the ground, so points taken
// there are left out; state 0, which holds until an EXTENDED_SYS_STATE message arrives, lets them
// through.
void Decoder::trackPoint(double relAlt) {
  if (!opt_.track || lastLandedState == 1)
    return;
  makeTimeText();
  // A clock that falls back by more than two seconds counts as a restart and leaves a comment in
  // the track. From 10:00:05 to 10:00:02 it is written, from 10:00:05 to 10:00:04 it is not, so
  // messages slightly out of order cause no comment.
  if (lastTrackTime > recordTime + 2.0 / 86400)
    res_.track.push_back({TrackItem::Comment, 0, 0, {}, {}, QStringLiteral("time reset")});
  lastTrackTime = recordTime;
  res_.track.push_back({TrackItem::Point, endLat, endLon, FormatFloat("0.00", relAlt), timeText, {}});
}

void Decoder::heightPoint(double relAlt) {
  if (!opt_.grid)
    return;
  // The height bars are split by landed state: in the air (2) goes to list 0, take-off (3) to list
  // 1, landing (4) to list 2, and on the ground or unknown to list 3. With the landed state filter
  // off, the state stays 0 and every bar goes to list 3.
  const int cls = lastLandedState == 2 ? 0 : lastLandedState == 3 ? 1 : lastLandedState == 4 ? 2 : 3;
  res_.charts.heightBars[size_t(cls)].push_back({recordTime, relAlt});
  res_.charts.relativeAltitude.push_back({recordTime, relAlt});
  res_.charts.distance.push_back({recordTime, distance});
}

// States 5 and 6 are CRITICAL and EMERGENCY in MAVLink. Each such heartbeat gives its own line,
// since this path does not compare with the state before, unlike heartbeat().
void Decoder::emergencyHeartbeat(const Payload &p) {
  const std::uint8_t status = p.byte(7);
  if (status == 5 || status == 6) {
    log(prefix() + mav_defs::MSTToStr(status));
    res_.emergency = true;
    res_.result = true;
  }
}

void Decoder::heartbeat(const Payload &p) {
  const std::uint32_t customMode = p.uint32(0);
  const std::uint8_t type = p.byte(4), autopilot = p.byte(5), baseMode = p.byte(6), status = p.byte(7);
  if (status != lastSystemStatus) {
    // The check runs only when the status leaves 0, normally at the first heartbeat with a state.
    // Type 2 is a quadrotor and autopilot 12 is PX4; together they set the flag that later decides
    // the vehicle type of the result.
    if (lastSystemStatus == 0 && type == 2 && autopilot == 12) {
      res_.mantisQ = true;
      logUnlessReduced("'" + QString(17, ' ') + u8(text::RSVTYPE) + ": " + yun_defs::VTypeToStr(11));
    }
    logUnlessReduced(prefix() + mav_defs::MSTToStr(status));
    lastSystemStatus = status;
  }
  // The state fields on every heartbeat of the autopilot, so that every row carries them.
  if (fieldsOn_)
    fields[17] = IntToHex(customMode, 2);
  if (fieldsOn_)
    fields[18] = IntToHex(status, 2);
  if (fieldsOn_)
    fields[19] = IntToHex(baseMode, 2);
  if (baseMode != lastBaseMode) {
    logUnlessReduced(prefix() + mav_defs::MMFToStr(baseMode));
    lastBaseMode = baseMode;
  }
  row();
}

void Decoder::sysStatus(const Payload &p) {
  const std::uint32_t enabled = p.uint32(4), health = p.uint32(8);
  const std::uint16_t load = p.uint16(12), mv = p.uint16(14), drop = p.uint16(18);
  const std::int16_t ca = p.int16(16);
  const int remaining = static_cast<std::int8_t>(p.byte(30)); // -1: not known
  const double voltage = mv / 1000.0, current = ca / 100.0;
  const double dt = (recordTime - lastStatusTime) * 86400; // seconds
  // The message has no clock, so the interval comes from recordTime as other messages moved it.
  // Nothing is added for the first status, a negative current (-1 means not measured), a clock
  // that stands still or runs back, or a gap of more than 60 seconds.
  if (lastStatusTime > 0 && ca >= 0 && dt > 0 && dt <= 60)
    usedCapacity += (ca + opt_.baseLoad) * (recordTime - lastStatusTime) * 240;
  batteryRemaining = remaining;
  if (fieldsOn_) {
    fields[52] = FormatFloat("0.0", load / 10.0);
    fields[2] = FormatFloat("0.0", voltage);
    fields[3] = FormatFloat("0.00", current);
    fields[46] = QString::number(remaining);
    fields[47] = FormatFloat("0.00", usedCapacity);
    // Bit 0x20 of the sensor masks stands for the GPS in MAVLink.
    fields[16] = (enabled & 0x20) ? QStringLiteral("true") : QStringLiteral("false");
    fields[14] = FormatFloat("0.00", drop / 100.0);
    fields[15] = IntToHex(health, 2);
  }
  // The used capacity is handed over with the offset because it is a running sum, which the frame
  // alone could not give back later.
  if (!opt_.reduced) // the four lines are made from the frame when they are read
    log_.sysStatus(frame_->offset, recordCount, recordTime, usedCapacity);
  if (opt_.grid) {
    res_.charts.voltage.push_back({recordTime, voltage});
    res_.charts.current.push_back({recordTime, current});
    res_.charts.usedCapacity.push_back({recordTime, usedCapacity});
  }
  // Set even when the interval was not counted, so that after a gap the sum goes on from this
  // status and does not reach back over the gap.
  lastStatusTime = recordTime;
  row();
}

void Decoder::systemTime(const Payload &p) {
  // A reduced table log shows the UTC time once: the first message clears the flag, and
  // statusTextLine, which sets it again, runs only without a table.
  if (opt_.reduced && !logSystemTime)
    return;
  const std::uint64_t us = p.uintLE(0, 8);
  log(prefix() +
      "UTC:  " + model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", model::FromUnixTime(double(us / 1000000))));
  logSystemTime = false;
}

void Decoder::paramValue(const Payload &p) {
  const float value = p.single(0);
  const std::uint16_t count = p.uint16(4), index = p.uint16(6);
  QByteArray id;
  // A name that fills all 16 bytes has no NUL at its end, so the loop is bounded by the field as
  // well.
  for (int i = 8; i < 24 && p.byte(i) != 0; ++i)
    id.append(char(p.byte(i)));
  const std::uint8_t type = p.byte(24);
  QString valueText;
  // The value by its type: the integer types carry their value in the float's bytes.
  switch (type) {
  // Type 1 with the bytes 05 00 00 00 gives 5, where reading them as a float would give about
  // 7e-45. The type must therefore be looked at before the value is formatted.
  case 1: // MAV_PARAM_TYPE_UINT8
    valueText = QString::number(p.byte(0));
    break;
  case 2: // INT8
    valueText = QString::number(static_cast<std::int8_t>(p.byte(0)));
    break;
  case 3: // UINT16
    valueText = QString::number(p.uint16(0));
    break;
  case 4: // INT16
    valueText = QString::number(p.int16(0));
    break;
  case 5: // UINT32
    valueText = QString::number(p.uint32(0));
    break;
  case 6: // INT32
    valueText = QString::number(p.int32(0));
    break;
  default: // REAL32 and the types a float cannot hold
    // A NaN is shown as its four bytes, lowest address first, since the text of a NaN would hide
    // which bit pattern was stored.
    if (std::isnan(value)) {
      for (int i = 0; i < 4; ++i)
        valueText += "$" + IntToHex(p.byte(i), 2) + " ";
    } else {
      valueText = FloatToStr(value);
    }
    break;
  }
  if (fieldsOn_)
    fields[57] = QString::fromLatin1(id);
  if (fieldsOn_)
    fields[58] = valueText;
  log(prefix() + Format("%-16s", {QString::fromLatin1(id)}) + ": Type: " + QString::number(type) +
      ", Index: " + QString::number(index) + ", Count: " + QString::number(count) + ", Value: " + valueText);
  row();
}

void Decoder::gpsRaw(const Payload &p) {
  // The clock is taken before the position is tested, so a message without a usable position still
  // moves the time on for the messages after it, though it gives no row.
  setTimeUs(p.uintLE(0, 8));
  const std::int32_t lat = p.int32(8), lon = p.int32(12), alt = p.int32(16);
  if (!((lat != 0 || lon != 0) && alt < kMaxAltMM))
    return;
  const std::uint8_t fix = p.byte(28);
  if (fieldsOn_)
    fields[51] = FormatFloat("0.00", alt / 1000.0);
  if (fieldsOn_)
    fields[23] = QString::number(p.uint16(20));
  if (fieldsOn_)
    fields[24] = QString::number(p.uint16(22));
  if (fieldsOn_)
    fields[25] = FormatFloat("0.00", p.uint16(24) / 100.0);
  if (fieldsOn_)
    fields[44] = FormatFloat("0.00", p.uint16(26) / 100.0);
  if (fieldsOn_)
    fields[9] = mav_defs::GPSFixType(QString::number(fix));
  if (fieldsOn_)
    fields[10] = QString::number(p.byte(29));
  // The accuracies lie past the 30 bytes of the basic message, in its MAVLink 2 extension. A
  // shorter payload is read as zero there, so the fields then show 0.000. The vertical value
  // stands behind the horizontal one.
  if (fieldsOn_)
    fields[21] = FormatFloat("0.000", p.uint32(38) / 1000.0);
  if (fieldsOn_)
    fields[22] = FormatFloat("0.000", p.uint32(34) / 1000.0);
  // Only in a file without GLOBAL_POSITION_INT is the GPS the source of positions, and only with a fix.
  if (!positionFromGlobal && fix >= 2) {
    position(lat / 1e7, lon / 1e7, alt);
    // Raw GPS data has no height above the start, so it is made here. position() has to come first
    // because it sets startAltMM: the first point gives 0, and 512300 after a start at 500000
    // gives 12.3 m. The double keeps the difference of two 32-bit values from overflowing.
    const double rel = (double(alt) - startAltMM) / 1000.0;
    if (fieldsOn_)
      fields[4] = FormatFloat("0.00", rel);
    if (fieldsOn_)
      fields[5] = FloatToStr(endLat);
    if (fieldsOn_)
      fields[6] = FloatToStr(endLon);
    trackPoint(rel);
    heightPoint(rel);
  }
  row();
}

void Decoder::attitude(const Payload &p) {
  setTimeMs(p.uint32(0));
  // The payload holds roll, pitch and yaw in this order, while the columns are roll (11), yaw (12)
  // and pitch (13), hence the crossed numbers.
  if (fieldsOn_)
    fields[11] = FormatFloat("0.000", p.single(4));
  if (fieldsOn_)
    fields[13] = FormatFloat("0.000", p.single(8));
  if (fieldsOn_)
    fields[12] = FormatFloat("0.000", p.single(12));
  row();
}

void Decoder::localPosition(const Payload &p) {
  setTimeMs(p.uint32(0));
  // Six floats from byte 4 on fill columns 38 to 43: three positions, then three speeds. With i =
  // 3, byte 16 goes to column 41, the first speed, which the total below reads again.
  for (int i = 0; i < 6; ++i)
    if (fieldsOn_)
      fields[size_t(38 + i)] = FormatFloat("0.00", p.single(4 + 4 * i));
  const double vx = p.single(16), vy = p.single(20), vz = p.single(24);
  if (fieldsOn_)
    fields[7] = FormatFloat("0.00", std::sqrt(vx * vx + vy * vy + vz * vz));
  row();
}

void Decoder::globalPosition(const Payload &p) {
  setTimeMs(p.uint32(0));
  const std::int32_t lat = p.int32(4), lon = p.int32(8), alt = p.int32(12), rel = p.int32(16);
  if (fieldsOn_)
    fields[51] = FormatFloat("0.00", alt / 1000.0);
  // Latitude and longitude both 0 mean that there is no position. Unlike in gpsRaw, the row is
  // still written then, because speeds and heading can be valid without one; the position columns
  // keep their last values.
  if ((lat != 0 || lon != 0) && rel < kMaxAltMM) {
    const double relAlt = rel / 1000.0;
    if (fieldsOn_)
      fields[4] = FormatFloat("0.00", relAlt);
    position(lat / 1e7, lon / 1e7, alt);
    if (fieldsOn_)
      fields[5] = FloatToStr(endLat);
    if (fieldsOn_)
      fields[6] = FloatToStr(endLon);
    trackPoint(relAlt);
    heightPoint(relAlt);
  }
  double v[3];
  for (int i = 0; i < 3; ++i) {
    // Speeds are whole centimetres per second: 250 gives 2.50 m/s.
    v[i] = p.int16(20 + 2 * i) / 100.0;
    if (v[i] >= 100)
      v[i] = 0; // not a speed of this copter: counted as 0, its field kept
    else if (fieldsOn_)
      fields[size_t(41 + i)] = FormatFloat("0.00", v[i]);
  }
  if (fieldsOn_)
    fields[7] = FormatFloat("0.00", std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]));
  const std::uint16_t hdg = p.uint16(26);
  // The heading is in hundredths of a degree, so 9050 gives 90.50. MAVLink sends 65535 for an
  // unknown heading, which fails this test and leaves the last known one in the column.
  if (hdg < 36000)
    if (fieldsOn_)
      fields[50] = FormatFloat("0.00", hdg / 100.0);
  row();
}

void Decoder::rcChannels(const Payload &p) {
  setTimeMs(p.uint32(0));
  if (fieldsOn_)
    fields[60] = QString::number(p.byte(40));
  if (fieldsOn_)
    fields[1] = QString::number(p.byte(41));
  for (int i = 0; i < 18; ++i) {
    const std::uint16_t v = p.uint16(4 + 2 * i);
    // 65535 marks a channel that is not in use; its cell is emptied, so that no older value stays
    // behind.
    if (fieldsOn_)
      fields[size_t(61 + i)] = v == 65535 ? QString() : QString::number(v);
  }
  row();
}

void Decoder::vfrHud(const Payload &p) {
  // Column 51 is also written by gpsRaw, globalPosition and altitude, and column 50 by
  // globalPosition. A row shows whichever message came last, so the filter decides which sources
  // take part.
  if (fieldsOn_)
    fields[51] = FormatFloat("0.00", p.single(8));
  if (fieldsOn_)
    fields[48] = FormatFloat("0.00", p.single(12));
  if (fieldsOn_)
    fields[50] = QString::number(p.int16(16));
  if (fieldsOn_)
    fields[49] = QString::number(p.uint16(18)); // throttle in percent
  row();
}

void Decoder::positionTarget(const Payload &p) {
  setTimeMs(p.uint32(0));
  const std::int32_t lat = p.int32(4), lon = p.int32(8);
  // Targets are sent again and again, so a line is written only when latitude or longitude
  // changes; a new altitude or yaw alone gives none. The time was already taken over above.
  if (lat == lastTargetLat && lon == lastTargetLon)
    return;
  log(prefix() + mav_defs::MsgIdToStr(87) + ": " + u8(text::RSGPSH) + ": " +
      FormatFloat("0.00", p.single(12)) + "m  " + mav_defs::CoordFrameToStr(p.byte(50)) +
      "  Yaw setpoint: " + FormatFloat("0.00", p.single(40) * 180 / std::numbers::pi) + "°");
  log(QString(18, ' ') + model::GoogleMapsLink(FloatToStr(lat / 1e7), FloatToStr(lon / 1e7)));
  lastTargetLat = lat;
  lastTargetLon = lon;
}

void Decoder::highresImu(const Payload &p) {
  setTimeUs(p.uintLE(0, 8));
  // Twelve floats from byte 8 on fill columns 26 to 37: acceleration, gyro and magnetic field with
  // three axes each, then absolute pressure, differential pressure and pressure altitude.
  for (int i = 0; i < 12; ++i)
    if (fieldsOn_)
      fields[size_t(26 + i)] = FormatFloat("0.00", p.single(8 + 4 * i));
  // The temperature text changes with its tenths: compare those, format only for a change.
  const float celsius = p.single(56);
  // 41.26 degrees gives 413. The bound keeps the rounded number within an int. Values that cannot
  // be rounded share INT_MIN + 1, which differs from the starting value INT_MIN, so that even a
  // first reading of this kind is formatted and logged.
  const int tenths =
      std::isfinite(celsius) && std::fabs(celsius) < 1e6 ? int(std::lround(celsius * 10)) : INT_MIN + 1;
  if (fieldsOn_ || tenths != lastImuTenths_) {
    const QString temp = FormatFloat("0.0", celsius);
    if (fieldsOn_)
      fields[45] = temp;
    // With CSV fields on, the block is entered for every message, so the text is compared as well
    // to keep unchanged temperatures out of the log.
    if (temp != lastImuTemp) {
      logUnlessReduced(prefix() + u8(text::CSVIMUTEMP) + ": " + temp + "°C");
      lastImuTemp = temp;
    }
    lastImuTenths_ = tenths;
  }
  row();
}

void Decoder::altitude(const Payload &p) {
  setTimeUs(p.uintLE(0, 8));
  if (fieldsOn_)
    fields[51] = FormatFloat("0.00", p.single(12));
  if (fieldsOn_)
    fields[4] = FormatFloat("0.00", p.single(20));
  row();
}

void Decoder::batteryStatus(const Payload &p) {
  // With neither CSV fields nor a full log wanted, this message has nothing to give. Columns 2, 3
  // and 46 are shared with sysStatus, and the later message of the two wins.
  if (!fieldsOn_ && opt_.reduced)
    return;
  if (fieldsOn_) {
    fields[3] = FormatFloat("0.0", p.int16(30) / 100.0);
    fields[2] = FormatFloat("0.00", BatteryMillivolts(p) / 1000.0);
    fields[46] = QString::number(static_cast<std::int8_t>(p.byte(35)));
  }
  if (!opt_.reduced) // the line is made from the frame when it is read
    log_.batteryStatus(frame_->offset, recordCount, recordTime);
  row();
}

void Decoder::extSysState(const Payload &p) {
  const std::uint8_t state = p.byte(1);
  if (fieldsOn_)
    fields[20] = mav_defs::MLSToStr(state);
  // The state kept here steers more than the log: trackPoint drops points while it is 1, and
  // heightPoint picks its list by it. It starts at 0, so a first state of 0 gives no line.
  if (state != lastLandedState) {
    logUnlessReduced(prefix() + u8(text::CSVMAVLAND) + " ($F5): " + mav_defs::MLSToStr(state));
    lastLandedState = state;
  }
  row();
}

void Decoder::statusText(const Payload &p, int storedLength) {
  // The text borrows column 60, which otherwise holds the number of channels in use. The old value
  // is put back at the end, so that only this message's own row shows the text.
  const QString kept = fields[60];
  const QString text = statusTextOf(p, storedLength);
  QString line = prefix() + mav_defs::MavSeverity(p.byte(0)) + ": '" + text;
  if (opt_.track)
    res_.track.push_back({TrackItem::Comment, 0, 0, {}, {}, text});
  if (fieldsOn_)
    fields[60] = text;
  // The search covers the severity name in the line as well as the text itself. In an emergency
  // scan these are the only status texts logged; otherwise every text is.
  if (line.contains(QLatin1String("EMERGENCY"))) {
    res_.emergency = true;
    res_.result = true;
    if (opt_.emergencyScan)
      log(line + "'");
  }
  if (!opt_.emergencyScan) {
    log(line + "'");
    // "home:" anywhere in the text, with the next two numbers: the home position.
    static const QRegularExpression home(QStringLiteral("home:\\s*(-?[0-9.]+)\\s*,?\\s*(-?[0-9.]+)"));
    const auto m = home.match(text);
    if (m.hasMatch()) {
      // Both totals start again here, so the route flown before the home text is not in the
      // report. The link is kept until then, and a later home text replaces it.
      maxDistance = 0;
      routeLength = 0;
      homeLink = Format("%-10s", {"home: "}) + model::GoogleMapsLink(m.captured(1), m.captured(2));
    }
    row();
  }
  if (fieldsOn_)
    fields[60] = kept;
}

void Decoder::statusTextLine(const Payload &p, int storedLength) {
  log(model::FormatDateTime(u"hh:nn:ss", recordTime) + "  " + mav_defs::MavSeverity(p.byte(0)) + ": '" +
      statusTextOf(p, storedLength));
  // In the text overview a single status text is enough for the file to count as a hit.
  res_.result = true;
  logSystemTime = true;
}

void Decoder::frame(const Frame &f, const FrameReader &reader) {
  // The handlers read the offset, the message number and the stamp through this pointer, so it
  // must be set before any of them runs. It points to the caller's frame, which the next read
  // overwrites.
  frame_ = &f;
  if (firstStamp == 0 && f.hasCalendarStamp())
    firstStamp = f.stamp;
  const Payload p(reader.window(), reader.windowStart(), f);
  // Component 1 is the autopilot in MAVLink. Where this is tested, messages of other components,
  // such as the heartbeat of a camera or gimbal, cannot overwrite the flight's state.
  const bool autopilot = f.componentId == 1;
  if (opt_.grid) {
    // Every frame is counted and its offset kept, whatever the filter says and even for message
    // types without a decoder. Record number n therefore always has its offset at rows[n - 1].
    ++recordCount;
    res_.rows.push_back(f.offset);
    switch (f.msgId) {
    case 0:
      if (on(fHeartbeat) && autopilot)
        heartbeat(p);
      break;
    case 1:
      if (on(fSysStatus))
        sysStatus(p);
      break;
    case 2:
      systemTime(p);
      break;
    case 22:
      if (on(fParamValue))
        paramValue(p);
      break;
    case 24:
      // A track needs positions, so it takes the GPS message even when its filter item is off.
      if (opt_.track || on(fGpsRaw))
        gpsRaw(p);
      break;
    case 30:
      if (on(fAttitude) && autopilot)
        attitude(p);
      break;
    case 32:
      if (on(fLocalPos) && autopilot)
        localPosition(p);
      break;
    case 33:
      if (on(fGlobalPos) && autopilot)
        globalPosition(p);
      break;
    case 65:
      if (on(fRcChannels) && autopilot)
        rcChannels(p);
      break;
    case 74:
      if (on(fVfrHud) && autopilot)
        vfrHud(p);
      break;
    case 87:
      if (autopilot)
        positionTarget(p);
      break;
    case 105:
      if (on(fHighresImu) && autopilot)
        highresImu(p);
      break;
    case 141:
      if (on(fAltitude))
        altitude(p);
      break;
    case 147:
      if (on(fBatteryStatus))
        batteryStatus(p);
      break;
    case 245:
      if (on(fExtSysState))
        extSysState(p);
      break;
    case 253:
      statusText(p, f.length);
      break;
    default:
      break;
    }
    // With a table, all output has been made by the switch. The branches below serve passes
    // without one; they can be combined, and recordCount stays 0 there.
    return;
  }
  if (opt_.emergencyScan) {
    if (f.msgId == 0 && autopilot)
      emergencyHeartbeat(p);
    else if (f.msgId == 30 || f.msgId == 65)
      setTimeMs(p.uint32(0));
    else if (f.msgId == 253)
      statusText(p, f.length);
  }
  // No rows or bars come from these calls, since row() and heightPoint() return at once without a
  // table. The status text is left out during an emergency scan because statusText() has already
  // added it to the track.
  if (opt_.track) {
    // The track's one source of positions, and the landed state that holds its points back.
    if (f.msgId == 33 && autopilot)
      globalPosition(p);
    else if (f.msgId == 24)
      gpsRaw(p);
    else if (f.msgId == 245)
      extSysState(p);
    else if (f.msgId == 253 && !opt_.emergencyScan)
      res_.track.push_back({TrackItem::Comment, 0, 0, {}, {}, statusTextOf(p, f.length)});
  }
  if (opt_.textOverview) {
    if (f.msgId == 30 || f.msgId == 65)
      setTimeMs(p.uint32(0));
    else if (f.msgId == 87 && autopilot)
      positionTarget(p);
    else if (f.msgId == 253)
      statusTextLine(p, f.length);
  }
}

void Decoder::finish() {
  // The frame belongs to the caller's loop, so the pointer is dropped with the last one;
  // makeTimeText and row both allow for null.
  frame_ = nullptr;
  // The rows are left in their reserved block: its unused end was never touched, so it holds no
  // memory, and a smaller copy would cost as much again while both are held.
}

// Room for n items, in pages of 2 MB where the system gives them on request: a list of tens of
// megabytes filled item by item then meets a page fault every 2 MB instead of every 4 KB.
template <typename T> void reserveLarge(std::vector<T> &list, size_t n) {
  list.reserve(n);
  constexpr std::uintptr_t kHugePage = 2 << 20;
  // Only whole 2 MB pages inside the block can be asked for, so the start is rounded up and the
  // end down: a block from 3 MB to 9 MB asks for 4 MB to 8 MB. A small block may hold no whole
  // page, and the test below then skips the call. The list itself stays empty.
  const auto from = (reinterpret_cast<std::uintptr_t>(list.data()) + kHugePage - 1) & ~(kHugePage - 1);
  const auto to = (reinterpret_cast<std::uintptr_t>(list.data() + n)) & ~(kHugePage - 1);
  if (to > from)
    ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE); // a refusal costs nothing
}

QString quoteCsv(const QString &field) {
  if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
      !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
    return field;
  // Inner quotes are doubled and the whole is put in quotes, so a field 5" prop, new becomes "5""
  // prop, new" and still reads as one column.
  QString q = field;
  q.replace(QLatin1String("\""), QLatin1String("\"\""));
  return "\"" + q + "\"";
}

QString withSuffix(const QString &fileName, const QString &suffix) {
  const QFileInfo fi(fileName);
  // Only the last suffix is replaced: log.1.tlog with .csv gives log.1.csv. A name without a
  // suffix just gets the new one added. The extra 1 takes away the dot.
  const QString base =
      fi.completeSuffix().isEmpty() ? fileName : fileName.left(fileName.size() - fi.suffix().size() - 1);
  return base + suffix;
}

} // namespace

QStringList PX4SensorCSVHeader() {
  QStringList h{u8(text::CSVTIME)};
  for (int j = 1; j <= 80; ++j)
    h << fieldName(j);
  return h;
}

// Builds the time and 80 fields, 81 columns in all, to match PX4SensorCSVHeader. The loops of both
// must change together. Element 0 of the fields is not used.
QString PX4SensorCSVLine(const QString &time, const SensorPlusFields &fields) {
  QString line = time;
  line.reserve(256);
  for (int j = 1; j <= 80; ++j) {
    line += QLatin1Char(',');
    line += quoteCsv(fields[size_t(j)]);
  }
  return line;
}

QString OutputName(const QString &fileName, const QString &suffix) {
  return withSuffix(fileName, suffix);
}

SensorPlusResult ShowSensorPlus(const QString &fileName, const SensorPlusOptions &options,
                                Reporter &reporter) {
  QString error;
  auto file = FileBytes::openUnread(fileName, &error);
  if (!file) {
    reporter.logError(2760, fileName + ": " + error);
    return {};
  }
  SensorPlusOptions o = options;
  // A date of 0 means that the caller gave none, and the file's modification time takes its place.
  // The copy o lives until the call below returns, which the Decoder needs because it keeps a
  // reference to the options.
  if (o.fileDate == 0)
    o.fileDate = model::FromQDateTime(QFileInfo(fileName).lastModified());
  return ShowSensorPlusBytes(std::move(file), fileName, o, reporter);
}

// Runs the whole job on opened bytes: find the source of positions, decode every frame, hand over
// the log, write the track, and then, only for a table, write the report and the CSV file. A null
// file or one of 20 bytes or fewer ends at once with nothing but its size in the result.
SensorPlusResult ShowSensorPlusBytes(std::shared_ptr<const FileBytes> file, const QString &fileName,
                                     const SensorPlusOptions &options, Reporter &reporter) {
  SensorPlusResult res;
  res.fileSize = file ? file->size() : 0;
  if (!file || file->size() <= 20)
    return res;
  const QString shortName = QFileInfo(fileName).fileName();
  if (options.grid) {
    reporter.status(5, u8(text::RSWAIT));
    reporter.log(QString());
    reporter.log(fileName);
  }

  // One source of positions: GLOBAL_POSITION_INT where the file has it, else the GPS.
  bool hasGlobal = false;
  {
    // The choice has to be known before the first GPS message is decoded, since start, height and
    // route must not mix two sources. This scan stops at the first matching message and reads to
    // the end only when there is none.
    FrameReader pre(*file);
    Frame f;
    while (!hasGlobal && pre.next(f))
      hasGlobal = f.msgId == 33 && f.componentId == 1;
  }

  if (options.grid) {
    // Room for about the frames of a PX4 log, the positions among them (up to one in two frames)
    // and the status reports (up to one in eight), taken at once: growing these lists step by step
    // copied them and touched twice the memory. Room that is not used is never touched and holds
    // no memory.
    const size_t frames = size_t(file->size() / 40), positions = frames / 2, reports = frames / 8;
    reserveLarge(res.rows, frames);
    reserveLarge(res.charts.relativeAltitude, positions);
    reserveLarge(res.charts.distance, positions);
    for (std::vector<ChartPoint> &bars : res.charts.heightBars)
      reserveLarge(bars, positions);
    for (std::vector<ChartPoint> *line : {&res.charts.voltage, &res.charts.current, &res.charts.usedCapacity})
      reserveLarge(*line, reports);
  }
  auto log = std::make_shared<FrameLog>(*file);
  Decoder d(options, *log, fileName, res);
  d.fileDate = options.fileDate;
  d.positionFromGlobal = hasGlobal;
  FrameReader reader(*file);
  Frame f;
  // A frame dropped where one was due is named in the table's log once a frame was shown.
  if (options.grid)
    reader.onBroken = [&](int payloadLength) {
      if (d.recordCount > 0)
        log->text(BrokenRecordLine(d.recordCount, payloadLength));
    };
  while (reader.next(f))
    d.frame(f, reader);
  d.finish();
  if (reader.shortened())
    log->text(model::ShortenedWhileRead(fileName));
  reporter.logLines(log);
  res.stats = reader.stats();
  // Moving the shared pointer leaves the bytes where they are, so the references that the reader
  // and the log were given stay valid, and the result keeps the data for as long as it lives.
  res.file = std::move(file);

  if (options.track && !res.track.empty()) {
    TrackDocument doc;
    doc.fileName = fileName;
    // The first calendar stamp of the recording goes before the file date, which may only be the
    // time of a later copy.
    doc.fileDate = d.firstStamp ? model::FromUnixTime(double(d.firstStamp) / 1e6) : options.fileDate;
    doc.options = &options;
    res.trackFile = WriteSensorPlusTrack(doc, res.track, reporter);
  }
  if (!options.grid)
    return res;

  if (res.stats.badChecksum > 0)
    reporter.log(QString::number(res.stats.badChecksum) + " " + u8(text::RSBADCRC));
  reporter.status(5, fileName);
  reporter.status(0, QString::number(res.fileSize));
  reporter.status(1, QString::number(d.recordCount));
  // The three choices go from weak to strong: a default, then the file suffix, then what the
  // heartbeat showed. A .tlog whose heartbeat set mantisQ is therefore reported as kVtMantisQ.
  res.vehicleType = model::kVtTyphoonHPlus;
  if (QFileInfo(fileName).suffix().compare(QLatin1String("tlog"), Qt::CaseInsensitive) == 0)
    res.vehicleType = model::kVtH520;
  if (res.mantisQ)
    res.vehicleType = model::kVtMantisQ;
  res.titleLine = yun_defs::VTypeToStr(res.vehicleType) + "    " + shortName;

  // A file in which no position was accepted still has 0 here and gets no block of coordinates,
  // heights and distances. The battery lines stand inside this block, so they are left out with
  // it.
  if (d.startAltMM != 0) {
    reporter.log(QString());
    reporter.log(Format("%-10s", {u8(text::CAPLABEL13) + ": "}) +
                 model::GoogleMapsLink(FloatToStr(d.startLat), FloatToStr(d.startLon)));
    if (!d.homeLink.isEmpty())
      reporter.log(d.homeLink);
    reporter.log(Format("%-10s", {u8(text::CAPLABEL14) + ": "}) +
                 model::GoogleMapsLink(FloatToStr(d.endLat), FloatToStr(d.endLon)));
    res.heightLine = Format("%-25s", {u8(text::RSGPSH) + u8(text::RSABSH) + ": "}) +
                     Format("%7.1f", {d.startAltMM / 1000.0}) + "m";
    reporter.log(res.heightLine);
    reporter.log(Format("%-25s", {"Absolute " + u8(text::RSGRIDCELL5) + ": "}) +
                 Format("%7.1f", {d.maxAltMM / 1000.0}) + "m");
    reporter.log(Format("%-25s", {"Relative " + u8(text::RSGRIDCELL5) + ": "}) +
                 Format("%7.1f", {(double(d.maxAltMM) - d.startAltMM) / 1000.0}) + "m");
    reporter.log(QString());
    reporter.log(Format("%-25s", {u8(text::RSGRIDCELL6) + ": "}) + Format("%7.1f", {d.maxDistance}) + "m");
    reporter.log(Format("%-25s", {u8(text::RSGRIDCELL7) + ": "}) + Format("%7.1f", {d.routeLength}) + "m");
    reporter.log(QString());
    if (d.usedCapacity > 0) {
      reporter.log(Format("%-25s", {u8(text::CSVUCAP) + ": "}) + Format("%7.0f", {d.usedCapacity}) + "mAh");
      reporter.log(Format("%-25s", {u8(text::CSVCAP) + ": "}) + Format("%7d", {d.batteryRemaining}) + "%");
      // The full capacity is projected from the used share, taking the battery as full at the
      // start: 1500 mAh used with 40 % left gives 100 * 1500 / 60 = 2500 mAh. The bounds keep out
      // -1 for an unknown charge and a division by zero at 100 %.
      if (d.batteryRemaining >= 0 && d.batteryRemaining < 100)
        reporter.log(Format("%-25s", {u8(text::RSABATTCAP) + ": "}) +
                     Format("%7.0f", {100 * d.usedCapacity / (100 - d.batteryRemaining)}) + "mAh");
    }
  }
  reporter.log(QString());
  reporter.log(QString::number(d.recordCount) + " " + u8(text::RSMAVLINK) + " " + u8(text::RSDS));
  reporter.log(QString());

  // A file is written from three rows on; with fewer, the rows are still returned below.
  if (options.writeCsv && d.csv.size() > 2) {
    const QString out = withSuffix(fileName, QStringLiteral(".csv"));
    const QString header = PX4SensorCSVHeader().join(QLatin1Char(','));
    // An input that itself ends in .csv would lead to its own name here, and writing would replace
    // the source.
    if (model::IsSameFile(out, fileName)) {
      reporter.logError(2761, out + ": " + u8("Quelldatei wird nicht überschrieben"));
    } else {
      QString err;
      if (model::WriteFileAtomic(out, (header + "\n" + d.csv.join(QLatin1Char('\n')) + "\n").toUtf8(), &err))
        res.csvFile = out;
      else
        reporter.logError(2762, out + ": " + err);
    }
  }
  // The rows are moved out only after the file has been written from them. They carry no header
  // line, so a caller that needs one takes it from PX4SensorCSVHeader.
  res.csvLines = std::move(d.csv);
  return res;
}

} // namespace skalorin::mavlink

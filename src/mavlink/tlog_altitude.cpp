/*
 * Builds the altitude table in one pass over the frames. A matching frame overwrites its own
 * columns in a shared array of texts, then the whole array is written as a row, so the other
 * sources' columns repeat their last value. Frames that match no source are counted but add no
 * row.
 */
#include "mavlink/tlog_altitude.h"

#include "mavlink/frame_reader.h"
#include "model/datetime.h"
#include "model/file_names.h"
#include "model/format.h"

#include <array>
#include <cmath>

namespace skalorin::mavlink {

namespace {

constexpr double MsPerDay = 86400000.0;
constexpr double UsPerDay = 86400000000.0;

const char *const Header =
    "Time,alt [24],alt [33],relative_alt [33],altitude_monotonic [141],altitude_amsl [141],"
    "altitude_local [141],altitude_relative [141],altitude_terrain [141],"
    "bottom_clearance [141],lat [24],lon [24],lat [33],lon [33],MsgID";

QString metres(std::int32_t millimetres) {
  return model::FormatFloat("0.00", millimetres / 1000.0);
}
// The message holds degrees times 10,000,000: 473977420 stands for 47.397742.
QString degrees(std::int32_t e7) {
  return model::FloatToStr(e7 / 1e7);
}
// An ALTITUDE field a copter leaves unset is a quiet NaN; the table spells it as the tools that read
// these files expect.
QString altitudeMetres(float value) {
  if (std::isnan(value))
    return QStringLiteral("NaN");
  return model::FormatFloat("0.00", double(value));
}

} // namespace

AltitudeTable TLogAnalysis(QByteArrayView data) {
  AltitudeTable table;
  // Slot 0 stays unused. A source not yet seen leaves its cells empty.
  std::array<QString, 15> fields; // 1 to 14 as the columns after the time
  double recordTime = 0;
  QByteArray rows;
  FrameReader reader(data);
  Frame frame;
  reader.onBroken = [&](int payloadLength) {
    if (table.frames > 0)
      table.brokenRecords << BrokenRecordLine(table.frames, payloadLength);
  };
  while (reader.next(frame)) {
    ++table.frames;
    fields[14] = QString::number(frame.msgId);
    const Payload p(data, frame);
    if (frame.msgId == 24) { // GPS_RAW_INT
      // Times are kept as fractions of a day, as FormatDateTime takes them: 43,200,000,000
      // microseconds give 0.5, printed as 12:00:00.000.
      recordTime = double(p.uintLE(0, 8)) / UsPerDay;
      fields[1] = metres(p.int32(16));
      fields[10] = degrees(p.int32(8));
      fields[11] = degrees(p.int32(12));
    } else if (frame.msgId == 33 && frame.componentId == 1) { // GLOBAL_POSITION_INT
      recordTime = double(p.uint32(0)) / MsPerDay;
      fields[2] = metres(p.int32(12));
      fields[3] = metres(p.int32(16));
      fields[12] = degrees(p.int32(4));
      fields[13] = degrees(p.int32(8));
    } else if (frame.msgId == 141) { // ALTITUDE
      recordTime = double(p.uintLE(0, 8)) / UsPerDay;
      // Six consecutive floats follow the 8-byte time, at offsets 8 to 28, and fill columns 4 to
      // 9.
      for (int k = 0; k < 6; ++k)
        fields[size_t(4 + k)] = altitudeMetres(p.single(8 + 4 * k));
    } else {
      // The id stored above does no harm here, as the next frame overwrites it before a row is
      // written.
      continue;
    }
    QString row = model::FormatDateTime(u"hh:nn:ss.zzz", recordTime);
    for (size_t k = 1; k < fields.size(); ++k)
      row += QLatin1Char(',') + fields[k];
    rows += row.toUtf8() + '\n';
    ++table.rows;
  }
  if (table.rows > 2)
    table.csv = QByteArray(Header) + '\n' + rows;
  return table;
}

QString AltitudeTableName(const QString &source) {
  return model::ChangeFileExt(source, QStringLiteral("_alt.csv"));
}

} // namespace skalorin::mavlink

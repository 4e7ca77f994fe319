/*
 * Splits the first line of a sensor file into its fields, and the next lines of a log header into
 * key and value pairs. ReadSensorHeader fetches the leading bytes and hands them to
 * SensorHeaderFields, which works on bytes alone and so also serves a caller that already holds
 * them.
 */
#include "mavlink/sensor_header.h"

#include "mavlink/file_bytes.h"

namespace skalorin::mavlink {

namespace {
constexpr int HeaderBytes = 128;
constexpr int MinSensorFileBytes = 19;
} // namespace

int SensorHeaderFields(QByteArrayView bytes, TarrFW &fields) {
  fields.fill(QString());
  if (bytes.size() < MinSensorFileBytes)
    return 0;
  int n = 0;
  QByteArray field;
  for (qsizetype i = 0; i < qMin<qsizetype>(bytes.size(), HeaderBytes); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      fields[size_t(n)] = QString::fromLatin1(field);
      break;
    }
    if (c == ';') {
      fields[size_t(n)] = QString::fromLatin1(field);
      field.clear();
      // Leaving at the eighth separator keeps n from indexing past the array. Text after the last
      // separator is stored only when a line end follows within the limit: a line A;B gives 1 but
      // fills two fields.
      if (++n == int(fields.size()))
        break;
      continue;
    }
    field += c;
  }
  return n;
}

int ReadSensorHeader(const QString &fileName, TarrFW &fields) {
  fields.fill(QString());
  const std::optional<QByteArray> header = ReadFilePart(fileName, 0, HeaderBytes);
  return header ? SensorHeaderFields(*header, fields) : 0;
}

PlatformInfo ReadPlatformLines(const model::LineList &lines) {
  PlatformInfo info;
  info.androidApp = lines.size() > 2 && lines.text(2).contains(QStringLiteral("ndroid"));
  for (int i = 1; i <= 5 && i < lines.size(); ++i) {
    const QString line = lines.text(i);
    info.logged << line;
    if (line.size() <= 3) {
      info.rows.emplace_back();
      continue;
    }
    const int colon = line.indexOf(QLatin1Char(':'));
    if (colon < 0)
      info.rows.emplace_back(line, QString());
    else
      info.rows.emplace_back(line.left(colon), line.mid(colon + 1));
  }
  return info;
}

} // namespace skalorin::mavlink

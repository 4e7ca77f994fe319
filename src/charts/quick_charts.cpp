/*
 * Supplies the quick charts with column choices and data. A column is identified throughout by its
 * name together with a source number, which selects the file, the separator, the header line and
 * the scaling. ProfileFor and the column tree produce such pairs, QuickSourceFile turns a source
 * into a path, and SchnellSeries turns a file's lines into points. The functions share no state,
 * so the source numbers and the node titles are what ties them together.
 */
#include "charts/quick_charts.h"

#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "model/datetime.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"
#include "model/speed_values.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QFile>

namespace skalorin::charts {

namespace {

using model::Fields;
using sk_common::StrToFloatN;

// Column names for the three charts with the sources of the upper two. The bottom chart has no
// source field because ProfileFor always gives it telemetry.
struct Names {
  const char *top, *middle, *bottom;
  int topSource, middleSource;
};

// The ground-station profiles, ordinary and Typhoon H Plus spelling.
constexpr Names kYuneec[kProfileCount] = {
    {"fsk_rssi", "tas", "gps_accH", 0, 0},
    {"f_mode", "CH4", "voltage", 0, 2},
    {"error_flags1", "motor_status", "press_compass_status", 0, 0},
    {"gps_accH", "gps_used", "imu_status", 0, 0},
    {"CH0", "altitude", "voltage", 2, 0},
    {"CH2", "pitch", "tas", 2, 0},
    {"CH1", "roll", "tas", 2, 0},
    {"CH3", "yaw", "error_flags1", 2, 0},
    {"pitch", "roll", "yaw", 0, 0},
};
// The entries must stay in the same order as in kYuneec, since one profile index selects from
// either table.
constexpr Names kHPlus[kProfileCount] = {
    {"fskRssi", "voltage", "gpsAccH", 0, 0},
    {"fMode", "CH4", "voltage", 0, 2},
    {"errorFlags1", "motorStatus", "pressCompassStatus", 0, 0},
    {"gpsAccH", "gpsUsed", "imuStatus", 0, 0},
    {"CH0", "altitude", "voltage", 2, 0},
    {"CH2", "pitch", "tas", 2, 0},
    {"CH1", "roll", "tas", 2, 0},
    {"CH3", "yaw", "errorFlags1", 2, 0},
    {"pitch", "roll", "yaw", 0, 0},
};

bool hasColumn(const QStringList &header, const QString &name) {
  return header.contains(name, Qt::CaseInsensitive);
}

// Index of a column name in a header, letter case ignored, first hit; -1 when it is not there.
int columnOf(const QStringList &header, const QString &name) {
  // When a name occurs twice the leftmost column wins. Callers must tell 0, the time column, from
  // -1.
  for (int i = 0; i < header.size(); ++i)
    if (header[i].compare(name, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

QStringList headerFields(QByteArrayView line, char separator = ',') {
  return Fields(line, separator).toStringList();
}

// Up to `count` first lines of a file; empty when it cannot be read.
std::vector<QByteArray> firstLines(const QString &path, int count) {
  std::vector<QByteArray> out;
  QFile f;
  if (!model::OpenRegularFile(f, path))
    return out;
  // Reading stops at `count` lines, so a long log is not loaded just for its header. The size
  // limit also bounds a file without line breaks: a line longer than 1 MiB arrives in pieces, each
  // counted as a line.
  while (int(out.size()) < count && !f.atEnd()) {
    QByteArray line = f.readLine(1 << 20);
    while (line.endsWith('\n') || line.endsWith('\r'))
      line.chop(1);
    out.push_back(line);
  }
  return out;
}

} // namespace

Profile ProfileFor(int vehicleType, int index, const QStringList &telemetryHeader) {
  Profile p;
  // The family decides before the index is looked at. A mavlink type gets the untouched profile
  // with setsColumns false, and Breeze and H501 get one fixed set of columns for every index.
  const flightlog::LogFamily &family = flightlog::FamilyOf(vehicleType);
  if (family.mavlink)
    return p;
  if (family.id == flightlog::Family::Breeze || family.id == flightlog::Family::H501) {
    const bool breeze = family.id == flightlog::Family::Breeze;
    p.setsColumns = true;
    p.columns = breeze ? std::array<QString, 3>{"pitch", "roll", "yaw"}
                       : std::array<QString, 3>{"Heading", "Roll", "Pitch"};
    p.sources.fill(breeze ? kQuickBreeze : kQuickH501);
    p.resetsColours = true;
    return p;
  }
  // Guards the table access below. Such an index leaves setsColumns false, so the texts of the
  // edits stay as they are.
  if (index < 0 || index >= kProfileCount)
    return p;
  const bool hPlus = vehicleType == model::kVtTyphoonHPlus;
  const Names &n = (hPlus ? kHPlus : kYuneec)[index];
  p.setsColumns = true;
  p.columns = {QString::fromLatin1(n.top), QString::fromLatin1(n.middle), QString::fromLatin1(n.bottom)};
  p.sources = {n.topSource, n.middleSource, 0};
  p.resetsColours = index == 0;
  // Older files name the error flags without the "1".
  const QString flags1 = QString::fromLatin1(hPlus ? model::telemetry::kErrorFlagsChartNameHPlus
                                                   : model::telemetry::kErrorFlagsChartName);
  const QString flags = flags1.chopped(1);
  // Both conditions are needed: the shorter name is used only when the header lacks the longer one
  // and really has the shorter. Without a header the table's name stands.
  if (!telemetryHeader.isEmpty() && !hasColumn(telemetryHeader, flags1) && hasColumn(telemetryHeader, flags))
    for (QString &c : p.columns)
      if (c == flags1)
        c = flags;
  return p;
}

int EditSourceForFamily(int vehicleType, int source) {
  const flightlog::Family family = flightlog::FamilyOf(vehicleType).id;
  if (family == flightlog::Family::Breeze)
    return kQuickBreeze;
  if (family == flightlog::Family::H501)
    return kQuickH501;
  // A number left over from another family, such as 90 or 91, does not pass this test and falls
  // back to telemetry.
  if (source == kQuickTelemetry || source == kQuickRemoteGPS || source == kQuickRemote)
    return source;
  return kQuickTelemetry;
}

QuickSeries SchnellSeries(const model::LineList &lines, const QString &column, int source,
                          const model::LogContext &ctx) {
  QuickSeries out;
  out.axisTitle = column;
  const int headerLine = source == kQuickBreeze ? 8 : 0;
  if (lines.size() <= headerLine)
    return out;
  const char separator = source == kQuickH501 ? ';' : ',';
  QStringList header = headerFields(lines[headerLine], separator);
  const bool telemetry = source == kQuickTelemetry;
  if (telemetry) {
    // A file without a header gets a substitute one, so that columns can still be found by name.
    if (model::telemetry::IsHeaderlessH920(Fields(lines[0])))
      header = model::telemetry::FakeHeader().split(QLatin1Char(','));
    // The accuracy column is given its plain name so that the exact comparison in columnOf finds
    // it. Only the first match from index 15 on is renamed.
    if (header.size() > 30) // some files append text to the name of the accuracy column
      for (int i = 15; i < header.size(); ++i)
        if (header[i].contains(QLatin1String(model::telemetry::kGpsAccName))) {
          header[i] = QString::fromLatin1(model::telemetry::kGpsAccName);
          break;
        }
  }
  const int col = columnOf(header, column);
  // Rejects a missing column (-1) and the time column (0) as well as unknown sources. The caller
  // gets the title with found false and no points.
  if (col <= 0 || (source != kQuickTelemetry && source != kQuickRemoteGPS && source != kQuickRemote &&
                   source != kQuickBreeze && source != kQuickH501))
    return out;
  out.found = true;
  if (source == kQuickRemote)
    out.axisTitle = yun_defs::ChToStr(column, col);
  const bool latLon = column.startsWith(QLatin1String("lat"), Qt::CaseInsensitive) ||
                      column.startsWith(QLatin1String("lon"), Qt::CaseInsensitive);
  const int tag = ctx.fModeColumn;
  const model::SpeedUnit speedUnit = ctx.settings.speedUnit;
  // The two single-file logs have time formats of their own, chosen by the source. The
  // ground-station files follow the vehicle type in the context.
  const int timeSelector = source == kQuickBreeze ? model::kVtBreeze
                           : source == kQuickH501 ? model::kVtH501
                                                  : ctx.vehicleType;
  out.values.reserve(std::size_t(lines.size()));
  Fields f;
  for (qsizetype i = headerLine + 1; i < lines.size(); ++i) {
    if (telemetry && ctx.skipsE7Record(lines[i]))
      continue;
    f.split(lines[i], separator);
    // Telemetry also needs the field at tag + 2, since CheckVT reads it below. With a mode column
    // of 19, a telemetry record must reach field 21 even when the chosen column is 4.
    if (!f.has(col) || (telemetry && !f.has(tag + 2)))
      continue; // a short record: left out
    const double t = model::ZeitToDT(f[0], timeSelector, source == kQuickBreeze && ctx.androidUtc);
    const double raw = StrToFloatN(f[col]);
    double value = 0;
    switch (source) {
    case kQuickTelemetry:
      // The continue statements inside this switch move on to the next record of the loop, so
      // nothing is added to values for it.
      if (!model::CheckVT(ctx, f[tag + 2], f[tag]))
        continue;
      value = col == 8 ? sk_common::BoolToDouble(f[col]) : model::TransformW(0, col, raw, speedUnit);
      // In telemetry column 1 a value of zero means a lost link. It goes to linkLost at -1 and not
      // into values, so the curve itself does not drop to zero.
      if (col == 1 && value == 0) {
        out.linkLost.add(t, -1, int(i));
        continue;
      }
      if (col == 4 && (value < -1000 || value > 7999))
        continue;
      break;
    // Here the source number itself is passed on to TransformW, which distinguishes the files by
    // it; telemetry passes 0 above.
    case kQuickRemoteGPS:
    case kQuickRemote:
      value = model::TransformW(source, col, raw, speedUnit);
      break;
    case kQuickBreeze:
      value = latLon ? yun_defs::BrCoordToFloat(QString::fromUtf8(f[col])) : yun_defs::BrTransformW(col, raw);
      break;
    default:
      value = model::ScaleH501Value(col, raw);
      break;
    }
    // The point's row is the index of the line in the file, not a row of the details table.
    out.values.add(t, value, int(i));
  }
  return out;
}

QString QuickSourceFile(int source, const QString &folder, const QString &telemetryPath, const QString &key) {
  // The folder gets its delimiter first, as the lookups below take it as a prefix for the key.
  // Only the telemetry lookup also uses telemetryPath.
  const QString dir = flightlog::WithDelimiter(folder);
  switch (source) {
  case kQuickTelemetry:
    return flightlog::TelemetryFile(dir, telemetryPath, key);
  case kQuickRemoteGPS:
    return flightlog::RemoteGPSFile(dir, key);
  case kQuickRemote:
    return flightlog::RemoteFile(dir, key);
  case kQuickBreeze:
    return flightlog::BreezeFile(dir, key);
  case kQuickH501:
    return flightlog::H501File(dir, key);
  default:
    return {};
  }
}

QStringList AddHeaderNodes(const QStringList &header) {
  QStringList out;
  if (header.size() <= 5)
    return out;
  const QString acc = QString::fromLatin1(model::telemetry::kGpsAccName);
  for (int i = 1; i < header.size(); ++i) {
    // The accuracy column ends the list, and fields to its right are not offered. A header of
    // time, a, b, gps_accH plus text, c, d gives a, b and gps_accH.
    if (header[i].contains(acc)) {
      out << acc;
      break;
    }
    out << header[i];
  }
  return out;
}

ColumnTree LoadTree(const QString &folder, const QString &telemetryPath, const QString &key) {
  ColumnTree tree;
  // The order of the checks matters: a Breeze file settles the tree at once, then an H501 file,
  // and only without either are the ground-station files looked for. In the first two cases the
  // tree has a single node and sets the source for the edits.
  const QString breeze = QuickSourceFile(kQuickBreeze, folder, telemetryPath, key);
  if (model::IsRegularFile(breeze)) {
    const auto lines = firstLines(breeze, 9);
    tree.nodes.push_back({QStringLiteral("FlightLog"),
                          lines.size() > 8 ? AddHeaderNodes(headerFields(lines[8])) : QStringList()});
    tree.editSource = kQuickBreeze;
    return tree;
  }
  const QString h501 = QuickSourceFile(kQuickH501, folder, telemetryPath, key);
  if (model::IsRegularFile(h501)) {
    // Two lines are read to tell a file with at least one line after its header from a bare
    // header. The latter still gets its node, but without columns.
    const auto lines = firstLines(h501, 2);
    tree.nodes.push_back({QStringLiteral("H501_"),
                          lines.size() > 1 ? AddHeaderNodes(headerFields(lines[0], ';')) : QStringList()});
    tree.editSource = kQuickH501;
    return tree;
  }
  struct Part {
    int source;
    const char *title;
  } parts[] = {{kQuickTelemetry, "Telemetry"}, {kQuickRemoteGPS, "RemoteGPS"}, {kQuickRemote, "Remote"}};
  for (const Part &part : parts) {
    const QString file = QuickSourceFile(part.source, folder, telemetryPath, key);
    if (!model::IsRegularFile(file))
      continue; // missing, or a FIFO or a device named like the file
    const auto lines = firstLines(file, 3);
    QStringList columns;
    // Ground-station files must have at least three lines before their columns are listed. A
    // shorter file shows as an empty node, a missing one as none.
    if (lines.size() > 2) {
      QStringList header = headerFields(lines[0]);
      if (part.source == kQuickTelemetry && model::telemetry::IsHeaderlessH920(Fields(lines[0])))
        header = model::telemetry::FakeHeader().split(QLatin1Char(','));
      columns = AddHeaderNodes(header);
    }
    tree.nodes.push_back({QString::fromLatin1(part.title), columns});
  }
  return tree;
}

int SourceOfTreeNode(const QString &topTitle) {
  // The titles must match those LoadTree writes, letter case included. A title changed in one
  // place only would make its columns resolve to -1.
  if (topTitle == QLatin1String("FlightLog"))
    return kQuickBreeze;
  if (topTitle == QLatin1String("H501_"))
    return kQuickH501;
  if (topTitle == QLatin1String("Telemetry"))
    return kQuickTelemetry;
  if (topTitle == QLatin1String("RemoteGPS"))
    return kQuickRemoteGPS;
  if (topTitle == QLatin1String("Remote"))
    return kQuickRemote;
  return -1;
}

} // namespace skalorin::charts

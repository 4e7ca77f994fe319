#include "values/value_chart.h"

#include "model/datetime.h"
#include "model/log_context.h"
#include "model/sk_common.h"
#include "model/speed_values.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"
#include "values/value_strings.h"

#include <algorithm>
#include <cmath>

namespace skalorin::values {

namespace {

using details::DetailsTable;
using details::TableContext;

constexpr model::DataSource kTelemetry = model::DataSource::Telemetry, kGps = model::DataSource::RemoteGps,
                            kRadio = model::DataSource::Remote;

// Altitudes outside this range are sensor faults.
bool plausible(double altitude) {
  return altitude >= -1000 && altitude <= 7999;
}

// Radio tilt channel (0..4095) to degrees.
double tilt(double v) {
  return (v - 683) * -90 / 2729;
}

bool between(int column, int first, int last) {
  return column >= first && column <= last;
}

QString quoted(const QString &text) {
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// The distance of DeltaKoord (the same sphere and limits: 0 for equal points, above 30000 m and
// below 0.005 m) from one start point, by the haversine formula in double precision. It is as exact
// for the steps of a flight as DeltaKoord's extended-precision cosine form, which is several times
// slower on a chart of 100,000 points where every point has a new position.
class StartPoint {
public:
  StartPoint() = default;
  StartPoint(double lat, double lon) : lat_(lat), lon_(lon), cosLat_(std::cos(lat * kRad)) {}
  double distanceTo(double lat, double lon) const {
    if (lat == lat_ && lon == lon_)
      return 0;
    const double dLat = std::sin((lat - lat_) * kRad / 2), dLon = std::sin((lon - lon_) * kRad / 2);
    const double a = dLat * dLat + cosLat_ * std::cos(lat * kRad) * dLon * dLon;
    const double d = 2 * sk_common::kEarthRadius * std::asin(std::min(1.0, std::sqrt(a)));
    return std::isfinite(d) && d <= 30000 && d >= 0.005 ? d : 0;
  }

private:
  static constexpr double kRad = 3.14159265358979323846 / 180;
  double lat_ = 0, lon_ = 0, cosLat_ = 1;
};

// The cells of one row up to the last column a value needs, read straight from the row's line: the
// table's own cell access splits every cell of a line, where a value needs a few at its front.
// Tables of quoted cells or made cells go through the table.
class RowCells {
public:
  RowCells(const DetailsTable &table, int lastColumn)
      : t_(table), direct_(table.lines() && !table.cellSource() && !table.quoted()),
        last_(std::min(lastColumn, table.columnCount() - 1)), sep_(table.separator()) {
    cells_.resize(std::size_t(std::max(0, last_ + 1)));
  }

  void read(int row) {
    row_ = row;
    if (!direct_)
      return;
    const int line = t_.lineOfRow(row);
    const QByteArrayView text =
        line >= 0 && line < t_.lines()->size() ? t_.lines()->line(line) : QByteArrayView();
    qsizetype from = 0;
    bool end = text.isEmpty(); // an empty line has no cells
    for (int c = 0; c <= last_; ++c) {
      if (end) {
        cells_[std::size_t(c)] = {};
        continue;
      }
      const qsizetype at = text.indexOf(sep_, from);
      cells_[std::size_t(c)] = text.sliced(from, (at < 0 ? text.size() : at) - from);
      end = at < 0;
      from = at + 1;
    }
  }

  QByteArrayView operator()(int column) const {
    if (direct_ && column >= 0 && column <= last_)
      return cells_[std::size_t(column)];
    return t_.field(row_, column);
  }

  bool direct() const { return direct_; }

private:
  const DetailsTable &t_;
  const bool direct_;
  const int last_;
  const char sep_;
  int row_ = 0;
  std::vector<QByteArrayView> cells_;
};

// The last column a value of `column` may read besides its own: the position and altitude columns,
// the H Plus filter's columns, the Breeze GPS status.
int lastColumnRead(ChartFamily family, const TableContext &ctx, int column) {
  int last = std::max(column, 6);
  if (family == ChartFamily::YTHPlus)
    last = std::max(last, ctx.fModeColumn + 2);
  if (family == ChartFamily::Breeze)
    last = std::max(last, 20);
  return last;
}

// One pass over the table, with the few running values a row's value may depend on.
class Run {
public:
  Run(const DetailsTable &table, int column, double groundHeight)
      : t_(table), ctx_(table.context), column_(column), family_(ChartFamilyOf(ctx_, table.columnCount())),
        speed_(model::SpeedFactor(ctx_.speedUnit)), cells_(table, lastColumnRead(family_, ctx_, column)),
        last_(groundHeight), seeded_(groundHeight != 0) {
    check_.vehicleType = ctx_.vehicleType;
    check_.fModeColumn = ctx_.fModeColumn;
    check_.settings.cleanHPlus = ctx_.cleanHPlus;
  }

  void fill(ValueChart &chart) {
    const int rows = t_.rowCount();
    chart.values.reserve(std::size_t(rows));
    for (int row = 2; row < rows; ++row) {
      cells_.read(row);
      const QByteArrayView cell = cells_(column_);
      if (cell.trimmed().isEmpty())
        continue;
      if (family_ == ChartFamily::Thunderbird && ctx_.source == kTelemetry && column_ == 4 && cell == "0.0")
        continue;
      const double time = timeOf(row);
      if (time <= 0)
        continue; // no place on the time axis
      row_ = row;
      draw_ = true;
      mark_ = false;
      compute();
      if (!std::isfinite(value_))
        value_ = 0;
      if (draw_)
        chart.values.add(time, value_, row);
      if (mark_)
        chart.marks.add(time, -1, row);
    }
  }

private:
  double num(int column) const { return sk_common::StrToFloatN(cells_(column)); }
  QString text(int column) const { return QString::fromUtf8(cells_(column)); }

  // The row's time as the table gives it (the PX4 table's times are times of day with milliseconds).
  double timeOf(int row) const {
    const QByteArrayView cell = cells_(0);
    if (family_ == ChartFamily::PX4)
      return model::ScanDateTime("hh:nn:ss.zzz", std::string_view(cell.data(), std::size_t(cell.size())));
    if (!cells_.direct())
      return t_.rowTime(row);
    return model::ZeitToDT(cell, ctx_.vehicleType, ctx_.androidUtc);
  }

  bool referenceSet() const { return refLat_ != 0 || refLon_ != 0; }
  void setReference(double lat, double lon) {
    refLat_ = lat;
    refLon_ = lon;
    ref_ = StartPoint(lat, lon);
  }
  // Distance from the start point: the first record with a plausible altitude is the start point.
  // The drawn column's number is read already.
  void distance(int latColumn, int lonColumn, int altColumn) {
    const double lat = latColumn == column_ ? value_ : num(latColumn);
    const double lon = lonColumn == column_ ? value_ : num(lonColumn);
    if (!referenceSet()) {
      if (plausible(num(altColumn)))
        setReference(lat, lon);
      value_ = 0;
    } else {
      value_ = ref_.distanceTo(lat, lon);
    }
  }

  void compute() {
    switch (family_) {
    case ChartFamily::PX4:
      px4();
      break;
    case ChartFamily::YTHPlus:
      hPlus();
      break;
    case ChartFamily::Thunderbird:
    case ChartFamily::Yuneec:
      yuneec();
      break;
    case ChartFamily::Breeze:
      breeze();
      break;
    case ChartFamily::H501:
      h501();
      break;
    }
  }

  // DiaWert80
  void px4() {
    value_ = num(column_);
    if (column_ == 4 && !plausible(value_))
      value_ = 0;
    else if (column_ == 5 || column_ == 6)
      distance(5, 6, 4);
  }

  // The ground-station GPS and radio columns, the same for every ground-station family but the
  // H Plus, whose GPS file has one more column before the speed.
  void gpsOrRadio(int speedColumn, bool dropImplausible) {
    value_ = num(column_);
    if (ctx_.source == kGps) {
      if (column_ == 1 || column_ == 2)
        distance(2, 1, 3);
      else if (column_ == 3 && !plausible(value_)) {
        if (dropImplausible)
          draw_ = false;
        else
          value_ = 0;
      } else if (column_ == speedColumn)
        value_ = value_ / 100 * speed_;
    } else if (ctx_.source == kRadio && column_ == 7) {
      value_ = tilt(value_);
    }
  }

  // The telemetry columns every ground-station family draws alike: the position as the distance
  // from the start point, the speeds in the chosen unit.
  void positionOrSpeed() {
    if (column_ == 5 || column_ == 6)
      distance(5, 6, 4);
    else if (column_ == 7 || column_ == 24 || column_ == 25)
      value_ *= speed_;
  }

  // DiaWertYuneec and DiaWertThB
  void yuneec() {
    if (ctx_.source != kTelemetry) {
      gpsOrRadio(5, true);
      return;
    }
    value_ = num(column_);
    switch (column_) {
    case 1:
      if (value_ == 0) { // no signal: a mark below the line instead of a point
        draw_ = false;
        mark_ = true;
      }
      break;
    case 3:
      if (ctx_.vehicleType == model::kVtH920)
        value_ *= 0.5;
      break;
    case 4:
      if (family_ == ChartFamily::Thunderbird)
        holdAltitude();
      else if (!plausible(value_))
        draw_ = false;
      break;
    default:
      positionOrSpeed();
      break;
    }
  }

  // Thunderbird altitudes jump: a value 20 m or more away from the last accepted one, or out of
  // range, is replaced by that one. The hold starts at the ground height, or without one at the
  // first altitude in range.
  void holdAltitude() {
    if (!seeded_ && plausible(value_)) {
      last_ = value_;
      seeded_ = true;
    }
    if (plausible(value_) && std::fabs(value_ - last_) < 20)
      last_ = value_;
    else
      value_ = last_;
  }

  // DiaWertYTHPlus
  void hPlus() {
    if (ctx_.source != kTelemetry) {
      gpsOrRadio(6, false);
      return;
    }
    const int tag = ctx_.fModeColumn;
    if (!model::CheckVT(check_, cells_(tag + 2), cells_(tag)))
      return; // a rejected record keeps the value of the row before
    value_ = num(column_);
    switch (column_) {
    case 2:
      if (value_ <= 5)
        draw_ = false;
      break;
    case 4:
      if (!plausible(value_))
        value_ = 0;
      break;
    default:
      positionOrSpeed();
      break;
    }
  }

  // DiaWertBreeze
  void breeze() {
    value_ = num(column_);
    switch (column_) {
    case 10:
    case 15:
    case 16:
    case 17:
      value_ /= 100;
      break;
    case 12:
    case 13: {
      const double lat = yun_defs::BrCoordToFloat(text(12));
      const double lon = yun_defs::BrCoordToFloat(text(13));
      if (!yun_defs::BrGPSFix(text(20)) || !referenceSet()) { // without a fix the distance starts again
        setReference(lat, lon);
        value_ = 0;
      } else {
        value_ = ref_.distanceTo(lat, lon);
      }
      break;
    }
    case 20: // the satellite count in the low six bits of the GPS status
      value_ = sk_common::StatusToByte(cells_(column_).trimmed()) & 0x3F;
      break;
    case 21: // battery 0..255 to percent
      value_ /= 2.55;
      break;
    default:
      break;
    }
  }

  // DiaWertH501
  void h501() {
    value_ = num(column_);
    if (column_ == 2 || column_ == 3)
      distance(2, 3, 4);
    else if (column_ == 4 || column_ == 5)
      value_ *= 10;
    else if (column_ == 19)
      value_ = value_ / 10 * speed_;
  }

  const DetailsTable &t_;
  const TableContext &ctx_;
  const int column_;
  const ChartFamily family_;
  const double speed_;
  RowCells cells_;
  model::LogContext check_; // the H Plus record filter's view of the table
  int row_ = 0;
  double value_ = 0;
  double refLat_ = 0, refLon_ = 0;
  StartPoint ref_;
  double last_;
  bool seeded_;
  bool draw_ = true, mark_ = false;
};

QString distanceTitle() {
  return QString::fromUtf8(text::RSDISTHOME) + QStringLiteral(" [m]");
}

QString speedTitle(const TableContext &context, const QString &header) {
  return header + QStringLiteral(" [") + model::SpeedUnitName(context.speedUnit) + QLatin1Char(']');
}

// DiaTitel80
QString px4Title(int c, const QString &h) {
  auto unit = [&](const char *u) { return h + QString::fromUtf8(u); };
  if (c == 1 || c == 14 || c == 46 || c == 49 || c == 52)
    return unit(" [%]");
  if (c == 2)
    return unit(" [V]");
  if (c == 3)
    return unit(" [A]");
  if (c == 4 || c == 21 || c == 22 || between(c, 37, 40) || c == 51)
    return unit(" [m]");
  if (c == 5 || c == 6)
    return distanceTitle();
  if (c == 7 || c == 25 || between(c, 41, 43) || c == 48)
    return unit(" [m/s]");
  if (between(c, 11, 13))
    return unit(" [rad]");
  if (between(c, 26, 28))
    return unit(" [m/s²]");
  if (between(c, 29, 31))
    return unit(" [rad/s]");
  if (between(c, 32, 34))
    return unit(" [gauss]");
  if (c == 35 || c == 36)
    return unit(" [mbar]");
  if (c == 44 || c == 50)
    return unit(" [°]");
  if (c == 45)
    return unit(" [°C]");
  if (c == 47)
    return unit(" mAh");
  if (between(c, 60, 78))
    return unit(" [µs]");
  return h;
}

// DiaTitelYuneec (also the Thunderbird's) and DiaTitelYTHPlus
QString groundStationTitle(const TableContext &ctx, bool hPlus, int c, const QString &h) {
  auto unit = [&](const char *u) { return h + QString::fromUtf8(u); };
  switch (ctx.source) {
  case kTelemetry:
    if (c == 1)
      return unit(" [dBm]");
    if (c == 2)
      return unit(" [V]");
    if (c == 3) {
      if (hPlus)
        return QStringLiteral("Rest Batt [%]");
      return ctx.vehicleType == model::kVtH920 ? unit(" [A]") : h;
    }
    if (c == 4)
      return unit(" [m]");
    if (c == 5 || c == 6)
      return distanceTitle();
    if (c == 7 || c == 24 || c == 25)
      return speedTitle(ctx, h);
    if (between(c, 11, 13))
      return unit(" [°]");
    return h;
  case kGps: {
    const int shift = hPlus ? 1 : 0; // the H Plus file has one more column before the speed
    if (c == 1 || c == 2)
      return distanceTitle();
    if (c == 3)
      return unit(" [m]");
    if (c == 4 + shift)
      return unit(" [cm]");
    if (c == 5 + shift)
      return speedTitle(ctx, h);
    if (c == 6 + shift)
      return unit(" [°]");
    return h;
  }
  case kRadio:
    return yun_defs::ChToStr(h, c);
  default:
    return h;
  }
}

// DiaTitelBreeze
QString breezeTitle(int c, const QString &h) {
  if (c == 10)
    return h + QStringLiteral(" [m]");
  if (c == 12 || c == 13)
    return distanceTitle();
  if (between(c, 15, 17))
    return h + QStringLiteral(" [°]");
  if (c == 21)
    return h + QStringLiteral(" [%]");
  return h;
}

// DiaTitelH501
QString h501Title(const TableContext &ctx, int c, const QString &h) {
  if (c == 2 || c == 3)
    return distanceTitle();
  if (c == 4)
    return h + QStringLiteral(" [m]");
  if (between(c, 6, 8))
    return h + QStringLiteral(" [°]");
  if (c == 9)
    return h + QStringLiteral(" [V]");
  if (c == 18)
    return h + QStringLiteral(" [%]");
  if (c == 19)
    return speedTitle(ctx, h);
  return h;
}

} // namespace

ChartFamily ChartFamilyOf(const TableContext &context, int columnCount) {
  if (columnCount == 80)
    return ChartFamily::PX4;
  switch (context.vehicleType) {
  case model::kVtTyphoonHPlus:
    return ChartFamily::YTHPlus;
  case model::kVtThunderbird:
    return ChartFamily::Thunderbird;
  case model::kVtBreeze:
    return ChartFamily::Breeze;
  case model::kVtH501:
    return ChartFamily::H501;
  default:
    return ChartFamily::Yuneec;
  }
}

bool HasValueChart(const DetailsTable &table, int column) {
  return column > 0 && column < table.columnCount() && table.rowCount() >= kMinChartRows;
}

QString DiaTitel(const TableContext &context, int columnCount, int column, const QString &header) {
  switch (ChartFamilyOf(context, columnCount)) {
  case ChartFamily::PX4:
    return px4Title(column, header);
  case ChartFamily::YTHPlus:
    return groundStationTitle(context, true, column, header);
  case ChartFamily::Thunderbird:
  case ChartFamily::Yuneec:
    return groundStationTitle(context, false, column, header);
  case ChartFamily::Breeze:
    return breezeTitle(column, header);
  case ChartFamily::H501:
    return h501Title(context, column, header);
  }
  return header;
}

ValueChart DiaWerte(const DetailsTable &table, int column, double groundHeight) {
  ValueChart chart;
  if (!HasValueChart(table, column))
    return chart;
  const TableContext &ctx = table.context;
  const QString header = table.headerText(column);
  chart.source = int(ctx.source);
  chart.caption = QString::fromUtf8(text::RSCHART) + QLatin1Char(' ') + quoted(header);
  if (ctx.source == kRadio && ChartFamilyOf(ctx, table.columnCount()) != ChartFamily::PX4)
    chart.caption = yun_defs::ChToStr(chart.caption, column);
  chart.axisTitle = DiaTitel(ctx, table.columnCount(), column, header);
  Run(table, column, groundHeight).fill(chart);
  return chart;
}

} // namespace skalorin::values

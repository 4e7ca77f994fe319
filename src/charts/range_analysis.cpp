/*
 * Turns a stretch of details-table rows into one line of text and an updated cut span. Analyse
 * settles the last row, rejects unusable input and takes the duration from column 0 of the first
 * and last rows. It packs these into a Range for the routine of the data source. The two
 * position-based routines share the farthest-point search and the wording of distance and speed,
 * while the remote control routine collects stick extremes. Nothing is kept between calls.
 */
#include "charts/range_analysis.h"

#include "charts/chart_strings.h"
#include "charts/height_profile.h"
#include "details/details_table.h"
#include "flightlog/family.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/sk_common.h"
#include "model/speed_values.h"
#include "model/yun_defs.h"

#include <algorithm>

namespace skalorin::charts {

namespace {

using sk_common::StrToFloatN;

QString text(const char *utf8) {
  return QString::fromUtf8(utf8);
}

// Refers to the caller's table, so a Range must not outlive it. Rows first and last both belong to
// the stretch.
struct Range {
  const details::DetailsTable &table;
  int first, last;
  double span; // days
  model::SpeedUnit speedUnit;
  QByteArrayView at(int row, int column) const { return table.field(row, column); }
};

// Largest distance from the first position over the range; position columns and the reading of a
// coordinate by family.
template <class Coord> double farthest(const Range &r, int latColumn, int lonColumn, Coord coord) {
  const sk_common::KoordPoint start(coord(r.at(r.first, latColumn)), coord(r.at(r.first, lonColumn)));
  double dist = 0;
  for (int row = r.first; row <= r.last; ++row)
    dist = std::max(dist, sk_common::DeltaKoord(start, sk_common::KoordPoint(coord(r.at(row, latColumn)),
                                                                             coord(r.at(row, lonColumn)))));
  return dist;
}

// The speed rests on the farthest distance over the whole span, not on the path flown: 100 m out
// and back in 20 s counts as 100 m.
QString distanceAndSpeed(const Range &r, double dist) {
  return text(RSENTFERNUNG) + QLatin1Char(' ') + model::FormatFloat("0.0", dist) + QStringLiteral("m, ") +
         text(RSGESCHW) + QStringLiteral("  ") + model::VMS(r.span, dist, r.speedUnit);
}

// Ascent, BrAscent, H501Ascent and the distance part of AnalyseKopter.
QString analyseKopter(const Range &r, int vehicleType) {
  const flightlog::Family family = flightlog::FamilyOf(vehicleType).id;
  int altColumn = 4, latColumn = 5, lonColumn = 6;
  double altScale = 1;
  if (family == flightlog::Family::Breeze) {
    altColumn = 10;
    latColumn = 12;
    lonColumn = 13;
    altScale = 0.01;
  } else if (family == flightlog::Family::H501) {
    latColumn = 2;
    lonColumn = 3;
    altScale = 10; // as the height chart shows it
  }
  // Climb and sink compare the two end rows alone, with a dead band of 2 after scaling: 50 to 47
  // reports a sink of 3, 50 to 48 reports neither.
  const double h0 = StrToFloatN(r.at(r.first, altColumn)) * altScale;
  const double hn = StrToFloatN(r.at(r.last, altColumn)) * altScale;
  QString out;
  if (hn + 2 < h0)
    out +=
        text(RSSINKEN) + QLatin1Char(' ') + model::VMS(r.span, h0 - hn, r.speedUnit) + QStringLiteral(", ");
  if (h0 + 2 < hn)
    out +=
        text(RSSTEIGEN) + QLatin1Char(' ') + model::VMS(r.span, hn - h0, r.speedUnit) + QStringLiteral(", ");
  double dist = 0;
  if (family == flightlog::Family::Breeze)
    dist = farthest(r, latColumn, lonColumn,
                    [](QByteArrayView v) { return yun_defs::BrCoordToFloat(QString::fromUtf8(v)); });
  else
    dist = farthest(r, latColumn, lonColumn, [](QByteArrayView v) { return StrToFloatN(v); });
  return out + distanceAndSpeed(r, dist);
}

// Latitude is column 2 and longitude column 1 here, the reverse of the telemetry order. The height
// is that of the first row.
QString analyseST10(const Range &r) {
  const double h = StrToFloatN(r.at(r.first, 3));
  const double dist = farthest(r, 2, 1, [](QByteArrayView v) { return StrToFloatN(v); });
  return text(RSHOEHE) + QLatin1Char(' ') + model::FormatFloat("0.0", h) + QStringLiteral("m, ") +
         distanceAndSpeed(r, dist);
}

QString analyseFunk(const Range &r, int vehicleType) {
  QString out =
      yun_defs::SwitchToStr(5, vehicleType, QString::fromUtf8(r.at(r.first, 5))) + QStringLiteral("  ");
  for (int c = 1; c <= 4; ++c) {
    // The seeds let the first row replace both: 1900, 2048, 2100 leave lo at 1900 and hi at 2100.
    int lo = 10000, hi = 0;
    for (int row = r.first; row <= r.last; ++row) {
      bool ok = false;
      const double value = model::Trimmed(r.at(row, c)).toDouble(&ok);
      const int v = ok ? int(model::Round(value)) : 2048; // unreadable: the centre
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    out += yun_defs::ChToStr(u"", c) + QStringLiteral(": ");
    // Compared as text, so raw values that StickPos words alike print once instead of as min and
    // max.
    const QString low = yun_defs::StickPos(lo), high = yun_defs::StickPos(hi);
    if (low == high)
      out += low + QStringLiteral("  ");
    else
      out += QStringLiteral("min=") + low + QStringLiteral("/") + QStringLiteral("max=") + high +
             QStringLiteral("  ");
  }
  return out;
}

} // namespace

AnalyseResult Analyse(const details::DetailsTable &table, const AnalyseInput &in) {
  AnalyseResult result;
  result.cutBegin = in.cutBegin;
  result.cutEnd = in.cutEnd;
  const QString head = text(RSDATENANALYSE) + QLatin1Char(' ') + text(RSUEBER) + QLatin1Char(' ');
  const int last = AnalysisRangeEnd(in.firstRow, in.count, table.rowCount());
  // Set before the checks, so error and short-range results carry the range too.
  result.lastRow = last;
  result.rangeLog = head + QString::number(in.firstRow) + QLatin1Char('-') + QString::number(last);
  if (table.columnCount() == 0 || in.firstRow < 1) {
    result.error = true;
    result.message = text(RSDATENANALYSE) + QStringLiteral(": ") + text(RSANALYSEERR);
    return result;
  }
  // Rows 10 to 11 stop here, with an empty message and the cut span unchanged; 10 to 12 go on. A
  // last row before the first ends here as well.
  if (last - in.firstRow + 1 <= 2)
    return result;
  const bool androidUtc = table.context.androidUtc;
  const double t0 = model::ZeitToDT(table.field(in.firstRow, 0), in.vehicleType, androidUtc);
  // With no begin set, or one later than t0, t0 becomes the begin; after an earlier begin it
  // becomes the end. An equal time changes neither.
  if (result.cutBegin == 0 || result.cutBegin > t0)
    result.cutBegin = t0;
  else if (t0 > result.cutBegin)
    result.cutEnd = t0;
  const double tn = model::ZeitToDT(table.field(last, 0), in.vehicleType, androidUtc);
  const Range range{table, in.firstRow, last, tn - t0, in.speedUnit};
  QString out;
  switch (in.source) {
  case model::DataSource::Telemetry:
    out = analyseKopter(range, in.vehicleType);
    break;
  case model::DataSource::RemoteGps:
    out = analyseST10(range);
    break;
  case model::DataSource::Remote:
    out = analyseFunk(range, in.vehicleType);
    break;
  default:
    break;
  }
  const double seconds = (tn - t0) * model::kSecsPerDay;
  result.message =
      head + model::FormatFloat("0.0", seconds) + QStringLiteral("s") + QStringLiteral(": ") + out;
  return result;
}

} // namespace skalorin::charts

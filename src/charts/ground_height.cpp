#include "charts/ground_height.h"

#include "flightlog/log_files.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"

#include <cmath>

namespace skalorin::charts {

using model::DateTime;

namespace {
// Any selector other than 13, 90 and 91 reads the ground station's form.
constexpr int kGroundStationSelector = model::kVtTyphoonH;
} // namespace

double GroundHeightFromRemoteGPS(const QByteArray &remoteGpsBytes, DateTime time) {
  const model::LineList lines(remoteGpsBytes);
  model::Fields fields;
  double sum = 0;
  int count = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    fields.split(lines[i], ',');
    if (fields.size() < model::remote_gps::kMinFieldsAltitude)
      continue;
    if (model::ZeitToDT(fields[model::remote_gps::kTime], kGroundStationSelector) <= time)
      continue;
    const double altitude = sk_common::StrToFloatN(fields[model::remote_gps::kAltitude]);
    if (std::fabs(altitude) > 0.1 && altitude >= -1000 && altitude <= 7999) {
      sum += altitude;
      ++count;
    }
    if (count >= kGroundHeightSamples)
      break;
  }
  if (count == 0)
    return 0;
  const double height = sum / count - 1.0;
  return std::isfinite(height) ? height : 0;
}

double GetHfromST10(const QString &folder, const QString &key, DateTime time, Reporter &reporter) {
  const auto file = model::ReadRegularFile(flightlog::RemoteGPSFile(folder, key));
  if (!file) {
    reporter.log(QStringLiteral("Altitude taken from RC GPS failed! Requested time stamp: ") +
                 model::FormatDateTime(u"hh:nn:ss", time));
    return 0;
  }
  return GroundHeightFromRemoteGPS(file->bytes, time);
}

} // namespace skalorin::charts

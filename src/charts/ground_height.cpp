#include "charts/ground_height.h"

#include "flightlog/log_files.h"
#include "model/line_list.h"
#include "model/log_blocks.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/sk_common.h"

#include <cmath>

namespace skalorin::charts {

using model::DateTime;

namespace {
// Any selector other than 13, 90 and 91 reads the ground station's form.
constexpr int kGroundStationSelector = model::kVtTyphoonH;

// The samples of RemoteGPS lines as they are read, up to kGroundHeightSamples of them.
class Samples {
public:
  explicit Samples(DateTime time) : time_(time) {}

  // Adds the samples of the lines [from, end); false once no more are wanted.
  bool add(const model::LineList &lines, qsizetype from, qsizetype end) {
    for (qsizetype i = from; i < end; ++i) {
      fields_.split(lines[i], ',');
      if (fields_.size() < model::remote_gps::kMinFieldsAltitude)
        continue;
      if (model::ZeitToDT(fields_[model::remote_gps::kTime], kGroundStationSelector) <= time_)
        continue;
      const double altitude = sk_common::StrToFloatN(fields_[model::remote_gps::kAltitude]);
      if (std::fabs(altitude) > 0.1 && altitude >= -1000 && altitude <= 7999) {
        sum_ += altitude;
        ++count_;
      }
      if (count_ >= kGroundHeightSamples)
        return false;
    }
    return true;
  }

  // Their mean minus 1 m; 0 without one.
  double height() const {
    if (count_ == 0)
      return 0;
    const double height = sum_ / count_ - 1.0;
    return std::isfinite(height) ? height : 0;
  }

private:
  DateTime time_;
  model::Fields fields_;
  double sum_ = 0;
  int count_ = 0;
};

} // namespace

double GroundHeightFromRemoteGPS(const QByteArray &remoteGpsBytes, DateTime time) {
  const model::LineList lines(remoteGpsBytes);
  Samples samples(time);
  samples.add(lines, 1, lines.size());
  return samples.height();
}

double GetHfromST10(const QString &folder, const QString &key, DateTime time, Reporter &reporter) {
  model::LogBlocks blocks;
  if (!blocks.open(flightlog::RemoteGPSFile(folder, key), 1, kRemoteGpsReadBytes)) {
    reporter.log(QStringLiteral("Altitude taken from RC GPS failed! Requested time stamp: ") +
                 model::FormatDateTime(u"hh:nn:ss", time));
    return 0;
  }
  Samples samples(time);
  for (bool more = true; more;) // line 0 of the file is its header
    more = samples.add(blocks.lines(), blocks.first() == 0 ? 1 : 0, blocks.lines().size()) && blocks.next();
  return samples.height();
}

} // namespace skalorin::charts

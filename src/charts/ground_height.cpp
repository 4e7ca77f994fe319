#include "charts/ground_height.h"

#include "flightlog/log_files.h"
#include "model/line_list.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/regular_file.h"
#include "model/sk_common.h"

#include <algorithm>
#include <cmath>

namespace skalorin::charts {

using model::DateTime;

namespace {
// Any selector other than 13, 90 and 91 reads the ground station's form.
constexpr int kGroundStationSelector = model::kVtTyphoonH;
} // namespace

namespace {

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

// Reads the lines of the file (line 0 the header) into the samples, kRemoteGpsReadBytes at a time,
// until they are complete or the file ends at the size it had when opened; false when nothing of it
// can be read.
bool readSamples(const model::RegularFile &file, Samples &samples) {
  const qint64 size = std::max<qint64>(file.size(), 0);
  QByteArray bytes;   // the last line of the read before (perhaps not whole), then this read's
  bool header = true; // the bytes begin with the file's header
  for (qint64 offset = 0; offset < size;) {
    const qint64 wanted = std::min<qint64>(kRemoteGpsReadBytes, size - offset);
    const qsizetype at = bytes.size();
    bytes.resize(at + qsizetype(wanted));
    const qint64 got = file.readAt(offset, bytes.data() + at, wanted);
    if (got < 0 && offset == 0)
      return false;
    bytes.truncate(at + qsizetype(std::max<qint64>(got, 0)));
    offset += std::max<qint64>(got, 0);
    const bool ended = got < wanted || offset >= size;
    // The last line may go on in the next read (a CR with its LF too): it waits for that one.
    const model::LineList lines(bytes);
    const qsizetype whole = ended ? lines.size() : std::max<qsizetype>(lines.size() - 1, 0);
    if (!samples.add(lines, header ? 1 : 0, whole) || ended)
      return true;
    if (whole > 0) {
      bytes = bytes.sliced(lines.offset(whole));
      header = false;
    }
  }
  return true;
}

} // namespace

double GroundHeightFromRemoteGPS(const QByteArray &remoteGpsBytes, DateTime time) {
  const model::LineList lines(remoteGpsBytes);
  Samples samples(time);
  samples.add(lines, 1, lines.size());
  return samples.height();
}

double GetHfromST10(const QString &folder, const QString &key, DateTime time, Reporter &reporter) {
  const model::RegularFile file(flightlog::RemoteGPSFile(folder, key));
  Samples samples(time);
  if (!file.isOpen() || !readSamples(file, samples)) {
    reporter.log(QStringLiteral("Altitude taken from RC GPS failed! Requested time stamp: ") +
                 model::FormatDateTime(u"hh:nn:ss", time));
    return 0;
  }
  return samples.height();
}

} // namespace skalorin::charts

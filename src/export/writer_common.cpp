#include "export/writer_common.h"

#include "model/atomic_file.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QFileInfo>
#include <charconv>
#include <cmath>

namespace skalorin::exporter {

namespace {

QString utf8(const char *text) {
  return QString::fromUtf8(text);
}

SaveResult save(const QString &path, const QByteArray &bytes, bool replace, int failTag, Reporter &reporter) {
  QString error;
  const bool ok =
      replace ? model::WriteFileAtomic(path, bytes, &error) : model::WriteNewFileAtomic(path, bytes, &error);
  if (ok) {
    Tell(reporter, path + QLatin1Char(' ') + utf8(text::RSSAVED));
    return SaveResult::Saved;
  }
  // A file that appeared since the caller looked is kept as well.
  if (!replace && QFileInfo::exists(path)) {
    reporter.log(path + utf8(text::RSKEPT));
    return SaveResult::Kept;
  }
  reporter.logError(failTag, path + QLatin1Char(' ') + utf8(text::RSNOTSAVED));
  if (!error.isEmpty())
    reporter.log(error);
  return SaveResult::Failed;
}

void appendDigits(QByteArray &out, int value, int width) {
  char buf[12];
  int n = 0;
  unsigned v = unsigned(value < 0 ? 0 : value);
  do {
    buf[n++] = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  for (int i = n; i < width; ++i)
    out += '0';
  while (n > 0)
    out += buf[--n];
}

} // namespace

void Tell(Reporter &reporter, const QString &text) {
  reporter.status(5, text);
  reporter.log(text);
}

std::optional<model::LineList> ReadLog(const QString &path, Reporter &reporter) {
  model::LineList log;
  if (!log.load(path)) {
    Tell(reporter, path + utf8(text::NIXDA));
    return std::nullopt;
  }
  return log;
}

void ReportBadRecord(Reporter &reporter, qsizetype line) {
  const QString panel = yun_defs::RSINVALID.toString();
  reporter.status(5, panel);
  reporter.log(QLatin1Char('\'') + utf8(text::CAPLABEL6) + model::Format("%6d", {qint64(line)}) +
               QStringLiteral(": ") + panel);
}

SaveResult SaveNewOutput(const QString &path, const QByteArray &bytes, int failTag, Reporter &reporter) {
  return save(path, bytes, false, failTag, reporter);
}

SaveResult SaveOutput(const QString &path, const QByteArray &bytes, int failTag, Reporter &reporter) {
  return save(path, bytes, true, failTag, reporter);
}

bool KeepsExistingOutput(const QString &path, Reporter &reporter) {
  if (!QFileInfo::exists(path))
    return false;
  reporter.log(path + utf8(text::RSKEPT));
  return true;
}

std::optional<double> PlainNumber(QByteArrayView field) {
  field = model::Trimmed(field);
  if (field.isEmpty())
    return 0.0;
  const char *begin = field.data(), *end = begin + field.size();
  if (*begin == '+' && end - begin > 1 && begin[1] != '-')
    ++begin;
  double v = 0;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v))
    return std::nullopt;
  return v;
}

void AppendDateTime(QByteArray &out, model::DateTime value) {
  const model::DateTimeParts p = model::DecodeDateTime(value);
  appendDigits(out, p.year, 4);
  out += '-';
  appendDigits(out, p.month, 2);
  out += '-';
  appendDigits(out, p.day, 2);
  out += ' ';
  AppendTimeOfDay(out, value);
}

void AppendTimeOfDay(QByteArray &out, model::DateTime value) {
  const model::DateTimeParts p = model::DecodeDateTime(value);
  appendDigits(out, p.hour, 2);
  out += ':';
  appendDigits(out, p.minute, 2);
  out += ':';
  appendDigits(out, p.second, 2);
  out += '.';
  appendDigits(out, p.msec, 3);
}

qsizetype FirstTelemetryRecord(const model::LineList &log) {
  return model::telemetry::IsHeaderlessH920(model::Fields(log.line(0), model::kGroundStationSeparator)) ? 0
                                                                                                        : 1;
}

TelemetryWalk::TelemetryWalk(const model::LineList &log, const model::LogContext &ctx, Reporter &reporter)
    : log_(log), ctx_(ctx), reporter_(reporter), line_(FirstTelemetryRecord(log)) {}

bool TelemetryWalk::next(TelemetryRow &row) {
  using namespace model::telemetry;
  const int mode = ctx_.fModeColumn, type = ctx_.vehicleTypeColumn();
  for (; line_ < log_.size(); ++line_) {
    const QByteArrayView line = log_.line(line_);
    if (ctx_.skipsE7Record(line))
      continue;
    fields_.split(line, model::kGroundStationSeparator);
    const double altitude = sk_common::StrToFloatN(fields_[kAltitude]);
    if (fields_.size() <= 20 || !model::CheckVT(ctx_, fields_[type], fields_[mode]) || altitude < -1000 ||
        altitude > 7999) {
      // The panel shows it once; the text would not change for the lines after.
      if (!invalidShown_)
        reporter_.status(5, yun_defs::RSINVALID.toString());
      invalidShown_ = true;
      continue;
    }
    const auto lat = PlainNumber(fields_[kLatitude]), lon = PlainNumber(fields_[kLongitude]);
    if (!lat || !lon) {
      ReportBadRecord(reporter_, line_);
      continue;
    }
    const model::DateTime time = model::ZeitToDT(fields_[kTime], ctx_.vehicleType);
    if (!sawValid_)
      firstValidTime_ = time;
    sawValid_ = true;
    const bool gps = *lat != 0 || *lon != 0;
    const bool flying = model::IsFlyingMode(fields_[mode], ctx_.vehicleType, true);
    row.distance = 0;
    if (gps && flying) {
      const sk_common::KoordPoint here(model::CoordinateDegrees(fields_[kLatitude]),
                                       model::CoordinateDegrees(fields_[kLongitude]));
      if (start_)
        row.distance = sk_common::DeltaKoord(*start_, here);
      else
        start_ = here;
    } else {
      if (model::IsMotorStart(fields_[mode], fields_[type]))
        start_.reset();
      if (!ctx_.settings.dashwAll)
        continue;
    }
    row.line = line_;
    row.fields = &fields_;
    row.time = time;
    ++line_;
    return true;
  }
  return false;
}

} // namespace skalorin::exporter

#include "export/writer_common.h"

#include "export/output_name.h"
#include "export/writer_report.h"
#include "model/format.h"
#include "model/log_formats.h"
#include "model/map_links.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"

#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace skalorin::exporter {

namespace {

QString utf8(const char *text) {
  return QString::fromUtf8(text);
}

} // namespace

WriteOutcome SaveOutput(const QString &path, const QByteArray &bytes, bool replace, int failTag,
                        Reporter &reporter, model::FileWriter &files) {
  QString error;
  const bool ok = replace ? files.replace(path, bytes, &error) : files.create(path, bytes, &error);
  if (ok) {
    ReportSaved(reporter, path);
    return WriteOutcome::Written;
  }
  // A file that appeared since the caller looked is kept as well.
  if (!replace && KeepsExistingOutput(path, reporter))
    return WriteOutcome::Exists;
  ReportNotSaved(reporter, failTag, path, error);
  return WriteOutcome::Failed;
}

namespace {

// `width` digits of the value (0..9999) at p, with leading zeros; gives the end.
char *putDigits(char *p, int value, int width) {
  for (int k = width - 1; k >= 0; --k, value /= 10)
    p[k] = char('0' + value % 10);
  return p + width;
}

char *putTime(char *p, const model::DateTimeParts &t) {
  p = putDigits(p, t.hour, 2);
  *p++ = ':';
  p = putDigits(p, t.minute, 2);
  *p++ = ':';
  p = putDigits(p, t.second, 2);
  *p++ = '.';
  return putDigits(p, t.msec, 3);
}

} // namespace

QString WriterOutputName(const ExportFlight &flight, const QString &suffix) {
  return OutputFileName(flight.logPath, suffix, flight.vehicleType);
}

model::LogContext WriterContext(const ExportFlight &flight, const ExportSettings &settings) {
  model::LogContext ctx;
  ctx.settings = settings.log;
  ctx.vehicleType = flight.vehicleType;
  return ctx;
}

void Tell(Reporter &reporter, const QString &text) {
  reporter.status(5, text);
  reporter.log(text);
}

void ReportBadRecord(Reporter &reporter, qsizetype line) {
  const QString panel = QString::fromUtf8(text::RSINVALID);
  reporter.status(5, panel);
  reporter.log(QLatin1Char('\'') + utf8(text::CAPLABEL6) + model::Format("%6d", {qint64(line)}) +
               QStringLiteral(": ") + panel);
}

WriterResult WriteNewDocument(const ExportFlight &flight, const QString &output, int failTag,
                              const DocumentFn &document, Reporter &reporter, model::FileWriter &files) {
  WriterResult result;
  result.output = output;
  if (KeepsExistingOutput(output, reporter)) {
    result.outcome = WriteOutcome::Exists;
    return result;
  }
  model::LogBlocks log;
  if (!LoadLog(flight.logPath, log, kWriterFirstLines, reporter)) {
    result.outcome = WriteOutcome::Missing;
    return result;
  }
  auto doc = document(log);
  if (!doc)
    return result;
  result.outcome = SaveOutput(output, *doc, false, failTag, reporter, files);
  if (result.outcome == WriteOutcome::Written)
    result.bytes = std::move(*doc);
  return result;
}

bool KeepsExistingOutput(const QString &path, Reporter &reporter) {
  // A link at the name is no output of ours: the write refuses it and says so.
  const QFileInfo file(path);
  if (!file.exists() || file.isSymLink())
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
  const model::DateTimeParts t = model::DecodeDateTime(value);
  char text[32];
  char *p = putDigits(text, std::clamp(t.year, 0, 9999), 4);
  *p++ = '-';
  p = putDigits(p, t.month, 2);
  *p++ = '-';
  p = putDigits(p, t.day, 2);
  *p++ = ' ';
  p = putTime(p, t);
  out.append(text, p - text);
}

void AppendTimeOfDay(QByteArray &out, model::DateTime value) {
  char text[16];
  out.append(text, putTime(text, model::DecodeDateTime(value)) - text);
}

qsizetype FirstTelemetryRecord(const model::LineList &log) {
  return model::telemetry::IsHeaderlessH920(model::Fields(log.line(0), model::kGroundStationSeparator)) ? 0
                                                                                                        : 1;
}

} // namespace skalorin::exporter

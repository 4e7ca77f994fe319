// The maintenance commands over any file's bytes: the WiFi clean-up and the line deletion rewrite the
// file only with a backup of exactly what was there, and keep only lines of it; the cuts of the three
// families never change their source.
#include "support.h"

#include "maintenance/clean.h"
#include "maintenance/cut.h"
#include "model/line_list.h"
#include "model/reporter.h"

#include <QDir>

using namespace skalorin;

namespace {

QByteArray ReadFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every line of `result` is a line of `source`, in the same order.
bool KeepsOnlyLinesOf(const QByteArray &result, const QByteArray &source) {
  const model::LineList kept(result), from(source);
  qsizetype j = 0;
  for (qsizetype i = 0; i < kept.size(); ++i) {
    while (j < from.size() && from.line(j) != kept.line(i))
      ++j;
    if (j++ >= from.size())
      return false;
  }
  return true;
}

void CheckRewrite(const QString &path, const QByteArray &input, const QString &backup) {
  if (backup.isEmpty() || !QFile::exists(backup)) {
    FUZZ_CHECK(ReadFile(path) == input); // not rewritten: unchanged
    return;
  }
  FUZZ_CHECK(ReadFile(backup) == input);
  FUZZ_CHECK(KeepsOnlyLinesOf(ReadFile(path), input));
  QFile::remove(backup);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray input = fuzz::bytes(data, size);
  const QString folder = fuzz::scratchFolder() + QStringLiteral("/maintenance");
  QDir(folder).removeRecursively();
  NullReporter quiet;

  const QString telemetry =
      fuzz::scratchFile(data, size, QStringLiteral("maintenance/Telemetry/Telemetry_00001.csv"));
  CheckRewrite(telemetry, input, maintenance::CleanTelemetry(telemetry, quiet).backup);
  fuzz::scratchFile(data, size, QStringLiteral("maintenance/Telemetry/Telemetry_00001.csv"));
  CheckRewrite(telemetry, input,
               maintenance::DeleteLinesInFile(telemetry, QStringLiteral("2"), quiet).backup);

  fuzz::scratchFile(data, size, QStringLiteral("maintenance/Telemetry/Telemetry_00001.csv"));
  fuzz::scratchFile(data, size, QStringLiteral("maintenance/1.log"));
  fuzz::scratchFile(data, size, QStringLiteral("maintenance/H501_2017-05-01_10-11-12.csv"));
  const maintenance::CutSpan everything{1, 3e6};
  model::SequenceRandom random({0});
  for (const auto &[vehicleType, key] : {std::pair{5, "00001"}, std::pair{13, "00001"}, std::pair{90, "1"},
                                         std::pair{91, "2017-05-01_10-11-12"}}) {
    const auto result = maintenance::CutFlight(
        {folder, QStringLiteral("Telemetry/"), QString::fromLatin1(key), vehicleType, everything}, random,
        quiet);
    for (const QString &file : result.files) {
      FUZZ_CHECK(KeepsOnlyLinesOf(ReadFile(file), input));
      QFile::remove(file);
    }
  }
  FUZZ_CHECK(ReadFile(telemetry) == input);
  return 0;
}

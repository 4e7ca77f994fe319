// The summary readers of the flight book over any file's bytes, and the block they give; the first
// byte picks the family and the settings.
#include "support.h"

#include "model/vehicle_type.h"
#include "reports/flight_book.h"
#include "reports/summary.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < 1)
    return 0;
  // One byte drives both the family and the settings, so they are not independent. For example, 53
  // gives H501 (53 % 3 = 2), speed unit 1 (13 % 3), cleanHPlus and simulator on, thunderbird off.
  const uint8_t pick = data[0];
  const reports::Family family = pick % 3 == 0   ? reports::Family::GroundStation
                                 : pick % 3 == 1 ? reports::Family::Breeze
                                                 : reports::Family::H501;
  model::LogSettings settings;
  settings.speedUnit = skalorin::model::SpeedUnit((pick >> 2) % 3);
  settings.cleanHPlus = pick & 0x10;
  settings.simulator = pick & 0x20;
  settings.thunderbird = pick & 0x40;
  const QString name = family == reports::Family::H501     ? QStringLiteral("H501_2017-05-01_10-11-12.csv")
                       : family == reports::Family::Breeze ? QStringLiteral("17.log")
                                                           : QStringLiteral("Telemetry_00001.csv");
  // The picking byte is left out of the file, so an input of one byte tests an empty log.
  const QString file = fuzz::scratchFile(data + 1, size - 1, name);

  // The settings go into the context before GetDefVT and ReadSummary receive it.
  model::LogContext context;
  context.settings = settings;
  model::GetDefVT(context);
  NullReporter quiet;
  const reports::FlightSummary summary = reports::ReadSummary(family, file, context, quiet);
  reports::FlightBook book;
  book.family = family;
  reports::ResultRow row;
  const bool reported = reports::AppendSummaryBlock(summary, settings, book.blocks, book.totals, row);
  // The return value must agree with the summary: a block is reported exactly when its kind is not
  // None.
  FUZZ_CHECK(reported == (summary.block != reports::FlightSummary::Block::None));
  // Every line is "label;value;": a value never moves the CSV columns.
  for (const QString &line : book.blocks)
    FUZZ_CHECK(line.count(QLatin1Char(';')) == 2 && line.endsWith(QLatin1Char(';')));
  const QStringList csv = reports::WriteFlugbuchCSV(book, settings, {});
  // Only lines starting with "1;" are held to 15 separators, that is 16 columns; other lines pass
  // unchecked.
  for (const QString &line : csv)
    FUZZ_CHECK(!line.startsWith(QStringLiteral("1;")) || line.count(QLatin1Char(';')) == 15);
  // The text form has no check on its result; it is run only to show that it gets through the same
  // book.
  reports::WriteFlugbuchText(book, settings, {});
  return 0;
}

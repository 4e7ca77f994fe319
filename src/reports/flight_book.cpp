/*
 * Builds a flight book from a folder tree of log files: it lists the files of one family, reads a
 * summary of each, and renders the result as text, CSV or short total lines. ListFlightBook must
 * come first, since SummariseFlightBook works through the file list it leaves in the FlightBook
 * and adds the blocks and totals there. The writers only read that book and return lists of
 * entries, which FlightBookBytes turns into file content. Blocks are "label;value" lines, and both
 * writers recognise them by comparing the label with the report texts.
 */
#include "reports/flight_book.h"

#include "flightlog/overview_workers.h"
#include "model/format.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "reports/file_jobs.h"
#include "reports/report_strings.h"
#include "reports/tree_walk.h"

#include <array>
#include <cmath>

namespace skalorin::reports {

namespace {

QString T(const char *utf8) {
  return QString::fromUtf8(utf8);
}

constexpr char kVersion[] = "V4.9.1 - 11/2022";
constexpr char kProgram[] = "skalorin";
// FlightBookBytes ends each entry with its own line break, so this entry shows as two empty lines
// in the file.
const QString kSpacer = QStringLiteral("\n");

// A label filled to 19 characters, then ": ".
QString Filled(const QString &label) {
  return sk_common::Tabs(label, u": ", 19);
}

// "[<d>d ]hh:nn:ssh" of a total time in days.
QString TotalTimeText(double days) {
  // Whole days are split off because the hh:nn:ss part cannot show them: 1.25 days gives "1d
  // 06:00:00h", while 0.25 gives "06:00:00h" without a day part.
  const qint64 whole = qint64(std::trunc(days));
  QString text = whole > 0 ? QString::number(whole) + QStringLiteral("d ") : QString();
  return text + model::FormatDateTime(u"hh:nn:ss", days) + QLatin1Char('h');
}

QString TotalDistanceText(double km, const model::LogSettings &settings) {
  // Miles appear only with the miles-per-hour setting, every other speed unit gives kilometres:
  // 16.09344 km becomes "10.0mi" or "16.1km".
  if (settings.speedUnit == model::SpeedUnit::MilesPerHour)
    return model::FormatFloat(u"0.0", km / 1.609344) + QStringLiteral("mi");
  return model::FormatFloat(u"0.0", km) + QStringLiteral("km");
}

// A summary line split at ";" into its label and value.
std::pair<QString, QString> LabelValue(const QString &line) {
  const QStringList parts = line.split(QLatin1Char(';'));
  // value() yields an empty string for a missing part, so a line without ";" is all label.
  // Anything after a second ";" is dropped.
  return {parts.value(0), parts.value(1)};
}

// Builds a new context for each file, so no vehicle type carries over from one log to the next.
// Breeze and H501 have a fixed type, the ground station family starts from the default that
// GetDefVT sets.
model::LogContext FileContext(Family family, const model::LogSettings &settings) {
  model::LogContext context;
  context.settings = settings;
  switch (family) {
  case Family::Breeze:
    context.vehicleType = model::kVtBreeze;
    break;
  case Family::H501:
    context.vehicleType = model::kVtH501;
    break;
  case Family::GroundStation:
    model::GetDefVT(context);
    break;
  }
  return context;
}

// What a worker hands back for one file: the summary and the messages raised while reading it,
// held until the file's turn comes.
struct SummaryJob {
  FlightSummary summary;
  flightlog::DeferredReporter messages;
};

} // namespace

QString FlightBookMask(Family family) {
  switch (family) {
  case Family::Breeze:
    return QStringLiteral("*.log");
  case Family::H501:
    return QStringLiteral("H501_*.csv");
  case Family::GroundStation:
    break;
  }
  return QStringLiteral("Telemetry_*.csv");
}

FlightBook ListFlightBook(const QString &scanFolder, Family family, int firstNumber) {
  FlightBook book;
  book.family = family;
  book.firstNumber = firstNumber;
  // Flight numbering starts at the caller's number and runs on through the totals, so the sorted
  // file order decides which flight gets which number.
  book.totals.flightNumber = firstNumber;
  const QStringList folders = ListTreeFolders(scanFolder);
  book.folders = int(folders.size());
  book.files = ListTreeFiles(folders, {FlightBookMask(family)});
  SortPaths(book.files);
  return book;
}

// Reading may run on several threads, but the book, the reporter and fileDone are touched only in
// the second lambda, which runs on the calling thread in file order. Blocks, totals and badFiles
// are not reset here, so a second run on the same book would add to the first.
void SummariseFlightBook(FlightBook &book, const model::LogSettings &settings, Reporter &reporter,
                         const std::function<void(int, const ResultRow *)> &fileDone) {
  const int count = int(book.files.size());
  ForEachFile<SummaryJob>(
      count, flightlog::WorkerCount(count),
      [&](int i) {
        SummaryJob job;
        model::LogContext context = FileContext(book.family, settings);
        job.summary = ReadSummary(book.family, book.files[i], context, job.messages);
        return job;
      },
      [&](int i, SummaryJob &&job) {
        job.messages.replayTo(reporter);
        // A bad file is counted but still goes through AppendSummaryBlock, whose result alone
        // decides whether fileDone gets a row.
        if (job.summary.unreadable || job.summary.failed)
          ++book.badFiles;
        // The row lives only for this call, so fileDone must copy what it wants to keep. It gets a
        // null pointer for a file that was not reported.
        ResultRow row;
        const bool reported = AppendSummaryBlock(job.summary, settings, book.blocks, book.totals, row);
        if (fileDone)
          fileDone(i, reported ? &row : nullptr);
      });
}

namespace {

// "Erstellt am " and the rest of that header line after the date-time.
QString CreatedBy(const ReportHeader &header) {
  return model::FormatDateTime(u"yyyy-mm-dd hh:nn", header.now);
}
QString ByProgram() {
  return QLatin1Char(' ') + T(text::RSBY) + QLatin1Char(' ') + T(kProgram) + QStringLiteral("  ") +
         T(kVersion);
}

} // namespace

QStringList WriteFlugbuchText(const FlightBook &book, const model::LogSettings &settings,
                              const ReportHeader &header) {
  const QString dashes(20, u'-');
  QStringList out;
  out << dashes + QLatin1Char(' ') + T(text::CAPNACHWEIS) + QLatin1Char(' ') + dashes;
  out << kSpacer;
  out << Filled(T(text::RSFLIGHTREPORT)) + header.pilotText;
  out << Filled(T(text::RSCREAT) + QLatin1Char(' ')) + CreatedBy(header) + QStringLiteral("h  ") +
             ByProgram();
  if (book.family == Family::GroundStation && settings.cleanHPlus)
    out << T(text::CAPCHECKBOX9);
  out << kSpacer;
  // "Datum", "von" and "bis" of a flight share the line of its date.
  qsizetype dateLine = 0;
  for (const QString &line : book.blocks) {
    const auto [label, value] = LabelValue(line);
    if (label == T(text::RSFLIGHTNR)) {
      out << dashes + sk_common::FormSR(value, 13) + QLatin1Char(' ') + dashes;
      continue;
    }
    // Zero can stand for "no open date line" because the header entries already fill index 0. The
    // blocks "Datum;a", "von;b", "bis;c" end up as one entry: the padded label, then "a von b bis
    // c".
    if (dateLine == 0)
      out << Filled(label) + value;
    else
      out[dateLine] += QLatin1Char(' ') + label + QLatin1Char(' ') + value;
    if (label == T(text::RSGRIDCELL1))
      dateLine = out.size() - 1;
    else if (label == T(text::RSGRIDCELL3))
      dateLine = 0;
  }
  out << kSpacer << QString(60, u'-');
  out << Filled(T(text::RSGFTIME)) + TotalTimeText(book.totals.totalTime);
  if (book.totals.totalDistance > 0)
    out << Filled(T(text::RSGFSTR)) + TotalDistanceText(book.totals.totalDistance, settings);
  return out;
}

QStringList WriteFlugbuchCSV(const FlightBook &book, const model::LogSettings &settings,
                             const ReportHeader &header) {
  const bool groundStation = book.family == Family::GroundStation;
  // The columns and the block labels that fill them (column 2 takes the marker line).
  const std::array<const char *, 16> columns = {text::RSFLIGHTNR,  text::RSVTYPE,     "",
                                                text::RSGRIDCELL1, text::RSGRIDCELL2, text::RSGRIDCELL3,
                                                text::RSDAUER,     text::RSSTARTPKT,  text::RSADRESSE,
                                                text::RSMODE,      text::RSGRIDCELL5, text::RSGRIDCELL6,
                                                text::RSGRIDCELL7, text::RSGRIDCELL8, text::RSAVGSPEED,
                                                text::RSREST};
  QStringList headings;
  for (const char *c : columns)
    headings << T(c);
  // Only the headings change here. The columns array keeps its labels, since the matching below
  // depends on them, and the empty one catches the line without a label.
  headings[2] = groundStation ? QStringLiteral("GPS/Sim") : QStringLiteral("GPS");
  if (book.family == Family::Breeze) // its logs hold no speed
    headings[13] = T(text::RSN_A);

  QStringList out;
  out << T(text::CAPNACHWEIS) << kSpacer;
  QString created =
      T(text::RSCREAT) + QStringLiteral(" ;") + CreatedBy(header) + QStringLiteral("h;") + ByProgram();
  if (groundStation && settings.cleanHPlus)
    created += QLatin1Char(';') + T(text::CAPCHECKBOX9);
  out << created << kSpacer << headings.join(QLatin1Char(';'));

  // One field for each entry of columns, at the same index.
  QStringList record(16);
  auto writeRecord = [&] {
    if (!record[0].isEmpty()) // no line without a flight
      out << record.join(QLatin1Char(';'));
    // Emptied so that a value the next flight lacks is not taken over from this one.
    for (QString &v : record)
      v.clear();
  };
  for (const QString &line : book.blocks) {
    const auto [label, value] = LabelValue(line);
    // A flight number opens a new flight, so the previous record has to go out before the number
    // is stored.
    if (label == T(text::RSFLIGHTNR))
      writeRecord();
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (label == T(columns[c]))
        record[qsizetype(c)] = value;
  }
  // No further flight number follows the last flight, so its record is written here. With no
  // blocks at all this adds nothing.
  writeRecord();
  out << kSpacer;
  if (!groundStation)
    out << kSpacer;
  out << T(text::RSGFTIME) + QLatin1Char(';') + TotalTimeText(book.totals.totalTime);
  if (book.totals.totalDistance > 0)
    out << T(text::RSGFSTR) + QLatin1Char(';') + TotalDistanceText(book.totals.totalDistance, settings);
  return out;
}

QString FlightBookFileName(Family family, bool csv) {
  QString name = T(text::CAPNACHWEIS);
  if (family == Family::Breeze)
    name += QStringLiteral("YBr");
  else if (family == Family::H501)
    name += QStringLiteral("H501");
  return sk_common::CleanDN(name + (csv ? QStringLiteral("_1.csv") : QStringLiteral("_1.txt")));
}

QStringList FlightBookTotalTexts(const FlightBook &book, const model::LogSettings &settings) {
  QString text = T(text::RSGFTIME) + QStringLiteral(": ") + TotalTimeText(book.totals.totalTime);
  QStringList texts{text};
  // The second text repeats the first and adds the distance, so a caller gets a short and a long
  // form, or just the short one when no distance was summed.
  if (book.totals.totalDistance > 0)
    texts << text + QStringLiteral(" / ") + T(text::RSGFSTR) + QStringLiteral(": ") +
                 TotalDistanceText(book.totals.totalDistance, settings);
  return texts;
}

QByteArray FlightBookBytes(const QStringList &entries) {
  QByteArray bytes;
  for (const QString &entry : entries)
    bytes += entry.toUtf8() + '\n';
  return bytes;
}

} // namespace skalorin::reports

#include "maintenance/cut.h"

#include "flightlog/family.h"
#include "flightlog/log_files.h"
#include "maintenance/log_rewrite.h"
#include "maintenance/maintenance_strings.h"
#include "model/line_list.h"
#include "model/log_context.h"

#include <QDate>
#include <QFileInfo>
#include <QTime>

#include <optional>
#include <vector>

namespace skalorin::maintenance {

namespace {

constexpr int kCutErrorTag = 3301;
constexpr int kBreeze = 90, kH501 = 91;

// The date and time an H501 recorder puts in its file names, "H501_yyyy-m-d_h-nn-s.csv" (month, day,
// hour and second with one or two digits), and where the minute's tens stand in the name.
struct H501Name {
  QDate date;
  QTime time;
  qsizetype minuteTens = -1;
  bool valid() const { return date.isValid() && time.isValid(); }
};

// Reads the decimal fields of `name` joined by `separator`, one for each (fewest, most) digits of
// `widths`, into `fields`; the start of each field in `name` lands in `starts`.
bool ReadDigitFields(QStringView name, QChar separator, std::initializer_list<std::pair<int, int>> widths,
                     int *fields, qsizetype *starts) {
  const QList<QStringView> parts = name.split(separator);
  if (parts.size() != qsizetype(widths.size()))
    return false;
  qsizetype at = 0;
  int i = 0;
  for (const auto &[minDigits, maxDigits] : widths) {
    const QStringView part = parts[i];
    if (part.size() < minDigits || part.size() > maxDigits)
      return false;
    for (const QChar c : part)
      if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return false;
    fields[i] = part.toInt();
    starts[i] = at;
    at += part.size() + 1;
    ++i;
  }
  return true;
}

// The date and time of an H501 file name; nothing when the name has no such form.
std::optional<H501Name> ReadH501Name(QStringView name) {
  const QLatin1String prefix("H501_"), extension(".csv");
  if (!name.startsWith(prefix) || !name.endsWith(extension))
    return std::nullopt;
  const QStringView key = name.sliced(prefix.size(), name.size() - prefix.size() - extension.size());
  const qsizetype underscore = key.indexOf(QLatin1Char('_'));
  if (underscore < 0)
    return std::nullopt;
  int date[3], time[3];
  qsizetype dateStarts[3], timeStarts[3];
  if (!ReadDigitFields(key.first(underscore), QLatin1Char('-'), {{4, 4}, {1, 2}, {1, 2}}, date, dateStarts) ||
      !ReadDigitFields(key.sliced(underscore + 1), QLatin1Char('-'), {{1, 2}, {2, 2}, {1, 2}}, time,
                       timeStarts))
    return std::nullopt;
  return H501Name{QDate(date[0], date[1], date[2]), QTime(time[0], time[1], time[2]),
                  prefix.size() + underscore + 1 + timeStarts[1]};
}

// Index (in the whole path) of the character NewCutName replaces, or -1.
qsizetype CutPosition(const QString &path, int family) {
  const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
  const qsizetype length = path.size();
  if (family == kBreeze) {
    // "<key>.log": the key's last character.
    const qsizetype p = length - 5;
    return p >= nameStart ? p : -1;
  }
  if (family == kH501) {
    // The tens of the minute in the recording time; the prefix and the date stay.
    const std::optional<H501Name> name = ReadH501Name(QStringView(path).sliced(nameStart));
    return name ? nameStart + name->minuteTens : -1;
  }
  // The ground-station key is every digit of the file name: its first digit is the name's first.
  for (qsizetype i = nameStart; i < length; ++i)
    if (path[i] >= QLatin1Char('0') && path[i] <= QLatin1Char('9'))
      return i;
  return -1;
}

// The lines kept by a cut: the header lines, then the records whose time lies in the span.
struct CutFile {
  QString source, target;
  model::LineList lines;
  std::vector<qsizetype> rows;
  int records = 0; // records in the span
};

template <class TimeOf>
void KeepSpan(CutFile &file, qsizetype headerLines, const CutSpan &span, TimeOf timeOf) {
  const qsizetype n = file.lines.size();
  for (qsizetype i = 0; i < n && i < headerLines; ++i)
    file.rows.push_back(i);
  for (qsizetype i = headerLines; i < n; ++i) {
    if (span.holds(timeOf(file.lines.line(i)))) {
      file.rows.push_back(i);
      ++file.records;
    }
  }
}

// The first characters of a line that hold its time stamp, read by the selector's form.
model::DateTime LeadingTime(QByteArrayView line, int selector, bool androidUtc) {
  const qsizetype width = qsizetype(model::ZeitPattern(selector).size());
  return model::ZeitToDT(line.first(std::min(width, line.size())), selector, androidUtc);
}

void ReportSpan(const CutSpan &span, Reporter &reporter, model::DateTime day = 0) {
  reporter.log(Text(text::CAPBITBTN14) + QStringLiteral(": ") + Text(text::RSVON) + QLatin1Char(' ') +
               CutMarkText(span.begin, day) + QLatin1Char(' ') + Text(text::RSBIS) + QLatin1Char(' ') +
               CutMarkText(span.end, day));
}

// Writes the cut files under the names of `digit`; false (reported, nothing left behind) on failure.
bool WriteCut(std::vector<CutFile> &files, model::FileWriter &writer, Reporter &reporter, CutResult &result) {
  NewFileSet written(writer);
  for (CutFile &file : files) {
    QString error;
    if (!written.write(file.target, file.lines.joined(file.rows), &error)) {
      written.rollBack();
      reporter.logError(kCutErrorTag, file.target + QLatin1Char(' ') + Text(text::RSNOTSAVED) +
                                          QStringLiteral(": ") + error);
      return false;
    }
  }
  result.files = written.written();
  return true;
}

// Whether the folder probe lists `path` as a flight of `family` with the time its name says: an H501
// name needs a valid date and time (the tens of the minute may not pass 5).
bool NameIsListed(const QString &path, int family) {
  if (family != kH501)
    return true;
  const std::optional<H501Name> name = ReadH501Name(FileNameOf(path));
  return name && name->valid();
}

// A cut of one log file (Breeze, H501): read, keep the span, a free name, write, report. `timeReader`
// gives, for the lines read, the reader of a record's time.
template <class TimeReader>
CutResult CutOneFile(const QString &source, int family, qsizetype headerLines, const CutRequest &request,
                     model::RandomSource &random, Reporter &reporter, model::FileWriter &writer,
                     TimeReader timeReader) {
  CutResult result;
  if (!Exists(source))
    return result;
  std::vector<CutFile> files(1);
  CutFile &file = files.front();
  file.source = source;
  if (!ReadLog(source, file.lines, kCutErrorTag, reporter))
    return result;
  KeepSpan(file, headerLines, request.span, timeReader(file.lines));
  if (file.records == 0) {
    Say(reporter, Text(text::RSCUTEMPTY));
    return result;
  }
  const int digit = ChooseCutDigit(random, [&](int d) {
    const QString target = NewCutName(source, family, d, random);
    return target != source && !Exists(target) && NameIsListed(target, family);
  });
  if (digit == 0) {
    Say(reporter, Text(text::RSNOFREENAME));
    return result;
  }
  file.target = NewCutName(source, family, digit, random);
  if (!WriteCut(files, writer, reporter, result))
    return result;
  result.newKey = flightlog::FlightKeyFromFileName(FileNameOf(file.target), family);
  ReportSpan(request.span, reporter,
             flightlog::FamilyOf(family).dateInKey ? model::DateFromPrefix(request.key) : 0);
  result.message = FileNameOf(file.target) + QLatin1Char(' ') + Text(text::RSSAVED);
  Say(reporter, result.message);
  return result;
}

} // namespace

QString NewCutName(const QString &name, int family, int digit, model::RandomSource &random) {
  const qsizetype p = CutPosition(name, family);
  if (p < 0)
    return name.left(name.lastIndexOf(QLatin1Char('/')) + 1) + QStringLiteral("cut_1.log");
  QString result = name;
  if (digit >= 1 && digit <= 8) {
    result[p] = QLatin1Char(char('0' + digit));
    return result;
  }
  QChar drawn;
  do
    drawn = QLatin1Char(char('1' + random.next(8)));
  while (drawn == name[p]);
  result[p] = drawn;
  return result;
}

int ChooseCutDigit(model::RandomSource &random, const std::function<bool(int)> &usable) {
  const int first = random.next(8);
  for (int i = 0; i < 8; ++i) {
    const int digit = (first + i) % 8 + 1;
    if (usable(digit))
      return digit;
  }
  return 0;
}

bool FlightSetIsFree(const QString &folder, const QString &kpath, const QString &key) {
  return !Exists(flightlog::TelemetryFile(folder, kpath, key)) &&
         !Exists(flightlog::RemoteGPSFile(folder, key)) && !Exists(flightlog::RemoteFile(folder, key)) &&
         !Exists(flightlog::SensorFile(folder, key));
}

CutResult CutYuneec(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    model::FileWriter &writer) {
  CutResult result;
  const int selector = request.vehicleType;
  std::vector<CutFile> files;
  for (const QString &source : {flightlog::TelemetryFile(request.folder, request.kpath, request.key),
                                flightlog::RemoteGPSFile(request.folder, request.key),
                                flightlog::RemoteFile(request.folder, request.key)}) {
    if (!Exists(source))
      continue; // a flight need not have all three
    CutFile file;
    file.source = source;
    if (!ReadLog(source, file.lines, kCutErrorTag, reporter))
      return result;
    KeepSpan(file, 1, request.span,
             [selector](QByteArrayView line) { return LeadingTime(line, selector, false); });
    files.push_back(std::move(file));
  }
  if (files.empty())
    return result;
  // The telemetry lists the flight: a copy without a record in it is no flight.
  const bool haveTelemetry =
      files.front().source == flightlog::TelemetryFile(request.folder, request.kpath, request.key);
  int records = 0;
  for (const CutFile &file : files)
    records += file.records;
  if ((haveTelemetry ? files.front().records : records) == 0) {
    Say(reporter, Text(text::RSCUTEMPTY));
    return result;
  }
  // One digit for the whole set: every new file is free and the new flight number is nobody's.
  const QString telemetry = flightlog::TelemetryFile(request.folder, request.kpath, request.key);
  const int digit = ChooseCutDigit(random, [&](int d) {
    const QString newTelemetry = NewCutName(telemetry, selector, d, random);
    if (newTelemetry == telemetry)
      return false;
    const QString newKey = flightlog::FlightKeyFromFileName(FileNameOf(newTelemetry), selector);
    if (!FlightSetIsFree(request.folder, request.kpath, newKey))
      return false;
    for (const CutFile &file : files) {
      const QString target = NewCutName(file.source, selector, d, random);
      if (target == file.source || Exists(target))
        return false;
    }
    return true;
  });
  if (digit == 0) {
    Say(reporter, Text(text::RSNOFREENAME));
    return result;
  }
  for (CutFile &file : files)
    file.target = NewCutName(file.source, selector, digit, random);
  if (!WriteCut(files, writer, reporter, result))
    return result;
  result.newKey =
      flightlog::FlightKeyFromFileName(FileNameOf(NewCutName(telemetry, selector, digit, random)), selector);
  ReportSpan(request.span, reporter);
  const QString folderName = request.vehicleType == model::kVtTyphoonHPlus ? QStringLiteral("Flight2Log*")
                                                                           : QStringLiteral("FlightLog*");
  result.message = folderName + result.newKey + QLatin1Char(' ') + Text(text::RSSAVED);
  Say(reporter, result.message);
  return result;
}

CutResult CutBreeze(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    model::FileWriter &writer) {
  // Nine header lines; the records' times are UTC when the Android app wrote the log.
  return CutOneFile(flightlog::BreezeFile(request.folder, request.key), kBreeze, 9, request, random, reporter,
                    writer, [](const model::LineList &lines) {
                      const bool androidUtc = lines.line(2).contains(QByteArrayView("ndroid"));
                      return [androidUtc](QByteArrayView line) {
                        return LeadingTime(line, kBreeze, androidUtc);
                      };
                    });
}

CutResult CutH501(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                  model::FileWriter &writer) {
  return CutOneFile(flightlog::H501File(request.folder, request.key), kH501, 1, request, random, reporter,
                    writer, [](const model::LineList &) {
                      return [](QByteArrayView line) {
                        const qsizetype semicolon = line.indexOf(';');
                        return model::ZeitToDT(semicolon < 0 ? line : line.first(semicolon), kH501);
                      };
                    });
}

CutResult CutFlight(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    model::FileWriter &writer) {
  switch (flightlog::FamilyOf(request.vehicleType).id) {
  case flightlog::Family::Breeze:
    return CutBreeze(request, random, reporter, writer);
  case flightlog::Family::H501:
    return CutH501(request, random, reporter, writer);
  default:
    return CutYuneec(request, random, reporter, writer);
  }
}

QString CutDurationText(const CutSpan &span) {
  return Text(text::RSDAUER) + QLatin1Char(' ') +
         model::FormatDateTime(u"= nn:ss.zzz", span.end - span.begin);
}

QString CutMarkText(model::DateTime mark, model::DateTime day) {
  return model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", mark > 0 && mark < 1 ? day + mark : mark);
}

} // namespace skalorin::maintenance

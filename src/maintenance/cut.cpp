#include "maintenance/cut.h"

#include "flightlog/log_files.h"
#include "maintenance/log_rewrite.h"
#include "maintenance/maintenance_strings.h"
#include "model/line_list.h"

#include <QFileInfo>

#include <vector>

namespace skalorin::maintenance {

namespace {

constexpr int kCutErrorTag = 3301;
constexpr int kBreeze = 90, kH501 = 91;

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
    // "H501_yyyy-mm-dd_hh-nn-ss.csv": the tens of the minute, inside the key.
    const qsizetype p = length - 9;
    if (p >= nameStart + 5 && length - nameStart == 28 && path[p].isDigit())
      return p;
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
bool WriteCut(std::vector<CutFile> &files, FileWriter &writer, Reporter &reporter, CutResult &result) {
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

// A cut of one log file (Breeze, H501): read, keep the span, a free name, write, report. `timeReader`
// gives, for the lines read, the reader of a record's time.
template <class TimeReader>
CutResult CutOneFile(const QString &source, int family, qsizetype headerLines, const CutRequest &request,
                     model::RandomSource &random, Reporter &reporter, FileWriter &writer,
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
    return target != source && !Exists(target);
  });
  if (digit == 0) {
    Say(reporter, Text(text::RSNOFREENAME));
    return result;
  }
  file.target = NewCutName(source, family, digit, random);
  if (!WriteCut(files, writer, reporter, result))
    return result;
  result.newKey = flightlog::FlightKeyFromFileName(FileNameOf(file.target), family);
  ReportSpan(request.span, reporter, family == kH501 ? model::DateFromPrefix(request.key) : 0);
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
                    FileWriter &writer) {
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
  const QString folderName =
      request.vehicleType == 10 ? QStringLiteral("Flight2Log*") : QStringLiteral("FlightLog*");
  result.message = folderName + result.newKey + QLatin1Char(' ') + Text(text::RSSAVED);
  Say(reporter, result.message);
  return result;
}

CutResult CutBreeze(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    FileWriter &writer) {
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
                  FileWriter &writer) {
  return CutOneFile(flightlog::H501File(request.folder, request.key), kH501, 1, request, random, reporter,
                    writer, [](const model::LineList &) {
                      return [](QByteArrayView line) {
                        const qsizetype semicolon = line.indexOf(';');
                        return model::ZeitToDT(semicolon < 0 ? line : line.first(semicolon), kH501);
                      };
                    });
}

CutResult CutFlight(const CutRequest &request, model::RandomSource &random, Reporter &reporter,
                    FileWriter &writer) {
  if (request.vehicleType == kBreeze)
    return CutBreeze(request, random, reporter, writer);
  if (request.vehicleType == kH501)
    return CutH501(request, random, reporter, writer);
  return CutYuneec(request, random, reporter, writer);
}

QString CutDurationText(const CutSpan &span) {
  return Text(text::RSDAUER) + QLatin1Char(' ') +
         model::FormatDateTime(u"= nn:ss.zzz", span.end - span.begin);
}

QString CutMarkText(model::DateTime mark, model::DateTime day) {
  return model::FormatDateTime(u"yyyy-mm-dd hh:nn:ss", mark > 0 && mark < 1 ? day + mark : mark);
}

} // namespace skalorin::maintenance

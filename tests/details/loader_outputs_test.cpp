// Every loader's whole output (every cell of every row, the line each row shows, the result's values,
// every status text and log line) on generated files of every family, pinned by a digest of the
// output: files of varied records, short and empty lines, mixed line ends, lines across the blocks
// the files are read in, a line longer than a block, records of every length up to a few hundred bytes,
// and files whose error flags and positions come late or never.
#include "details/details_load.h"
#include "model/reporter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace skalorin;
using namespace skalorin::details;

namespace {

// A fixed sequence of numbers, so that the files are the same on every run.
class Numbers {
public:
  explicit Numbers(quint32 seed) : state_(seed) {}
  // The product wraps at 32 bits, which unsigned arithmetic defines, so the numbers are the same
  // everywhere. The low 8 bits are dropped because they repeat in short cycles. With seed 1 the
  // state becomes 1103527590, shifted 4310654, and below(60) gives 14. n must be above 0. A call
  // moves the state by one step whatever n is, so adding, removing or reordering calls changes the
  // later values and with them the digests.
  int below(int n) {
    state_ = state_ * 1103515245u + 12345u;
    return int((state_ >> 8) % quint32(n));
  }

private:
  quint32 state_;
};

// The line ends of a file: CR LF mostly, with LF and CR alone between.
QByteArray lineEnd(Numbers &n) {
  // One draw in every case: 0 gives LF, 1 gives CR, the other 18 values CR LF.
  const int k = n.below(20);
  return k == 0 ? "\n" : k == 1 ? "\r" : "\r\n";
}

// A field of `length` digits, so that the fields behind it lie anywhere in a record of up to a few
// hundred bytes.
QByteArray padding(Numbers &n, int length) {
  // The result has length + 2 bytes. It takes one draw for each digit, so a longer field also
  // shifts the numbers of everything drawn after it.
  QByteArray out = "0.";
  for (int i = 0; i < length; ++i)
    out += char('0' + n.below(10));
  return out;
}

QByteArray telemetryFile(int records, int vehicleType, quint32 seed) {
  Numbers n(seed);
  QByteArray out = "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
                   "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
                   "gps_status,vehicle_type,error_flags,gps_accH\r\n";
  for (int i = 0; i < records; ++i) {
    // Picks at most one oddity for a record: 0 a line of three fields, 1 an empty line, 2 a
    // latitude in exponent form, the last only where the position is not zero.
    const int kind = n.below(60);
    if (kind == 0) {
      out += "20190512 14:00:00:000,1,2" + lineEnd(n); // too short
      continue;
    }
    if (kind == 1) {
      out += lineEnd(n); // empty
      continue;
    }
    // The first 30 records have no position, later ones about one time in nine. The || stops
    // early, so those 30 make no draw here; swapping its sides would shift all that follows.
    const bool zero = i < 30 || n.below(9) == 0;
    // A drawn fraction has exactly seven digits, so the latitude runs from 48.1000000 to
    // 48.9999999.
    const QByteArray lat = zero        ? "0"
                           : kind == 2 ? "4.81E7"
                                       : "48." + QByteArray::number(1000000 + n.below(9000000));
    const QByteArray lon = zero ? "0.0" : "11." + QByteArray::number(1000000 + n.below(9000000));
    const int flags[] = {0, 0, 0, 0, 1, 4, 32};
    // Ten records a second: record 605 gets 14:01:00:500, as 605 / 600 is 1, 605 / 10 % 60 is 0
    // and 605 % 10 * 100 is 500.
    QByteArray line =
        QString::asprintf("20190512 14:%02d:%02d:%03d", i / 600 % 60, i / 10 % 60, i % 10 * 100).toUtf8();
    // Drawn from the last field to the first, as the kept digests were made.
    const QByteArray accuracy = QByteArray::number(n.below(10));
    const QByteArray flag = QByteArray::number(flags[n.below(7)]);
    const QByteArray mode = QByteArray::number(n.below(40));
    const QByteArray compass = n.below(200) == 0 ? "245" : "85";
    const QByteArray satellites = QByteArray::number(8 + n.below(8));
    const QByteArray altitude = QByteArray::number(n.below(120));
    const QByteArray voltage = QByteArray::number(15 + n.below(3));
    const QByteArray rssi = QByteArray::number(-60 - n.below(30));
    line += "," + rssi + "," + voltage + ".5,0," + altitude + ".1," + lat + "," + lon + ",0.5,true,3," +
            satellites + ",0.1,0.2,0.3,15,65," + compass + "," + mode + ",0," +
            QByteArray::number(vehicleType) + "," + flag + ",1." + accuracy;
    if (n.below(30) == 0)
      line += ",x,y,z"; // more fields than the header
    // The search runs backwards from 20 bytes behind the start of ",true," and meets the comma
    // behind yaw, whether the satellites have one digit or two. The line keeps 13 fields, and an
    // appended x,y,z is cut off with the rest.
    if (n.below(40) == 0)
      line.truncate(line.lastIndexOf(',', line.indexOf(",true,") + 20)); // cut behind a few fields
    out += line + lineEnd(n);
  }
  return out;
}

QByteArray remoteGpsFile(int records, quint32 seed) {
  Numbers n(seed);
  QByteArray out = "time,lon,lat,alt,accuracy,speed,angle\r\n";
  for (int i = 0; i < records; ++i) {
    if (n.below(50) == 0) {
      out += "20190512 14:00:00:000,1" + lineEnd(n);
      continue;
    }
    const bool zero = n.below(5) == 0;
    // Drawn from the last field to the first, as the kept digests were made.
    const QByteArray end = lineEnd(n);
    const QByteArray angle = QByteArray::number(n.below(360));
    const QByteArray alt = QByteArray::number(n.below(500));
    // The fraction is written without leading zeros: a draw of 5 gives 48.5, not 48.00005, so
    // fractions have one to five digits.
    const QByteArray lat = zero ? QByteArray("0") : "48." + QByteArray::number(n.below(100000));
    const QByteArray lon = zero ? QByteArray("0") : "11." + QByteArray::number(n.below(100000));
    // The minutes are fixed, so the times start again every 600 records: record 600 has the time
    // of record 0.
    out += QString::asprintf("20190512 14:00:%02d:%03d", i / 10 % 60, i % 10 * 100).toUtf8() + "," + lon +
           "," + lat + "," + alt + ",2.5,0.3," + angle + end;
  }
  return out;
}

QByteArray remoteFile(int records, quint32 seed) {
  Numbers n(seed);
  QByteArray out = "time";
  // The names run one behind the column index: column 1 is CH0 and column 24 is CH23.
  for (int c = 1; c <= 24; ++c)
    out += ",CH" + QByteArray::number(c - 1);
  out += "\r\n";
  for (int i = 0; i < records; ++i) {
    QByteArray line = QString::asprintf("20190512 14:00:%02d:%03d", i / 10 % 60, i % 10 * 100).toUtf8();
    // About one record in 30 ends after three channels. It also makes 21 draws fewer, which shifts
    // the records behind it.
    const int fields = n.below(30) == 0 ? 3 : 24;
    for (int c = 0; c < fields; ++c)
      line += "," + QByteArray::number(n.below(4096));
    out += line + lineEnd(n);
  }
  return out;
}

QByteArray breezeFile(int records, const char *app, quint32 seed) {
  Numbers n(seed);
  // Eight lines stand before the headings, with the app's name in the third. The caller chooses
  // that name, so the cases cover an iOS and an Android text.
  QByteArray out =
      QByteArray("YC header\r\nline1\r\nApp: ") + app +
      "\r\nline3\r\nline4\r\nDroneSN:ABC123\r\nline6\r\nline7\r\n"
      "time,x,flightMode,a,b,c,d,e,f,g,alt,imu,lat,lon,takeoff,r,p,y,motor,errorFlags,gps,battery\r\n";
  for (int i = 0; i < records; ++i) {
    if (n.below(50) == 0) {
      out += "2019-05-12 14:03:00,0,3,250" + lineEnd(n);
      continue;
    }
    const bool zero = i < 20 || n.below(8) == 0;
    const int flags[] = {0, 0, 0, 1, 4, 8};
    // Drawn from the last field to the first, as the kept digests were made.
    const QByteArray end = lineEnd(n);
    const QByteArray gps = QByteArray::number(n.below(256));
    const QByteArray flag = QByteArray::number(flags[n.below(6)]);
    // Positions are whole numbers of 1e-7 degree here, 111234567 for 11.1234567, unlike the
    // decimal texts of the telemetry files.
    const QByteArray lon = zero ? QByteArray("0") : QByteArray::number(111234567 + n.below(10000));
    const QByteArray lat = zero ? QByteArray("0") : QByteArray::number(481234567 + n.below(10000));
    const QByteArray alt = QByteArray::number(n.below(600));
    const QByteArray a = QByteArray::number(n.below(300));
    const QByteArray mode = QByteArray::number(n.below(3));
    // One record a second, starting again after an hour: in a file of 4000 records, record 3600
    // has the time of record 0.
    out += QString::asprintf("2019-05-12 14:%02d:%02d", i / 60 % 60, i % 60).toUtf8() + ",0," + mode + "," +
           a + ",10,0,10,10,10," + alt + ",1200,0," + lat + "," + lon + ",1,0,0,0,0," + flag + "," + gps +
           ",200" + end;
  }
  return out;
}

// H501 records without a position for the first `still`; `padded`: of every length.
QByteArray h501File(int records, quint32 seed, int still = 10, bool padded = false) {
  Numbers n(seed);
  QByteArray out =
      "time;link;lat;lon;alt;h2;roll;pitch;yaw;volt;a;b;c;d;e;marker;video;photo;percent;speed\r\n";
  for (int i = 0; i < records; ++i) {
    const bool zero = i < still || n.below(7) == 0;
    // Drawn from the last field to the first, as the kept digests were made.
    const QByteArray volt = QByteArray::number(n.below(10));
    // Only a padded file draws here, first the length and then the digits. Padded and plain files
    // of the same seed therefore part ways from this point on, not just in this column.
    const QByteArray h2 = padded ? padding(n, n.below(300)) : QByteArray("1.2");
    const QByteArray lon = zero ? QByteArray("0") : "11.5" + QByteArray::number(n.below(1000));
    const QByteArray lat = zero ? QByteArray("0") : "48.1" + QByteArray::number(n.below(1000));
    const QByteArray link = QByteArray::number(n.below(8));
    QByteArray line = QString::asprintf("14:%02d:%02d", i / 60 % 60, i % 60).toUtf8() + ";" + link + ";" +
                      lat + ";" + lon + ";1.2;" + h2 + ";0;0;0;8." + volt;
    // About one record in 25 ends behind volt, with 10 of the 20 fields, and skips two draws.
    // Otherwise marker lands in column 15, the one that the H501 filter case searches.
    if (n.below(25) != 0) {
      const QByteArray percent = QByteArray::number(n.below(100));
      const QByteArray marker = QByteArray::number(n.below(2));
      line += ";0;0;0;0;0;" + marker + ";0;0;" + percent + ";30";
    }
    out += line + lineEnd(n);
  }
  return out;
}

QByteArray px4File(int records, quint32 seed) {
  Numbers n(seed);
  QByteArray out = "Time";
  for (int c = 1; c < 85; ++c)
    out += ",n" + QByteArray::number(c);
  out += "\r\n";
  // Cells for the reading of quotes: a separator inside quotes, doubled quotes that stand for one,
  // and a quote that is not closed; then a number, plain text and an empty cell.
  const char *texts[] = {"\"text, with comma\"", "\"say \"\"hi\"\"\"", "\"open", "55", "plain", ""};
  for (int i = 0; i < records; ++i) {
    QByteArray line = QString::asprintf("12:00:%02d.%03d", i / 10 % 60, i % 10 * 100).toUtf8();
    // A record has 0 to 11 texts behind its time, far fewer than the 85 headings, so every row
    // lacks cells at its end.
    const int fields = n.below(12);
    for (int c = 0; c < fields; ++c)
      line += "," + QByteArray(texts[n.below(6)]);
    out += line + lineEnd(n);
  }
  return out;
}

// Error flags as odd texts that read as 0 or 1 (or as nothing), before record `firstError`; others
// behind it.
QByteArray flagsText(Numbers &n, int record, int firstError) {
  // Both branches make one draw, so another firstError changes only the flags and leaves the other
  // fields of the file as they were.
  const char *quiet[] = {"0", "1", "00", "01", " 1", "+1", "-0", "1 ", "", "0.0", "+0", "1x"};
  const char *errors[] = {"4", "32", " 8", "+2", "-1", "0"};
  return record < firstError ? quiet[n.below(12)] : errors[n.below(6)];
}

// Telemetry records of every length from a few fields to a few hundred bytes, without error flags
// before record `firstError`, in flight from record `flyingFrom`, the RealSense compass status from
// record `realSenseFrom`.
QByteArray variedTelemetryFile(int records, int vehicleType, quint32 seed, int firstError, int flyingFrom,
                               int realSenseFrom) {
  Numbers n(seed);
  QByteArray out = "time,fsk_rssi,voltage,current,altitude,latitude,longitude,tas,gps_used,fix_type,"
                   "satellites_num,roll,yaw,pitch,motor_status,imu_status,press_compass_status,f_mode,"
                   "gps_status,vehicle_type,error_flags,gps_accH\r\n";
  for (int i = 0; i < records; ++i) {
    const QByteArray time =
        QString::asprintf("20190512 14:%02d:%02d:%03d", i / 600 % 60, i / 10 % 60, i % 10 * 100).toUtf8();
    const int kind = n.below(40);
    if (kind < 2) {
      out += time + (kind == 0 ? ",1,2,3,4,5" : ",1,2,3,4,5,6") + lineEnd(n); // six fields, seven
      continue;
    }
    const bool flying = i >= flyingFrom;
    // Drawn from the last field to the first, as the kept digests were made.
    const QByteArray accuracy = QByteArray::number(n.below(10));
    const QByteArray flags = flagsText(n, i, firstError);
    // On the ground the mode is 0 without a draw, and the compass below draws only from
    // realSenseFrom on. Unlike firstError, a change of either limit therefore shifts the other
    // numbers too.
    const QByteArray mode = flying ? QByteArray::number(n.below(40)) : QByteArray("0");
    const QByteArray compass = i >= realSenseFrom && n.below(3) == 0 ? "245" : "85";
    // The padded field stands in front of the compass, mode, type and flag fields, so those begin
    // at another offset in almost every record.
    const QByteArray roll = padding(n, n.below(300));
    const QByteArray altitude = QByteArray::number(n.below(120));
    const QByteArray rssi = QByteArray::number(-60 - n.below(30));
    QByteArray line = time + "," + rssi + ",15.5,0," + altitude + ".1," + (flying ? "48.123" : "0") + "," +
                      (flying ? "11.456" : "0") + ",0.5,true,3,12," + roll + ",0.2,0.3,15,65," + compass +
                      "," + mode + ",0," + QByteArray::number(vehicleType) + "," + flags + ",1." + accuracy;
    // The roll begins 11 bytes behind the start of ",true,". With 8 digits or more it reaches past
    // byte 20, so the cut falls behind the satellites and leaves 11 fields; a roll of up to 7
    // digits is kept.
    if (n.below(10) == 0)
      line.truncate(line.lastIndexOf(',', line.indexOf(",true,") + 20)); // cut behind a few fields
    out += line + lineEnd(n);
  }
  return out;
}

// Breeze records of every length, without error flags before record `firstError`.
QByteArray variedBreezeFile(int records, quint32 seed, int firstError) {
  Numbers n(seed);
  QByteArray out =
      "YC header\r\nline1\r\nApp: Breeze Cam iOS\r\nline3\r\nline4\r\nDroneSN:ABC123\r\nline6\r\n"
      "line7\r\ntime,x,flightMode,a,b,c,d,e,f,g,alt,imu,lat,lon,takeoff,r,p,y,motor,errorFlags,gps,"
      "battery\r\n";
  for (int i = 0; i < records; ++i) {
    if (n.below(30) == 0) {
      out += "2019-05-12 14:03:00,0,3,250,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16" + lineEnd(n); // 20 fields
      continue;
    }
    // The first 500 records have no position, so a search for the first one has to go through many
    // padded lines.
    const bool zero = i < 500 || n.below(8) == 0;
    // Drawn from the last field to the first, as the kept digests were made.
    const QByteArray end = lineEnd(n);
    const QByteArray gps = QByteArray::number(n.below(256));
    const QByteArray flags = flagsText(n, i, firstError);
    const QByteArray lon = zero ? QByteArray("0") : QByteArray::number(111234567 + n.below(10000));
    const QByteArray lat = zero ? QByteArray("0") : QByteArray::number(481234567 + n.below(10000));
    // The padding goes into column 5, so the position and the flags move while time and mode stay
    // near the start of the line.
    const QByteArray c = padding(n, n.below(300));
    const QByteArray mode = QByteArray::number(n.below(3));
    out += QString::asprintf("2019-05-12 14:%02d:%02d", i / 60 % 60, i % 60).toUtf8() + ",0," + mode +
           ",250,10," + c + ",10,10,10,300,1200,0," + lat + "," + lon + ",1,0,0,0,0," + flags + "," + gps +
           ",200" + end;
  }
  return out;
}

// A line of more fields than a block of the read holds, among records.
QByteArray withLongLine(QByteArray file, char separator) {
  QByteArray longLine;
  // A separator and a digit each time make 140000 bytes.
  for (int i = 0; i < 70000; ++i)
    longLine += separator + QByteArray::number(i % 10);
  // One behind the first LF from the middle on is the start of a line, so no record is torn apart.
  // Without an LF there, indexOf gives -1 and the long line goes to the very front.
  const qsizetype at = file.indexOf('\n', file.size() / 2) + 1;
  return file.insert(at, "20190512 14:00:00:000" + longLine + "\r\n");
}

QString optional(const auto &value) {
  // The dash keeps a missing value apart from one that is present and 0.
  if (!value)
    return QStringLiteral("-");
  // if constexpr drops the branches that do not fit the type; QString::number would not compile
  // for a QString or a CellPos.
  if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, QString>)
    return *value;
  else if constexpr (std::is_same_v<std::decay_t<decltype(*value)>, CellPos>)
    return QString::number(value->col) + "/" + QString::number(value->row);
  else
    return QString::number(*value);
}

// Everything a load gives, as text.
QByteArray dump(const LoadResult &r, const RecordingReporter &rep) {
  // The layout is itself part of what the digests cover: changing a label, a separator or the
  // order here changes them even if the loaders behave as before.
  QString out;
  const DetailsTable &t = r.table;
  const TableContext &c = t.context;
  out += QStringLiteral("context %1 %2 %3 %4 %5 %6 %7 %8 %9\n")
             .arg(int(c.kind))
             .arg(int(c.source))
             .arg(c.vehicleType)
             .arg(c.fModeColumn)
             .arg(c.flightKey)
             .arg(c.androidUtc)
             .arg(c.largerUnits)
             .arg(c.realSense)
             .arg(c.fileName);
  // arg fills the lowest markers still open, so the values must stand in the order of %1 to %13. A
  // call with several strings fills that many at once.
  out += QStringLiteral("result %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11 %12 %13\n")
             .arg(optional(r.vehicleType), optional(r.fModeColumn), optional(r.vehicleCaption),
                  optional(r.copterText))
             .arg(r.errorSearch)
             .arg(optional(r.firstErrorRow), optional(r.dataPointMax), optional(r.numPointsMax))
             .arg(r.topRow)
             .arg(optional(r.current), optional(r.cellFocus))
             .arg(r.filtered)
             .arg(t.columnCount());
  out += t.header.join(u'|') + u'\n';
  // Row 0 is the heading, printed above. The line number in front of the cells pins which lines of
  // the file a filtered table shows.
  for (int row = 1; row < t.rowCount(); ++row) {
    out += QString::number(t.lineOfRow(row));
    for (int col = 0; col < t.columnCount(); ++col)
      out += u'|' + t.cell(row, col);
    out += u'\n';
  }
  // All status texts come first, then all log lines, so the order between a status and a log line
  // is not pinned.
  for (const auto &[panel, text] : rep.statusCalls)
    out += QStringLiteral("status %1 %2\n").arg(panel).arg(text);
  for (const QString &line : rep.lines)
    out += "log " + line + u'\n';
  return out.toUtf8();
}

// file is a function, so its bytes are built when the case runs and not at program start. load
// gets a request it may change, to set what is particular to the case before calling the loader.
struct Case {
  const char *name;
  std::function<QByteArray()> file;
  std::function<LoadResult(LoadRequest &, Reporter &)> load;
  const char *digest; // SHA-1 of the dump
};

LoadRequest requestFor(const QString &path) {
  LoadRequest r;
  r.fileName = path;
  r.flightKey = "7";
  r.outFormatText = "KML";
  // Focus and scroll position are the same for every case. In the files of two records or none,
  // both lie beyond the end, so those digests also pin what becomes of them.
  r.cellFocus = {3, 40};
  r.savedTopRow = 25;
  return r;
}

auto telemetry(model::DataSource source, model::LoadMode mode = model::LoadMode::All, int column = 0,
               const char *text = "") {
  // Captures by value, because the arguments are gone when the lambda runs. Of text only the
  // pointer is copied, so it must be a literal or live as long as the lambda.
  return [=](LoadRequest &r, Reporter &rep) {
    r.source = source;
    r.mode = mode;
    r.searchColumn = column;
    r.searchText = QString::fromUtf8(text);
    return AnzeigeCSV(r, rep);
  };
}

// For loaders passed as a function pointer. Unlike telemetry above, it leaves r.source as
// LoadRequest sets it.
auto family(LoadResult (*loader)(const LoadRequest &, Reporter &),
            model::LoadMode mode = model::LoadMode::All, int column = 0, const char *text = "") {
  return [=](LoadRequest &r, Reporter &rep) {
    r.mode = mode;
    r.searchColumn = column;
    r.searchText = QString::fromUtf8(text);
    return loader(r, rep);
  };
}

using model::DataSource;
using model::LoadMode;

// Cases with equal generator arguments read the same file, such as remote GPS with and without a
// filter. The quoted-cell filter searches in capitals and with single quote marks where the file
// doubles them, so its digest also pins how case and quoting are treated. In the "no errors" case
// all three limits equal the 3000 records, so no record reaches them. A new case can take its
// digest from the failing comparison, which prints the actual one.
const Case kCases[] = {
    {"telemetry Typhoon H", [] { return telemetryFile(4000, 5, 1); }, telemetry(DataSource::Telemetry),
     "6c4f5a1860534d48bb90856906103a34624d5da5"},
    {"telemetry H Plus", [] { return telemetryFile(3000, 10, 2); }, telemetry(DataSource::Telemetry),
     "e369a614d66b7b4d8331d853548c83fdabbe400a"},
    {"telemetry Q500 long line", [] { return withLongLine(telemetryFile(3000, 2, 3), ','); },
     telemetry(DataSource::Telemetry), "08d00b0cbdb7adc9b4c15df17e8fd9594cb6d1ae"},
    {"telemetry few lines", [] { return telemetryFile(2, 5, 4); }, telemetry(DataSource::Telemetry),
     "5a51b23dba837e291bbaf5bb57b27ba10ee8bb65"},
    {"telemetry header only", [] { return telemetryFile(0, 5, 4); }, telemetry(DataSource::Telemetry),
     "4a13766cd49647ae4406228881093eca709803d2"},
    {"telemetry filter", [] { return telemetryFile(3000, 5, 5); },
     telemetry(DataSource::Telemetry, LoadMode::Filter, 17, "3"), "cccacd4edc82b69d28b79bc2789d3ee08c000f48"},
    {"remote GPS", [] { return remoteGpsFile(3000, 6); }, telemetry(DataSource::RemoteGps),
     "b69a4534ffeb2eddb2d6b93aabd411682a8e3ea9"},
    {"remote GPS filter", [] { return remoteGpsFile(3000, 6); },
     telemetry(DataSource::RemoteGps, LoadMode::Filter, 3, "12"), "be7f2a5c41c63c8a7e13afb50f5cc7eff405a39f"},
    {"remote channels", [] { return remoteFile(2000, 7); }, telemetry(DataSource::Remote),
     "b3d96c4296337f7fa5ab499481bc1421738b1dc2"},
    {"Breeze", [] { return breezeFile(4000, "Breeze Cam iOS", 8); }, family(BrAnzeigeCSV),
     "beb3034769a4de46e95c836e44c72184bdea9784"},
    {"Breeze Android long line", [] { return withLongLine(breezeFile(3000, "Android 9", 9), ','); },
     family(BrAnzeigeCSV), "c9092309826bccadf906faa36422c7805d5f1119"},
    {"Breeze filter", [] { return breezeFile(3000, "Android 9", 10); },
     family(BrAnzeigeCSV, LoadMode::Filter, 19, "4"), "c30e16e0d6fbcc5aa10daffe6ca307968f12f1b6"},
    {"Breeze header only", [] { return breezeFile(0, "Android 9", 10); }, family(BrAnzeigeCSV),
     "f51e3600d185d7358223830647984025b93b4162"},
    {"H501", [] { return h501File(4000, 11); }, family(H501AnzeigeCSV),
     "22e51441ecad34432768679ea1952286f8393f52"},
    {"H501 long line", [] { return withLongLine(h501File(3000, 12), ';'); }, family(H501AnzeigeCSV),
     "c8dec257da2115e79af578a096b5e8766c955b13"},
    {"H501 filter", [] { return h501File(3000, 13); }, family(H501AnzeigeCSV, LoadMode::Filter, 15, "1"),
     "8fbf33879f9deba15704a3549ced598f4c978cc5"},
    {"PX4 CSV", [] { return px4File(4000, 14); }, family(AnzeigePX4CSV),
     "f9f8aca5dbae4835eb59f95305859b40f1a389a2"},
    {"PX4 CSV filter", [] { return px4File(3000, 15); }, family(AnzeigePX4CSV, LoadMode::Filter, 2, "55"),
     "d3662ef48e2fbe1f081b59ff34c8cd47d9770f23"},
    {"PX4 CSV filter on a quoted cell", [] { return px4File(3000, 15); },
     family(AnzeigePX4CSV, LoadMode::Filter, 1, "SAY \"HI\""), "9adfea719ee487facbddbb6fbabe90be062c8ed8"},
    {"telemetry Typhoon H of every length, errors late",
     [] { return variedTelemetryFile(4000, 5, 16, 3700, 900, 3000); }, telemetry(DataSource::Telemetry),
     "d278b35a2e6c9c03124117da61d549acbb144052"},
    {"telemetry Typhoon H of every length, no errors",
     [] { return variedTelemetryFile(3000, 5, 17, 3000, 3000, 3000); }, telemetry(DataSource::Telemetry),
     "0a6beff0e038f31461388826a8ba4b3c26e66d78"},
    {"Breeze of every length, errors late", [] { return variedBreezeFile(4000, 18, 3500); },
     family(BrAnzeigeCSV), "62b44d2aa2d7a518b24583a8b83483e660763f55"},
    {"H501 of every length", [] { return h501File(3000, 19, 700, true); }, family(H501AnzeigeCSV),
     "8d09e64542f489724ef86ec06f9334f482811c22"},
};

} // namespace

TEST(LoaderOutputs, EveryFamilyGivesTheSameCellsRowsAndMessages) {
  QTemporaryDir dir;
  for (const Case &c : kCases) {
    // One name serves all families, so each case overwrites the file of the case before it.
    const QString path = dir.filePath("Telemetry_7.csv");
    {
      // The end of this block closes the file, which writes out buffered data before the loader
      // opens the path. Truncate keeps a short file from ending in the rest of a longer one.
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(c.file());
    }
    LoadRequest request = requestFor(path);
    RecordingReporter rep;
    const LoadResult result = c.load(request, rep);
    QByteArray text = dump(result, rep);
    // The temporary directory gets a new name on each run; without this the digest would change
    // wherever the path appears in the output.
    text.replace(path.toUtf8(), "<file>");
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex();
    // A mismatch does not stop the other cases. A digest cannot show where the output differs, so
    // the start of the dump is printed with it.
    EXPECT_EQ(digest.toStdString(), std::string(c.digest)) << c.name << ":\n" << text.left(3000).constData();
  }
}

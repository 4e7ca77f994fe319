/*
 * Checks charts::Analyse, which sums up a stretch of table rows as a German text with duration,
 * climb or sink, distance and speed, and tracks the begin and end of a cut span. Logs with known
 * steps per second are written to a temporary folder and read by the details loaders, so column
 * positions and unit conversions are tested along with the sums. Message returns just the text of
 * one analysis; the tests of ranges, cut marks and errors call Analyse directly because they need
 * its other result fields.
 */
#include "charts/range_analysis.h"

#include "details/details_load.h"
#include "model/reporter.h"
#include "model/yun_defs.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"

#include <gtest/gtest.h>

using namespace skalorin;
using charts::AnalyseInput;
using telemetry_rows::Rec;

namespace {

// A details table loaded from a file written into a temporary folder.
struct Table {
  // Members are destroyed in reverse order, so the folder outlives the table that was loaded from
  // it.
  LogFolder folder;
  details::DetailsTable table;
  // The file name picks the loader: a .log ending, then an H501 prefix, then AnzeigeCSV for the
  // rest. A test table must therefore be named like the kind of log it imitates.
  Table(const QString &name, const QByteArray &bytes, int source = 0) {
    folder.write(name, bytes);
    details::LoadRequest request;
    request.fileName = folder.path() + "/" + name;
    request.source = skalorin::model::DataSource(source);
    NullReporter quiet;
    if (name.endsWith(".log"))
      table = details::BrAnzeigeCSV(request, quiet).table;
    else if (name.startsWith("H501"))
      table = details::H501AnzeigeCSV(request, quiet).table;
    else
      table = details::AnzeigeCSV(request, quiet).table;
  }
};

// 100 records climbing 1 m a second, north 11.1 m a second.
QByteArray Climb(double firstAlt = 10, double step = 1, int count = 100) {
  // Record i becomes table row i + 1. A step of 0.0001 degree of latitude is about 11.11 m, and
  // the longitude stays fixed, so distance comes from the latitude alone.
  std::vector<Rec> recs;
  for (int i = 0; i < count; ++i)
    recs.push_back({i, 3, firstAlt + step * i, 48.0 + 0.0001 * i, 11.0});
  return telemetry_rows::Telemetry(recs);
}

QString Message(const details::DetailsTable &t, int first, int count, int source = 0, int type = 5,
                int unit = 0) {
  AnalyseInput in;
  in.firstRow = first;
  in.count = count;
  in.source = skalorin::model::DataSource(source);
  in.vehicleType = type;
  in.speedUnit = skalorin::model::SpeedUnit(unit);
  return charts::Analyse(t, in).message;
}

} // namespace

TEST(RangeAnalysis, RangeAndItsEnd) {
  Table t("Telemetry_1.csv", Climb());
  AnalyseInput in;
  in.firstRow = 10;
  in.count = 20;
  charts::AnalyseResult r = charts::Analyse(t.table, in);
  // The last row is first + count + 1, here 10 + 20 + 1 = 31. That spans 21 seconds, hence 21 m of
  // climb at 1.00 m/s and 21 times 11.11 m, or 233.3 m.
  EXPECT_EQ(r.rangeLog, "Datenanalyse  über  10-31");
  EXPECT_EQ(r.message, "Datenanalyse  über  21.0s: Steigen 1.00m/s, Entfernung 233.3m, Geschw.  11.11m/s");
  // 95 + 21 would be row 116, so the end is held at the last row of the table.
  in.firstRow = 95;
  r = charts::Analyse(t.table, in);
  EXPECT_EQ(r.lastRow, 100);
  in.firstRow = 99; // rows 99 and 100: only the range line
  r = charts::Analyse(t.table, in);
  EXPECT_EQ(r.rangeLog, "Datenanalyse  über  99-100");
  EXPECT_TRUE(r.message.isEmpty());
}

TEST(RangeAnalysis, ResultsBySourceAndFamily) {
  // Over 21 steps the altitude rises 1.89 m here and 2.31 m in the next table, one on each side of
  // the limit for reporting a climb. With 22 records the tables end exactly where first row 1 and
  // count 20 reach.
  Table small("Telemetry_1.csv", Climb(10, 0.09, 22));
  Table big("Telemetry_2.csv", Climb(10, 0.11, 22));
  Table sink("Telemetry_3.csv", Climb(50, -1, 22));
  Table gps("RemoteGPS_1.csv",
            "time,longitude,latitude,altitude,accuracy,speed,angle\n"
            "20190512 14:00:00:000,11.0,48.0,521.1,3,0,0\n20190512 14:00:01:000,11.0,48.0001,521.1,3,0,0\n"
            "20190512 14:00:02:000,11.0,48.0002,521.1,3,0,0\n",
            1);
  // The four sticks rest at the neutral 2048 and CH4 stands at 3412, so the text must show one
  // switch position and four neutral sticks.
  QByteArray remote = "time,CH0,CH1,CH2,CH3,CH4,CH5\n";
  for (int i = 0; i < 3; ++i)
    remote += "20190512 14:00:0" + QByteArray::number(i) + ":000,2048,2048,2048,2048,3412,2048\n";
  Table funk("Remote_1.csv", remote, 2);
  QByteArray breeze = "YCBL\na\nApp:Breeze Cam iOS\nb\nc\nDroneSN:1\nd\ne\n"
                      "createTime,index,flightMode,dX,dY,r,dZ,gX,gY,speed,altitude,imu,latitude,longitude,"
                      "autoTakeOffState,roll,pitch,yaw,motorStatus,errorFlags,gpsStatus\n";
  // Altitude is in centimetres here: 1000 to 2000 is 10 m in 2 s, or 5.00 m/s. Latitude grows by
  // 1000 units of 1e-7 degree, the same step as in Climb.
  for (int i = 0; i < 3; ++i)
    breeze += "2018-07-21 18:12:4" + QByteArray::number(i) + ",0,3,0,0,0,0,0,0,0," +
              QByteArray::number(1000 + 500 * i) + ",-1," + QByteArray::number(480000000 + 1000 * i) +
              ",110000000,1,0,0,0,0,0,139,200\n";
  Table br("17.log", breeze);
  // The altitude goes from 1.0 to 1.5, which times 10 is 5 m in 2 s, or 2.50 m/s. The position
  // stands still, so distance and speed must appear as zeros.
  Table h501(
      "H501_2017-05-01_10-11-12.csv",
      "Time;Link;Lat;Lon;Alt;AltBaro;Roll;Pitch;Yaw;Volt;RSSI;Sats;Dist;Dir;Mode\n"
      "10:11:12;3;48.0;11.0;1.0;0;0;0;0;8.3;71;12;0;0;1\n10:11:13;3;48.0;11.0;1.2;0;0;0;0;8.3;71;12;0;0;1\n"
      "10:11:14;3;48.0;11.0;1.5;0;0;0;0;8.3;71;12;0;0;1\n");
  const QString neutral = yun_defs::RSNEUTRAL.toString();
  const QString sticks = QString("%1: %2  %3: %2  %4: %2  %5: %2  ")
                             .arg(yun_defs::ChToStr(u"", 1), neutral, yun_defs::ChToStr(u"", 2),
                                  yun_defs::ChToStr(u"", 3), yun_defs::ChToStr(u"", 4));
  // The table is held by reference, so the tables above have to outlive the cases. Source 1
  // reports the height itself instead of a climb, and source 3 nothing beyond the duration.
  struct Case {
    const char *what;
    const details::DetailsTable &table;
    int source, type, unit;
    QString message;
  } cases[] = {
      {"rise of 1.9 m", small.table, 0, 5, 0,
       "Datenanalyse  über  21.0s: Entfernung 233.3m, Geschw.  11.11m/s"},
      {"rise of 2.3 m", big.table, 0, 5, 0,
       "Datenanalyse  über  21.0s: Steigen 0.11m/s, Entfernung 233.3m, Geschw.  11.11m/s"},
      {"sink in km/h", sink.table, 0, 5, 1,
       "Datenanalyse  über  21.0s: Sinken 3.60km/h, Entfernung 233.3m, Geschw.  40.00km/h"},
      {"ground station GPS", gps.table, 1, 5, 0,
       "Datenanalyse  über  2.0s: Höhe 521.1m, Entfernung 22.2m, Geschw.  11.11m/s"},
      {"radio channels", funk.table, 2, 5, 0,
       "Datenanalyse  über  2.0s: " + yun_defs::SwitchToStr(5, 5, u"3412") + "  " + sticks},
      {"sensor source", small.table, 3, 5, 0, "Datenanalyse  über  21.0s: "},
      {"Breeze", br.table, 0, 90, 0,
       "Datenanalyse  über  2.0s: Steigen 5.00m/s, Entfernung 22.2m, Geschw.  11.11m/s"},
      {"H501 climb times 10", h501.table, 0, 91, 0,
       "Datenanalyse  über  2.0s: Steigen 2.50m/s, Entfernung 0.0m, Geschw.  0.00m/s"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(Message(c.table, 1, 20, c.source, c.type, c.unit), c.message) << c.what;
}

TEST(RangeAnalysis, TwoRunsMarkTheCutSpan) {
  Table t("Telemetry_1.csv", Climb());
  AnalyseInput in;
  in.firstRow = 30;
  charts::AnalyseResult first = charts::Analyse(t.table, in);
  // With no begin given, the time of the first row becomes the begin, and the end stays 0 while
  // the span is open.
  EXPECT_DOUBLE_EQ(first.cutBegin, t.table.rowTime(30));
  EXPECT_EQ(first.cutEnd, 0);
  // The begin has to be handed back through the input. Without it the run at row 60 would start a
  // new span instead of closing the one from row 30.
  in.cutBegin = first.cutBegin;
  in.firstRow = 60;
  charts::AnalyseResult second = charts::Analyse(t.table, in);
  EXPECT_DOUBLE_EQ(second.cutBegin, t.table.rowTime(30));
  EXPECT_DOUBLE_EQ(second.cutEnd, t.table.rowTime(60));
  in.firstRow = 10; // earlier than the begin: moves it back
  EXPECT_DOUBLE_EQ(charts::Analyse(t.table, in).cutBegin, t.table.rowTime(10));
}

TEST(RangeAnalysis, AnEmptyTableIsAnError) {
  // There is no row to start from, so the failure has to come back through the error flag and the
  // message.
  const charts::AnalyseResult r = charts::Analyse(details::DetailsTable(), AnalyseInput());
  EXPECT_TRUE(r.error);
  EXPECT_EQ(r.message, "Datenanalyse: Fehler! Ungültige oder fehlende Daten/Einstellungen");
}

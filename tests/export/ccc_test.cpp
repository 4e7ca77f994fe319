#include "export/ccc.h"
#include "support/telemetry_rows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::exporter;
using telemetry_rows::Rec;
using ::testing::Contains;

namespace {

// n flying records heading north from (48, 11) in steps of `step` degrees latitude, one a second,
// with the yaw of yawAt(i).
std::vector<Rec> track(int n, double step, double (*yawAt)(int)) {
  std::vector<Rec> out;
  for (int i = 0; i < n; ++i) {
    Rec r{i, 3, 20.0, 48.0 + step * i, 11.0};
    r.yaw = yawAt(i);
    out.push_back(r);
  }
  return out;
}

std::vector<TWayPH> waypoints(const std::vector<Rec> &records, int spacing = 30) {
  RecordingReporter rep;
  return CCCWaypoints(model::LineList(telemetry_rows::Telemetry(records)), model::LogContext{}, spacing, rep);
}

std::vector<double> latitudes(const std::vector<TWayPH> &w) {
  std::vector<double> out;
  for (const TWayPH &p : w)
    out.push_back(p.latitude);
  return out;
}

// The list read back as JSON: the app's trailing commas removed first.
QJsonArray readBack(const QByteArray &doc) {
  QString text = QString::fromUtf8(doc);
  text.replace(QRegularExpression(QStringLiteral(",(\\s*[}\\]])")), QStringLiteral("\\1"));
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8(), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  return json.object().value(QStringLiteral("way_points")).toArray();
}

TEST(CCC, StraightFlightTakesAPointEverySpacing) {
  // 0.0001 degree is 11.1 m: with a spacing of 30 m every third record after the first.
  const auto w = waypoints(track(60, 0.0001, [](int) { return 90.0; }));
  ASSERT_EQ(w.size(), 20u);
  for (std::size_t i = 0; i < w.size(); ++i) {
    EXPECT_EQ(w[i].pointerIndex, int(i));
    EXPECT_NEAR(w[i].latitude, 48.0 + 0.0003 * double(i), 1e-9) << i;
    EXPECT_EQ(w[i].yaw, 90.0);
  }
  // A wider spacing thins more.
  EXPECT_EQ(waypoints(track(60, 0.0001, [](int) { return 90.0; }), 60).size(), 10u);
}

// The same records with a column put in before the flight mode's (behind pitch): the flight mode,
// the vehicle type and the flags move one column to the right.
QByteArray withColumnBeforeFMode(const QByteArray &log) {
  QList<QByteArray> lines = log.split('\n');
  for (QByteArray &line : lines) {
    QList<QByteArray> fields = line.split(',');
    if (fields.size() > 14)
      fields.insert(14, line.startsWith("time") ? "extra" : "7");
    line = fields.join(',');
  }
  return lines.join('\n');
}

TEST(CCC, FindsTheFlightModeColumnOfEachFile) {
  // 0.0003 degrees a record: every record is a waypoint.
  std::vector<Rec> records = track(60, 0.0003, [](int) { return 90.0; });
  for (int i = 0; i < 10; ++i)
    records[std::size_t(i)].mode = 16; // on the ground: no waypoint
  const QByteArray plain = telemetry_rows::Telemetry(records);
  struct Case {
    const char *what;
    QByteArray log;
    int fModeColumn; // what the context holds from the file read before
  } cases[] = {
      {"the usual header after a file with the column moved", plain, 18},
      {"the column moved after a usual file", withColumnBeforeFMode(plain), 17},
  };
  for (const Case &c : cases) {
    model::LogContext ctx;
    ctx.fModeColumn = c.fModeColumn;
    RecordingReporter rep;
    const auto w = CCCWaypoints(model::LineList(c.log), ctx, 30, rep);
    ASSERT_EQ(w.size(), 50u) << c.what;
    EXPECT_NEAR(w[0].latitude, 48.003, 1e-9) << c.what;
    EXPECT_TRUE(rep.lines.isEmpty()) << c.what;
  }
}

TEST(CCC, TurningTakesAPointPerTurnTheShortWayRound) {
  struct Case {
    const char *what;
    double (*yawAt)(int);
    std::size_t count;
  } cases[] = {
      {"hovering, 20 degrees a record", [](int i) { return 20.0 * i; }, 60},
      {"hovering, 10 degrees a record: every second one", [](int i) { return 10.0 * i; }, 30},
      {"359 and 1 alternating: 2 degrees apart", [](int i) { return i % 2 ? 1.0 : 359.0; }, 1},
      {"350 and 10 alternating: 20 degrees apart", [](int i) { return i % 2 ? 10.0 : 350.0; }, 60},
  };
  for (const Case &c : cases)
    EXPECT_EQ(waypoints(track(60, 0, c.yawAt)).size(), c.count) << c.what;
}

TEST(CCC, AFarJumpMovesTheReferenceWithoutAPoint) {
  // Records 0..29 at 48.0, 30..59 0.012 degrees (1335 m) north: the first there is a candidate that
  // is too far, and becomes the reference for the rest, which stay within the spacing.
  std::vector<Rec> records = track(60, 0, [](int) { return 0.0; });
  for (int i = 30; i < 60; ++i)
    records[std::size_t(i)].lat = 48.012;
  EXPECT_EQ(latitudes(waypoints(records)), std::vector<double>{48.0});
}

TEST(CCC, UnusableAndBadRecordsAreSkipped) {
  std::vector<Rec> records = track(60, 0.0001, [](int) { return 90.0; });
  records[0].mode = 16; // on the ground
  records[1].lat = 0;   // no position
  records[1].lon = 0;
  records[2].alt = 8000; // implausible
  QByteArray log = telemetry_rows::Telemetry(records);
  log.replace("48.0003000,11.0000000,0.0,true,3,15,0", "48.0003000,11.0000000,0.0,true,3,15,x"); // roll
  // Record 7, the second waypoint otherwise, lacks its last two fields.
  const QByteArray full = telemetry_rows::Line(records[7]);
  ASSERT_TRUE(log.contains(full));
  log.replace(full, full.left(full.lastIndexOf(',', full.lastIndexOf(',') - 1)));
  RecordingReporter rep;
  const auto w = CCCWaypoints(model::LineList(log), model::LogContext{}, 30, rep);
  ASSERT_FALSE(w.empty());
  EXPECT_NEAR(w[0].latitude, 48.0004, 1e-9); // the first usable record is waypoint 0
  EXPECT_NEAR(w[1].latitude, 48.0008, 1e-9); // neither the bad nor the short record ends the collection
  EXPECT_EQ(w.size(), 19u);
  EXPECT_THAT(rep.lines, Contains("'Datenpunkt     4: ungültige Daten"));
  EXPECT_EQ(rep.panel(5), "ungültige Daten");
}

TEST(CCC, DocumentReadsBackWithNineKeysPerPoint) {
  const std::vector<TWayPH> w = {{12.5, -0.25, 0, 20, 11.2807921, 48.0863073, 0.1},
                                 {359.99, 1, 1, 35.5, 11.2808, 48.0864, -3},
                                 {0.1 + 0.2, 0, 2, 1e20, -11.5, -48.25, 1.5e-5}};
  const QByteArray doc = CCCDocument(w);
  const QList<QByteArray> lines = doc.split('\n');
  EXPECT_EQ(lines[0], "{");
  EXPECT_EQ(lines[1], "    \"way_points\": [");
  EXPECT_EQ(lines[2], "        {");
  EXPECT_EQ(lines[3], "            \"yaw\": 12.5,");
  EXPECT_EQ(lines[10], "            \"gimbalYam\": 0,");
  EXPECT_EQ(lines[11], "            \"gimbalPitch\": 0,");
  EXPECT_EQ(lines[12], "        },");
  EXPECT_EQ(lines[lines.size() - 4], "        }");
  EXPECT_EQ(lines[lines.size() - 3], "    ]");
  EXPECT_EQ(lines[lines.size() - 2], "}");
  EXPECT_TRUE(doc.contains("\"yaw\": 0.3,")) << "15 significant digits";

  const QJsonArray points = readBack(doc);
  ASSERT_EQ(points.size(), 3);
  const QStringList keys = {"yaw",      "roll",  "pointerIndex", "altitude",   "longitude",
                            "latitude", "pitch", "gimbalYam",    "gimbalPitch"};
  for (int i = 0; i < 3; ++i) {
    const QJsonObject p = points[i].toObject();
    QStringList got = p.keys();
    QStringList want = keys;
    got.sort();
    want.sort();
    EXPECT_EQ(got, want) << i;
    EXPECT_EQ(p.value("pointerIndex").toInt(), i);
    EXPECT_DOUBLE_EQ(p.value("latitude").toDouble(), w[std::size_t(i)].latitude);
    EXPECT_DOUBLE_EQ(p.value("longitude").toDouble(), w[std::size_t(i)].longitude);
    EXPECT_DOUBLE_EQ(p.value("altitude").toDouble(), w[std::size_t(i)].altitude);
  }
}

} // namespace

#include "views/chart_layer.h"

#include "charts/height_profile.h"
#include "model/reporter.h"
#include "support/varied_flights.h"

#include <gtest/gtest.h>

#include <QImage>

#include <qcustomplot.h>

#include <cmath>
#include <functional>

using skalorin::charts::ChartSeries;
using skalorin::charts::HeightProfile;
using skalorin::views::TimeChart;

// Whole pictures of height charts as the window sets them up (translucent bars of six classes with
// outlines, the battery line on the right axis beside its warning level, the altitude line), against
// the pictures kept in data/: a faster draw must not change a single pixel. The axes carry no
// numbers here, so that the pictures do not depend on the fonts of the machine. After a deliberate
// change of the look, write the pictures anew:
//   SKALORIN_WRITE_FIRST_DRAWS=1 QT_QPA_PLATFORM=offscreen build/tests/test_views --gtest_filter='FirstDraw*'
namespace {

const QString kData = QStringLiteral(SKALORIN_SOURCE_DIR "/tests/views/data/");

// The profile of a varied ground-station flight.
HeightProfile VariedProfile(int flight) {
  const skalorin::model::LineList lines(varied_flights::TelemetryFlight(flight));
  skalorin::charts::HeightInput in;
  in.lines = &lines;
  skalorin::NullReporter quiet;
  return skalorin::charts::HDiagramm(in, quiet);
}

// A long dense flight: 60,000 records at ten a second, climbs, a sawtooth, dives below the ground
// and runs of each flight mode.
HeightProfile DenseProfile() {
  HeightProfile p;
  varied_flights::Rng rng(42);
  double h = 0;
  int cls = 0;
  for (int i = 0; i < 60000; ++i) {
    const double t = 43597.5 + i * 0.1 / 86400;
    if (rng.chance(0.002))
      cls = rng.below(6);
    h = i < 20000   ? h + rng.range(-0.3, 0.35)
        : i < 40000 ? (i % 120) + rng.range(0, 1)
                    : -20 + (i % 900) / 9.0;
    p.altitude.add(t, h, i + 1);
    p.battery.add(t, 16.8 - 4.0 * i / 60000 + rng.range(-0.05, 0.05), i + 1);
    p.bars[std::size_t(cls)].add(t, h, i + 1);
  }
  return p;
}

struct ChartSetup {
  double barWidth = 1.0;
  int penWidth = 2;
  double zoomFrom = 0, zoomTo = 0; // a part of the data, or all of it
  int transparency = 50;           // of the bars, percent
};

QImage FirstDraw(const HeightProfile &p, const ChartSetup &setup) {
  TimeChart chart(QStringLiteral("Chart1"));
  chart.resize(900, 420);
  chart.show();
  static constexpr QRgb colours[6] = {0xFF00FF, 0x008000, 0xF3005D, 0x800000, 0xFF8000, 0x0000FF};
  int bars[6];
  for (int i = 0; i < 6; ++i)
    bars[i] = chart.addSeries(QString::number(i), TimeChart::Style::Bars, TimeChart::Axis::Left,
                              QColor(colours[i]));
  const int battery =
      chart.addSeries("battery", TimeChart::Style::Line, TimeChart::Axis::Right, QColor(0x0000FF));
  const int altitude = chart.addSeries("altitude", TimeChart::Style::Line, TimeChart::Axis::Left, Qt::black);
  const int warning = chart.addLevelLine("warning", TimeChart::Axis::Right, Qt::red);
  chart.setRightAxisBand(0.1, 0.5);
  chart.setBarWidth(setup.barWidth);
  chart.setBarTransparency(setup.transparency);
  chart.setConstantLine(warning, 13.2, true);
  for (int i = 0; i < 6; ++i)
    chart.setSeriesData(bars[i], p.bars[std::size_t(i)]);
  chart.setSeriesData(battery, p.battery);
  chart.setSeriesData(altitude, p.altitude);
  chart.setBarPenWidth(setup.penWidth);
  if (setup.zoomTo > setup.zoomFrom)
    chart.zoomTo(setup.zoomFrom, setup.zoomTo);
  auto *plot = chart.findChild<QCustomPlot *>();
  for (QCPAxis *axis : {plot->xAxis, plot->yAxis, plot->yAxis2})
    axis->setTickLabels(false);
  return chart.picture().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(FirstDraw, HeightChartsPixelForPixelAsKept) {
  const HeightProfile dense = DenseProfile();
  const double first = dense.altitude.x.front(), last = dense.altitude.x.back();
  const struct {
    const char *name;
    std::function<HeightProfile()> profile;
    ChartSetup setup;
  } cases[] = {
      {"dense", [&] { return dense; }, {}},
      {"dense_zoomed",
       [&] { return dense; },
       {1.0, 2, first + (last - first) * 0.3, first + (last - first) * 0.34}},
      {"varied", [] { return VariedProfile(9); }, {}},
      {"short_wide_bars", [] { return VariedProfile(5); }, {0.6, 4}},
      {"hplus", [] { return VariedProfile(3); }, {1.0, 4}},
      {"dense_opaque", [&] { return dense; }, {1.0, 0, 0, 0, 0}},
      {"varied_opaque", [] { return VariedProfile(9); }, {1.0, 2, 0, 0, 0}},
  };
  const bool write = qEnvironmentVariableIsSet("SKALORIN_WRITE_FIRST_DRAWS");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QImage drawn = FirstDraw(c.profile(), c.setup);
    const QString file = kData + QStringLiteral("first_draw_%1.png").arg(QLatin1String(c.name));
    if (write) {
      ASSERT_TRUE(drawn.save(file, "PNG"));
      continue;
    }
    const QImage kept = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(kept.isNull()) << "missing " << file.toStdString();
    ASSERT_EQ(drawn.size(), kept.size());
    int differ = 0;
    for (int y = 0; y < kept.height(); ++y)
      for (int x = 0; x < kept.width(); ++x)
        differ += drawn.pixel(x, y) != kept.pixel(x, y);
    EXPECT_EQ(differ, 0) << "pixels that differ from " << file.toStdString();
  }
  if (write)
    GTEST_SKIP() << "written to " << kData.toStdString();
}

/*
 * Turns one column of a details table into a count ready for display. ZhlWerte drives it:
 * CountLayoutOf picks the cells per row, ZhlEntries gathers the records into entries, and describe
 * decodes an entry's text where the layout has a description. The column rules stand twice and
 * have to agree: CountLayoutOf decides whether describe is called at all, describe which decoder
 * runs and whether times are shown. Nothing is kept between calls, and failed descriptions go to
 * the reporter.
 */
#include "values/value_count.h"

#include "details/details_strings.h"
#include "flightlog/family.h"
#include "model/datetime.h"
#include "model/format.h"
#include "model/log_context.h"
#include "model/log_formats.h"
#include "model/mav_defs.h"
#include "model/sk_common.h"
#include "model/vehicle_type.h"
#include "model/yun_defs.h"
#include "values/value_chart.h"
#include "values/value_strings.h"

#include <QHash>
#include <cmath>
#include <optional>

namespace skalorin::values {

namespace {

using details::DetailsTable;
using details::TableContext;

constexpr model::DataSource kTelemetry = model::DataSource::Telemetry, kRadio = model::DataSource::Remote;

// The count families: the chart's, with the Thunderbird counted as every other ground-station type.
enum class Kind { PX4, HPlus, Breeze, H501, Other };

// Thunderbird and Yuneec both land in the default, as would a chart family added later until it
// gets a case here.
Kind kindOf(const TableContext &context, int columnCount) {
  switch (ChartFamilyOf(context, columnCount)) {
  case ChartFamily::PX4:
    return Kind::PX4;
  case ChartFamily::YTHPlus:
    return Kind::HPlus;
  case ChartFamily::Breeze:
    return Kind::Breeze;
  case ChartFamily::H501:
    return Kind::H501;
  default:
    return Kind::Other;
  }
}

bool oneOf(int column, std::initializer_list<int> columns) {
  for (int c : columns)
    if (c == column)
      return true;
  return false;
}

// A value read as an integer strictly: text that is no integer is an error.
std::optional<int> strictInt(const QString &text) {
  // StrToIntDef gives its default for unreadable text, so a 0 alone is ambiguous. The second read
  // with default 1 settles it: "0" gives 0 both times and is a value, "abc" gives 0 and then 1 and
  // is an error.
  const int a = sk_common::StrToIntDef(QStringView(text), 0);
  if (a == 0 && sk_common::StrToIntDef(QStringView(text), 1) == 1)
    return std::nullopt;
  return a;
}

// "$" + text read as a 32-bit hexadecimal number.
std::optional<quint32> strictHex(const QString &text) {
  // Without this test an empty text would skip the loop and come out as the number 0.
  if (text.isEmpty())
    return std::nullopt;
  quint64 value = 0;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    int digit = -1;
    if (u >= '0' && u <= '9')
      digit = u - '0';
    else if (u >= 'a' && u <= 'f')
      digit = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
      digit = u - 'A' + 10;
    if (digit < 0)
      return std::nullopt;
    value = value * 16 + quint64(digit);
    // Tested after each digit, so value is below 2^32 before the next step and 64 bits cannot
    // overflow, however long the text. "FFFFFFFF" passes, "100000000" fails at its ninth digit.
    if (value > 0xFFFFFFFFu)
      return std::nullopt;
  }
  return quint32(value);
}

// An empty text without failed means there is nothing to describe, and nothing is logged. With
// failed set, ZhlWerte logs the entry and leaves its time cells empty as well.
struct Description {
  QString text;
  bool times = false; // the segment times go into columns 3 to 5
  bool failed = false;
};

Description fail() {
  return {QString(), false, true};
}

// ZhlTextYuneec, ZhlTextBreeze, ZhlTextH501 and the rules of the 80-column table.
Description describe(Kind kind, const TableContext &ctx, int column, const QString &v) {
  using namespace yun_defs;
  const int vt = ctx.vehicleType;
  // The decoder runs only on text that reads as a number, so a bad cell is not described as if it
  // held 0.
  auto byInt = [&](auto decode) -> Description {
    const auto n = strictInt(v);
    return n ? Description{decode(*n)} : fail();
  };
  auto byHex = [&](auto decode) -> Description {
    const auto n = strictHex(v);
    return n ? Description{decode(*n)} : fail();
  };
  auto status = [&] { return int(sk_common::StatusToByte(QStringView(v))); };
  switch (kind) {
  case Kind::PX4:
    // An empty cell ends here with an empty description; in the hexadecimal columns strictHex
    // would reject it and add an error line to the log.
    if (v.isEmpty())
      return {};
    if (column == 15)
      return byHex([](quint32 n) { return mav_defs::MSenStat(n); });
    if (column == 18)
      return byHex([](quint32 n) { return mav_defs::MSTToStr(std::uint8_t(n)); });
    if (column == 19)
      return byHex([](quint32 n) { return mav_defs::MMFToStr(std::uint8_t(n)); });
    if (column == 59)
      return byInt([](int n) { return mav_defs::MsgIdToStr(n); });
    return {};
  case Kind::Breeze:
    if (column == 2) {
      Description d = byInt([](int n) { return BrFModeToStr(n); });
      d.times = !d.failed;
      return d;
    }
    if (column == 11)
      return {BrIMUStatusToStr(status())};
    if (column == 14) {
      Description d = byInt([](int n) { return AutoTakeOffToStr(n); });
      d.times = !d.failed;
      return d;
    }
    if (column == 18)
      return {MotStatusToStr(status(), vt)};
    // The text goes to the decoder as it stands, so unlike columns 2 and 14 this one has no
    // failing path here.
    if (column == 19)
      return {EFlagToStr(v), true};
    return {};
  case Kind::H501:
    if (column == 1)
      return byInt([](int n) { return model::h501::LinkFlagsToStr(n); });
    return {};
  case Kind::HPlus:
  case Kind::Other:
    break;
  }
  // The columns beside the flight mode are addressed relative to it and move with it: a tag of 20
  // makes them 19, 22 and 23. H Plus shares these rules, though CountLayoutOf lets only columns 8,
  // tag and tag + 2 of its telemetry through to them.
  const int tag = ctx.fModeColumn;
  if (ctx.source == kTelemetry) {
    // There is no decoder for column 8: its segments show their times beside an empty description.
    if (column == 8)
      return {QString(), true};
    if (column == 14)
      return {MotStatusToStr(status(), vt)};
    if (column == 15)
      return {IMUStatusToStr(status())};
    if (column == tag - 1)
      return {PCGStatusToStr(status(), vt)};
    if (column == tag) {
      Description d = byInt([vt](int n) { return FModeToStr(n, vt); });
      d.times = !d.failed;
      return d;
    }
    if (column == tag + 2)
      return byInt([](int n) { return VTypeToStr(n); });
    if (column == tag + 3)
      return {EFlagToStr(v), true};
  } else if (ctx.source == kRadio) {
    if (column == 5)
      return {SwitchToStr(5, vt, v), true};
    if (oneOf(column, {6, 9, 10}))
      return {SwitchToStr(column, vt, v)};
    if (column == 11)
      return {LandGearToStr(v)};
  }
  return {};
}

// Where a failed description is reported.
const char *errorLocation(Kind kind, const TableContext &ctx) {
  switch (kind) {
  case Kind::PX4:
    return text::LOCPX4;
  case Kind::Breeze:
    return text::LOCBREEZE;
  case Kind::H501:
    return text::LOCH501;
  default:
    return ctx.source == kRadio ? text::LOCREMOTE : text::LOCTELEMETRY;
  }
}

// The function of a radio channel in the caption of its count.
QString radioCaption(int column) {
  switch (column) {
  case 5:
    return QStringLiteral(" - S4 Flight Mode Switch");
  case 6:
    return QStringLiteral(" - Flight Mode Add");
  case 9:
    return QStringLiteral(" - S1 Gimbal tilt mode");
  case 10:
    return QStringLiteral(" - S2 Gimbal pan mode");
  case 11:
    return QStringLiteral(" - S5 ") + QString::fromUtf8(text::RSLANDGEAR);
  default:
    return {};
  }
}

QString hms(double t) {
  return model::FormatDateTime(u"hh:nn:ss", t);
}

QString twoDigits(qint64 n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

CountLayout CountLayoutOf(const TableContext &ctx, int columnCount, int column) {
  const int tag = ctx.fModeColumn;
  // The segment list is searched first, so a column found in both lists is counted by segments.
  auto layout = [column](std::initializer_list<int> segments, std::initializer_list<int> described) {
    if (oneOf(column, segments))
      return CountLayout::Segments;
    if (oneOf(column, described))
      return CountLayout::Description;
    return CountLayout::Plain;
  };
  switch (kindOf(ctx, columnCount)) {
  case Kind::PX4:
    return layout({}, {15, 18, 19, 59});
  case Kind::Breeze:
    return layout({2, 14, 19}, {11, 18});
  case Kind::H501:
    return layout({}, {1});
  case Kind::HPlus:
    if (ctx.source == kTelemetry)
      return layout({8, tag}, {tag + 2});
    break;
  case Kind::Other:
    if (ctx.source == kTelemetry)
      return layout({8, tag, tag + 3}, {14, 15, tag - 1, tag + 2});
    break;
  }
  // H Plus and the other types get here when the source is not telemetry; PX4, Breeze and H501
  // have returned above whatever their source.
  if (ctx.source == kRadio)
    return layout({5}, {6, 9, 10, 11});
  return CountLayout::Plain;
}

bool IsSegmentColumn(const TableContext &ctx, int columnCount, int column) {
  return CountLayoutOf(ctx, columnCount, column) == CountLayout::Segments;
}

void ZhlSegment(std::vector<ZhlEntry> &entries, const QString &v, double t) {
  // Values A, A, B at times 1, 2, 3 give A with count 2 from 1 to 3 and B with count 1 from 3 to
  // 3. Segments thus leave no gaps, and a last segment of one record has duration 0.
  if (entries.empty()) {
    entries.push_back({v, 1, t, t});
    return;
  }
  ZhlEntry &last = entries.back();
  // Set before the push_back, which may move the vector's storage and leave `last` dangling.
  last.end = t;
  if (v != last.text)
    entries.push_back({v, 1, t, t});
  else
    ++last.count;
}

std::vector<ZhlEntry> ZhlEntries(const DetailsTable &table, int column) {
  std::vector<ZhlEntry> entries;
  const TableContext &ctx = table.context;
  if (column < 0 || column >= table.columnCount())
    return entries;
  const bool segments = IsSegmentColumn(ctx, table.columnCount(), column);
  const bool everyRecord = flightlog::FamilyOf(ctx.vehicleType).id == flightlog::Family::H501 ||
                           table.columnCount() == 80 || ctx.source != kTelemetry;
  // CheckVT takes a LogContext, so one is filled from the table's own context, including the
  // cleaning setting it carries.
  model::LogContext check;
  check.vehicleType = ctx.vehicleType;
  check.fModeColumn = ctx.fModeColumn;
  check.settings.cleanHPlus = ctx.cleanHPlus;
  const int tag = ctx.fModeColumn;
  QHash<QString, int> index; // value mode: the entry of each value
  for (int row = 1; row < table.rowCount(); ++row) {
    // A rejected record is skipped before any grouping, so it does not split a segment: A,
    // rejected, A is one segment with count 2.
    if (!everyRecord && !model::CheckVT(check, table.field(row, tag + 2), table.field(row, tag)))
      continue;
    const QString v = QString::fromUtf8(table.field(row, column).trimmed());
    // The first counted record starts the list in both modes. In value mode its times are stored
    // too, but ZhlWerte shows times for the Segments layout only.
    if (entries.empty()) {
      const double t = table.rowTime(row);
      entries.push_back({v, 1, t, t});
      index.insert(v, 0);
    } else if (segments) {
      ZhlSegment(entries, v, table.rowTime(row));
    } else if (const auto it = index.constFind(v); it != index.cend()) {
      ++entries[std::size_t(*it)].count;
    } else {
      // The index keeps positions, since growing the vector moves its entries. The size is read
      // before the push_back, while it still equals the new entry's position.
      index.insert(v, int(entries.size()));
      entries.push_back({v, 1, 0, 0});
    }
  }
  return entries;
}

QString SegmentDuration(double begin, double end) {
  // Times are in days. Rounding comes before the split into fields so that it carries: 59.6 s
  // becomes 60 and shows "01:00", not "00:60".
  const qint64 seconds = qint64(std::llround((end - begin) * model::kSecsPerDay));
  // The fields are taken from the magnitude, as / and % would give negative parts: -65 s shows
  // "-01:05".
  const qint64 s = std::llabs(seconds);
  const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
  // 3725 s gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, so "1:02:05"; 3599 s is still
  // "59:59".
  if (s >= 3600)
    return sign + QString::number(s / 3600) + QLatin1Char(':') + twoDigits(s / 60 % 60) + QLatin1Char(':') +
           twoDigits(s % 60);
  return sign + twoDigits(s / 60) + QLatin1Char(':') + twoDigits(s % 60);
}

ValueCount ZhlWerte(const DetailsTable &table, int column, Reporter &reporter) {
  ValueCount count;
  if (column < 0 || column >= table.columnCount())
    return count;
  const TableContext &ctx = table.context;
  const Kind kind = kindOf(ctx, table.columnCount());
  const QString header = table.headerText(column);
  count.caption = QString::fromUtf8(text::RSSTATISTIK) + QStringLiteral(" \"") + header + QLatin1Char('"');
  if (ctx.source == kRadio && kind != Kind::PX4)
    count.caption += radioCaption(column);

  const CountLayout layout = CountLayoutOf(ctx, table.columnCount(), column);
  count.header << header << QString::fromUtf8(text::RSANZAHL);
  if (layout != CountLayout::Plain)
    count.header << QString::fromUtf8(text::RSBESCHREIBUNG);
  if (layout == CountLayout::Segments)
    count.header << QString::fromUtf8(text::RSVON) << QString::fromUtf8(text::RSBIS)
                 << QString::fromUtf8(text::RSDAUER);

  const std::vector<ZhlEntry> entries = ZhlEntries(table, column);
  count.rows.reserve(entries.size());
  for (const ZhlEntry &e : entries) {
    // The header's length fixes the cells: row[2] exists only when the layout is not Plain, row[3]
    // to row[5] only for Segments. The layout tests below keep the writes within that.
    QStringList row(count.header.size());
    row[0] = sk_common::FormSR(e.text, 4);
    row[1] = sk_common::IntToStrFL(e.count, 6);
    if (layout != CountLayout::Plain) {
      const Description d = describe(kind, ctx, column, e.text);
      if (d.failed) {
        // Logged per entry, not per record: an unreadable value is reported once in value mode,
        // but again for every segment that holds it.
        reporter.log(QString::fromUtf8(details::text::RSERROR) + QString::fromUtf8(errorLocation(kind, ctx)));
      } else {
        row[2] = d.text;
        if (d.times && layout == CountLayout::Segments) {
          row[3] = hms(e.begin);
          row[4] = hms(e.end);
          row[5] = SegmentDuration(e.begin, e.end);
        }
      }
    }
    count.rows.push_back(std::move(row));
  }
  return count;
}

} // namespace skalorin::values

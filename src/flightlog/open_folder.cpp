#include "flightlog/open_folder.h"

#include "model/vehicle_type.h"

#include <QHash>
#include <algorithm>

namespace skalorin::flightlog {

namespace {

class BlockLines : public LogLines {
public:
  explicit BlockLines(std::shared_ptr<const Overview> overview) : overview_(std::move(overview)) {}
  // The braces, the header and the totals beside the flights' rows.
  qint64 size() const override { return qint64(overview_->rows.size()) + (overview_->hasTotals ? 4 : 3); }
  QString line(qint64 index) const override {
    if (lines_.isEmpty())
      lines_ = OverviewDump(*overview_); // the log reads all of them, on the thread that shows it
    return lines_.value(index);
  }

private:
  std::shared_ptr<const Overview> overview_;
  mutable QStringList lines_;
};

} // namespace

std::shared_ptr<const LogLines> OverviewBlockLines(std::shared_ptr<const Overview> overview) {
  return std::make_shared<BlockLines>(std::move(overview));
}

OpenedFolder OpenFolder(const QString &folder, const model::LogSettings &settings, Reporter &reporter,
                        OverviewBlock block) {
  OpenedFolder opened;
  opened.folder = folder;
  model::LogContext context;
  context.settings = settings;
  opened.thunderbird = model::GetDefVT(context);
  opened.probe = CheckNumTurns(folder, context.vehicleType, reporter);
  if (opened.probe.count() == 0)
    return opened;
  // The flight list sorts its keys by their text; the overview and the per-flight values follow it.
  QStringList &keys = opened.probe.keys;
  std::stable_sort(keys.begin(), keys.end());
  opened.overview = BuildOverview(folder, opened.probe, settings, reporter);

  // A key listed twice has its warning bits at its first place.
  QHash<QString, int> flightIndex;
  for (qsizetype i = keys.size() - 1; i >= 0; --i)
    flightIndex.insert(keys[i], int(i));
  opened.warnBits.assign(std::size_t(keys.size()), 0);
  for (const OverviewRow &row : opened.overview.rows)
    if (const int i = flightIndex.value(row.cells[0], -1); i >= 0)
      opened.warnBits[std::size_t(i)] |= row.warnBits;
  if (opened.overview.hasTotals) {
    opened.TEND = opened.overview.lastEnd;
    if (block == OverviewBlock::Logged)
      for (const QString &line : OverviewDump(opened.overview))
        reporter.log(line);
  }
  return opened;
}

} // namespace skalorin::flightlog

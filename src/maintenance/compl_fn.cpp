#include "maintenance/compl_fn.h"

#include <QLocale>
#include <QTimeZone>

namespace skalorin::maintenance {

QString ComplFN(const QString &base, const QDateTime &time, int type, model::RandomSource &random) {
  const QLocale c = QLocale::c();
  switch (static_cast<SuffixType>(type)) {
  case SuffixType::DateTime:
    return base + c.toString(time, QStringLiteral("yyyy-MM-dd_HHmmss"));
  case SuffixType::Date:
    return base + c.toString(time, QStringLiteral("yyyy-MM-dd"));
  case SuffixType::PosixTime: {
    // The wall-clock fields read as if they were UTC: the number does not depend on the zone.
    const QDateTime asUtc(time.date(), QTime(time.time().hour(), time.time().minute(), time.time().second()),
                          QTimeZone::utc());
    return base + QString::number(asUtc.toSecsSinceEpoch());
  }
  case SuffixType::RandomNumber:
    return base + QString::number(random.next(89999) + 10000);
  }
  return base;
}

} // namespace skalorin::maintenance

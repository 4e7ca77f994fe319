#pragma once

// For a test that depends on the zone: sets the zone it means (TZ) for its lifetime and restores
// the zone the suite runs in afterwards, so the test holds on any machine and leaves the next alone.

#include <QByteArray>
#include <QtGlobal>
#include <ctime>

class ZoneGuard {
public:
  explicit ZoneGuard(const char *zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~ZoneGuard() {
    if (had_)
      qputenv("TZ", old_);
    else
      qunsetenv("TZ");
    tzset();
  }
  ZoneGuard(const ZoneGuard &) = delete;
  ZoneGuard &operator=(const ZoneGuard &) = delete;

private:
  bool had_;
  QByteArray old_;
};

/*
 * Switches the time zone of the whole process for the lifetime of an object, with tzset making the
 * C library take up each change.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Sets TZ for one test and restores it afterwards.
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
  // Kept beside old_, since an unset TZ and an empty one both read as empty.
  bool had_;
  QByteArray old_;
};

#pragma once
// TEMPORARY stand-ins until the shared model lands; every function here is replaced by a call into
// src/model. Not for landing.

#include "model/datetime.h"
#include "model/line_list.h"
#include "model/sk_common.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <charconv>
#include <memory>
#include <vector>

namespace skalorin::details::dep {

using LineList = model::LineList;

inline double StrToFloatN(QByteArrayView t) {
  return sk_common::StrToFloatN(t);
}

// The platform's integer reading with a default: leading blanks allowed, nothing behind the digits.
inline int StrToIntDef(QByteArrayView t, int def) {
  qsizetype i = 0;
  while (i < t.size() && t[i] == ' ')
    ++i;
  const char *b = t.data() + i, *e = t.data() + t.size();
  if (b != e && *b == '+')
    ++b;
  int v = 0;
  auto [p, ec] = std::from_chars(b, e, v);
  return ec == std::errc() && p == e && b != e ? v : def;
}

inline double ZeitToDT(QByteArrayView t, int selector, bool androidUtc) {
  return model::ZeitToDT(t, selector, androidUtc);
}

struct FMode {
  int tag;
  int vtype;
};
inline bool FModeFinden(const QStringList &h, int &tag, int &vtype) {
  if (h.size() > 19 && h[19] == "1") {
    tag = 17;
    vtype = 1;
    return true;
  }
  for (int i = 0; i < h.size(); ++i) {
    if (h[i] == "f_mode") {
      tag = i;
      return true;
    }
    if (h[i] == "fMode") {
      tag = i;
      vtype = 10;
      return true;
    }
  }
  return false;
}

inline QString VTypeToStr(int v) {
  return QString("Type %1").arg(v);
}
inline bool IsFlyingMode(QByteArrayView mode, int vt, bool valid) {
  (void)vt;
  (void)valid;
  int m = StrToIntDef(mode, 999);
  return m >= 0 && m <= 7;
}
inline QString GoogleMapsLink(const QString &lat, const QString &lon) {
  return "https://maps.google.com/maps?q=" + lat + "," + lon + "&z=16&t=h&om=0";
}
inline QString BrCoordFormat(const QString &t) {
  QString s = t.trimmed();
  if (s.size() > 7)
    s.insert(s.size() - 7, '.');
  return s;
}
inline bool BrGPSFix(QByteArrayView t) {
  return (StrToIntDef(t.trimmed(), 0) & 0x80) != 0;
}

} // namespace skalorin::details::dep

#pragma once
// TEMPORARY stand-ins until the shared model lands; every function here is replaced by a call into
// src/model. Not for landing.

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace skalorin::details::dep {

class LineList {
public:
  bool load(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
      return false;
    data_ = f.readAll();
    starts_.clear();
    ends_.clear();
    qsizetype i = 0, n = data_.size();
    while (i < n) {
      qsizetype s = i;
      while (i < n && data_[i] != '\n' && data_[i] != '\r')
        ++i;
      starts_.push_back(s);
      ends_.push_back(i);
      if (i < n && data_[i] == '\r' && i + 1 < n && data_[i + 1] == '\n')
        ++i;
      if (i < n)
        ++i;
    }
    return true;
  }
  void setText(const QByteArray &d) {
    data_ = d;
    starts_.clear();
    ends_.clear();
  }
  qsizetype size() const { return qsizetype(starts_.size()); }
  QByteArrayView line(qsizetype i) const {
    return QByteArrayView(data_.constData() + starts_[i], ends_[i] - starts_[i]);
  }

private:
  QByteArray data_;
  std::vector<qsizetype> starts_, ends_;
};

inline void splitFields(QByteArrayView line, char sep, std::vector<QByteArrayView> &out) {
  out.clear();
  qsizetype s = 0;
  for (qsizetype i = 0; i < line.size(); ++i)
    if (line[i] == sep) {
      out.push_back(line.sliced(s, i - s));
      s = i + 1;
    }
  out.push_back(line.sliced(s));
}

inline double StrToFloatN(QByteArrayView t) {
  QByteArray b = t.toByteArray();
  double mult = 1;
  if (b.contains('E')) {
    if (b.contains("E7")) {
      b.replace("E7", "");
      b.replace("e7", "");
    } else if (b.contains("E8")) {
      mult = 10;
      b.replace("E8", "");
      b.replace("e8", "");
    } else if (b.contains("E9")) {
      mult = 100;
      b.replace("E9", "");
      b.replace("e9", "");
    }
  }
  bool ok = false;
  double v = b.toDouble(&ok);
  return ok ? v * mult : 0;
}

inline int StrToIntDef(QByteArrayView t, int def) {
  bool ok = false;
  int v = t.toByteArray().toInt(&ok);
  return ok ? v : def;
}

inline double ZeitToDT(QByteArrayView t, int selector, bool androidUtc) {
  QString s = QString::fromUtf8(t);
  QDateTime dt;
  if (selector == 13)
    dt = QDateTime::fromString(s.left(23), "yyyy-MM-dd HH:mm:ss.zzz");
  else if (selector == 90)
    dt = QDateTime::fromString(s.left(19), "yyyy-MM-dd HH:mm:ss");
  else if (selector == 91) {
    QTime tm = QTime::fromString(s.left(8), "HH:mm:ss");
    return tm.isValid() ? tm.msecsSinceStartOfDay() / 86400000.0 : 0;
  } else
    dt = QDateTime::fromString(s.left(21), "yyyyMMdd HH:mm:ss:zzz");
  if (!dt.isValid())
    return 0;
  (void)androidUtc;
  QDate base(1899, 12, 30);
  return base.daysTo(dt.date()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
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

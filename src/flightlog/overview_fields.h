#pragma once

#include <QByteArrayView>
#include <array>

// How the overview reads the record fields it needs, record after record, without text copies.
namespace skalorin::flightlog {

// Record times as ZeitToDT reads them by `selector`. A record with the stamp of the one before
// (several records a second) gets that value again without a new reading.
class StampReader {
public:
  explicit StampReader(int selector, bool androidUtc = false);
  double read(QByteArrayView text);

private:
  int selector_;
  bool androidUtc_;
  bool memo_;
  std::array<char, 32> last_{};
  qsizetype lastSize_ = -1; // none kept
  double value_ = 0;
};

// A Breeze coordinate field as BrCoordToFloat reads it (an integer of 1e-7 degrees: "-123456" is
// -0.0123456). The usual form, a sign and up to 12 digits, is worked out directly.
double BreezeCoordinate(QByteArrayView field);

// Whether a field is "true" in any letter case, blanks around it allowed.
bool IsTrue(QByteArrayView field);

} // namespace skalorin::flightlog

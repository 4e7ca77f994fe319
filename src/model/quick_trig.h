#pragma once

// The platform's extended-precision sine and cosine of small angles, bit for bit, in a part of
// their time. The value is worked out from a table of anchors to about 72 bits and rounded once to
// a long double; that is the platform's result unless the exact value lies so near the midpoint
// between two long doubles that the platform's own error may carry it across. There the platform
// is asked (one value in eight for the sine and cosine, one in a hundred for the cosine near 0).
namespace skalorin::model {

// sincosl(x) for 1/8 <= |x| <= pi/4; false outside.
bool QuickSinCos(long double x, long double &sine, long double &cosine);
// QuickSinCos for angles that lie near each other (the latitudes of a track): each is worked out
// from an anchor within 2^-17 of it (about 800 m of latitude) by the first terms of the series,
// and the anchor moves only to an angle farther away. The same values, in a part of the time.
class NearSinCos {
public:
  bool sinCos(long double x, long double &sine, long double &cosine);

private:
  long double anchor_ = -1; // none yet
  double sinHi_ = 0, sinLo_ = 0, cosHi_ = 0, cosLo_ = 0;
};

// cosl(x) for |x| <= 1/2048 (steps of up to 13 km on the earth); false outside and near a midpoint.
bool QuickCos(long double x, long double &cosine);

} // namespace skalorin::model

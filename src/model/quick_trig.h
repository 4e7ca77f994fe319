#pragma once

// The platform's extended-precision sine and cosine of small angles, bit for bit, in a part of
// their time. The value is worked out from a table of anchors to about 72 bits and rounded once to
// a long double; that is the platform's result unless the exact value lies so near the midpoint
// between two long doubles that the platform's own error may carry it across. There the platform
// is asked (one value in eight for the sine and cosine, one in a hundred for the cosine near 0).
namespace skalorin::model {

// sincosl(x) for 1/8 <= |x| <= pi/4; false outside.
bool QuickSinCos(long double x, long double &sine, long double &cosine);
// cosl(x) for |x| <= 1/2048 (steps of up to 13 km on the earth); false outside and near a midpoint.
bool QuickCos(long double x, long double &cosine);

} // namespace skalorin::model

#pragma once
// TEMPORARY: stands in for the shared map-link helper until it is on main. Not for landing.
#include <QString>
namespace skalorin::details::dep {
inline QString GoogleMapsLink(const QString &lat, const QString &lon) {
  return "https://maps.google.com/maps?q=" + lat + "," + lon + "&z=16&t=h&om=0";
}
} // namespace skalorin::details::dep

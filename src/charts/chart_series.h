#pragma once

// The points of one chart series as the core computes them for the window: time order, x a day-based
// date-time, y the value, and the details-table row each point came from, so that a cursor on a point
// finds its record even where records were skipped.

#include <cstddef>
#include <vector>

namespace skalorin::charts {

struct ChartSeries {
  std::vector<double> x; // date-times (days since 1899-12-30)
  std::vector<double> y; // values
  std::vector<int> row;  // details-table row of each point (-1: none)

  void add(double px, double py, int prow = -1) {
    x.push_back(px);
    y.push_back(py);
    row.push_back(prow);
  }
  std::size_t size() const { return x.size(); }
  bool empty() const { return x.empty(); }
  void clear() {
    x.clear();
    y.clear();
    row.clear();
  }
  void reserve(std::size_t n) {
    x.reserve(n);
    y.reserve(n);
    row.reserve(n);
  }
};

} // namespace skalorin::charts

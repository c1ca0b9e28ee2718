/*
 * Computes each record's plan distance from the eye and writes the resulting farthest-first row
 * order into the record table.
 */
#include "filereader/distanceorder.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "windows/desktop.h"

namespace gp {

void distanceOrder(Desktop& p, int count) {
  RecordTable& t = p.reader.table;
  RecordTable::Column& key = t.recdistance;
  const double ex = p.view.perpx + p.view.focusx;
  const double ey = p.view.perpy + p.view.focusy;
  for (int i = 1; i <= count; ++i) {
    auto r = static_cast<std::size_t>(i);
    t.recplanx[r] = planX(t.recplanx[r]);
    t.recplany[r] = planY(t.recplany[r]);
    double dx = ex - t.recplanx[r];
    double dy = ey - t.recplany[r];
    key[r] = std::pow(dx * dx + dy * dy, 0.5);
  }
  // A distance that is no number is never the greatest.
  auto sortKey = [&](int row) {
    double k = key[static_cast<std::size_t>(row)];
    // NaN keys sort as minus infinity, so they come last; for distances 5, NaN, 9 in rows 1 to 3
    // the order is 3, 1, 2.
    return std::isnan(k) ? -INFINITY : k;
  };
  // rows holds 1..count, matching the table's rows, which are numbered from 1.
  std::vector<int> rows(static_cast<std::size_t>(count));
  std::iota(rows.begin(), rows.end(), 1);
  std::stable_sort(rows.begin(), rows.end(),
                   [&](int a, int b) { return sortKey(a) > sortKey(b); });
  for (int i = 1; i <= count; ++i) {
    t.recdraworder[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i - 1)];
  }
}

}  // namespace gp

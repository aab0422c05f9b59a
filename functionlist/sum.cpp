// SPDX-License-Identifier: MIT
// The sum of two listed functions and the trace of one.
#include <algorithm>
#include <string>

#include "functionlist/sum.h"

namespace graf {

void sumOfRows(Commands& cmd, const std::vector<int>& selectedRows) {
  const PlotState& st = cmd.state();
  // The selection is sorted and duplicates dropped, so a row listed twice counts once and the pair
  // comes in ascending order; anything but two distinct rows inside the table only shows the
  // alert.
  std::vector<int> rows = selectedRows;
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  const bool inTable =
      std::all_of(rows.begin(), rows.end(), [&](int r) { return r >= 0 && r < st.table.functionCount; });
  if (rows.size() != 2 || !inTable) {
    cmd.alert(MessageType::Information, "Sajnos csak 2 függvény összegét tudom kiszámolni!");
    return;
  }
  cmd.recomputeViewCentre();
  cmd.showSelection(rows);

  // List rows count from 0 while the table's functions count from 1: row 0 is function 1.
  const int i = rows[0] + 1, j = rows[1] + 1;
  const Kind k1 = st.table.functionKind[i], k2 = st.table.functionKind[j];
  const double a1 = st.table.coefA[i], b1 = st.table.coefB[i], c1 = st.table.coefC[i];
  const double a2 = st.table.coefA[j], b2 = st.table.coefB[j], c2 = st.table.coefC[j];
  cmd.drawCurveOver(st.settings.colorSum,
                    [&](double t) { return evaluate(k1, a1, b1, c1, t) + evaluate(k2, a2, b2, c2, t); });
}

void traceRow(Commands& cmd, int row) {
  const PlotState& st = cmd.state();
  // A row outside the table, such as -1 when no row is current, draws nothing.
  if (row < 0 || row >= st.table.functionCount) return;
  cmd.plotCommand();
  const int n = row + 1;
  const Kind kind = st.table.functionKind[n];
  const double a = st.table.coefA[n], b = st.table.coefB[n], c = st.table.coefC[n];
  // The trace is drawn over the plot in colour 0, unlike the sum, which uses the settings' sum
  // colour.
  cmd.drawCurveOver(0, [&](double t) { return evaluate(kind, a, b, c, t); });
}

}  // namespace graf

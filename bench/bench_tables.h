// SPDX-License-Identifier: MIT
#pragma once
// The tables the redraw benchmarks draw: 50 functions each, sampled every
// 0.1, at a given zoom.
#include <cstddef>

#include "plot/kind.h"
#include "plot/plot_state.h"

namespace graf::bench {

// 50 functions of all four kinds in turn, coefficients ±100 with the signs
// varying from function to function, sampled every 0.1: most curves leave
// the picture at once.
inline graf::PlotState fullTable(int zoom) {
  graf::PlotState st;
  st.view.zoomFactor = zoom;
  st.settings.sampleStep = 0.1;
  st.table.functionCount = graf::kMaxFunctions;
  for (int i = 1; i <= graf::kMaxFunctions; ++i) {
    st.table.functionKind[i] = graf::kKinds[static_cast<std::size_t>((i - 1) % 4)].kind;
    st.table.coefA[i] = (i & 1) ? 100 : -100;
    st.table.coefB[i] = (i & 2) ? 100 : -100;
    st.table.coefC[i] = (i & 4) ? 100 : -100;
  }
  return st;
}

// 50 curves with A = ±100 that all cross the picture near the origin at
// every zoom: B and C within a few units, so each curve runs from the top or
// bottom edge to the other in a few columns.
inline graf::PlotState steepTable(int zoom) {
  graf::PlotState st;
  st.view.zoomFactor = zoom;
  st.settings.sampleStep = 0.1;
  st.table.functionCount = graf::kMaxFunctions;
  for (int i = 1; i <= graf::kMaxFunctions; ++i) {
    st.table.functionKind[i] = graf::kKinds[static_cast<std::size_t>((i - 1) % 4)].kind;
    st.table.coefA[i] = (i & 1) ? 100 : -100;
    st.table.coefB[i] = ((i * 7) % 11 - 5) * 0.5 / zoom;
    st.table.coefC[i] = ((i * 5) % 9 - 4) * 0.5 / zoom;
  }
  return st;
}

// 50 gentle curves that stay inside the picture over its whole width at the
// given zoom (the coefficients are scaled with it): every sample is drawn,
// the most work per sample.
inline graf::PlotState flatTable(int zoom) {
  graf::PlotState st;
  st.view.zoomFactor = zoom;
  st.settings.sampleStep = 0.1;
  st.table.functionCount = graf::kMaxFunctions;
  const double z = zoom;
  for (int i = 1; i <= graf::kMaxFunctions; ++i) {
    const double t = (i - 25.5) / 25.0;  // −1 .. 1 over the table
    const graf::Kind kind = graf::kKinds[static_cast<std::size_t>((i - 1) % 4)].kind;
    st.table.functionKind[i] = kind;
    switch (kind) {
      case graf::Kind::Linear: st.table.coefA[i] = 0.3 * t, st.table.coefB[i] = 20 * t / z; break;
      case graf::Kind::Quadratic:
        st.table.coefA[i] = 0.005 * t * z, st.table.coefB[i] = 0.1 * t, st.table.coefC[i] = -20 * t / z;
        break;
      case graf::Kind::Quadratic2:
        st.table.coefA[i] = -0.004 * t * z, st.table.coefB[i] = 5 * t / z, st.table.coefC[i] = 20 * t / z;
        break;
      case graf::Kind::AbsoluteValue:
        st.table.coefA[i] = 0.25 * t, st.table.coefB[i] = -5 * t / z, st.table.coefC[i] = -20 * t / z;
        break;
    }
  }
  return st;
}

struct Table {
  const char* name;
  graf::PlotState (*make)(int zoom);
};
inline constexpr Table kTables[] = {{"mixed", fullTable}, {"steep", steepTable}, {"flat", flatTable}};

}  // namespace graf::bench

// SPDX-License-Identifier: MIT
#include "plot/render.h"

#include "plot/background.h"

namespace graf {

void clearPicture(const PlotState& st, Painter& pic, Color faceColor) {
  const Color c = st.flags.pictureCleared ? faceColor : kWhite;
  pic.setPenColor(c);
  pic.setBrushColor(c);
  pic.clear();
}

void render(const PlotState& st, Painter& pic, const std::function<void()>& beforeCurve) {
  // ZoomFactor is always 1, 2, 4 or 8; anything else would make the loops
  // of the grid miss their exact end values.
  if (!rendersGrid(st)) return;
  pic.drawBackground(Background::of(st));
  if (st.table.functionCount == 0) return;
  const CurveSampling sampling = CurveSampling::of(st);
  for (int i = 1; i <= st.table.functionCount && i <= kMaxFunctions; ++i) {
    if (beforeCurve) beforeCurve();
    pic.setPenColor(kindColor(st.settings, st.table.functionKind[i]));
    pic.drawCurve(Curve::stored(sampling, st.table, i));
  }
}

}  // namespace graf

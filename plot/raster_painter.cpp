// SPDX-License-Identifier: MIT
#include "plot/raster_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "plot/render.h"

namespace graf {

namespace {

// Drawing code that uses the wide vector registers may leave their upper
// halves dirty, which slows every following scalar instruction on many x86
// processors until they are cleared. The redraw clears them on entry where
// the processor has them.
#if defined(__x86_64__) || defined(__i386__)
#if defined(__AVX__)
void clearUpperVectorState() { __builtin_ia32_vzeroupper(); }
#else
[[gnu::target("avx")]] void vzeroupper() { __builtin_ia32_vzeroupper(); }
void clearUpperVectorState() {
  if (__builtin_cpu_supports("avx")) vzeroupper();
}
#endif
#else
void clearUpperVectorState() {}
#endif

// Pixel positions within this bound are drawn through whole-number arrays,
// straight into the line for whole-number ends; beyond it, through the line
// for any ends, which has the same rule.
constexpr double kSmallLimit = kLineLimit;

using SampleColumns = RasterPainter::SampleColumns;

// Samples x from −80 in steps of the step while x < 80 and draws the segment
// from the point at x + step to the point at x, both rounded to whole
// pixels, where the point's y is f(x).
template <class F>
void sampleCurve(const CurveSampling& s, Color* pixels, Color pen, F f) {
  if (!s.ends) return;
  const auto column = [&](double x) { return roundHalfEven(unroundedColumn(s.unit, s.panX, x)); };
  const auto row = [&](double y) { return roundHalfEven(unroundedRow(s.unit, s.panY, y)); };
  // Each segment runs from the point at x + s back to the point at x; the
  // point at x + s is the end of the next segment, so it is worked out once.
  // A segment whose two columns lie on the same side beyond the picture sets
  // no pixel whatever its rows are, so its f values are not even computed.
  const auto beside = [](double a, double b) { return bothBeside<double>(a, b, Raster::kWidth); };
  double x = kSampleFrom;
  double px = column(x), py = 0;
  bool pyKnown = false;
  do {
    const double xn = x + s.step;
    const double nx = column(xn);
    if (beside(nx, px)) {
      pyKnown = false;
    } else {
      if (!pyKnown) py = row(f(x));
      const double ny = row(f(xn));
      drawLine(pixels, Raster::kWidth, Raster::kHeight, nx, ny, px, py, pen);
      py = ny;
      pyKnown = true;
    }
    px = nx;
    x = xn;
  } while (x < kSampleTo);
}

// The sample points and their columns; false when the step would never end
// or a column is too far out for the whole-number arrays (the curves are
// then sampled one by one).
bool sampleColumns(const CurveSampling& s, SampleColumns& sm) {
  if (!s.ends) return false;
  if (!((kSampleTo - kSampleFrom) / s.step < 1048576.0)) return false;  // steps this fine need no shared table
  double x = kSampleFrom;
  sm.x.push_back(x);
  do {
    x = x + s.step;
    sm.x.push_back(x);
  } while (x < kSampleTo);
  sm.column.resize(sm.x.size());
  for (std::size_t k = 0; k < sm.x.size(); ++k) {
    const double c = unroundedColumn(s.unit, s.panX, sm.x[k]);
    if (!(std::fabs(c) < kSmallLimit)) return false;
    sm.column[k] = static_cast<int>(roundSmall(c));
  }
  bool any = false;
  for (std::size_t k = 0; k + 1 < sm.x.size(); ++k) {
    if (bothBeside(sm.column[k], sm.column[k + 1], Raster::kWidth)) continue;
    if (!any) sm.first = k;
    sm.last = k;
    any = true;
  }
  return true;
}

// Where a curve can be skipped. Its rows are worked out exactly as they are
// drawn, with rounding errors of at most `slack` pixels against the true value
// of f at the same sample x. On a run of samples where the true f is monotone,
// every sample between two samples that lie at least a pixel beyond the same
// edge of the picture lies at least half a pixel beyond it (slack ≤ 1/4), so
// its row is beside the picture on that side and every segment between them
// is turned away: only the samples from the last such sample at the start of
// the run to the first one at its end are worked out, found by bisection.
struct Span {
  std::size_t first, last;  // samples first..last, segments first..last−1
};

// The side of the picture a row lies beyond by at least a pixel: −1 above,
// +1 below, 0 near or inside (and for NaN).
inline int farSide(double row) {
  if (row <= -2.0) return -1;
  if (row >= Raster::kHeight + 1.0) return 1;
  return 0;
}

// The samples p..q of a monotone run that can set pixels, or none.
template <class Row>
bool monotoneSpan(const Row& row, std::size_t p, std::size_t q, Span& out) {
  const int sp = farSide(row(p)), sq = farSide(row(q));
  if (sp != 0 && sp == sq) return false;  // the whole run lies beyond one edge
  std::size_t lo = p, hi = q;
  if (sp != 0) {  // the last sample still beyond the start's edge
    std::size_t in = q;
    while (in - lo > 1) {
      const std::size_t mid = lo + (in - lo) / 2;
      (farSide(row(mid)) == sp ? lo : in) = mid;
    }
  }
  if (sq != 0) {  // the first sample already beyond the end's edge
    std::size_t in = lo;
    while (hi - in > 1) {
      const std::size_t mid = in + (hi - in) / 2;
      (farSide(row(mid)) == sq ? hi : in) = mid;
    }
  }
  out = {lo, hi};
  return true;
}

// An upper bound of the rounding error of a row, in pixels: f takes at most
// five rounded operations on terms no larger than |A|·X² + |B|·X + |C| with
// X = 81 + |B| (|x| < 81), then the row two more. Infinite or NaN for
// coefficients that are not finite.
inline double rowSlack(double a, double b, double c, double u, int panY) {
  const double m = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
  const double reach = 81.0 + m;
  const double terms = m * reach * reach + m * reach + m;
  return 8.0 * 0x1p-53 * (u * terms + std::fabs(double(panY)) + 1024.0);
}

// The samples of one curve that can set pixels, as at most three spans in
// increasing order: the monotone runs of f on either side of its turning
// point, and the samples around that point. Returns their number.
template <Kind K, class Row>
int curveSpans(const SampleColumns& sm, double a, double b, const Row& row, Span* spans) {
  const std::size_t p = sm.first, q = sm.last + 1;
  // The turning point: A·x² + B·x has it at −B / (2A), computed within a
  // rounding error; the other two kinds at B exactly. Samples within `near` of
  // it form a run of their own, worked out in full.
  bool turns = false;
  double turn = 0, near = 0;
  if constexpr (K == Kind::Quadratic) {
    if (a != 0) {
      turns = true;
      turn = -b / (2.0 * a);
      near = 1e-9 * (1.0 + std::fabs(turn));
    }
  } else if constexpr (K != Kind::Linear) {
    turns = true;
    turn = b;
  }
  int count = 0;
  const auto run = [&](std::size_t from, std::size_t to) {
    if (to > from && monotoneSpan(row, from, to, spans[count])) ++count;
  };
  if (!turns) {
    run(p, q);
    return count;
  }
  const auto begin = sm.x.begin();
  // kl: the last sample before the turning point's neighbourhood (p − 1 when
  // none in p..q); kr: the first one after it (q + 1 when none).
  const auto below =
      std::lower_bound(begin + static_cast<std::ptrdiff_t>(p), begin + static_cast<std::ptrdiff_t>(q) + 1, turn - near);
  const auto above = std::upper_bound(below, begin + static_cast<std::ptrdiff_t>(q) + 1, turn + near);
  const auto kl = static_cast<std::ptrdiff_t>(below - begin) - 1;
  const auto kr = static_cast<std::ptrdiff_t>(above - begin);
  const auto sp = static_cast<std::ptrdiff_t>(p), sq = static_cast<std::ptrdiff_t>(q);
  if (kl > sp) run(p, static_cast<std::size_t>(std::min(kl, sq)));
  const std::ptrdiff_t ml = std::max(kl, sp), mr = std::min(kr, sq);
  if (mr > ml) spans[count++] = {static_cast<std::size_t>(ml), static_cast<std::size_t>(mr)};
  if (kr < sq) run(static_cast<std::size_t>(std::max(kr, sp)), q);
  return count;
}

// One stored curve: the rows of the samples that can set pixels, then each
// segment from its right end to its left end, as sampleCurve draws it. A
// curve with a row beyond the whole-number arrays is drawn by sampleCurve.
template <Kind K>
void drawStored(const CurveSampling& s, const SampleColumns& sm, Raster& raster, Color pen, double a, double b,
                double c, std::vector<int>& rows) {
  if (sm.first > sm.last) return;
  const double u = s.unit;
  const int panY = s.panY;
  const auto row = [&](std::size_t k) { return unroundedRow(u, panY, valueOf<K>(a, b, c, sm.x[k])); };
  Span spans[3];
  int count = 0;
  if (rowSlack(a, b, c, u, panY) <= 0.25)
    count = curveSpans<K>(sm, a, b, row, spans);
  else
    spans[count++] = {sm.first, sm.last + 1};
  int fit = 1;
  for (int i = 0; i < count; ++i)
    for (std::size_t k = spans[i].first; k <= spans[i].last; ++k) {
      const double v = row(k);
      const bool small = std::fabs(v) < kSmallLimit;  // false for NaN
      fit &= static_cast<int>(small);
      rows[k] = static_cast<int>(roundSmall(small ? v : 0.0));
    }
  if (!fit) {
    sampleCurve(s, raster.data(), pen, [&](double t) { return valueOf<K>(a, b, c, t); });
    return;
  }
  Color* const pixels = raster.data();
  for (int i = 0; i < count; ++i)
    for (std::size_t k = spans[i].first; k < spans[i].last; ++k)
      drawPixelLine(pixels, Raster::kWidth, Raster::kHeight, sm.column[k + 1], rows[k + 1], sm.column[k], rows[k], pen);
}

// The same background written over a picture of one colour, `base`, each
// pixel once with its final value. A row's pixels depend only on whether it
// is crossed by the grid's columns, is a grid row, is crossed by the y axis,
// lies among the x axis's ticks and is the x axis itself; each kind of row is
// made once and copied.
void writeBackground(const Background& bg, Color* pixels, Color base) {
  constexpr static int kW = Raster::kWidth, kH = Raster::kHeight;
  const auto fill = [](Color* row, PixelRun columns, Color c) {  // clipped to the row
    std::fill(row + std::clamp<std::int64_t>(columns.first, 0, kW), row + std::clamp<std::int64_t>(columns.end, 0, kW),
              c);
  };
  const auto atGridColumns = [&bg](Color* row, Color c) {
    for (int x = Background::kGridLeft + bg.unit; x <= Background::kGridRight; x += bg.unit) row[x] = c;
  };
  const PixelRun yAxis{bg.axisColumn, bg.axisColumn + 1};
  std::array<std::array<Color, kW>, 32> kinds;
  std::uint32_t made = 0;
  for (int y = 0; y < kH; ++y) {
    const bool gridColumns = Background::gridColumnRows().contains(y);
    const bool gridRow = bg.isGridRow(y);
    const bool yAxisRow = Background::yAxisRows().contains(y);
    const bool ticks = bg.xTickRows().contains(y);
    const bool xAxis = y == bg.axisRow;
    const unsigned kind = unsigned(gridColumns) | unsigned(gridRow) << 1 | unsigned(yAxisRow) << 2 |
                          unsigned(ticks) << 3 | unsigned(xAxis) << 4;
    Color* const row = kinds[kind].data();
    if (!(made & 1u << kind)) {
      made |= 1u << kind;
      // The lines in their drawing order, each over the ones before.
      std::fill(row, row + kW, base);
      if (gridColumns) atGridColumns(row, bg.gridColor);
      if (gridRow) fill(row, Background::gridRowColumns(), bg.gridColor);
      if (xAxis) fill(row, Background::xAxisColumns(), Background::kAxisColor);
      if (yAxisRow) fill(row, yAxis, Background::kAxisColor);
      if (ticks) atGridColumns(row, Background::kAxisColor);
      if (gridRow) fill(row, bg.yTickColumns(), Background::kAxisColor);
    }
    std::copy(row, row + kW, pixels + static_cast<std::ptrdiff_t>(y) * kW);
  }
}

}  // namespace

void RasterPainter::newPicture(Color c) {
  raster_.create();
  raster_.fill(c);
  columns_.known = false;
}

void RasterPainter::line(double x0, double y0, double x1, double y1, Color pen) {
  if (!raster_.exists()) return;
  drawLine(raster_.data(), Raster::kWidth, Raster::kHeight, x0, y0, x1, y1, pen);
}

void RasterPainter::box(int x1, int y1, int x2, int y2, Color pen, bool solid, Color brush) {
  constexpr int kW = Raster::kWidth, kH = Raster::kHeight;
  if (!raster_.exists() || x2 <= x1 || y2 <= y1) return;
  if (solid && pen == brush && x1 <= 0 && y1 <= 0 && x2 >= kW && y2 >= kH) {
    raster_.fill(brush);
    return;
  }
  Color* const p = raster_.data();
  // The part of the rectangle inside the raster.
  const int cx1 = std::max(x1, 0), cx2 = std::min(x2, kW);
  const int cy1 = std::max(y1, 0), cy2 = std::min(y2, kH);
  if (cx1 >= cx2 || cy1 >= cy2) return;
  auto row = [&](int y, Color c) {
    std::fill(p + static_cast<std::ptrdiff_t>(y) * kW + cx1, p + static_cast<std::ptrdiff_t>(y) * kW + cx2, c);
  };
  auto column = [&](int x, Color c) {
    for (int y = cy1; y < cy2; ++y) p[static_cast<std::ptrdiff_t>(y) * kW + x] = c;
  };
  if (solid)
    for (int y = cy1; y < cy2; ++y) row(y, brush);
  // The outline, unless it would only repaint the fill.
  if (solid && pen == brush) return;
  if (y1 >= 0) row(y1, pen);
  if (y2 - 1 < kH) row(y2 - 1, pen);
  if (x1 >= 0) column(x1, pen);
  if (x2 - 1 < kW) column(x2 - 1, pen);
}

void RasterPainter::text(int x, int y, const std::string& s, Color color, bool opaque, Color background) {
  if (!writesText()) return;
  raster_.textRenderer()->drawText(raster_, x, y, s, color, opaque, background);
}

void RasterPainter::background(const Background& bg) {
  clearUpperVectorState();
  columns_.known = false;
  if (!raster_.exists()) return;
  Color base = 0;
  if (raster_.pendingFill(base)) {
    writeBackground(bg, raster_.dataToOverwrite(), base);
    return;
  }
  Color* const pixels = raster_.data();
  bg.forEachLine([pixels](const BackgroundLine& l) {
    drawLine(pixels, Raster::kWidth, Raster::kHeight, double(l.column0), double(l.row0), double(l.column1),
             double(l.row1), l.color);
  });
}

const RasterPainter::SampleColumns& RasterPainter::columnsFor(const CurveSampling& s) {
  if (columns_.known && columns_.step == s.step && columns_.unit == s.unit && columns_.panX == s.panX) return columns_;
  columns_.step = s.step;
  columns_.unit = s.unit;
  columns_.panX = s.panX;
  columns_.known = true;
  columns_.x.clear();
  columns_.column.clear();
  columns_.first = 1;
  columns_.last = 0;
  columns_.shared = sampleColumns(s, columns_);
  if (columns_.shared) rows_.resize(columns_.x.size());
  return columns_;
}

void RasterPainter::curve(const Curve& c, Color pen) {
  if (!raster_.exists()) return;
  if (c.f) {
    sampleCurve(c.sampling, raster_.data(), pen, *c.f);
    return;
  }
  const SampleColumns& sm = columnsFor(c.sampling);
  if (!sm.shared) {
    sampleCurve(c.sampling, raster_.data(), pen, [&c](double t) { return evaluate(c.kind, c.a, c.b, c.c, t); });
    return;
  }
  switch (c.kind) {
    case Kind::Linear: drawStored<Kind::Linear>(c.sampling, sm, raster_, pen, c.a, c.b, c.c, rows_); break;
    case Kind::Quadratic: drawStored<Kind::Quadratic>(c.sampling, sm, raster_, pen, c.a, c.b, c.c, rows_); break;
    case Kind::Quadratic2: drawStored<Kind::Quadratic2>(c.sampling, sm, raster_, pen, c.a, c.b, c.c, rows_); break;
    case Kind::AbsoluteValue:
      drawStored<Kind::AbsoluteValue>(c.sampling, sm, raster_, pen, c.a, c.b, c.c, rows_);
      break;
  }
}

}  // namespace graf

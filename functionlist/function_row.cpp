// SPDX-License-Identifier: MIT
#include "functionlist/function_row.h"

#include "plot/numtext.h"

namespace graf {

namespace {

// Blanks after a value so the next column lines up: 1.50 gets three, 12.00 two, 100.00 one; a
// negative value is below 10, so -12.00 also gets three.
const char* gapAfter(double value) {
  if (value < 10) return "   ";
  if (value < 100) return "  ";
  return " ";
}

}  // namespace

std::string functionRow(int n, Kind kind, double a, double b, double c) {
  std::string row;
  if (n >= 0 && n < 10) row += '0';
  row += std::to_string(n);
  row += ". ";
  row += kindInfo(kind).listName;
  row += "   ";
  row += twoDecimals(a);
  row += gapAfter(a);
  row += twoDecimals(b);
  row += gapAfter(b);
  row += kind == Kind::Linear ? std::string("-") : twoDecimals(c);
  return row;
}

}  // namespace graf

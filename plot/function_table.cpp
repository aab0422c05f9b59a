// SPDX-License-Identifier: MIT
#include "plot/function_table.h"

namespace graf {

int FunctionTable::countNew() {
  // At the maximum the count stays, so the returned number is that of entry 50, which is already
  // stored.
  if (!full()) ++functionCount;
  return functionCount;
}

void FunctionTable::setCoefficients(int i, double a, double b, double c) {
  const auto k = static_cast<std::size_t>(i);
  coefA[k] = a;
  coefB[k] = b;
  // storedC reads the kind already in entry k, so put sets the kind first; a Linear entry gets 0
  // here.
  coefC[k] = storedC(functionKind[k], c);
}

void FunctionTable::put(int i, Kind kind, double a, double b, double c) {
  setKind(i, kind);
  setCoefficients(i, a, b, c);
}

bool FunctionTable::contains(Kind kind, double a, double b, double c, int below) const {
  // Entry 0 is skipped and entries above 50 are never read: below = 3 checks entries 1 and 2.
  for (std::size_t i = 1; static_cast<int>(i) < below && i <= kMaxFunctions; ++i)
    if (functionKind[i] == kind && coefA[i] == a && coefB[i] == b && coefC[i] == c) return true;
  return false;
}

void FunctionTable::removeLast() {
  if (functionCount > 0) --functionCount;
}

void FunctionTable::assignCount(int n) {
  // Clamped to 0..50: −4 gives 0, 70 gives 50.
  functionCount = static_cast<std::uint8_t>(n < 0 ? 0 : n > kMaxFunctions ? kMaxFunctions : n);
}

}  // namespace graf

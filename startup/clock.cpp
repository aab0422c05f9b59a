// SPDX-License-Identifier: MIT
#include "startup/clock.h"

#include <limits>

namespace graf {

// The unsigned subtraction still gives the right count when the second reading has wrapped past
// the first. Only the low 32 bits of the difference are then divided: a difference of 2^32 + 100
// ticks counts as 100.
std::int32_t clockFromTicks(std::uint64_t first, std::uint64_t second) {
  const std::uint64_t ticks = second - first;
  const auto low = static_cast<std::uint32_t>(ticks & 0xFFFFFFFFu);
  return static_cast<std::int32_t>(low / kTicksPerMhz);
}

std::int32_t clockFromStoredText(const std::optional<std::string>& text) {
  // A missing value and an unparseable one both give 0, which the start-up treats as a clock that
  // is not known yet.
  if (!text) return 0;
  return parseWholeNumber(*text).value_or(0);
}

bool clockOverrideAccepted(std::string_view text) {
  const std::optional<std::int32_t> mhz = parseWholeNumber(text);
  return mhz && *mhz >= 1 && *mhz <= 9999;
}

std::string clockOverrideRefusal(std::string_view text) { return "Érvénytelen érték: " + std::string(text) + "!"; }

double sampleStepForClock(std::int32_t mhz) {
  // The bounds are exclusive: 499 MHz gives 1.0, 500 and 1499 give 0.5, and 1500 gives 0.1.
  if (mhz < 500) return 1.0;
  if (mhz < 1500) return 0.5;
  return 0.1;
}

std::string optimizationNote(std::int32_t mhz) { return "Optimalizálás (" + std::to_string(mhz) + " MHz)"; }

std::string clockLabel(std::int32_t mhz) { return std::to_string(mhz) + " MHz"; }

}  // namespace graf

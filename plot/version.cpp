// SPDX-License-Identifier: MIT
#include "plot/version.h"

// The build defines GRAFOLIN_VERSION for this file alone, from the project's
// version.
#ifndef GRAFOLIN_VERSION
#error "GRAFOLIN_VERSION is defined by the build from the project's version"
#endif

namespace graf {

const char* const kVersion = GRAFOLIN_VERSION;
const char* const kProgramTitle = "Grafolin " GRAFOLIN_VERSION;

std::string aboutText() {
  return std::string("Grafolin\n") + kVersion + "-es verzió\nKészült: 2006. július - november";
}

}  // namespace graf

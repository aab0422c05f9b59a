// SPDX-License-Identifier: MIT
#pragma once
// The program's version as the build names it: the project's version in
// CMakeLists.txt, and the texts made from it.
#include <string>

namespace graf {

extern const char* const kVersion;       // "5.2"
extern const char* const kProgramTitle;  // "Grafolin 5.2": the main window's caption at start

// The about box: the name, the version and when it was made.
std::string aboutText();

}  // namespace graf

// SPDX-License-Identifier: MIT
#include "tests/support/isolation.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace graf::testing {

namespace {
// Built by the function-local static in isolateProcess on its first call, so the sandbox is set up
// at most once per process, and its destructor runs at process exit.
struct Sandbox {
  std::string dir;
  Sandbox() {
    // mkdtemp replaces the trailing XXXXXX in place, which is why it gets the string's writable
    // buffer and why tmpl holds the created path afterwards.
    std::string tmpl = (std::filesystem::temp_directory_path() / "grafolin-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot create a temporary directory");
    dir = tmpl;
    std::filesystem::create_directories(dir + "/home/.config");
    // HOME and the XDG variables are overwritten to point inside the sandbox, so per-user files
    // written by the code under test land there.
    setenv("HOME", (dir + "/home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir + "/home/.config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir + "/home/.local/share").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    // Tests never need a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::filesystem::create_directories(dir + "/work");
    if (chdir((dir + "/work").c_str()) != 0) throw std::runtime_error("cannot enter " + dir);
  }
  ~Sandbox() {
    std::error_code ec;
    // The directory is left before it is removed, and the error_code forms keep the destructor
    // from throwing.
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    // Read-only files must be writable again before they can go.
    for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
  }
};
}  // namespace

// previous_ is taken before any change, so the destructor can return there.
OwnFolder::OwnFolder() : previous_(std::filesystem::current_path().string()) {
  // The counter is shared by every OwnFolder in the process, and names that already exist are
  // skipped, so each object gets an unused folder such as own3.
  static int n = 0;
  std::filesystem::path dir;
  do dir = std::filesystem::current_path() / ("own" + std::to_string(++n));
  while (std::filesystem::exists(dir));
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
}

OwnFolder::~OwnFolder() {
  std::error_code ec;
  // Only the current folder is restored; the folder itself stays until the sandbox tree is
  // removed.
  std::filesystem::current_path(previous_, ec);
}

const std::string& isolateProcess() {
  static Sandbox sandbox;
  return sandbox.dir;
}

}  // namespace graf::testing

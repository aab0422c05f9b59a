// SPDX-License-Identifier: MIT
// Two programs that press "Ment" with automatic names in one folder at the
// same moment: each set gets a name of its own, and no set is lost.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "functionsets/function_set.h"
#include "functionsets/load_save.h"
#include "platform/files.h"
#include "platform/set_files.h"
#include "tests/support/fake_ui.h"

namespace graf::testing {
namespace {

// A save port that opens no dialog, so each save must pick an automatic name; it only counts
// closeWindow calls, and the test expects exactly one per program.
class AutomaticNameWindow : public SaveLoadPort {
 public:
  int closes = 0;
  void askFileToSave() override {}
  void askFileToOpen() override {}
  void setSaveLabel(const std::string&) override {}
  void setSaveEnabled(bool) override {}
  void setLoadedComment(const std::string&) override {}
  void setAckAndDiscardEnabled() override {}
  void closeWindow() override { ++closes; }
};

// One program: its own state, picture and windows, the set files of the disk.
struct Program {
  // Members are built in declaration order and later ones take references to earlier ones, so
  // session must follow ui, cmd must follow both, and saveLoad must come last.
  PlotState st;
  Raster pic;
  FakeUi ui;
  LoadSession session{ui};
  Commands cmd{st, pic, Ports{ui, session}};
  AutomaticNameWindow window;
  platform::SetFileSystem files;
  SaveLoad saveLoad{cmd, session, window, files};

  // Each program plots a linear function with its own first value, so the two programs' encoded
  // sets differ and a lost or doubled set shows up.
  explicit Program(const std::string& a) {
    saveLoad.commentEdited("verseny");
    ui.attach(cmd);
    cmd.selectKind(Kind::Linear);
    ui.type(a, "1", "");
    cmd.plotCommand();
  }
  // The bytes a save of this program should leave on disk: the plotted table with the same
  // comment.
  std::vector<std::uint8_t> record() const { return encodeFunctionSet(st.table, "verseny"); }
};

// A name that cannot be opened reads as empty, so a missing file never equals a saved record.
std::vector<std::uint8_t> contents(const char* name) {
  QFile f(QString::fromUtf8(name));
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray data = f.readAll();
  return {data.begin(), data.end()};
}

TEST(SaveRace, TwoProgramsSavingAtOnceKeepBothSets) {
  const QString home = QDir::currentPath();
  constexpr int kRounds = 150;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const QString folder = home + QStringLiteral("/verseny-%1").arg(round);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir::setCurrent(folder));
    // Every other round finds the first name already taken.
    if (round % 2) {
      QString error;
      ASSERT_EQ(platform::createWholeFile(QStringLiteral("fuggvenyek1.fv"), "regi", &error),
                platform::NewFile::Created);
    }
    Program first("2"), second("3");
    // Each thread counts itself in and spins until both have, so the two saves start as close
    // together as possible.
    std::atomic<int> ready{0};
    const auto save = [&ready](Program& p) {
      ++ready;
      while (ready.load() < 2) std::this_thread::yield();
      p.saveLoad.save();
    };
    std::thread a(save, std::ref(first)), b(save, std::ref(second));
    a.join();
    b.join();

    EXPECT_EQ(first.window.closes, 1);
    EXPECT_EQ(second.window.closes, 1);
    // In odd rounds fuggvenyek1.fv already exists, so the automatic names start at 2: round 3
    // expects fuggvenyek2.fv and fuggvenyek3.fv.
    const int base = round % 2 ? 2 : 1;
    const std::string one = "fuggvenyek" + std::to_string(base) + ".fv";
    const std::string two = "fuggvenyek" + std::to_string(base + 1) + ".fv";
    std::vector<std::vector<std::uint8_t>> stored = {contents(one.c_str()), contents(two.c_str())};
    std::vector<std::vector<std::uint8_t>> saved = {first.record(), second.record()};
    // Sorting both lists drops which program got which name.
    std::sort(stored.begin(), stored.end());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(stored, saved) << "a set was lost or overwritten";
    if (round % 2) {
      EXPECT_EQ(contents("fuggvenyek1.fv"), std::vector<std::uint8_t>({'r', 'e', 'g', 'i'}));
    }
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    // Hidden names are listed too, so any leftover temporary file raises the count above 2, or
    // above 3 with the existing file.
    EXPECT_EQ(left.size(), round % 2 ? 3 : 2) << left.join(' ').toStdString() << ": no temporary file stays";
    ASSERT_TRUE(QDir::setCurrent(home));
  }
}

}  // namespace
}  // namespace graf::testing

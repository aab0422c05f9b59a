// SPDX-License-Identifier: MIT
#include "platform/help_viewer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <ostream>

// Readable failure messages for Qt strings.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using graf::HelpViewer;

// The jump identifiers the program's windows use.
const QStringList kTopics = {
    QStringLiteral("Függvény ábrázolása"),
    QStringLiteral("Függvény törlése"),
    QStringLiteral("Függvényablak"),
    QStringLiteral("Program beállítása"),
    QStringLiteral("Függvény töltése és mentése"),
    QStringLiteral("Üdvözlés"),
};

// Returns an empty array when the file cannot be opened, which the isEmpty check in
// ShipsBesideTheProgram turns into a failure.
QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Walks every fragment of every block and gathers the anchor names of its character format into a
// set.
QSet<QString> anchorNames(const QTextDocument& doc) {
  QSet<QString> names;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      for (const QString& n : it.fragment().charFormat().anchorNames()) names.insert(n);
  return names;
}

// Each test gets a folder of its own and a viewer that looks there.
class HelpViewerTest : public ::testing::Test {
 protected:
  // Fails the test if the temporary folder could not be made, then points the viewer at it. Each
  // test starts with an empty folder unless install() copies the help in.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    viewer.setDirectory(dir.path());
  }
  // Copies the help source under the given name, whose case is what several tests vary.
  void install(const QString& name) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(GRAFOLIN_HELP_SOURCE), dir.filePath(name)));
  }
  // The text of the paragraph at the top of the viewer's text area.
  QString topLine() const { return viewer.browser()->cursorForPosition(QPoint(8, 2)).block().text().trimmed(); }
  // 0 means the view is at the very top of the document.
  int scroll() const { return viewer.browser()->verticalScrollBar()->value(); }

  // Created under the current folder rather than the system temp; QTemporaryDir replaces the X's
  // with a unique suffix and removes the folder with the fixture.
  QTemporaryDir dir{QDir::currentPath() + QStringLiteral("/help-XXXXXX")};
  HelpViewer viewer;
};

// An anchor is "t-" followed by the topic's UTF-8 bytes: ASCII letters and digits are kept, every
// other byte becomes _ and two upper-case hex digits. For example, "a b" gives t-a_20b. An
// underscore is itself encoded, so "a_20b" gives t-a_5F20b and stays apart from "a b". The
// decomposed form must give the same anchor as the composed "Üdvözlés".
TEST(HelpAnchor, EncodesEveryByteButAsciiLettersAndDigits) {
  const struct {
    QString topic;
    QString anchor;
  } cases[] = {
      {QStringLiteral("Üdvözlés"), QStringLiteral("t-_C3_9Cdv_C3_B6zl_C3_A9s")},
      {QStringLiteral("Függvény törlése"), QStringLiteral("t-F_C3_BCggv_C3_A9ny_20t_C3_B6rl_C3_A9se")},
      {QStringLiteral("Program beállítása"), QStringLiteral("t-Program_20be_C3_A1ll_C3_ADt_C3_A1sa")},
      {QStringLiteral("a b"), QStringLiteral("t-a_20b")},
      {QStringLiteral("a_20b"), QStringLiteral("t-a_5F20b")},
      {QStringLiteral("x-1"), QStringLiteral("t-x_2D1")},
      // Decomposed accents (U with a combining diaeresis) name the same topic.
      {QStringLiteral("U\u0308dvo\u0308zle\u0301s"), QStringLiteral("t-_C3_9Cdv_C3_B6zl_C3_A9s")},
  };
  for (const auto& c : cases) EXPECT_EQ(graf::helpAnchor(c.topic), c.anchor) << c.topic.toStdString();
}

// Case changes, a trailing space and look-alike escapes must all give different anchors, and every
// anchor must match the safe pattern. The set size equals the list size only if no two anchors
// collide.
TEST(HelpAnchor, DistinctTopicsGetDistinctSafeAnchors) {
  QStringList topics = kTopics;
  topics << QStringLiteral("a b") << QStringLiteral("a_20b") << QStringLiteral("a%20b")
         << QStringLiteral("függvény ábrázolása") << QStringLiteral("Függvény ábrázolása ");
  QSet<QString> anchors;
  const QRegularExpression safe(QStringLiteral("^t-[A-Za-z0-9_-]*$"));
  for (const QString& t : topics) {
    const QString a = graf::helpAnchor(t);
    EXPECT_TRUE(safe.match(a).hasMatch()) << a.toStdString();
    anchors.insert(a);
  }
  EXPECT_EQ(anchors.size(), topics.size());
}

// When several case variants exist, the all-lower-case name wins; between Help.hlp and HELP.HLP,
// the all-upper-case one wins. Names that merely contain help.hlp never match.
TEST(HelpFile, FoundUnderAnyCaseVariantOfItsName) {
  const struct {
    QStringList present;
    QString found;
  } cases[] = {
      {{"help.hlp"}, "help.hlp"},
      {{"HELP.HLP"}, "HELP.HLP"},
      {{"Help.Hlp"}, "Help.Hlp"},
      {{"HELP.HLP", "help.hlp", "Help.hlp"}, "help.hlp"},
      {{"Help.hlp", "HELP.HLP"}, "HELP.HLP"},
      {{"help.hlp.bak", "xhelp.hlp", "help.txt"}, ""},
      {{}, ""},
  };
  for (const auto& c : cases) {
    // A fresh folder per case, so files from earlier cases cannot be found.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/find-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : c.present) {
      QFile f(dir.filePath(name));
      // Opening for writing creates an empty file; the content plays no part in the search.
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // findHelpFile gives the full path inside the folder, or a null QString when nothing matches.
    const QString expected = c.found.isEmpty() ? QString() : dir.filePath(c.found);
    EXPECT_EQ(graf::findHelpFile(dir.path()), expected) << c.present.join(',').toStdString();
  }
}

// A directory named help.hlp must not be taken for the file.
TEST(HelpFile, AFolderOfThatNameIsNoHelpFile) {
  QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/find-XXXXXX"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("help.hlp")));
  EXPECT_EQ(graf::findHelpFile(dir.path()), QString());
}

TEST(HelpFile, AnInstalledProgramFindsItInItsShareFolder) {
  // PREFIX/bin holds the program; PREFIX/share/grafolin the installed help.
  const struct {
    QStringList present;  // help files, relative to PREFIX
    const char* folder;   // the help folder found, relative to PREFIX
  } cases[] = {
      {{"share/grafolin/help.hlp"}, "share/grafolin"},
      {{"share/grafolin/HELP.HLP"}, "share/grafolin"},
      {{"bin/help.hlp", "share/grafolin/help.hlp"}, "bin"},  // the build folder's way wins
      {{"share/help.hlp", "help.hlp"}, "bin"},               // nowhere it is looked for
      {{}, "bin"},
  };
  // The bin folder itself is the answer whenever nothing is found in the two places searched, and
  // a help file in bin wins over one in share/grafolin.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.present.join(',').toStdString());
    QTemporaryDir prefix(QDir::currentPath() + QStringLiteral("/prefix-XXXXXX"));
    ASSERT_TRUE(prefix.isValid());
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString& name : c.present) {
      // Creates the parent folder of each relative name before the file itself.
      ASSERT_TRUE(QDir(prefix.path()).mkpath(QFileInfo(name).path()));
      QFile f(prefix.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(graf::helpFolderOfProgram(prefix.filePath(QStringLiteral("bin"))),
              prefix.filePath(QString::fromLatin1(c.folder)));
  }
}

// The two paths come from build-defined macros. The shipped copy must exist, be non-empty and be
// byte-identical to the source.
TEST(HelpFile, ShipsBesideTheProgram) {
  const QByteArray shipped = readAll(QStringLiteral(GRAFOLIN_HELP_SHIPPED));
  ASSERT_FALSE(shipped.isEmpty());
  EXPECT_EQ(shipped, readAll(QStringLiteral(GRAFOLIN_HELP_SOURCE)));
}

// Loads the help through QTextDocument's HTML parser. Its anchor names must be exactly those of
// kTopics, and every link must be a fragment pointing at one of them. At least one link must
// exist, so an empty file cannot pass.
TEST(HelpFile, HasExactlyOneSectionPerTopicAndNoDeadLinks) {
  QTextDocument doc;
  doc.setHtml(QString::fromUtf8(readAll(QStringLiteral(GRAFOLIN_HELP_SOURCE))));
  QSet<QString> expected;
  for (const QString& t : kTopics) expected.insert(graf::helpAnchor(t));
  EXPECT_EQ(anchorNames(doc), expected);

  int links = 0;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QString href = it.fragment().charFormat().anchorHref();
      if (href.isEmpty()) continue;
      ++links;
      // Stops at the first link that is not a fragment inside the document.
      ASSERT_TRUE(href.startsWith('#')) << href.toStdString();
      // mid(1) drops the leading '#'.
      EXPECT_TRUE(expected.contains(href.mid(1))) << href.toStdString();
    }
  EXPECT_GT(links, 0);
}

// One test instance per topic, each with its own folder and viewer from HelpViewerTest.
class HelpTopicTest : public HelpViewerTest, public ::testing::WithParamInterface<QString> {};

TEST_P(HelpTopicTest, OpensAtTheTopicsHeading) {
  install(QStringLiteral("help.hlp"));
  viewer.openTopic(GetParam());
  ASSERT_NE(viewer.window(), nullptr);
  EXPECT_TRUE(viewer.window()->isVisible());
  EXPECT_EQ(viewer.message(), QString());
  EXPECT_TRUE(graf::documentHasAnchor(*viewer.browser()->document(), graf::helpAnchor(GetParam())));
  // The topic's heading, which carries its identifier, heads the view.
  EXPECT_EQ(topLine(), GetParam());
  // Only Üdvözlés is allowed to sit at scroll 0, as the top of the file; every other topic must
  // have scrolled the view.
  if (GetParam() != QStringLiteral("Üdvözlés")) {
    EXPECT_GT(scroll(), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryTopic, HelpTopicTest, ::testing::ValuesIn(kTopics));

TEST_F(HelpViewerTest, UpperCaseFileNameIsFound) {
  install(QStringLiteral("HELP.HLP"));
  viewer.openTopic(QStringLiteral("Függvényablak"));
  EXPECT_EQ(viewer.message(), QString());
  EXPECT_EQ(topLine(), QStringLiteral("Függvényablak"));
}

// Nothing is installed, so the folder is empty: the message names the folder with native
// separators and the browser stays empty.
TEST_F(HelpViewerTest, MissingFileIsReportedInTheViewer) {
  viewer.openTopic(QStringLiteral("Üdvözlés"));
  ASSERT_NE(viewer.window(), nullptr);
  EXPECT_TRUE(viewer.window()->isVisible());
  EXPECT_TRUE(viewer.message().startsWith(QStringLiteral("A súgófájl (help.hlp) nem található.")))
      << viewer.message().toStdString();
  EXPECT_TRUE(viewer.message().contains(QDir::toNativeSeparators(dir.path())));
  EXPECT_TRUE(viewer.browser()->toPlainText().isEmpty());
}

// A folder that does not exist is reported with the same opening text as an empty one.
TEST_F(HelpViewerTest, MissingFolderIsReportedInTheViewer) {
  viewer.setDirectory(dir.filePath(QStringLiteral("nincs")));
  viewer.openTopic(QStringLiteral("Üdvözlés"));
  EXPECT_TRUE(viewer.message().startsWith(QStringLiteral("A súgófájl (help.hlp) nem található.")));
}

TEST_F(HelpViewerTest, MissingFileNamesEveryFolderSearched) {
  // With no directory set, the message must list both folders that helpFoldersOfProgram gives for
  // the test binary's folder. The test skips if a help file already lies in one of them, since the
  // missing case could not then occur.
  viewer.setDirectory(QString());
  const QStringList folders = graf::helpFoldersOfProgram(QCoreApplication::applicationDirPath());
  ASSERT_EQ(folders.size(), 2);
  for (const QString& folder : folders) {
    if (!graf::findHelpFile(folder).isEmpty()) GTEST_SKIP() << "a help file lies in " << folder.toStdString();
  }
  viewer.openTopic(QStringLiteral("Üdvözlés"));
  EXPECT_TRUE(viewer.message().contains(QStringLiteral("Keresett mappák: ")));
  for (const QString& folder : folders) {
    EXPECT_TRUE(viewer.message().contains(QDir::toNativeSeparators(folder))) << viewer.message().toStdString();
  }
}

TEST_F(HelpViewerTest, UnreadableFileIsReportedInTheViewer) {
  // A link that leads nowhere carries the name but cannot be opened.
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("sehol")), dir.filePath(QStringLiteral("help.hlp"))));
  viewer.openTopic(QStringLiteral("Üdvözlés"));
  EXPECT_TRUE(viewer.message().startsWith(QStringLiteral("A súgófájl (")));
  // Only the opening text and the reason at the end are fixed; the path inside the parentheses is
  // left unchecked.
  EXPECT_TRUE(viewer.message().endsWith(QStringLiteral(") nem olvasható: a fájl nem létezik.")))
      << viewer.message().toStdString();
}

// A pipe by the help file's name is never waited on: with no writer, opening
// it for reading would block the program.
TEST_F(HelpViewerTest, APipeInPlaceOfTheHelpFileIsReportedWithoutWaiting) {
  // mkfifo returns 0 on success; mode 0600 makes the pipe readable and writable by the owner only.
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("help.hlp"))).constData(), 0600), 0);
  viewer.openTopic(QStringLiteral("Üdvözlés"));
  EXPECT_TRUE(
      viewer.message().endsWith(QStringLiteral(") nem olvasható: nem közönséges fájl (például cső vagy eszköz).")))
      << viewer.message().toStdString();
  EXPECT_TRUE(viewer.browser()->toPlainText().isEmpty());
}

// A topic further down scrolls the view first, so resetting to 0 after the unknown topic is a real
// change. The message must name the topic, and the file's first heading must head the view.
TEST_F(HelpViewerTest, MissingTopicIsReportedAndTheFileShownFromItsStart) {
  install(QStringLiteral("help.hlp"));
  viewer.openTopic(QStringLiteral("Program beállítása"));
  ASSERT_GT(scroll(), 0);
  viewer.openTopic(QStringLiteral("Nincs ilyen"));
  EXPECT_EQ(viewer.message(), QStringLiteral("A(z) „Nincs ilyen” témakör nem található a súgóban."));
  EXPECT_EQ(scroll(), 0);
  EXPECT_EQ(topLine(), QStringLiteral("Üdvözlés"));
}

// The first call leaves a message about an unknown topic; the next successful jump must clear it
// and reuse the same window.
TEST_F(HelpViewerTest, OneWindowServesEveryJumpAndForgetsOldProblems) {
  install(QStringLiteral("help.hlp"));
  viewer.openTopic(QStringLiteral("Nincs ilyen"));
  QWidget* first = viewer.window();
  ASSERT_FALSE(viewer.message().isEmpty());

  viewer.openTopic(QStringLiteral("Függvény töltése és mentése"));
  EXPECT_EQ(viewer.window(), first);
  EXPECT_EQ(viewer.message(), QString());
  EXPECT_EQ(topLine(), QStringLiteral("Függvény töltése és mentése"));

  first->close();  // the user closes the viewer; the next jump brings it back
  viewer.openTopic(QStringLiteral("Üdvözlés"));
  EXPECT_EQ(viewer.window(), first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(topLine(), QStringLiteral("Üdvözlés"));

  // Counts top-level widgets by the viewer's object name: reopening must never create a second
  // viewer window.
  int viewers = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("helpViewer")) ++viewers;
  EXPECT_EQ(viewers, 1);
}

// setSource with a bare fragment URL moves within the loaded document, as a click on an
// in-document link does.
TEST_F(HelpViewerTest, FollowingALinkGoesToItsTopic) {
  install(QStringLiteral("help.hlp"));
  viewer.openTopic(QStringLiteral("Üdvözlés"));
  // What a click on an entry of the contents does.
  viewer.browser()->setSource(QUrl(QLatin1Char('#') + graf::helpAnchor(QStringLiteral("Függvényablak"))));
  EXPECT_EQ(topLine(), QStringLiteral("Függvényablak"));
  EXPECT_EQ(viewer.message(), QString());
}

TEST_F(HelpViewerTest, ReturnsAtOnceAndLeavesTheCallerAlone) {
  install(QStringLiteral("help.hlp"));
  // A caller disabled as the main window is while the help window is open.
  QWidget caller;
  caller.setWindowTitle(QStringLiteral("Hívó"));
  caller.setGeometry(40, 50, 300, 200);
  caller.show();
  caller.setEnabled(false);
  const QRect geometry = caller.geometry();

  // singleShot(0) runs its callback only when the event loop processes events; loopRan still false
  // proves openTopic returned without spinning the loop.
  bool loopRan = false;
  QTimer::singleShot(0, [&loopRan] { loopRan = true; });
  viewer.openTopic(QStringLiteral("Függvény törlése"));
  EXPECT_FALSE(loopRan) << "the call ran the event loop";

  // The caller keeps its disabled state, visibility, geometry and title.
  EXPECT_FALSE(caller.isEnabled());
  EXPECT_TRUE(caller.isVisible());
  EXPECT_EQ(caller.geometry(), geometry);
  EXPECT_EQ(caller.windowTitle(), QStringLiteral("Hívó"));

  QWidget* w = viewer.window();
  ASSERT_NE(w, nullptr);
  // The help window must be a top-level window with no parent, non-modal and enabled, and no modal
  // widget may be active.
  EXPECT_TRUE(w->isWindow());
  EXPECT_EQ(w->parentWidget(), nullptr);
  EXPECT_EQ(w->windowModality(), Qt::NonModal);
  EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // Closing the main window must still end the program.
  EXPECT_FALSE(w->testAttribute(Qt::WA_QuitOnClose));
}

// sharedHelpViewer returns the same instance on every call, and it starts out pointing at the
// program's folder. openHelpTopic must route through that instance.
TEST(SharedHelpViewer, LooksBesideTheProgramAndOpensThroughTheFreeFunction) {
  graf::HelpViewer& shared = graf::sharedHelpViewer();
  EXPECT_EQ(&shared, &graf::sharedHelpViewer());
  EXPECT_EQ(shared.directory(), QCoreApplication::applicationDirPath());

  QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/shared-XXXXXX"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(GRAFOLIN_HELP_SOURCE), dir.filePath(QStringLiteral("help.hlp"))));
  shared.setDirectory(dir.path());
  graf::openHelpTopic(QStringLiteral("Program beállítása"));
  ASSERT_NE(shared.window(), nullptr);
  EXPECT_TRUE(shared.window()->isVisible());
  EXPECT_EQ(shared.message(), QString());
  EXPECT_GT(shared.browser()->verticalScrollBar()->value(), 0);

  // After closeWindow, window() is null; the directory is also cleared before the test ends.
  shared.closeWindow();
  shared.setDirectory(QString());
  EXPECT_EQ(shared.window(), nullptr);
}

}  // namespace

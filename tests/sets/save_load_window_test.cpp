// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QScreen>
#include <QSignalSpy>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "functionlist/function_row.h"
#include "functionsets/function_set.h"
#include "tests/sets/windows_fixture.h"
#include "tests/support/file_limits.h"

namespace graf::testing {
namespace {

using SaveLoadWindowTest = WindowsTest;

// The box expected for every file that the loader rejects as damaged; with sound on it comes after
// a beep.
const Dialog kDamaged = error("A függvényeket tartalmazó fájl hibás!");

// Returns the caption of a label, line edit or button, checked in that order; any other widget
// gives an empty string, which fails the caption comparison unless the expected text is empty too.
QString text(QWidget* w) {
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  return QString();
}

TEST_F(SaveLoadWindowTest, ControlsStartWithTheirCaptionsStatesAndHints) {
  struct Control {
    const char* name;
    const char* text;
    bool enabled;
    const char* hint;
  };
  // Every control by object name, with its starting caption, enabled state and status bar hint;
  // Ment and the two load buttons, Betöltés OK and Töltés mégsem, start disabled.
  const Control controls[] = {
      {"Button1", "Ment", false, ""},
      {"Label1", "Nincs mit menteni", true, ""},
      {"Label3", "Megjegyzés:", true, ""},
      {"Edit1", "Megjegyzés a függvény(ek) azonosításához", true, "Ide lehet írni a függvény(ek) megjegyzését"},
      {"CheckBox1", "Automatikus fájlnév", true, "Automatikusan elnevezi a fájlt"},
      {"Button2", "Tölt", true, ""},
      {"Label2", "Nincs betöltve semmi", true, ""},
      {"Edit2", "A függvény(ek)hez tartozó megjegyzés itt lesz kiírva", true,
       "Itt olvasható a függvény(ek)hez tartozó megjegyzés"},
      {"Button4", "Betöltés OK", false, "Betöltés nyugtázása"},
      {"Button5", "Töltés mégsem", false, "Törli a betöltött függvényeket"},
      {"Button3", "Bezár", true, ""},
  };
  for (const Control& c : controls) {
    QWidget* w = child<QWidget>(window, c.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(text(w), QString::fromUtf8(c.text)) << c.name;
    EXPECT_EQ(w->isEnabled(), c.enabled) << c.name;
    EXPECT_EQ(w->statusTip(), QString::fromUtf8(c.hint)) << c.name;
    // Hints go into statusTip only; a tooltip on any control fails this check.
    EXPECT_TRUE(w->toolTip().isEmpty()) << c.name << ": hints go to the status bar, not into tips";
  }
  EXPECT_TRUE(child<QCheckBox>(window, "CheckBox1")->isChecked());
  EXPECT_TRUE(child<QLineEdit>(window, "Edit2")->isReadOnly());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Függvény(ek) mentése/töltése"));
  // Equal minimum and maximum sizes fix the window at 305 by 245.
  EXPECT_EQ(window.minimumSize(), QSize(305, 245));
  EXPECT_EQ(window.maximumSize(), QSize(305, 245));
  EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

// Texts longer than their fields are shown from their start, and the window
// first opens in the middle of the screen, later where the user left it.
TEST_F(SaveLoadWindowTest, FieldsShowTheirTextsFromTheStartAndTheWindowOpensCentred) {
  EXPECT_EQ(child<QLineEdit>(window, "Edit1")->cursorPosition(), 0);
  plot(Kind::Linear, "2", "-1");
  // The test waits until the window is exposed so that its frame geometry is final; one pixel of
  // tolerance allows for rounding the centre of an odd size.
  window.open();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QPoint centre = window.screen()->availableGeometry().center();
  EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 1);
  window.close();
  // After a close, the window opens again where it was moved to, so centring happens only on the
  // first opening.
  window.move(10, 20);
  window.open();
  EXPECT_EQ(window.pos(), QPoint(10, 20));

  auto* comment = child<QLineEdit>(window, "Edit1");
  // A click empties the comment field, so the typed text replaces the default text instead of
  // being added to it.
  QTest::mouseClick(comment, Qt::LeftButton);
  typeInto(comment, QStringLiteral("Egy hosszú megjegyzés, ami nem fér ki a mezőbe"));
  save(QStringLiteral("hosszu.fv"));
  window.open();
  load(QStringLiteral("hosszu.fv"));
  EXPECT_EQ(child<QLineEdit>(window, "Edit2")->text(),
            QStringLiteral("Egy hosszú megjegyzés, ami nem fér ki a mezőbe"));
  // The loaded comment, longer than its field, is shown from its first character as well.
  EXPECT_EQ(child<QLineEdit>(window, "Edit2")->cursorPosition(), 0);
}

TEST_F(SaveLoadWindowTest, TheRealFileDialogsCarryTitleFilterAndSuffix) {
  struct Case {
    std::unique_ptr<QFileDialog> dialog;
    const char* title;
    QFileDialog::AcceptMode mode;
  };
  // The dialogs come from the window's own factory functions, the ones the window uses when the
  // test hooks are not set; here they are only inspected, never run, and unique_ptr deletes them
  // when the test ends.
  Case cases[] = {{std::unique_ptr<QFileDialog>(SaveLoadWindow::makeSaveDialog(&window)), "Függvény(ek) mentése",
                   QFileDialog::AcceptSave},
                  {std::unique_ptr<QFileDialog>(SaveLoadWindow::makeOpenDialog(&window)), "Függvény(ek) töltése",
                   QFileDialog::AcceptOpen}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.dialog->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(c.dialog->acceptMode(), c.mode);
    EXPECT_EQ(c.dialog->nameFilters(), QStringList{QStringLiteral("Függvények (*.fv)")});
    EXPECT_EQ(c.dialog->defaultSuffix(), QStringLiteral("fv"));
    // Both dialogs accept any name, including one that does not exist, so a missing file reaches
    // the load code and is reported there.
    EXPECT_EQ(c.dialog->fileMode(), QFileDialog::AnyFile) << "a typed name need not exist";
  }
  // Only the save dialog has overwrite confirmation turned off.
  EXPECT_TRUE(cases[0].dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

TEST_F(SaveLoadWindowTest, ActivationShowsWhatThereIsToSave) {
  struct Case {
    int functions;
    const char* label;
    bool saveEnabled;
  };
  // With an empty table the window says there is nothing to save and disables Ment; with two
  // functions it shows their count and enables it. In both cases the proposed automatic name is
  // fuggvenyek1.fv because the test's fresh directory holds no set file.
  for (const Case& c : {Case{0, "Nincs mit menteni", false}, Case{2, "Mentendő függvények: 2", true}}) {
    cmd.clearAll();
    for (int i = 1; i <= c.functions; ++i) plot(Kind::Linear, std::to_string(i), "0");
    window.open();
    // Opening disables the main window; Bezár closes the window again so that the next case starts
    // from a closed window.
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(child<QLabel>(window, "Label1")->text(), QString::fromUtf8(c.label));
    EXPECT_EQ(button("Button1")->isEnabled(), c.saveEnabled);
    EXPECT_EQ(window.setFileName(), QStringLiteral("fuggvenyek1.fv"));
    button("Button3")->click();
  }
}

TEST_F(SaveLoadWindowTest, ASavedSetLoadsBackIntoTableListPictureAndFields) {
  plot(Kind::Linear, "2", "-1");
  plot(Kind::Quadratic2, "0.5", "1", "3");
  plot(Kind::AbsoluteValue, "-1.25", "4", "7");
  window.open();
  auto* comment = child<QLineEdit>(window, "Edit1");
  QTest::mouseClick(comment, Qt::LeftButton);
  typeInto(comment, QStringLiteral("Három függvény"));
  save(QStringLiteral("sajat.fv"));

  // The same length the other tests find for sets of one and two functions.
  EXPECT_EQ(fileBytes("sajat.fv").size(), 1854);
  EXPECT_FALSE(window.isVisible()) << "a completed save closes the window";
  EXPECT_TRUE(mainWindow.isEnabled());
  const auto tableBefore = table();
  const QStringList rowsBefore = rows();
  ASSERT_EQ(rowsBefore.size(), 3);
  const auto pictureBefore = pixels();

  // Zooming and plotting one more function change both the picture and the table, so the equality
  // checks after the load can pass only if the load replaced them.
  cmd.zoomStep();
  plot(Kind::Linear, "9", "9");
  window.open();
  load(QStringLiteral("sajat.fv"));

  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_EQ(table(), tableBefore);
  EXPECT_EQ(rows(), rowsBefore);
  EXPECT_EQ(pixels(), pictureBefore);
  // The main window's kind and fields are set from the last loaded function, with its coefficients
  // written with two decimals.
  EXPECT_EQ(ui.kind, Kind::AbsoluteValue);
  EXPECT_EQ(ui.fields[0], "-1.25");
  EXPECT_EQ(ui.fields[1], "4.00");
  EXPECT_EQ(ui.fields[2], "7.00");
  EXPECT_EQ(child<QLineEdit>(window, "Edit2")->text(), QStringLiteral("Három függvény"));
  EXPECT_EQ(window.loadStatus(), QStringLiteral("Betöltött függvények: 3"));
  EXPECT_TRUE(button("Button1")->isEnabled());
  EXPECT_TRUE(button("Button4")->isEnabled());
  EXPECT_TRUE(button("Button5")->isEnabled());
  EXPECT_TRUE(window.isVisible()) << "the user acknowledges or discards the load";
  // The progress window is hidden after the load but keeps its last position and the caption of
  // the plotting step.
  EXPECT_FALSE(progress.isVisible());
  // Reading fills the bar to 48, drawing goes on to 87 under the plot's caption.
  EXPECT_EQ(progress.progressPosition(), 87);
  EXPECT_EQ(progress.windowTitle(), QStringLiteral("Számolás..."));
  EXPECT_EQ(window.setFileName(), QStringLiteral("sajat.fv"));
}

TEST_F(SaveLoadWindowTest, DamagedFilesAreRefusedAndChangeNothing) {
  plot(Kind::Linear, "2", "-1");
  plot(Kind::Quadratic, "1", "0", "-3");
  window.open();
  save();  // fuggvenyek1.fv
  // The size is asserted because the damaged copies below are cut or extended by exactly one byte
  // of this file.
  const QByteArray good = fileBytes("fuggvenyek1.fv");
  ASSERT_EQ(good.size(), 1854);
  QByteArray badCount = good;
  // One copy has a single byte overwritten with a letter, one is a byte short and one a byte long;
  // the loader must refuse each as damaged.
  badCount[52] = 'x';
  const std::pair<const char*, QByteArray> files[] = {
      {"rovid.fv", good.left(1853)}, {"hosszu.fv", good + 'x'}, {"darab.fv", badCount}};

  st.settings.soundOn = true;
  const auto tableBefore = table();
  const QStringList rowsBefore = rows();
  const auto pictureBefore = pixels();
  // The window is opened again because a completed save closes it.
  window.open();
  const QString commentBefore = child<QLineEdit>(window, "Edit2")->text();
  for (const auto& [name, bytes] : files) {
    writeFile(name, bytes);
    ui.dialogs.clear();
    load(name);
    // Every damaged file gives a beep and the damage box and leaves the table, list, picture, load
    // status and comment as they were; Betöltés OK stays disabled and Ment stays enabled.
    EXPECT_EQ(ui.dialogs, (std::vector<Dialog>{kBeep, kDamaged})) << name;
    EXPECT_EQ(table(), tableBefore) << name;
    EXPECT_EQ(rows(), rowsBefore) << name;
    EXPECT_EQ(pixels(), pictureBefore) << name;
    EXPECT_EQ(window.loadStatus(), QStringLiteral("Nincs betöltve semmi")) << name;
    EXPECT_EQ(child<QLineEdit>(window, "Edit2")->text(), commentBefore) << name;
    EXPECT_FALSE(button("Button4")->isEnabled()) << name;
    EXPECT_TRUE(button("Button1")->isEnabled()) << name;
    EXPECT_FALSE(progress.isVisible()) << name;
  }
}

TEST_F(SaveLoadWindowTest, AFileThatCannotBeReadIsNamedAndChangesNothing) {
  plot(Kind::Linear, "2", "-1");
  // A directory with a set file's name and a name that does not exist are both unreadable as
  // files.
  ASSERT_TRUE(QDir().mkdir("mappa.fv"));
  window.open();
  const auto tableBefore = table();
  const QStringList rowsBefore = rows();
  for (const char* name : {"mappa.fv", "nincs-ilyen.fv"}) {
    ui.dialogs.clear();
    load(name);
    ASSERT_EQ(ui.dialogs.size(), 1u) << name;
    EXPECT_EQ(ui.dialogs[0].type, MessageType::Error);
    // The box's title is the English word Error, while its text names the absolute path and says
    // the file cannot be read.
    EXPECT_EQ(ui.dialogs[0].title, "Error");
    const QString message = QString::fromStdString(ui.dialogs[0].text);
    EXPECT_TRUE(message.contains(QFileInfo(name).absoluteFilePath())) << ui.dialogs[0].text;
    EXPECT_TRUE(message.contains("nem olvasható")) << ui.dialogs[0].text;
    EXPECT_EQ(table(), tableBefore) << name;
    EXPECT_EQ(rows(), rowsBefore) << name;
    EXPECT_EQ(window.loadStatus(), QStringLiteral("Nincs betöltve semmi")) << name;
    EXPECT_TRUE(window.isVisible()) << name;
  }
}

TEST_F(SaveLoadWindowTest, AFailedSaveNamesTheFileAndKeepsEverything) {
  plot(Kind::Linear, "2", "-1");
  // The file is read first so that the end of the test can show the failed save left it unchanged.
  const QByteArray procBefore = fileBytes("/proc/version");
  ASSERT_FALSE(procBefore.isEmpty());
  window.open();
  // The second path lies in a directory that does not exist, and the save must not create it.
  for (const QString& path : {QStringLiteral("/proc/version"), QStringLiteral("nincs-mappa/halmaz.fv")}) {
    ui.dialogs.clear();
    save(path);
    ASSERT_EQ(ui.dialogs.size(), 1u) << path.toStdString();
    EXPECT_EQ(ui.dialogs[0].type, MessageType::Error);
    EXPECT_EQ(ui.dialogs[0].title, "Error");
    const QString message = QString::fromStdString(ui.dialogs[0].text);
    EXPECT_TRUE(message.contains(QFileInfo(path).absoluteFilePath())) << ui.dialogs[0].text;
    EXPECT_TRUE(message.contains("nem menthető")) << ui.dialogs[0].text;
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(mainWindow.isEnabled());
    EXPECT_TRUE(button("Button1")->isEnabled());
    EXPECT_EQ(st.table.functionCount, 1);
  }
  EXPECT_EQ(fileBytes("/proc/version"), procBefore);
  EXPECT_FALSE(QFileInfo::exists("nincs-mappa"));

  // A cancelled dialog after the failures writes nothing and keeps the window.
  ui.dialogs.clear();
  // An empty but non-null name unchecks the automatic name and queues an answer that counts as a
  // cancel, so the save dialog is asked and nothing is written.
  save(QStringLiteral(""));
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_TRUE(window.isVisible());
  // The current directory is still empty, so none of the failed or cancelled saves left a file
  // behind.
  EXPECT_TRUE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// A pipe chosen in the open dialog would block the program for good, and a
// save over a pipe or a socket would block or put a regular file in its
// place: both are refused at once with a box that names the file.
TEST_F(SaveLoadWindowTest, PipesAndSocketsAreRefusedWithoutWaiting) {
  plot(Kind::Linear, "2", "-1");
  makeNamedPipe("cso.fv");
  makeSocketFile("foglalat.fv");
  window.open();
  const auto tableBefore = table();
  for (const char* name : {"cso.fv", "foglalat.fv"}) {
    SCOPED_TRACE(name);
    // Each special file is tried first as a load and then as a save; each attempt gives exactly
    // one error box naming the absolute path, the direction and that the file is not a regular
    // file, and the table and the window stay as they were.
    for (const bool saving : {false, true}) {
      ui.dialogs.clear();
      if (saving)
        save(QString::fromUtf8(name));
      else
        load(QString::fromUtf8(name));
      ASSERT_EQ(ui.dialogs.size(), 1u);
      EXPECT_EQ(ui.dialogs[0].type, MessageType::Error);
      EXPECT_EQ(ui.dialogs[0].title, "Error");
      const QString message = QString::fromStdString(ui.dialogs[0].text);
      EXPECT_TRUE(message.contains(QFileInfo(name).absoluteFilePath())) << ui.dialogs[0].text;
      EXPECT_TRUE(message.contains(saving ? "nem menthető" : "nem olvasható")) << ui.dialogs[0].text;
      EXPECT_TRUE(message.contains("nem közönséges fájl")) << ui.dialogs[0].text;
      EXPECT_EQ(table(), tableBefore);
      EXPECT_TRUE(window.isVisible());
    }
  }
  // After all the attempts, the pipe and the socket are still a pipe and a socket, so no save
  // replaced them with a regular file.
  EXPECT_TRUE(std::filesystem::is_fifo("cso.fv"));
  EXPECT_TRUE(std::filesystem::is_socket("foglalat.fv"));
}

// A full disk: the set saved before stays whole, the window stays open, and
// the box names the file and the system's reason.
TEST_F(SaveLoadWindowTest, AFullDiskKeepsTheSavedSetAndNamesTheReason) {
  plot(Kind::Linear, "2", "-1");
  window.open();
  save(QStringLiteral("regi.fv"));
  const QByteArray saved = fileBytes("regi.fv");
  ASSERT_EQ(saved.size(), 1854);
  plot(Kind::Quadratic, "1", "2", "3");
  window.open();
  ui.dialogs.clear();
  {
    // The limit lasts only for this block, so the file reads in the checks below run without it.
    FileSizeLimit limit(1000);
    save(QStringLiteral("regi.fv"));  // over the old set
    // The named save above unchecked the box, so it is checked again to make the next save choose
    // an automatic name.
    child<QCheckBox>(window, "CheckBox1")->setChecked(true);
    save();  // under an automatic name
  }
  ASSERT_EQ(ui.dialogs.size(), 2u);
  for (const auto& [dialog, name] : {std::pair{ui.dialogs[0], "regi.fv"}, {ui.dialogs[1], "fuggvenyek1.fv"}}) {
    EXPECT_EQ(dialog.type, MessageType::Error);
    EXPECT_EQ(dialog.title, "Error");
    const QString message = QString::fromStdString(dialog.text);
    EXPECT_TRUE(message.contains(QFileInfo(name).absoluteFilePath())) << dialog.text;
    EXPECT_TRUE(message.contains(QStringLiteral("a fájl túl nagy"))) << dialog.text;
  }
  // The old file is intact byte for byte and it is the only entry in the directory: the failed
  // save over it did not harm it, and the failed automatic save left no fuggvenyek1.fv.
  EXPECT_EQ(fileBytes("regi.fv"), saved);
  EXPECT_EQ(folderListing("."), "regi.fv");
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(st.table.functionCount, 2);
}

TEST_F(SaveLoadWindowTest, AutomaticNamesTakeTheFirstFreeNumber) {
  plot(Kind::Linear, "2", "-1");
  // No file is deleted between the saves, so each one takes the next number: 1, 2, then 3.
  for (const char* expected : {"fuggvenyek1.fv", "fuggvenyek2.fv", "fuggvenyek3.fv"}) {
    window.open();
    save();
    EXPECT_EQ(fileBytes(expected).size(), 1854) << expected;
    EXPECT_EQ(window.setFileName(), QString::fromUtf8(expected));
    EXPECT_FALSE(window.isVisible());
  }
  EXPECT_EQ(QDir().entryList(QDir::Files).size(), 3);
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(SaveLoadWindowTest, FiftyFunctionsLoadWithOneMaximumMessage) {
  // Odd i gives a linear and even i a quadratic function, each with A equal to i.
  for (int i = 1; i <= 50; ++i) plot(i % 2 ? Kind::Linear : Kind::Quadratic, std::to_string(i), "1", "2");
  window.open();
  save();
  const auto tableBefore = table();
  const QStringList rowsBefore = rows();
  cmd.clearAll();
  ASSERT_EQ(list()->count(), 0);
  ui.dialogs.clear();
  window.open();
  load("fuggvenyek1.fv");
  // The fifty functions produce a single information box about the maximum, and all of them are
  // still loaded.
  EXPECT_EQ(ui.dialogs, std::vector<Dialog>{information("Függvényábrázolási maximum elérve!")});
  EXPECT_EQ(table(), tableBefore);
  EXPECT_EQ(rows(), rowsBefore);
  // The last row must match the text functionRow builds for the fiftieth function, a quadratic
  // with A 50, B 1 and C 2.
  EXPECT_EQ(rows().value(49), QString::fromStdString(functionRow(50, Kind::Quadratic, 50, 1, 2)));
  EXPECT_EQ(window.loadStatus(), QStringLiteral("Betöltött függvények: 50"));
}

TEST_F(SaveLoadWindowTest, DiscardingALoadEmptiesTheSetAndKeepsTheWindowOpen) {
  plot(Kind::Linear, "2", "-1");
  plot(Kind::Quadratic, "1", "0", "-3");
  window.open();
  save();
  window.open();
  load("fuggvenyek1.fv");
  ASSERT_EQ(list()->count(), 2);
  // Discarding empties the table, the list and the function counter and disables Ment, while the
  // window stays open with both load buttons still enabled.
  button("Button5")->click();
  EXPECT_EQ(st.table.functionCount, 0);
  EXPECT_EQ(list()->count(), 0);
  EXPECT_EQ(ui.countPanel, "Függvények száma: 0");
  EXPECT_FALSE(button("Button1")->isEnabled());
  EXPECT_EQ(child<QLabel>(window, "Label1")->text(), QStringLiteral("Nincs mit menteni"));
  EXPECT_EQ(window.loadStatus(), QStringLiteral("Nincs betöltve semmi"));
  EXPECT_TRUE(button("Button4")->isEnabled());
  EXPECT_TRUE(button("Button5")->isEnabled());
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(SaveLoadWindowTest, ACancelledLoadOnlySetsTheSaveButton) {
  window.open();
  ASSERT_FALSE(button("Button1")->isEnabled());
  plot(Kind::Linear, "2", "-1");  // stored while the window stayed open
  const auto pictureBefore = pixels();
  // A null name answers the open dialog as a cancel; the only effect is that Ment becomes enabled,
  // since the table now holds a function.
  load(QString());
  EXPECT_TRUE(button("Button1")->isEnabled());
  EXPECT_EQ(pixels(), pictureBefore);
  EXPECT_EQ(st.table.functionCount, 1);
  EXPECT_TRUE(ui.dialogs.empty());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(SaveLoadWindowTest, EveryClickInTheCommentEmptiesIt) {
  window.open();
  auto* comment = child<QLineEdit>(window, "Edit1");
  // The empty case types nothing, so the click must also clear the field's starting text; the
  // second case clears text the user typed.
  for (const char* typed : {"", "első megjegyzés"}) {
    typeInto(comment, QString::fromUtf8(typed));
    ASSERT_FALSE(comment->text().isEmpty());
    QTest::mouseClick(comment, Qt::LeftButton);
    EXPECT_TRUE(comment->text().isEmpty()) << "after typing «" << typed << "»";
  }
}

TEST_F(SaveLoadWindowTest, TheCommentHoldsFiftyCharactersNotFiftyCodeUnits) {
  const QString smile = QString::fromUtf8("😀");
  struct Case {
    QString start;
    int cursor;
    QString inserted;
    QString result;
  };
  // The limit counts a surrogate pair as one character: sixty x's are cut to fifty; after 48 a's
  // only two of the three emoji fit, which makes fifty characters in fifty-two code units; a full
  // field rejects the whole insertion; and with two characters free only "cd" goes in at the
  // cursor.
  const Case cases[] = {
      {"", 0, QString(60, 'x'), QString(50, 'x')},
      {QString(48, 'a'), 48, smile + smile + smile, QString(48, 'a') + smile + smile},
      {QString(10, 'a') + QString(40, 'b'), 10, "ccc", QString(10, 'a') + QString(40, 'b')},
      {QString(10, 'a') + QString(38, 'b'), 10, "cde", QString(10, 'a') + "cd" + QString(38, 'b')},
  };
  auto* comment = child<QLineEdit>(window, "Edit1");
  for (const Case& c : cases) {
    comment->setText(c.start);
    comment->setCursorPosition(c.cursor);
    comment->insert(c.inserted);  // as a paste does
    EXPECT_EQ(comment->text(), c.result) << c.inserted.toStdString();
  }
}

TEST_F(SaveLoadWindowTest, CharactersWindows1250LacksAreReportedAndStoredAsQuestionMarks) {
  plot(Kind::Linear, "2", "-1");
  window.open();
  auto* comment = child<QLineEdit>(window, "Edit1");
  comment->clear();
  // insert bypasses the click that would empty the field; Ω and the emoji have no place in
  // Windows-1250, while é, ő and ű do.
  comment->insert(QString::fromUtf8("Ω és 😀, ő és ű"));
  save();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  EXPECT_EQ(ui.dialogs[0].type, MessageType::Information);
  EXPECT_EQ(ui.dialogs[0].title, "Information");
  // The information box lists the missing characters together, in the order in which they appear.
  EXPECT_NE(ui.dialogs[0].text.find("Ω😀"), std::string::npos) << ui.dialogs[0].text;
  const QByteArray bytes = fileBytes("fuggvenyek1.fv");
  ASSERT_EQ(bytes.size(), 1854);
  // The stored comment has a question mark where each of the two missing characters was, as the
  // loaded text below shows as well.
  EXPECT_EQ(bytes.left(15), QByteArray("\x0e? \xe9s ?, \xf5 \xe9s \xfb", 15));

  window.open();
  load("fuggvenyek1.fv");
  EXPECT_EQ(child<QLineEdit>(window, "Edit2")->text(), QString::fromUtf8("? és ?, ő és ű"));
}

TEST_F(SaveLoadWindowTest, EveryWayOfClosingEnablesTheMainWindowAndClosesTheProgressWindow) {
  // Three ways of closing the window; each must re-enable the main window and hide the progress
  // window.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Bezár", [&] { button("Button3")->click(); }},
      {"Betöltés OK", [&] { button("Button4")->click(); }},
      {"title bar", [&] { window.close(); }},
  };
  // Enabling the acknowledge and discard buttons lets Betöltés OK be clicked without a load first.
  window.setAckAndDiscardEnabled();
  for (const auto& [way, closeIt] : ways) {
    window.open();
    progress.show();
    ASSERT_FALSE(mainWindow.isEnabled());
    closeIt();
    EXPECT_FALSE(window.isVisible()) << way;
    EXPECT_TRUE(mainWindow.isEnabled()) << way;
    EXPECT_FALSE(progress.isVisible()) << way;
  }
}

TEST_F(SaveLoadWindowTest, AsAChildOfTheMainWindowItStaysUsableWhileTheMainWindowIsDisabled) {
  // This window has the main window as its parent too; open still disables the main window, and
  // the test relies on the child being a separate window, so that disabling its parent leaves it
  // enabled.
  SaveLoadWindow child(cmd, session, files, progress, &mainWindow, &mainWindow);
  child.open();
  EXPECT_FALSE(mainWindow.isEnabled());
  EXPECT_TRUE(child.isEnabled());
  EXPECT_TRUE(child.isWindow());
  child.close();
  EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(SaveLoadWindowTest, ContextMenusAskForTheirHelpTopics) {
  // The right button on a part of the window without a menu of its own.
  const std::tuple<QWidget*, QWidget*, QMenu*, const char*> windows[] = {
      {&window, child<QLabel>(window, "Label2"), window.contextMenu(), "Függvény töltése és mentése"},
      {&listWindow, list()->viewport(), listWindow.contextMenu(), "Függvényablak"},
  };
  // The right click goes to a part without its own menu, a label or the list's viewport, and must
  // reach the window's menu, whose only action asks for the window's help topic.
  for (const auto& [w, target, menu, topic] : windows) {
    w->show();
    // The old string form of the signal is used because w is a plain QWidget pointer that can
    // point at either window class.
    QSignalSpy spy(w, SIGNAL(helpRequested(QString)));
    requestContextMenu(*target);
    ASSERT_TRUE(menu->isVisible()) << topic;
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions()[0]->text(), QStringLiteral("Súgó"));
    menu->actions()[0]->trigger();
    // The menu is hidden so the next case starts without an open popup.
    menu->hide();
    ASSERT_EQ(spy.size(), 1) << topic;
    EXPECT_EQ(spy[0][0].toString(), QString::fromUtf8(topic));
  }
}

// The progress window is tested on its own, outside the windows fixture.
TEST(ProgressWindow, IsABarFromZeroToHundredCentredWithoutTitleBarButtons) {
  LoadProgressWindow progress;
  auto* bar = progress.findChild<QProgressBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  // The bar fills the whole window, 344 by 16 pixels.
  EXPECT_EQ(progress.size(), QSize(344, 16));
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 344, 16));
  EXPECT_EQ(progress.windowTitle(), QStringLiteral("Betöltés..."));
  EXPECT_FALSE(progress.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));
  // The position set on the window is the value the bar shows.
  progress.setProgressPosition(42);
  EXPECT_EQ(bar->value(), 42);
  progress.show();
  const QPoint centre = progress.screen()->availableGeometry().center();
  EXPECT_LE((progress.frameGeometry().center() - centre).manhattanLength(), 1);
}

}  // namespace
}  // namespace graf::testing

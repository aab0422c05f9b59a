// SPDX-License-Identifier: MIT
#include "functionsets/ui/save_load_window.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QValidator>
#include <memory>

#include "common/ui/accessibility.h"
#include "common/ui/ui_support.h"
#include "common/ui/window_rules.h"
#include "functionsets/function_set.h"
#include "functionsets/ui/load_progress_window.h"

namespace graf::ui {

namespace {

const QString kFilter = QStringLiteral("Függvények (*.fv)");
const QString kSuffix = QStringLiteral("fv");
const QString kNothingToSave = QString::fromUtf8(graf::kNothingToSaveText);
const QString kNothingLoaded = QString::fromUtf8(graf::kNothingLoadedText);

// This counts code points, not UTF-16 units. A low surrogate right after a high one is not counted
// again, so a letter followed by an emoji (3 units) counts as 2. A lone surrogate counts as 1.
qsizetype characterCount(const QString& s) {
  qsizetype n = 0;
  for (qsizetype i = 0; i < s.size(); ++i)
    if (!s.at(i).isLowSurrogate() || i == 0 || !s.at(i - 1).isHighSurrogate()) ++n;
  return n;
}

// The first `count` characters of s, never splitting a surrogate pair.
QString firstCharacters(const QString& s, qsizetype count) {
  qsizetype i = 0;
  // Each step moves over a whole surrogate pair (2 units) or a single unit, so the cut never falls
  // inside a pair.
  for (qsizetype n = 0; n < count && i < s.size(); ++n)
    i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
  return s.left(i);
}

// Keeps the comment within its 50 characters. QLineEdit's own limit counts
// UTF-16 units, so a character outside the basic plane would count twice.
// Whatever is typed or pasted beyond the room left is dropped, the rest of
// the text staying as it was.
class CommentLimit : public QValidator {
 public:
  // accepted_ starts as the field's text and follows every textChanged, so validate always
  // compares new input with the last text the field held.
  CommentLimit(qsizetype limit, QLineEdit* edit) : QValidator(edit), limit_(limit), accepted_(edit->text()) {
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { accepted_ = t; });
  }

  State validate(QString& input, int& pos) const override {
    // Input within the limit passes unchanged, including deletions and typing that still fits.
    if (characterCount(input) <= limit_) return Acceptable;
    // The part of the input that is new: what lies between the prefix and
    // the suffix it shares with the text accepted before.
    const QString& old = accepted_;
    qsizetype prefix = 0;
    while (prefix < old.size() && prefix < input.size() && old.at(prefix) == input.at(prefix)) ++prefix;
    // If the shared prefix ends on a high surrogate, it steps back one unit so that the pair
    // belongs wholly to the new part.
    if (prefix > 0 && input.at(prefix - 1).isHighSurrogate()) --prefix;
    qsizetype suffix = 0;
    // The suffix is bounded by what is left after the prefix in both strings, so the two never
    // overlap.
    while (suffix < old.size() - prefix && suffix < input.size() - prefix &&
           old.at(old.size() - 1 - suffix) == input.at(input.size() - 1 - suffix))
      ++suffix;
    // This is the same guard as for the prefix: a suffix must not start in the middle of a pair.
    if (suffix > 0 && input.at(input.size() - suffix).isLowSurrogate()) --suffix;
    // Here is a worked case with limit 50. The old text has 48 characters, and "abcd" is pasted at
    // its end. The prefix is 48 and the suffix is 0, so kept has 48 characters and room is 2. Only
    // "ab" is inserted, the result has 50 characters, and the cursor ends at 50.
    const QString kept = input.left(prefix) + input.right(suffix);
    const qsizetype room = limit_ - characterCount(kept);
    // When the kept part alone is already over the limit, the whole edit is refused and the field
    // keeps its text.
    if (room < 0) return Invalid;
    const QString inserted = firstCharacters(input.mid(prefix, input.size() - prefix - suffix), room);
    input = input.left(prefix) + inserted + input.right(suffix);
    // The cursor lands just after what was actually inserted, not after what was typed or pasted.
    pos = static_cast<int>(prefix + inserted.size());
    return Acceptable;
  }

 private:
  qsizetype limit_;
  QString accepted_;
};

// Every label has height 17, and only its position and width vary.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int width) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(x, y, width, 17);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect geometry, bool enabled) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(geometry);
  b->setEnabled(enabled);
  return b;
}

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, QRect geometry, const QString& hint) {
  auto* e = new QLineEdit(text, parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  e->setStatusTip(hint);
  return e;
}

}  // namespace

SaveLoadWindow::SaveLoadWindow(graf::Commands& cmd, graf::LoadSession& session, graf::SetFilePort& files,
                               LoadProgressWindow& progress, QWidget* mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      progress_(&progress),
      saveLoad_(cmd, session, *this, files) {
  setObjectName("Ttoltmentablak");
  setWindowTitle(QStringLiteral("Függvény(ek) mentése/töltése"));
  graf::ui::centreOnFirstShow(this);
  setFixedSize(305, 245);

  saveButton_ = button(this, "Button1", QStringLiteral("Ment"), {8, 8, 75, 25}, false);
  saveLabel_ = label(this, "Label1", kNothingToSave, 96, 12, 201);
  commentCaption_ = label(this, "Label3", QStringLiteral("Megjegyzés:"), 8, 44, 70);
  commentField_ = edit(this, "Edit1", QString::fromUtf8(graf::kInitialComment), {80, 42, 217, 21},
                       QStringLiteral("Ide lehet írni a függvény(ek) megjegyzését"));
  commentCaption_->setBuddy(commentField_);
  // The validator's parent is the field, so it lives as long as the field does. It caps the
  // comment at kCommentCapacity code points.
  commentField_->setValidator(new CommentLimit(graf::kCommentCapacity, commentField_));
  commentField_->setCursorPosition(0);  // the starting text is read from its start
  // The filter lets every left click into the field empty it (see eventFilter).
  commentField_->installEventFilter(this);
  automaticNameBox_ = new QCheckBox(QStringLiteral("Automatikus fájlnév"), this);
  automaticNameBox_->setObjectName("CheckBox1");
  automaticNameBox_->setGeometry(8, 70, 200, 21);
  automaticNameBox_->setChecked(true);
  automaticNameBox_->setStatusTip(QStringLiteral("Automatikusan elnevezi a fájlt"));
  // The save keeps what the user types and ticks; it never reads the window.
  connect(commentField_, &QLineEdit::textChanged, this,
          [this](const QString& text) { saveLoad_.commentEdited(text.toStdString()); });
  // Ticking the box only records the choice; the name is picked when "Ment" is pressed.
  connect(automaticNameBox_, &QCheckBox::toggled, this, [this](bool on) { saveLoad_.automaticNameSet(on); });
  loadButton_ = button(this, "Button2", QStringLiteral("Tölt"), {8, 100, 75, 25}, true);
  loadLabel_ = label(this, "Label2", kNothingLoaded, 96, 104, 201);
  announcer1_ = new graf::ui::Announcer(this);
  loadedCommentField_ = edit(this, "Edit2", QStringLiteral("A függvény(ek)hez tartozó megjegyzés itt lesz kiírva"),
                             {8, 134, 289, 21}, QStringLiteral("Itt olvasható a függvény(ek)hez tartozó megjegyzés"));
  loadedCommentField_->setReadOnly(true);
  loadOkButton_ = button(this, "Button4", QStringLiteral("Betöltés OK"), {8, 168, 140, 25}, false);
  loadOkButton_->setStatusTip(QStringLiteral("Betöltés nyugtázása"));
  loadCancelButton_ = button(this, "Button5", QStringLiteral("Töltés mégsem"), {157, 168, 140, 25}, false);
  loadCancelButton_->setStatusTip(QStringLiteral("Törli a betöltött függvényeket"));
  closeButton_ = button(this, "Button3", QStringLiteral("Bezár"), {8, 210, 289, 25}, true);

  connect(saveButton_, &QPushButton::clicked, this, [this] { saveClicked(); });
  connect(loadButton_, &QPushButton::clicked, this, [this] { loadClicked(); });
  // "Bezár" rejects and "Betöltés OK" accepts. Both end in done, so the progress window is closed
  // either way.
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  connect(loadOkButton_, &QPushButton::clicked, this, &QDialog::accept);
  connect(loadCancelButton_, &QPushButton::clicked, this, [this] { loadCancelClicked(); });

  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName("PopupMenu1");
  QAction* help = contextMenu_->addAction(QStringLiteral("Súgó"));
  help->setObjectName("Sugo1");
  connect(help, &QAction::triggered, this,
          [this] { emit helpRequested(QStringLiteral("Függvény töltése és mentése")); });
  setContextMenuPolicy(Qt::CustomContextMenu);
  // The menu opens at the clicked point, mapped from window to screen coordinates.
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& pos) { contextMenu_->popup(mapToGlobal(pos)); });

  // Each call builds a fresh dialog, runs it modally and deletes it afterwards. Cancelling, or
  // accepting with no file selected, yields an empty string.
  saveDialog = [this] {
    std::unique_ptr<QFileDialog> dialog(makeSaveDialog(this));
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
  };
  openDialog = [this] {
    std::unique_ptr<QFileDialog> dialog(makeOpenDialog(this));
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
  };
  // The main window is locked for as long as this window is shown.
  graf::ui::makeModal(*this, mainWindow);
}

// Neither dialog asks before replacing a file or insists that a typed name
// exists; a name that cannot be read is reported when the load reads it.
QFileDialog* SaveLoadWindow::makeSaveDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent, QStringLiteral("Függvény(ek) mentése"), QString(), kFilter);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  // A name typed without a suffix gets ".fv", so "halmaz" is saved as "halmaz.fv".
  dialog->setDefaultSuffix(kSuffix);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);
  return dialog;
}

QFileDialog* SaveLoadWindow::makeOpenDialog(QWidget* parent) {
  auto* dialog = new QFileDialog(parent, QStringLiteral("Függvény(ek) töltése"), QString(), kFilter);
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(kSuffix);
  return dialog;
}

void SaveLoadWindow::open() { graf::ui::showInFront(this); }

// What a load did is told to a screen reader while the focus stays where it is.
void SaveLoadWindow::setLoadStatus(const QString& text) {
  loadLabel_->setText(text);
  // The label is always updated, but the screen reader is told only while the window is visible. A
  // load made while the window is hidden changes the label silently.
  if (isVisible()) announcer1_->announce(text);
}

QString SaveLoadWindow::loadStatus() const { return loadLabel_->text(); }

bool SaveLoadWindow::event(QEvent* event) {
  // Every activation runs SaveLoad::activate, which resets the save button, its label and the file
  // name.
  if (event->type() == QEvent::WindowActivate) formActivate();
  return QDialog::event(event);
}

void SaveLoadWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A show by the program also activates the window, so activate may run twice for one showing.
  if (!event->spontaneous()) formActivate();
}

void SaveLoadWindow::done(int result) {
  // The progress window is closed before the dialog finishes, on every way out.
  formClose();
  QDialog::done(result);
}

// Every click into the comment field empties it, not only the first.
bool SaveLoadWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == commentField_ && event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a left-button release inside the field clears it. Clearing fires textChanged, which
    // updates both SaveLoad's comment and the validator's accepted_ text.
    if (mouse->button() == Qt::LeftButton && commentField_->rect().contains(mouse->position().toPoint()))
      commentField_->clear();
  }
  return QDialog::eventFilter(watched, event);
}

void SaveLoadWindow::formActivate() { saveLoad_.activate(); }

void SaveLoadWindow::formClose() {
  // The QPointer is null once the progress window has been destroyed.
  if (progress_) progress_->close();
}

void SaveLoadWindow::saveClicked() { saveLoad_.save(); }

void SaveLoadWindow::loadClicked() { saveLoad_.load(); }

// Whether the set was loaded is not passed on to the caller.
void SaveLoadWindow::loadFile(const std::string& path) { saveLoad_.loadFile(path); }

void SaveLoadWindow::loadCancelClicked() { saveLoad_.discard(); }

// ---- graf::SaveLoadPort ----

namespace {
std::optional<std::string> answerOf(const std::function<QString()>& dialog) {
  // An unset dialog function is treated like a cancelled dialog. An empty answer becomes nullopt,
  // which SaveLoad takes as a cancel.
  const QString path = dialog ? dialog() : QString();
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}
}  // namespace

// The dialog runs modally inside this call, so SaveLoad receives its answer before askFileToSave
// returns.
void SaveLoadWindow::askFileToSave() { saveLoad_.fileToSaveChosen(answerOf(saveDialog)); }

void SaveLoadWindow::askFileToOpen() { saveLoad_.fileToOpenChosen(answerOf(openDialog)); }

void SaveLoadWindow::setSaveLabel(const std::string& text) { saveLabel_->setText(QString::fromStdString(text)); }

void SaveLoadWindow::setSaveEnabled(bool enabled) { saveButton_->setEnabled(enabled); }

void SaveLoadWindow::setLoadedComment(const std::string& text) {
  loadedCommentField_->setText(QString::fromStdString(text));
  // The loaded comment is shown from its start, even if it is longer than the field.
  loadedCommentField_->setCursorPosition(0);
}

void SaveLoadWindow::setAckAndDiscardEnabled() {
  loadOkButton_->setEnabled(true);
  loadCancelButton_->setEnabled(true);
}

// Closing goes through accept and so through done, which also closes the progress window.
void SaveLoadWindow::closeWindow() { accept(); }

}  // namespace graf::ui

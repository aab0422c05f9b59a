// SPDX-License-Identifier: MIT
#include "platform/help_viewer.h"

#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

namespace graf {

namespace {
// A help file larger than this is not the program's.
constexpr qint64 kHelpFileLimit = qint64{16} << 20;
}  // namespace

// Builds the anchor name as "t-" followed by each UTF-8 byte of the topic's composed form. ASCII
// letters and digits are kept; every other byte becomes '_' and two uppercase hex digits. For
// example, "a b" gives "t-a_20b", and "é" (bytes C3 A9) gives "t-_C3_A9". An empty topic gives
// just "t-".
QString helpAnchor(const QString& topic) {
  static const char kHex[] = "0123456789ABCDEF";
  QString anchor = QStringLiteral("t-");
  // Composed and decomposed accents name the same topic.
  for (const char c : topic.normalized(QString::NormalizationForm_C).toUtf8()) {
    // Going through unsigned char keeps bytes of 0x80 and above from becoming negative, so b >> 4
    // and b & 0xF always index inside kHex.
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
    if (plain) {
      anchor += QChar(b);
    } else {
      anchor += QChar('_');
      anchor += QChar(kHex[b >> 4]);
      anchor += QChar(kHex[b & 0xF]);
    }
  }
  return anchor;
}

// Matches the help file name without regard to case among all files, hidden and system ones
// included, listed in name order. An exact-case match is preferred, then the all-uppercase name,
// then the first match by name. Returns an empty string when nothing matches or the folder cannot
// be listed.
QString findHelpFile(const QString& dir) {
  const QString wanted = QString::fromLatin1(kHelpFileName);
  QDir folder(dir);
  QStringList variants;
  const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QString& name : names) {
    if (name.compare(wanted, Qt::CaseInsensitive) == 0) variants << name;
  }
  if (variants.isEmpty()) return {};
  QString chosen = variants.first();
  if (variants.contains(wanted.toUpper())) chosen = wanted.toUpper();
  // This check comes last, so an exact-case match overrides the uppercase choice above.
  if (variants.contains(wanted)) chosen = wanted;
  return folder.filePath(chosen);
}

QStringList helpFoldersOfProgram(const QString& programDir) {
  // The program folder is searched first, then the installed help folder given relative to it,
  // with ".." and doubled separators removed.
  return {programDir, QDir::cleanPath(programDir + QStringLiteral("/" GRAFOLIN_INSTALLED_HELP))};
}

QString helpFolderOfProgram(const QString& programDir) {
  for (const QString& folder : helpFoldersOfProgram(programDir)) {
    if (!findHelpFile(folder).isEmpty()) return folder;
  }
  // When neither folder holds the file, the program folder is returned, so openTopic reports the
  // file missing.
  return programDir;
}

// An anchor may sit on the block's own character format or on any fragment inside the block, so
// both are checked, block by block.
bool documentHasAnchor(const QTextDocument& document, const QString& anchor) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.charFormat().anchorNames().contains(anchor)) return true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.isValid() && fragment.charFormat().anchorNames().contains(anchor)) return true;
    }
  }
  return false;
}

HelpViewer::HelpViewer() = default;

HelpViewer::~HelpViewer() { closeWindow(); }

void HelpViewer::setDirectory(const QString& dir) { dir_ = dir; }

QString HelpViewer::directory() const {
  return dir_.isEmpty() ? helpFolderOfProgram(QCoreApplication::applicationDirPath()) : dir_;
}

QWidget* HelpViewer::window() const { return window_.data(); }

// browser_ is handed out only while window_ is still set, because the browser is a child of the
// window and goes with it.
QTextBrowser* HelpViewer::browser() const { return window_ ? browser_ : nullptr; }

QString HelpViewer::message() const {
  if (!window_ || messageLabel_->isHidden()) return {};
  return messageLabel_->text();
}

void HelpViewer::closeWindow() {
  // Deleting the window also deletes its child browser and label, so only the raw pointers to them
  // need resetting; with no window this deletes null and does nothing.
  delete window_.data();
  browser_ = nullptr;
  messageLabel_ = nullptr;
}

namespace {

// Escape that nothing in the viewer took (an open context menu takes its
// own) closes the viewer, as Ctrl+W does.
class ViewerKeys : public QObject {
 public:
  // As a child of the window, the filter is destroyed together with it. The Ctrl+W shortcut works
  // anywhere inside the window.
  explicit ViewerKeys(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
    auto* closeKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), window);
    closeKey->setContext(Qt::WindowShortcut);
    QObject::connect(closeKey, &QShortcut::activated, window, &QWidget::close);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || watched != parent()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Only a bare Escape closes the window; Shift+Escape and other combinations pass on unhandled.
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
    static_cast<QWidget*>(watched)->close();
    return true;
  }
};

}  // namespace

void HelpViewer::ensureWindow() {
  // The window is built once and reused by later topics until closeWindow deletes it.
  if (window_) return;
  auto* w = new QWidget(nullptr, Qt::Window);
  w->setObjectName(QStringLiteral("helpViewer"));
  w->setWindowTitle(QStringLiteral("Grafolin súgó"));
  new ViewerKeys(w);
  // The help must never keep the program alive after its main window closed.
  w->setAttribute(Qt::WA_QuitOnClose, false);
  w->resize(600, 480);

  auto* label = new QLabel(w);
  label->setObjectName(QStringLiteral("helpMessage"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setMargin(6);
  label->setStyleSheet(QStringLiteral("QLabel { color: #8b0000; font-weight: bold; }"));
  label->hide();

  auto* browser = new QTextBrowser(w);
  browser->setObjectName(QStringLiteral("helpText"));
  browser->setAccessibleName(QStringLiteral("A súgó szövege"));
  browser->setOpenLinks(true);
  // Links inside the help are followed in the browser itself; external links are not opened.
  browser->setOpenExternalLinks(false);

  auto* layout = new QVBoxLayout(w);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(label);
  // Stretch 1 gives the browser all the spare height, so the label keeps only the height its text
  // needs.
  layout->addWidget(browser, 1);

  window_ = w;
  browser_ = browser;
  messageLabel_ = label;
}

void HelpViewer::showMessage(const QString& text) {
  messageLabel_->setText(text);
  // An empty text hides the label, which is how message() comes to report no problem.
  messageLabel_->setVisible(!text.isEmpty());
}

void HelpViewer::openTopic(const QString& topic) {
  ensureWindow();
  const QString dir = directory();
  const QString path = findHelpFile(dir);
  QString problem;
  QString html;
  if (path.isEmpty()) {
    // Lists what was actually searched: both program folders when no directory was set, otherwise
    // just the one that was set.
    QStringList searched =
        dir_.isEmpty() ? helpFoldersOfProgram(QCoreApplication::applicationDirPath()) : QStringList{dir_};
    for (QString& folder : searched) folder = QDir::toNativeSeparators(folder);
    problem = QStringLiteral("A súgófájl (%1) nem található.\n%2: %3")
                  .arg(QString::fromLatin1(kHelpFileName),
                       searched.size() == 1 ? QStringLiteral("Keresett mappa") : QStringLiteral("Keresett mappák"),
                       searched.join(QStringLiteral(", ")));
  } else {
    QByteArray bytes;
    QString why;
    // The size is checked here as well; a failure with no reason is reported as being over the
    // limit, which is 16 MiB (16 << 20 >> 20).
    if (graf::platform::readWholeFile(path, kHelpFileLimit, &bytes, &why) && bytes.size() <= kHelpFileLimit) {
      html = QString::fromUtf8(bytes);
    } else {
      if (why.isEmpty()) why = QStringLiteral("nagyobb %1 MiB-nál").arg(kHelpFileLimit >> 20);
      problem = QStringLiteral("A súgófájl (%1) nem olvasható: %2.").arg(QDir::toNativeSeparators(path), why);
    }
  }

  // Images and relative links in the help are then resolved against the folder the file came from.
  browser_->setSearchPaths({dir});
  browser_->setHtml(html);
  const QString anchor = helpAnchor(topic);
  // An empty topic is never looked up; the help simply opens at its top with no message.
  const bool found = !topic.isEmpty() && documentHasAnchor(*browser_->document(), anchor);
  // A missing topic is reported only when the file itself was read, so a file problem is not
  // hidden behind it.
  if (problem.isEmpty() && !topic.isEmpty() && !found) {
    problem = QStringLiteral("A(z) „%1” témakör nem található a súgóban.").arg(topic);
  }
  showMessage(problem);

  // Only the minimized flag is cleared, so a maximized or full-screen state is kept.
  window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
  window_->show();
  window_->raise();
  window_->activateWindow();
  // Scrolling needs the window shown, so that the text is laid out at its
  // real width.
  if (found) {
    browser_->scrollToAnchor(anchor);
  } else {
    // Returns to the top, because an earlier topic may have left the text scrolled down.
    browser_->verticalScrollBar()->setValue(0);
  }
}

HelpViewer& sharedHelpViewer() {
  // Built once and never destroyed: its window is deleted when the event loop
  // ends, while the application still exists.
  static HelpViewer* viewer = [] {
    auto* v = new HelpViewer;
    if (QCoreApplication* app = QCoreApplication::instance()) {
      // The quit hook is connected only if an application already exists at the first call;
      // otherwise the window is left to the destructor, which never runs.
      QObject::connect(app, &QCoreApplication::aboutToQuit, app, [v] { v->closeWindow(); });
    }
    return v;
  }();
  return *viewer;
}

void openHelpTopic(const QString& topic) { sharedHelpViewer().openTopic(topic); }

}  // namespace graf

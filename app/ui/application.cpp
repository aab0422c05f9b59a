// SPDX-License-Identifier: MIT
#include "app/ui/application.h"

#include <QStatusTipEvent>

#include "platform/clock_store.h"
#include "platform/cpu_clock.h"
#include "platform/files.h"
#include "platform/help_viewer.h"
#include "platform/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QTimer>
#include <QTranslator>
#include <utility>

#include "common/ui/accessibility.h"
#include "common/ui/ui_support.h"
#include "common/ui/window_rules.h"
#include "functionlist/ui/function_list_window.h"
#include "functionsets/ui/load_progress_window.h"
#include "functionsets/ui/load_windows.h"
#include "functionsets/ui/save_load_window.h"
#include "help/information_windows.h"
#include "help/ui/help_window.h"
#include "help/ui/notes_window.h"
#include "main/ui/main_window.h"
#include "settings/ui/matching_colours_window.h"
#include "settings/ui/quick_view_window.h"
#include "settings/ui/settings_window.h"
#include "startup/ui/clock_override_window.h"
#include "startup/ui/first_run_window.h"
#include "startup/ui/splash_window.h"

namespace graf::ui {

namespace {

// The start-up's first step reads the settings file.
class SettingsFileReader : public SettingsReader {
 public:
  explicit SettingsFileReader(GrafolinApp& app) : app_(app) {}
  bool readSettings() override {
    // Every problem with the file is reported and replaced by defaults, so
    // the start-up always goes on.
    app_.readSettingsFile();
    return true;
  }

 private:
  GrafolinApp& app_;
};

}  // namespace

// The start-up's view of the windows.
class StartupWindows : public StartupWindowsPort {
 public:
  StartupWindows(MainWindow& main, SplashWindow& splash, FirstRunWindow& firstRun)
      : main_(main), splash_(splash), firstRun_(firstRun) {}

  void showMainWindow() override { main_.show(); }
  void setMainWindowEnabled(bool enabled) override { main_.setEnabled(enabled); }
  void focusMainWindow() override {
    main_.raise();
    main_.activateWindow();
  }
  void setClockNote(const std::string& text) override { main_.setStatusPanelText(2, QString::fromStdString(text)); }
  void showFirstRunWindow() override {
    firstRun_.show();
    firstRun_.raise();
    firstRun_.activateWindow();
  }
  void hideFirstRunWindow() override { firstRun_.hide(); }
  // As "Függvényablak mutatása" shows it, with the action checked.
  void showFunctionListWindow() override { main_.showFunctionList(); }
  void setSplashOpacity(int opacity) override { splash_.setWindowOpacity(opacity / 255.0); }
  void finishSplash() override { splash_.finish(); }

 private:
  MainWindow& main_;
  SplashWindow& splash_;
  FirstRunWindow& firstRun_;
};

// What the settings need of the main window and the function list window.
class GrafolinApp::MainSettingsPort : public SettingsMainPort {
 public:
  MainSettingsPort(MainWindow& main, FunctionListWindow& list) : main_(main), list_(list) {}
  void setSwatchColors(Color linear, Color quadratic, Color quadratic2, Color absolute) override {
    main_.setSwatchColor(Kind::Linear, linear);
    main_.setSwatchColor(Kind::Quadratic, quadratic);
    main_.setSwatchColor(Kind::Quadratic2, quadratic2);
    main_.setSwatchColor(Kind::AbsoluteValue, absolute);
  }
  void setFunctionListShown(bool shown) override {
    if (shown) {
      list_.show();
    } else {
      list_.hide();
      main_.setFunctionListChecked(false);
    }
  }

 private:
  MainWindow& main_;
  FunctionListWindow& list_;
};

GrafolinApp::GrafolinApp(ClockPlatform clockPlatform) : commands_(state_, picture_, Ports{notifier_, loadSession_}) {
  // The name the platform shows for the program. The display name is left to
  // follow it: set explicitly, it would be appended to every window caption.
  QApplication::setApplicationName(QStringLiteral("Grafolin"));
  QApplication::setOrganizationName(QStringLiteral("Velmora"));
  // The menu entry that the desktop shows the program's windows with.
  QGuiApplication::setDesktopFileName(QStringLiteral("hu.velmora.grafolin"));
  QApplication::setFont(programFont());
  // Every window of the program, the message boxes too, shows the program's icon.
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/grafolin/grafolin.svg")));
  keyboardRules_ = std::make_unique<KeyboardRules>();
  // Screen readers hear a text field that takes the focus (set before any
  // field is made).
  graf::ui::hearTextFieldsOnFocus();
  // Qt's own texts (the file and colour dialogs, the fields' menus) in the
  // user's language; the program's texts are fixed and stay as they are.
  qtTranslator_ = std::make_unique<QTranslator>();
  if (qtTranslator_->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qtTranslator_.get());

  picture_.setTextRenderer(&textRenderer_);

  // The clock commands of the first-run, clock-override and settings windows.
  if (!clockPlatform.store) ownStore_ = std::make_unique<platform::SettingsClockStore>();
  if (!clockPlatform.meter) ownMeter_ = std::make_unique<platform::CycleCounterMeter>();
  ClockStore& store = clockPlatform.store ? *clockPlatform.store : *ownStore_;
  ClockMeter& meter = clockPlatform.meter ? *clockPlatform.meter : *ownMeter_;
  clockCommands_ = std::make_unique<ClockCommands>(clock_, store, meter, notifier_);

  // The windows. Each is made after the windows it needs: the main window
  // first, the progress window before the save/load window, and the quick
  // view and the matching-colours warning before the settings window.
  mainWindow_ = std::make_unique<MainWindow>(commands_);
  notifier_.setParentWindow(mainWindow_.get());
  commands_.setFaceColor(toColor(mainWindow_->palette().color(QPalette::Window)));
  helpWindow_ = std::make_unique<HelpWindow>();
  notesWindow_ = std::make_unique<NotesWindow>(helpWindow_.get());
  splashWindow_ = std::make_unique<SplashWindow>();
  quickViewWindow_ = std::make_unique<QuickViewWindow>();
  matchingColoursWindow_ = std::make_unique<MatchingColoursWindow>();
  settingsWindow_ = std::make_unique<SettingsWindow>(commands_, settingsState_, mainWindow_.get(), *quickViewWindow_,
                                                     *matchingColoursWindow_, [this] { return clock_.cpuMhz; });
  progressWindow_ = std::make_unique<LoadProgressWindow>();
  saveLoadWindow_ =
      std::make_unique<SaveLoadWindow>(commands_, loadSession_, setFiles_, *progressWindow_, mainWindow_.get());
  functionListWindow_ = std::make_unique<FunctionListWindow>(commands_);
  firstRunWindow_ = std::make_unique<FirstRunWindow>(*clockCommands_);
  clockOverrideWindow_ = std::make_unique<ClockOverrideWindow>(*clockCommands_, state_.settings, settingsWindow_.get());

  // The start-up, driven by the splash's timer.
  settingsReader_ = std::make_unique<SettingsFileReader>(*this);
  startupWindows_ = std::make_unique<StartupWindows>(*mainWindow_, *splashWindow_, *firstRunWindow_);
  startup_ = std::make_unique<Startup>(commands_, clock_, store, *settingsReader_, *startupWindows_);
  connect(splashWindow_.get(), &SplashWindow::activated, this, [this] { startup_->splashActivated(); });
  connect(splashWindow_.get(), &SplashWindow::startupAttemptDue, this, &GrafolinApp::startupAttemptDue);

  loadWindows_ = std::make_unique<LoadWindows>(*saveLoadWindow_, *progressWindow_);
  settingsFile_ = std::make_unique<graf::platform::SettingsFileStore>();
  mainSettingsPort_ = std::make_unique<MainSettingsPort>(*mainWindow_, *functionListWindow_);
  // Every activation of the main window applies and stores accepted settings.
  connect(mainWindow_.get(), &MainWindow::activated, this,
          [this] { mainWindowActivated(commands_, settingsState_, settingsPorts()); });
  // The windows exist after the core and subscribe to what it shows.
  commands_.setFunctionList(functionListWindow_.get());
  loadSession_.setWindows(loadWindows_.get());

  // The windows that the main window's menu opens. "Függvényablak mutatása"
  // stays checked while the function list is shown.
  FunctionListWindow* list = functionListWindow_.get();
  // The list takes the keyboard focus as it comes forward; Escape in it gives
  // the focus back to the main window, and the list stays open.
  connect(mainWindow_.get(), &MainWindow::functionListRequested, list, [list] { showInFront(list); });
  onUnclaimedEscape(*list, [main = mainWindow_.get()] { showInFront(main); });
  connect(list, &FunctionListWindow::visibilityChanged, mainWindow_.get(), &MainWindow::setFunctionListChecked);
  connect(mainWindow_.get(), &MainWindow::settingsRequested, settingsWindow_.get(),
          [settings = settingsWindow_.get()] { showInFront(settings); });
  connect(mainWindow_.get(), &MainWindow::helpWindowRequested, helpWindow_.get(),
          [help = helpWindow_.get()] { showInFront(help); });
  // The settings and help windows are modal over the main window (the
  // save/load window makes itself so).
  makeModal(*settingsWindow_, mainWindow_.get());
  makeModal(*helpWindow_, mainWindow_.get());
  connect(mainWindow_.get(), &MainWindow::saveLoadRequested, saveLoadWindow_.get(), &SaveLoadWindow::open);

  // The help window and its notes report to both of them together. Each
  // connection lives only while both windows do: it goes with its sender and
  // with the other window.
  information_ = std::make_unique<graf::InformationWindows>(*helpWindow_, *notesWindow_);
  graf::InformationWindows* info = information_.get();
  connect(helpWindow_.get(), &HelpWindow::okPressed, notesWindow_.get(), [info] { info->okPressed(); });
  connect(helpWindow_.get(), &HelpWindow::dotPressed, notesWindow_.get(), [info] { info->dotPressed(); });
  connect(helpWindow_.get(), &HelpWindow::closed, notesWindow_.get(), [info] { info->helpClosed(); });
  connect(notesWindow_.get(), &NotesWindow::okePressed, helpWindow_.get(), [info] { info->okePressed(); });
  connect(notesWindow_.get(), &NotesWindow::hidden, helpWindow_.get(), [info] { info->notesClosed(); });
  // While the notes are shown, the help window behind them is see-through and
  // cannot be used: the notes are modal over it.
  makeModal(*notesWindow_, helpWindow_.get(), graf::kBehindNotesOpacity);

  // The context menus' "Súgó" opens the help file at the window's topic.
  connect(mainWindow_.get(), &MainWindow::helpRequested, this, &GrafolinApp::openHelp);
  connect(functionListWindow_.get(), &FunctionListWindow::helpRequested, this, &GrafolinApp::openHelp);
  connect(saveLoadWindow_.get(), &SaveLoadWindow::helpRequested, this, &GrafolinApp::openHelp);
  // "Képes súgó" of the help window as well.
  connect(helpWindow_.get(), &HelpWindow::helpRequested, this, &GrafolinApp::openHelp);
  connect(settingsWindow_.get(), &SettingsWindow::helpRequested, this, &GrafolinApp::openHelp);
  // The settings window's clock controls.
  connect(settingsWindow_.get(), &SettingsWindow::newProcessorRequested, this, &GrafolinApp::remeasureClock);
  connect(settingsWindow_.get(), &SettingsWindow::clockOverrideRequested, this, &GrafolinApp::openClockOverride);

  // Screen readers name and describe the controls by their hints, and hear
  // every window as a window, named by its caption.
  for (QWidget* window : windows()) {
    graf::ui::describeControls(window);
    if (window != mainWindow_.get()) exposeAsWindow(window, WindowRole::Dialog);
  }
  // The windows with a fixed place open wholly on the main window's screen,
  // at any scale factor.
  keepOnScreenWhenShown(functionListWindow_.get(), mainWindow_.get());
  keepOnScreenWhenShown(quickViewWindow_.get(), mainWindow_.get());

  // Hints of every window, not only the main window's, are shown in the main
  // window's first status panel, never as pop-up tips.
  qApp->installEventFilter(this);

  // Closing the main window ends the program, whatever other window is open.
  connect(mainWindow_.get(), &MainWindow::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  // The splash is up from the start, over the main window, which appears as
  // the event loop starts; the main window stays disabled until the
  // splash's timer has completed the start-up.
  splashWindow_->show();
  QTimer::singleShot(0, mainWindow_.get(), &QWidget::show);
  QTimer::singleShot(0, splashWindow_.get(), [splash = splashWindow_.get()] {
    if (splash->finished()) return;
    splash->raise();
    splash->activateWindow();
  });
}

void GrafolinApp::startupAttemptDue() {
  // A set named on the command line is loaded once the start-up has handed
  // the main window to the user, after the tick that completed it.
  if (startup_->tick()) QMetaObject::invokeMethod(this, &GrafolinApp::mainWindowHandedOver, Qt::QueuedConnection);
}

void GrafolinApp::mainWindowHandedOver() {
  const QString file = std::exchange(startFile_, QString());
  if (!file.isEmpty()) saveLoadWindow_->loadFile(platform::argumentBytes(file).toStdString());
}

GrafolinApp::~GrafolinApp() {
  // The windows that go hide: no hint is looked after any more.
  qApp->removeEventFilter(this);
  hintControl_ = nullptr;
  // No focus moves between windows that are going.
  keyboardRules_.reset();
  // The commands may still be reached while the windows go: they tell the
  // list and the load windows nothing more.
  commands_.setFunctionList(nullptr);
  loadSession_.setWindows(nullptr);
}

void GrafolinApp::remeasureClock() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  clockCommands_->remeasure();
  QApplication::restoreOverrideCursor();
}

void GrafolinApp::openClockOverride() { showInFront(clockOverrideWindow_.get()); }
SettingsPorts GrafolinApp::settingsPorts() { return SettingsPorts{*settingsFile_, *mainSettingsPort_, notifier_}; }

void GrafolinApp::readSettingsFile() { graf::readSettingsFile(commands_, settingsState_, settingsPorts()); }

void GrafolinApp::openHelp(const QString& topic) {
  if (helpHook) {
    helpHook(topic);
    return;
  }
  graf::openHelpTopic(topic);
  // The viewer is a window of its own, beside the others.
  if (QWidget* viewer = graf::sharedHelpViewer().window()) exposeAsWindow(viewer, WindowRole::Frame);
}

bool GrafolinApp::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::StatusTip && watched->isWidgetType()) {
    QWidget* widget = static_cast<QWidget*>(watched);
    const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
    // The hint's control is the first that the event reaches; the event then
    // climbs to the control's window.
    if (event != lastHintEvent_ || tip != shownHint_) {
      lastHintEvent_ = event;
      hintControl_ = widget;
      shownHint_ = tip;
    }
    if (mainWindow_ && widget->window() != mainWindow_.get() && widget->isWindow())
      mainWindow_->setStatusPanelText(0, tip);
  }
  // A hint stays only while its control is shown.
  if (event->type() == QEvent::Hide && watched->isWidgetType() && hintControl_ && mainWindow_) {
    QWidget* hidden = static_cast<QWidget*>(watched);
    if ((hidden == hintControl_ || hidden->isAncestorOf(hintControl_)) &&
        mainWindow_->statusPanelText(0) == shownHint_ && !shownHint_.isEmpty())
      mainWindow_->setStatusPanelText(0, QString());
  }
  return QObject::eventFilter(watched, event);
}

std::vector<QWidget*> GrafolinApp::windows() const {
  return {mainWindow_.get(),      helpWindow_.get(),     notesWindow_.get(),         splashWindow_.get(),
          settingsWindow_.get(),  saveLoadWindow_.get(), progressWindow_.get(),      functionListWindow_.get(),
          quickViewWindow_.get(), firstRunWindow_.get(), clockOverrideWindow_.get(), matchingColoursWindow_.get()};
}

}  // namespace graf::ui

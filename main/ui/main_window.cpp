// SPDX-License-Identifier: MIT
#include "main/ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "common/ui/accessibility.h"
#include "common/ui/focus_frame.h"
#include "common/ui/ui_support.h"
#include "main/shortcuts.h"
#include "main/ui/pan_button_hold.h"
#include "main/ui/swatch.h"
#include "picture/picture_description.h"
#include "picture/shown_drawing.h"
#include "picture/ui/picture_dialog.h"
#include "picture/ui/picture_file.h"
#include "picture/ui/picture_widget.h"
#include "picture/ui/raster_text.h"
#include "plot/version.h"
#include "settings/setting_names.h"

namespace graf::ui {

namespace {

const char* const kWheelVertical = "⇕";
const char* const kWheelHorizontal = "⇔";
// The centre button's position indicator.
const char* const kCentre = "⌖";
// The hint panel, the first of the status bar, as wide as the bar leaves it.
constexpr int kHintPanelWidth = 266;

// The look of the platform, with the text of an option button set as close to
// its round indicator as the narrow option buttons of the window need.
class CompactOptionStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_RadioButtonLabelSpacing) return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

// Watches the events of every object of the application; the main window uses
// it to see wheel turns over any of its controls.
class ApplicationEventHook : public QObject {
 public:
  ApplicationEventHook(QObject* owner, std::function<bool(QObject*, QEvent*)> hook)
      : QObject(owner), hook_(std::move(hook)) {
    qApp->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override { return hook_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> hook_;
};

// The glyph of the zoom button: a magnifying glass with a plus in its lens.
QIcon magnifierIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(14.5, 14.5));
  p.setPen(QPen(QColor(0, 0, 0), 1.5));
  p.setBrush(QColor(200, 230, 255));
  p.drawEllipse(QPointF(6.5, 6.5), 5.0, 5.0);
  p.setPen(QPen(QColor(0, 0, 128), 1.5));
  p.drawLine(QPointF(4.0, 6.5), QPointF(9.0, 6.5));
  p.drawLine(QPointF(6.5, 4.0), QPointF(6.5, 9.0));
  return QIcon(pixmap);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->move(x, y);
  label->adjustSize();
  return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                        const QString& hint = QString()) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  button->setStatusTip(hint);
  button->setAutoDefault(false);
  return button;
}

// The keys of a menu command, from the one list the help page also shows.
QKeySequence keysOf(graf::ShortcutCommand command) {
  return QKeySequence(QString::fromLatin1(graf::shortcutKeys(command)), QKeySequence::PortableText);
}

}  // namespace

MainWindow::MainWindow(graf::Commands& cmd, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      cmd_(cmd) {
  setObjectName(QStringLiteral("Tfoablak"));
  setWindowTitle(QString::fromUtf8(graf::kProgramTitle));
  graf::ui::exposeAsWindow(this, graf::ui::WindowRole::Frame);
  graf::ui::centreOnFirstShow(this);
  setFont(graf::ui::programFont());
  setFixedSize(kClientWidth, kClientHeight);

  createControls();
  createActions();
  createMenu();

  setCountPanel(graf::countPanelText(cmd_.state().table.functionCount));
  cmd_.setMainWindowListener(this);

  // Wheel turns over any control of the window reach the window; a pop-up
  // of the window that opens ends the hold of the pan buttons.
  new ApplicationEventHook(this, [this](QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) popupOpening(watched);
    return event->type() == QEvent::Wheel && wheelOverWindow(watched, event);
  });
}

MainWindow::~MainWindow() { cmd_.setMainWindowListener(nullptr); }

void MainWindow::createControls() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("ActionMainMenuBar1"));
  menuBar_->setNativeMenuBar(false);
  menuBar_->setGeometry(0, 0, kClientWidth, 24);

  // The kind options with their colour swatches.
  kindGroup_ = new QButtonGroup(this);
  auto* optionStyle = new CompactOptionStyle;
  optionStyle->setParent(this);
  const struct {
    graf::Kind kind;
    QRadioButton*& button;
    graf::ui::Swatch*& swatch;
    const char* name;
    const char* swatchName;
    const char* caption;
    const char* hint;
    const char* swatchHint;
    // The formula of the hint as a screen reader should say it.
    const char* spokenFormula;
    int width;
  } kinds[] = {
      {graf::Kind::Linear, linearOption_, linearSwatch_, "RadioButton1", "Shape2", "&Elsőfokú", "f(x): ax+b",
       "Az elsőfokú függvény színe", "f x egyenlő: a-szor x, plusz b", 65},
      {graf::Kind::Quadratic, quadraticOption_, quadraticSwatch_, "RadioButton2", "Shape3", "&Másodfokú",
       "f(x): ax^2+bx+c", "A másodfokú függvény színe", "f x egyenlő: a-szor x a négyzeten, plusz b-szer x, plusz c",
       73},
      {graf::Kind::Quadratic2, vertexOption_, vertexSwatch_, "RadioButton3", "Shape4", "Másodfokú &2",
       "f(x): a(x-b)^2+c", "A másodfokú függvény 2. fajtájának színe",
       "f x egyenlő: a-szor x mínusz b a négyzeten, plusz c", 81},
      {graf::Kind::AbsoluteValue, absoluteOption_, absoluteSwatch_, "RadioButton4", "Shape5", "&Abszolútértékes",
       "f(x): alx-bl+c", "Az abszolútértékes függvény színe", "f x egyenlő: a-szor x mínusz b abszolút értéke, plusz c",
       97},
  };
  int top = 32;
  for (const auto& k : kinds) {
    k.button = new QRadioButton(QString::fromUtf8(k.caption), this);
    k.button->setObjectName(QString::fromLatin1(k.name));
    k.button->setGeometry(16, top, k.width, 17);
    k.button->setStatusTip(QString::fromUtf8(k.hint));
    k.button->setAccessibleDescription(QString::fromUtf8(k.spokenFormula));
    k.button->setStyle(optionStyle);
    kindGroup_->addButton(k.button, graf::kindNumber(k.kind));
    k.swatch = new graf::ui::Swatch(graf::kindColor(cmd_.state().settings, k.kind), this);
    k.swatch->setObjectName(QString::fromLatin1(k.swatchName));
    k.swatch->setGeometry(0, top, 17, 17);
    k.swatch->setStatusTip(QString::fromUtf8(k.swatchHint));
    nameSwatch(k.swatch);
    top += 16;
  }
  linearOption_->setChecked(true);
  connect(linearOption_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) linearChosen();
  });
  connect(quadraticOption_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) quadraticChosen();
  });
  connect(vertexOption_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) vertexChosen();
  });
  connect(absoluteOption_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) absoluteChosen();
  });

  // The coefficient fields.
  aCaption_ = makeLabel(this, "Label1", QStringLiteral("A="), 8, 112);
  bCaption_ = makeLabel(this, "Label2", QStringLiteral("B="), 8, 152);
  cCaption_ = makeLabel(this, "Label3", QStringLiteral("C="), 8, 192);
  aField_ = new QLineEdit(this);
  bField_ = new QLineEdit(this);
  cField_ = new QLineEdit(this);
  aField_->setObjectName(QStringLiteral("Edit1"));
  bField_->setObjectName(QStringLiteral("Edit2"));
  cField_->setObjectName(QStringLiteral("Edit3"));
  aField_->setGeometry(24, 112, 33, 21);
  bField_->setGeometry(24, 152, 33, 21);
  cField_->setGeometry(24, 192, 33, 21);
  cCaption_->setEnabled(false);
  cField_->setEnabled(false);
  // Each field is tied to its label, and both are named in words: "A="
  // read aloud is no word.
  for (auto [label, edit, name] : {std::tuple{aCaption_, aField_, "A együttható"},
                                   {bCaption_, bField_, "B együttható"},
                                   {cCaption_, cField_, "C együttható"}}) {
    label->setBuddy(edit);
    label->setAccessibleName(QString::fromUtf8(name));
    edit->setAccessibleName(QString::fromUtf8(name));
  }
  // What the user types is what the window shows, for every later replot.
  for (graf::Field f : {graf::Field::A, graf::Field::B, graf::Field::C})
    connect(field(f), &QLineEdit::textChanged, this,
            [this, f](const QString& text) { cmd_.fieldEdited(f, text.toStdString()); });

  // Numbering, the pan cross, the zoom button and its label.
  numbersButton_ =
      makeButton(this, "Button11", QStringLiteral("123"), {88, 104, 25, 25}, QStringLiteral("Tengelyek számozása"));
  panUpButton_ = makeButton(this, "Button2", QStringLiteral("/\\"), {88, 136, 17, 17}, QStringLiteral("Fel"));
  panLeftButton_ = makeButton(this, "Button6", QStringLiteral("<"), {72, 152, 17, 17}, QStringLiteral("Balra"));
  centreButton_ = makeButton(this, "Button8", QString::fromUtf8(kCentre), {88, 152, 17, 17}, QStringLiteral("Középre"));
  panRightButton_ = makeButton(this, "Button5", QStringLiteral(">"), {104, 152, 17, 17}, QStringLiteral("Jobbra"));
  panDownButton_ = makeButton(this, "Button7", QStringLiteral("\\/"), {88, 168, 17, 17}, QStringLiteral("Le"));
  panHold_ = new PanButtonHold(
      {panUpButton_, panLeftButton_, panRightButton_, panDownButton_},
      [this](QObject* button, bool down) { panButtonDown(button, down); }, this);
  zoomButton_ = makeButton(this, "BitBtn2", QString(), {88, 192, 25, 25}, QStringLiteral("Nagyítás"));
  zoomButton_->setIcon(magnifierIcon());
  zoomButton_->setIconSize(QSize(16, 16));
  zoomLabel_ = makeLabel(this, "Label5", QString::fromStdString(cmd_.shown().zoomText()), 72, 200);
  // The buttons that show glyphs or digits are read out by their hints.
  for (QPushButton* b :
       {numbersButton_, panUpButton_, panLeftButton_, centreButton_, panRightButton_, panDownButton_, zoomButton_})
    b->setAccessibleName(b->statusTip());
  // The zoom label is heard by its value ("2x"), as the read-out below.
  zoomLabel_->setAccessibleDescription(QStringLiteral("Nagyítás"));

  // The coordinate read-out.
  coordinatesCaption_ = makeLabel(this, "Label9", QStringLiteral("Koordináták:"), 16, 216);
  xCaption_ = makeLabel(this, "Label4", QStringLiteral("X:"), 16, 232);
  xValue_ = makeLabel(this, "Label7", QString(), 30, 232);
  yCaption_ = makeLabel(this, "Label6", QStringLiteral("Y:"), 64, 232);
  yValue_ = makeLabel(this, "Label8", QString(), 78, 232);
  // The values are heard as their texts ("10.00"), each tied to its caption.
  xCaption_->setBuddy(xValue_);
  yCaption_->setBuddy(yValue_);

  // The plot command and the clearing commands.
  plotButton_ = makeButton(this, "Button1", QStringLiteral("M&utasd a függvényt!"), {8, 248, 105, 41},
                           QStringLiteral("Megmutatja a függvényt"));
  deleteLastButton_ = makeButton(this, "Button9", QStringLiteral("Utolsó fv törlése"), {8, 296, 105, 25},
                                 QStringLiteral("Törli az utolsó függvényt"));
  deleteLastButton_->setEnabled(false);
  clearFunctionsButton_ = makeButton(this, "Button4", QStringLiteral("Függvény(ek) &törlése"), {8, 328, 105, 25},
                                     QStringLiteral("Nem törli a beviteli mezőket"));
  clearAllButton_ = makeButton(this, "Button3", QStringLiteral("Min&dent töröl"), {8, 360, 105, 25},
                               QStringLiteral("Törli a beviteli mezőket és a függvényt is"));

  // The picture.
  picture_ = new graf::ui::PictureWidget(cmd_.picture(), this);
  picture_->setObjectName(QStringLiteral("Image1"));
  picture_->move(kPictureLeft, kPictureTop);
  // The picture lies beneath the buttons: the right pan button overlaps its
  // first column.
  picture_->lower();
  // While the picture has the focus a frame around it shows so: over the
  // lowest rows of the menu bar above it, beneath the pan button that
  // overlaps its first column.
  auto* focusFrame = new graf::ui::FocusFrame(*picture_);
  focusFrame->stackUnder(panRightButton_);
  picture_->setAccessibleName(QStringLiteral("A függvények képe"));
  picture_->setDescriber([this] { return QString::fromStdString(graf::pictureDescription(cmd_.state())); });
  connect(picture_, &graf::ui::PictureWidget::mouseMoved, this, &MainWindow::pictureMouseMoved);
  connect(picture_, &graf::ui::PictureWidget::clicked, this, &MainWindow::pictureClicked);

  // The wheel direction switch and the close button.
  wheelDirectionButton_ = makeButton(this, "Button10", QString::fromUtf8(kWheelVertical), {304, 360, 41, 25},
                                     QStringLiteral("Görgetés iránya"));
  QFont arrows = wheelDirectionButton_->font();
  arrows.setBold(true);
  arrows.setPixelSize(16);
  wheelDirectionButton_->setFont(arrows);
  wheelDirectionButton_->setAccessibleName(wheelDirectionButton_->statusTip());
  closeButton_ =
      makeButton(this, "BitBtn1", QStringLiteral("&Bezár"), {448, 360, 65, 25}, QStringLiteral("Kilép a programból"));
  // Its B stays underlined, but Alt+B belongs to the menu "&Beállítások":
  // the main menu's access keys come before those of the controls.
  closeButton_->setShortcut(QKeySequence());

  // The status bar: a real status bar (screen readers announce it as one)
  // with three sunken panels side by side, not interactive. The panels keep
  // their fixed places rather than the status bar's own spacing; the last one
  // runs to the right edge of the bar.
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar_->setSizeGripEnabled(false);
  statusBar_->setGeometry(0, 388, kClientWidth, 19);
  statusBar_->setAttribute(Qt::WA_TransparentForMouseEvents);
  const int widths[2] = {kHintPanelWidth, 120};
  int left = 0;
  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(statusBar_);
    panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panels_[i]->setIndent(2);
    panels_[i]->setGeometry(left, 2, i < 2 ? widths[i] : 0, 17);
    if (i < 2) left += widths[i];
  }
  placeLastPanel();
  statusBar_->installEventFilter(this);

  // The repeat timer of the pan buttons.
  panRepeatTimer_ = new QTimer(this);
  panRepeatTimer_->setObjectName(QStringLiteral("Timer1"));
  panRepeatTimer_->setInterval(cmd_.shown().repeatInterval);
  connect(panRepeatTimer_, &QTimer::timeout, this, &MainWindow::panRepeatTick);
  panRepeatTimer_->start();

  // The context menu.
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* sugo1 = contextMenu_->addAction(QStringLiteral("Súgó"));
  sugo1->setObjectName(QStringLiteral("Sugo1"));
  connect(sugo1, &QAction::triggered, this, &MainWindow::contextHelpClicked);

  connect(plotButton_, &QPushButton::clicked, this, &MainWindow::plotClicked);
  connect(clearAllButton_, &QPushButton::clicked, this, &MainWindow::clearAllClicked);
  connect(clearFunctionsButton_, &QPushButton::clicked, this, &MainWindow::clearFunctionsClicked);
  connect(deleteLastButton_, &QPushButton::clicked, this, &MainWindow::deleteLastClicked);
  connect(numbersButton_, &QPushButton::clicked, this, &MainWindow::numbersClicked);
  connect(zoomButton_, &QPushButton::clicked, this, &MainWindow::zoomClicked);
  connect(centreButton_, &QPushButton::clicked, this, &MainWindow::centreClicked);
  connect(wheelDirectionButton_, &QPushButton::clicked, this, &MainWindow::wheelDirectionClicked);
  connect(closeButton_, &QPushButton::clicked, this, &MainWindow::closeClicked);

  // Tab order: the kind options, the fields, then the plot button.
  QWidget* order[] = {linearOption_,   quadraticOption_, vertexOption_, absoluteOption_,       aField_,
                      bField_,         cField_,          plotButton_,   deleteLastButton_,     clearFunctionsButton_,
                      clearAllButton_, numbersButton_,   panUpButton_,  panLeftButton_,        centreButton_,
                      panRightButton_, panDownButton_,   zoomButton_,   wheelDirectionButton_, closeButton_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // The picture takes the focus last, so that a screen reader reads its
  // description.
  picture_->setFocusPolicy(Qt::TabFocus);
  setTabOrder(closeButton_, picture_);

  // Results that appear away from the focus are announced.
  announcer_ = new graf::ui::Announcer(this);
}

void MainWindow::createActions() {
  const struct {
    QAction*& action;
    const char* name;
    const char* category;
    const char* caption;
    const char* hint;
    QKeySequence shortcut;
    void (MainWindow::*execute)();
  } actions[] = {
      {savePictureAction_, "Fvkepment", "Fájl", "Függvény(ek) ké&pének mentése",
       "Elmenti a függvény(ek) képét bitképként", keysOf(ShortcutCommand::SavePicture),
       &MainWindow::savePictureTriggered},
      {saveLoadAction_, "Toltment", "Fájl", "Függvény(ek) mentése/töltése",
       "Elmentett függvény(ek) betöltése és újak mentése", keysOf(ShortcutCommand::SaveLoad),
       &MainWindow::saveLoadTriggered},
      {quitAction_, "Kilep", "Fájl", "Kilép", "Program bezárása", keysOf(ShortcutCommand::Quit),
       &MainWindow::quitTriggered},
      {plotAction_, "Abrazol", "Függvény", "Ábrázol", "Függvény(ek) ábrázolása", keysOf(ShortcutCommand::Plot),
       &MainWindow::plotTriggered},
      {clearFunctionsAction_, "Torol2", "Függvény", "Töröl", "Az összes függvény törlése",
       keysOf(ShortcutCommand::ClearFunctions), &MainWindow::clearFunctionsTriggered},
      {deleteLastAction_, "Utfvtorles", "Függvény", "Utolsó fv törlése", "Kitörli az utolsó függvényt",
       keysOf(ShortcutCommand::DeleteLast), &MainWindow::deleteLastTriggered},
      {clearAllAction_, "Mindtor", "Függvény", "Mindent töröl", "Törli a beviteli mezőket és a függvényt is",
       keysOf(ShortcutCommand::ClearAll), &MainWindow::clearAllTriggered},
      {linearAction_, "elsofoku", "Függvény", "Elsőfokú", "Elsőfokú függvény kiválasztása",
       keysOf(ShortcutCommand::Linear), &MainWindow::linearTriggered},
      {quadraticAction_, "masodfoku", "Függvény", "Másodfokú", "Másodfokú függvény kiválasztása",
       keysOf(ShortcutCommand::Quadratic), &MainWindow::quadraticTriggered},
      {vertexAction_, "masodfoku2", "Függvény", "Másodfokú 2", "Másodfokú függvény 2. fajtájának kiválasztása",
       keysOf(ShortcutCommand::Vertex), &MainWindow::vertexTriggered},
      {absoluteAction_, "abszolutertekes", "Függvény", "Abszolútértékes", "Abszolútértékes függvény kiválasztása",
       keysOf(ShortcutCommand::Absolute), &MainWindow::absoluteTriggered},
      {settingsAction_, "Konfig", "Beállítások", "P&rogram konfigurálása", "A program személyre szabása",
       keysOf(ShortcutCommand::Settings), &MainWindow::settingsTriggered},
      {functionListAction_, "Fvmutat", "Beállítások", "Függvényablak mutatása", "",
       keysOf(ShortcutCommand::FunctionList), &MainWindow::functionListTriggered},
      {helpAction_, "Sugo", "Súgó", "Súgó", "A Grafolin Súgójának megnyitása", keysOf(ShortcutCommand::Help),
       &MainWindow::helpTriggered},
      {aboutAction_, "Nevjegy", "Súgó", "Névjegy", "", QKeySequence(), &MainWindow::aboutTriggered},
  };
  for (const auto& a : actions) {
    a.action = new QAction(QString::fromUtf8(a.caption), this);
    a.action->setObjectName(QString::fromLatin1(a.name));
    // The action's own caption and category; the menu item shows its own
    // caption with its access key (createMenu).
    a.action->setProperty("caption", QString::fromUtf8(a.caption));
    a.action->setProperty("category", QString::fromUtf8(a.category));
    a.action->setStatusTip(QString::fromUtf8(a.hint));
    a.action->setShortcut(a.shortcut);
    connect(a.action, &QAction::triggered, this, a.execute);
    addAction(a.action);
  }
  deleteLastAction_->setEnabled(false);
  functionListAction_->setCheckable(true);
}

void MainWindow::createMenu() {
  const auto item = [](QMenu* menu, QAction* action, const char* caption) {
    action->setText(QString::fromUtf8(caption));
    menu->addAction(action);
  };
  QMenu* file = menuBar_->addMenu(QStringLiteral("&Fájl"));
  item(file, savePictureAction_, "Függvény(ek) ké&pének mentése");
  item(file, saveLoadAction_, "&Függvény(ek) mentése/töltése");
  item(file, quitAction_, "&Kilép");

  QMenu* function = menuBar_->addMenu(QStringLiteral("Fü&ggvény"));
  QMenu* choose = function->addMenu(QStringLiteral("&Függvény kiválasztása"));
  item(choose, linearAction_, "&Elsőfokú");
  item(choose, quadraticAction_, "&Másodfokú");
  item(choose, vertexAction_, "Má&sodfokú 2");
  item(choose, absoluteAction_, "&Abszolútértékes");
  item(function, plotAction_, "Á&brázol");
  item(function, clearFunctionsAction_, "&Töröl");
  item(function, deleteLastAction_, "&Utolsó fv törlése");
  item(function, clearAllAction_, "&Mindent töröl");

  QMenu* settings = menuBar_->addMenu(QStringLiteral("&Beállítások"));
  item(settings, settingsAction_, "P&rogram konfigurálása");
  item(settings, functionListAction_, "&Függvényablak mutatása");

  QMenu* help = menuBar_->addMenu(QStringLiteral("&Súgó"));
  item(help, helpAction_, "Súgó");
  item(help, aboutAction_, "Névjegy");

  // Every menu of the window, the context menu too, for the hints of its
  // disabled items.
  for (QMenu* menu : findChildren<QMenu*>()) menu->installEventFilter(this);
}

// The last panel runs to the right edge of the bar; where its text needs more
// room than that, it takes the room from the hint panel, and the count panel
// moves along between them.
void MainWindow::placeLastPanel() {
  const int countWidth = panels_[1]->width();
  const int room = statusBar_->width() - panels_[0]->x() - countWidth;
  const int needed = panels_[2]->text().isEmpty() ? 0 : panels_[2]->sizeHint().width();
  const int hintWidth = std::clamp(room - needed, 0, kHintPanelWidth);
  panels_[0]->resize(hintWidth, panels_[0]->height());
  panels_[1]->move(panels_[0]->x() + hintWidth, panels_[1]->y());
  panels_[2]->setGeometry(panels_[1]->x() + countWidth, panels_[2]->y(), room - hintWidth, panels_[2]->height());
}

QLabel* MainWindow::statusPanel(int index) const { return index >= 0 && index < 3 ? panels_[index] : nullptr; }

QString MainWindow::statusPanelText(int index) const {
  const QLabel* panel = statusPanel(index);
  return panel ? panel->text() : QString();
}

void MainWindow::setStatusPanelText(int index, const QString& text) {
  QLabel* panel = statusPanel(index);
  if (!panel) return;
  panel->setText(text);
  if (index == 2) placeLastPanel();
}

graf::ui::Swatch* MainWindow::swatch(graf::Kind kind) const {
  graf::ui::Swatch* const swatches[] = {linearSwatch_, quadraticSwatch_, vertexSwatch_, absoluteSwatch_};
  return swatches[graf::kindNumber(kind) - 1];
}

void MainWindow::setSwatchColor(graf::Kind kind, graf::Color color) {
  swatch(kind)->setColor(color);
  nameSwatch(swatch(kind));
}

// A swatch is heard as what it shows the colour of, and the colour in words.
void MainWindow::nameSwatch(graf::ui::Swatch* s) {
  s->setAccessibleName(s->statusTip() + QStringLiteral(": ") + QString::fromStdString(graf::colorWords(s->color())));
}

graf::Color MainWindow::swatchColor(graf::Kind kind) const { return swatch(kind)->color(); }

QAction* MainWindow::action(const QString& name) const { return findChild<QAction*>(name); }

// --- What the window shows ---

QLineEdit* MainWindow::field(graf::Field f) const {
  switch (f) {
    case graf::Field::A: return aField_;
    case graf::Field::B: return bField_;
    case graf::Field::C: return cField_;
  }
  return aField_;
}

void MainWindow::plot() { cmd_.plotCommand(); }

void MainWindow::shownChanged(const graf::MainWindowShown& s, unsigned parts) {
  const QString zoomBefore = zoomLabel_->text();
  for (graf::Field f : {graf::Field::A, graf::Field::B, graf::Field::C})
    if (parts & graf::shownFieldPart(f)) setFieldText(f, s.field(f));
  if (parts & graf::ShownKind) selectKind(s.kind);
  if (parts & graf::ShownCEnabled) setCFieldEnabled(s.cEnabled());
  if (parts & graf::ShownCaption) setCaption(s.caption);
  if (parts & graf::ShownCount) setCountPanel(s.countText);
  if (parts & graf::ShownDeleteLast) setDeleteLastEnabled(s.deleteLastEnabled);
  if (parts & graf::ShownReadout) setReadout(s.readoutX(), s.readoutY());
  if (parts & graf::ShownZoom) setZoomLabel(s.zoomText());
  if (parts & graf::ShownCursor) setPictureCursor(s.cursor);
  if (parts & graf::ShownWheel) setWheelDirectionVertical(s.wheelVertical());
  if (parts & graf::ShownRepeat) setRepeatInterval(s.repeatInterval);
  if (parts & graf::ShownPicture) pictureChanged();
  // The result of a plot, a load, a deletion or a clearing (each of them
  // shows the count anew), and a new zoom, are told to a screen reader.
  if (parts & graf::ShownCount) announce(s.caption + ". " + s.countText);
  if ((parts & graf::ShownZoom) && zoomLabel_->text() != zoomBefore) announce("Nagyítás: " + s.zoomText());
}

// Said once the command has run to its end, and only to the window in front:
// while a message box is up, what the command did is told when the box has
// closed.
void MainWindow::announce(const std::string& words) {
  if (!pendingAnnouncement_.isEmpty()) pendingAnnouncement_ += QStringLiteral(". ");
  pendingAnnouncement_ += QString::fromStdString(words);
  QTimer::singleShot(0, this, &MainWindow::sayPendingAnnouncement);
}

void MainWindow::sayPendingAnnouncement() {
  if (pendingAnnouncement_.isEmpty() || !isActiveWindow()) return;
  announcer_->announce(std::exchange(pendingAnnouncement_, QString()));
}

// A text the program puts into a field is shown from its start: the field is
// narrower than "-100.00", and its sign must not scroll out of sight.
void MainWindow::setFieldText(graf::Field f, const std::string& text) {
  field(f)->setText(QString::fromStdString(text));
  field(f)->setCursorPosition(0);
}

graf::Kind MainWindow::selectedKind() const {
  return graf::kindOfNumber(kindGroup_->checkedId()).value_or(graf::Kind::Linear);
}

void MainWindow::selectKind(graf::Kind kind) {
  QAbstractButton* button = kindGroup_->button(graf::kindNumber(kind));
  if (!button) return;
  selectingKind_ = true;
  button->setChecked(true);
  selectingKind_ = false;
}

void MainWindow::setCFieldEnabled(bool enabled) {
  cField_->setEnabled(enabled);
  cCaption_->setEnabled(enabled);
}

void MainWindow::setCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void MainWindow::setCountPanel(const std::string& text) { setStatusPanelText(1, QString::fromStdString(text)); }

void MainWindow::setDeleteLastEnabled(bool enabled) {
  deleteLastButton_->setEnabled(enabled);
  deleteLastAction_->setEnabled(enabled);
}

void MainWindow::setReadout(const std::string& x, const std::string& y) {
  xValue_->setText(QString::fromStdString(x));
  xValue_->adjustSize();
  yValue_->setText(QString::fromStdString(y));
  yValue_->adjustSize();
}

void MainWindow::setZoomLabel(const std::string& text) {
  zoomLabel_->setText(QString::fromStdString(text));
  zoomLabel_->adjustSize();
}

void MainWindow::setPictureCursor(graf::PictureCursor c) {
  picture_->setCursor(c == graf::PictureCursor::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

void MainWindow::setWheelDirectionVertical(bool vertical) {
  wheelDirectionButton_->setText(QString::fromUtf8(vertical ? kWheelVertical : kWheelHorizontal));
}

void MainWindow::setRepeatInterval(int ms) { panRepeatTimer_->setInterval(ms); }

void MainWindow::pictureChanged() { picture_->pictureChanged(); }

// --- Reactions ---

void MainWindow::linearChosen() { cmd_.kindOption(graf::Kind::Linear); }
void MainWindow::quadraticChosen() { cmd_.kindOption(graf::Kind::Quadratic); }
void MainWindow::vertexChosen() { cmd_.kindOption(graf::Kind::Quadratic2); }
void MainWindow::absoluteChosen() { cmd_.kindOption(graf::Kind::AbsoluteValue); }

void MainWindow::plotClicked() { plot(); }
void MainWindow::clearAllClicked() { cmd_.clearAll(); }
void MainWindow::clearFunctionsClicked() { cmd_.clearFunctions(); }
void MainWindow::deleteLastClicked() { cmd_.deleteLastFunction(); }
void MainWindow::numbersClicked() { cmd_.numberAxes(); }
void MainWindow::zoomClicked() { cmd_.zoomStep(); }
void MainWindow::centreClicked() { cmd_.centre(); }
void MainWindow::wheelDirectionClicked() { cmd_.directionSwitch(); }
void MainWindow::closeClicked() { close(); }

void MainWindow::panUpPressed() { cmd_.setPanHeld(graf::PanDirection::Up, true); }
void MainWindow::panUpReleased() { cmd_.setPanHeld(graf::PanDirection::Up, false); }
void MainWindow::panDownPressed() { cmd_.setPanHeld(graf::PanDirection::Down, true); }
void MainWindow::panDownReleased() { cmd_.setPanHeld(graf::PanDirection::Down, false); }
void MainWindow::panLeftPressed() { cmd_.setPanHeld(graf::PanDirection::Left, true); }
void MainWindow::panLeftReleased() { cmd_.setPanHeld(graf::PanDirection::Left, false); }
void MainWindow::panRightPressed() { cmd_.setPanHeld(graf::PanDirection::Right, true); }
void MainWindow::panRightReleased() { cmd_.setPanHeld(graf::PanDirection::Right, false); }

void MainWindow::panRepeatTick() { cmd_.repeatTick(); }

void MainWindow::pictureMouseMoved(int x, int y) { cmd_.mouseMove(x, y); }
void MainWindow::pictureClicked() { cmd_.pictureClick(); }

void MainWindow::wheelTurned(bool up, graf::WheelModifiers modifiers) { cmd_.wheelTurn(up, modifiers); }

void MainWindow::displayHint(const QString& hint) { setStatusPanelText(0, hint); }

void MainWindow::contextHelpClicked() {
  emit helpRequested(cmd_.state().table.functionCount == 0 ? QStringLiteral("Függvény ábrázolása")
                                                           : QStringLiteral("Függvény törlése"));
}

// Saving the picture: exactly the 393 × 321 pixels it shows, each as a block
// of the chosen size, or the same picture as a drawing (savePictureAs).
void MainWindow::savePictureTriggered() {
  const graf::ui::PictureChoice choice = askPictureFileName ? askPictureFileName() : graf::ui::askPictureFile(this);
  if (choice.path.isEmpty()) return;
  std::optional<graf::PictureDrawing> drawing;
  const std::optional<graf::PictureFormat> format = graf::pictureFormatFor(choice.path.toStdString());
  if (format && graf::isDrawingFormat(*format)) drawing = graf::drawingOfShownPicture(cmd_);
  QString message;
  if (!graf::ui::savePictureAs(choice.path, cmd_.picture(), &message, choice.scale, drawing))
    cmd_.showMessage(graf::MessageType::Error, message.toStdString());
}

// The save/load, settings and help windows are modal over the main window,
// which is disabled while they are shown (graf::ui::makeModal).
void MainWindow::saveLoadTriggered() { emit saveLoadRequested(); }
void MainWindow::quitTriggered() { close(); }

// The menu's "clicks": they run the button's reaction even while the button
// is disabled.
void MainWindow::plotTriggered() { plotClicked(); }
void MainWindow::clearFunctionsTriggered() { clearFunctionsClicked(); }
void MainWindow::deleteLastTriggered() { deleteLastClicked(); }
void MainWindow::clearAllTriggered() { clearAllClicked(); }

void MainWindow::linearTriggered() { linearOption_->setChecked(true); }
void MainWindow::quadraticTriggered() { quadraticOption_->setChecked(true); }
void MainWindow::vertexTriggered() { vertexOption_->setChecked(true); }
void MainWindow::absoluteTriggered() { absoluteOption_->setChecked(true); }

void MainWindow::settingsTriggered() { emit settingsRequested(); }

void MainWindow::setFunctionListChecked(bool checked) { functionListAction_->setChecked(checked); }

void MainWindow::functionListTriggered() {
  functionListAction_->setChecked(true);
  emit functionListRequested();
}

void MainWindow::helpTriggered() { emit helpWindowRequested(); }

void MainWindow::aboutTriggered() { cmd_.showMessage(graf::MessageType::Information, graf::aboutText()); }

// --- Events ---

bool MainWindow::event(QEvent* event) {
  // The hint of whatever is under the mouse, control or menu item, arrives
  // here; it goes to the first status panel instead of a pop-up tip.
  if (event->type() == QEvent::StatusTip) {
    QString hint = static_cast<QStatusTipEvent*>(event)->tip();
    // Moving from an item onto a disabled one, Qt takes the item's hint away.
    if (hint.isEmpty() && disabledItemUnderMouse_) hint = disabledItemUnderMouse_->statusTip();
    displayHint(hint);
    return true;
  }
  if (event->type() == QEvent::ToolTip) return true;
  if (event->type() == QEvent::WindowActivate) {
    emit activated();
    QTimer::singleShot(0, this, &MainWindow::sayPendingAnnouncement);
  }
  // Another window (a message box, a dialog, another program) took over: the
  // release of a pan button held now would go there, so the hold ends here.
  if (event->type() == QEvent::WindowDeactivate) cmd_.releasePanButtons();
  return QWidget::event(event);
}

// The width of the status bar, and the hints of a menu's disabled items.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (auto* menu = qobject_cast<QMenu*>(watched)) {
    if (event->type() == QEvent::MouseMove)
      menuMouseMoved(menu, static_cast<QMouseEvent*>(event)->position().toPoint());
    if (event->type() == QEvent::Hide) disabledItemUnderMouse_ = nullptr;
    return false;
  }
  if (event->type() == QEvent::Resize && watched == statusBar_) placeLastPanel();
  return false;
}

void MainWindow::panButtonDown(QObject* watched, bool down) {
  if (watched == panUpButton_)
    down ? panUpPressed() : panUpReleased();
  else if (watched == panDownButton_)
    down ? panDownPressed() : panDownReleased();
  else if (watched == panLeftButton_)
    down ? panLeftPressed() : panLeftReleased();
  else if (watched == panRightButton_)
    down ? panRightPressed() : panRightReleased();
}

// Every notch of the wheel over the window or any of its controls turns into
// one wheel operation with the modifier keys and mouse buttons of the moment.
bool MainWindow::wheelOverWindow(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != this) return false;
  if (!isEnabled()) return true;
  auto* wheel = static_cast<QWheelEvent*>(event);
  const Qt::KeyboardModifiers keys = wheel->modifiers();
  graf::WheelModifiers modifiers;
  modifiers.ctrl = keys.testFlag(Qt::ControlModifier);
  modifiers.shift = keys.testFlag(Qt::ShiftModifier);
  modifiers.alt = keys.testFlag(Qt::AltModifier);
  modifiers.mouseButton = wheel->buttons() != Qt::NoButton;
  const int notches = wheelNotches_.turn(wheel->angleDelta().y(), wheel->angleDelta().x(), modifiers.alt);
  for (int i = 0; i < std::abs(notches); ++i) wheelTurned(notches > 0, modifiers);
  return true;
}

// Runs before the menu's own handling of the move, whose hint for an enabled
// item, or empty hint when the mouse leaves one, comes after.
void MainWindow::menuMouseMoved(QMenu* menu, const QPoint& position) {
  QAction* item = menu->actionAt(position);
  disabledItemUnderMouse_ = item && !item->isEnabled() && !item->isSeparator() ? item : nullptr;
  if (disabledItemUnderMouse_) displayHint(disabledItemUnderMouse_->statusTip());
}

// A pop-up (a menu of the menu bar, opened by its access key while a pan
// button is held, or the menu of a field) takes the mouse: the release of
// the held button would go to the pop-up, so the hold ends when it opens.
// The window stays the active window then, so its deactivation does not end
// the hold.
void MainWindow::popupOpening(QObject* watched) {
  auto* popup = qobject_cast<QWidget*>(watched);
  if (!popup || popup->windowType() != Qt::Popup || !popup->parentWidget()) return;
  if (popup->parentWidget()->window() == this) cmd_.releasePanButtons();
}

// The context menu opens at the press of the right button, also on a pan
// button, whose release then goes to the menu: the hold ends first.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  cmd_.releasePanButtons();
  contextMenu_->popup(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace graf::ui

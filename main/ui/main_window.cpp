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
#include "main/ui/pan_button_hold.h"
#include "main/ui/swatch.h"
#include "picture/picture_description.h"
#include "picture/shown_drawing.h"
#include "picture/ui/picture_dialog.h"
#include "picture/ui/picture_file.h"
#include "picture/ui/picture_widget.h"
#include "picture/ui/raster_text.h"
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

}  // namespace

MainWindow::MainWindow(graf::Commands& cmd, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      cmd_(cmd) {
  setObjectName(QStringLiteral("Tfoablak"));
  setWindowTitle(QStringLiteral("Grafolin 5.2"));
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
  actionMainMenuBar1_ = new QMenuBar(this);
  actionMainMenuBar1_->setObjectName(QStringLiteral("ActionMainMenuBar1"));
  actionMainMenuBar1_->setNativeMenuBar(false);
  actionMainMenuBar1_->setGeometry(0, 0, kClientWidth, 24);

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
      {graf::Kind::Linear, radioButton1_, shape2_, "RadioButton1", "Shape2", "&Elsőfokú", "f(x): ax+b",
       "Az elsőfokú függvény színe", "f x egyenlő: a-szor x, plusz b", 65},
      {graf::Kind::Quadratic, radioButton2_, shape3_, "RadioButton2", "Shape3", "&Másodfokú", "f(x): ax^2+bx+c",
       "A másodfokú függvény színe", "f x egyenlő: a-szor x a négyzeten, plusz b-szer x, plusz c", 73},
      {graf::Kind::Quadratic2, radioButton3_, shape4_, "RadioButton3", "Shape4", "Másodfokú &2", "f(x): a(x-b)^2+c",
       "A másodfokú függvény 2. fajtájának színe", "f x egyenlő: a-szor x mínusz b a négyzeten, plusz c", 81},
      {graf::Kind::AbsoluteValue, radioButton4_, shape5_, "RadioButton4", "Shape5", "&Abszolútértékes",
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
  radioButton1_->setChecked(true);
  connect(radioButton1_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) radioButton1Click();
  });
  connect(radioButton2_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) radioButton2Click();
  });
  connect(radioButton3_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) radioButton3Click();
  });
  connect(radioButton4_, &QRadioButton::toggled, this, [this](bool on) {
    if (on && !selectingKind_) radioButton4Click();
  });

  // The coefficient fields.
  label1_ = makeLabel(this, "Label1", QStringLiteral("A="), 8, 112);
  label2_ = makeLabel(this, "Label2", QStringLiteral("B="), 8, 152);
  label3_ = makeLabel(this, "Label3", QStringLiteral("C="), 8, 192);
  edit1_ = new QLineEdit(this);
  edit2_ = new QLineEdit(this);
  edit3_ = new QLineEdit(this);
  edit1_->setObjectName(QStringLiteral("Edit1"));
  edit2_->setObjectName(QStringLiteral("Edit2"));
  edit3_->setObjectName(QStringLiteral("Edit3"));
  edit1_->setGeometry(24, 112, 33, 21);
  edit2_->setGeometry(24, 152, 33, 21);
  edit3_->setGeometry(24, 192, 33, 21);
  label3_->setEnabled(false);
  edit3_->setEnabled(false);
  // Each field is tied to its label, and both are named in words: "A="
  // read aloud is no word.
  for (auto [label, edit, name] : {std::tuple{label1_, edit1_, "A együttható"},
                                   {label2_, edit2_, "B együttható"},
                                   {label3_, edit3_, "C együttható"}}) {
    label->setBuddy(edit);
    label->setAccessibleName(QString::fromUtf8(name));
    edit->setAccessibleName(QString::fromUtf8(name));
  }
  // What the user types is what the window shows, for every later replot.
  for (graf::Field f : {graf::Field::A, graf::Field::B, graf::Field::C})
    connect(field(f), &QLineEdit::textChanged, this,
            [this, f](const QString& text) { cmd_.fieldEdited(f, text.toStdString()); });

  // Numbering, the pan cross, the zoom button and its label.
  button11_ =
      makeButton(this, "Button11", QStringLiteral("123"), {88, 104, 25, 25}, QStringLiteral("Tengelyek számozása"));
  button2_ = makeButton(this, "Button2", QStringLiteral("/\\"), {88, 136, 17, 17}, QStringLiteral("Fel"));
  button6_ = makeButton(this, "Button6", QStringLiteral("<"), {72, 152, 17, 17}, QStringLiteral("Balra"));
  button8_ = makeButton(this, "Button8", QString::fromUtf8(kCentre), {88, 152, 17, 17}, QStringLiteral("Középre"));
  button5_ = makeButton(this, "Button5", QStringLiteral(">"), {104, 152, 17, 17}, QStringLiteral("Jobbra"));
  button7_ = makeButton(this, "Button7", QStringLiteral("\\/"), {88, 168, 17, 17}, QStringLiteral("Le"));
  panHold_ = new PanButtonHold(
      {button2_, button6_, button5_, button7_}, [this](QObject* button, bool down) { panButtonDown(button, down); },
      this);
  bitBtn2_ = makeButton(this, "BitBtn2", QString(), {88, 192, 25, 25}, QStringLiteral("Nagyítás"));
  bitBtn2_->setIcon(magnifierIcon());
  bitBtn2_->setIconSize(QSize(16, 16));
  label5_ = makeLabel(this, "Label5", QStringLiteral("1x"), 72, 200);
  // The buttons that show glyphs or digits are read out by their hints.
  for (QPushButton* b : {button11_, button2_, button6_, button8_, button5_, button7_, bitBtn2_})
    b->setAccessibleName(b->statusTip());
  // The zoom label is heard by its value ("2x"), as the read-out below.
  label5_->setAccessibleDescription(QStringLiteral("Nagyítás"));

  // The coordinate read-out.
  label9_ = makeLabel(this, "Label9", QStringLiteral("Koordináták:"), 16, 216);
  label4_ = makeLabel(this, "Label4", QStringLiteral("X:"), 16, 232);
  label7_ = makeLabel(this, "Label7", QString(), 30, 232);
  label6_ = makeLabel(this, "Label6", QStringLiteral("Y:"), 64, 232);
  label8_ = makeLabel(this, "Label8", QString(), 78, 232);
  // The values are heard as their texts ("10.00"), each tied to its caption.
  label4_->setBuddy(label7_);
  label6_->setBuddy(label8_);

  // The plot command and the clearing commands.
  button1_ = makeButton(this, "Button1", QStringLiteral("M&utasd a függvényt!"), {8, 248, 105, 41},
                        QStringLiteral("Megmutatja a függvényt"));
  button9_ = makeButton(this, "Button9", QStringLiteral("Utolsó fv törlése"), {8, 296, 105, 25},
                        QStringLiteral("Törli az utolsó függvényt"));
  button9_->setEnabled(false);
  button4_ = makeButton(this, "Button4", QStringLiteral("Függvény(ek) &törlése"), {8, 328, 105, 25},
                        QStringLiteral("Nem törli a beviteli mezőket"));
  button3_ = makeButton(this, "Button3", QStringLiteral("Min&dent töröl"), {8, 360, 105, 25},
                        QStringLiteral("Törli a beviteli mezőket és a függvényt is"));

  // The picture.
  image1_ = new graf::ui::PictureWidget(cmd_.picture(), this);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->move(kPictureLeft, kPictureTop);
  // The picture lies beneath the buttons: the right pan button overlaps its
  // first column.
  image1_->lower();
  // While the picture has the focus a frame around it shows so: over the
  // lowest rows of the menu bar above it, beneath the pan button that
  // overlaps its first column.
  auto* focusFrame = new graf::ui::FocusFrame(*image1_);
  focusFrame->stackUnder(button5_);
  image1_->setAccessibleName(QStringLiteral("A függvények képe"));
  image1_->setDescriber([this] { return QString::fromStdString(graf::pictureDescription(cmd_.state())); });
  connect(image1_, &graf::ui::PictureWidget::mouseMoved, this, &MainWindow::image1MouseMove);
  connect(image1_, &graf::ui::PictureWidget::clicked, this, &MainWindow::image1Click);

  // The wheel direction switch and the close button.
  button10_ = makeButton(this, "Button10", QString::fromUtf8(kWheelVertical), {304, 360, 41, 25},
                         QStringLiteral("Görgetés iránya"));
  QFont arrows = button10_->font();
  arrows.setBold(true);
  arrows.setPixelSize(16);
  button10_->setFont(arrows);
  button10_->setAccessibleName(button10_->statusTip());
  bitBtn1_ =
      makeButton(this, "BitBtn1", QStringLiteral("&Bezár"), {448, 360, 65, 25}, QStringLiteral("Kilép a programból"));
  // Its B stays underlined, but Alt+B belongs to the menu "&Beállítások":
  // the main menu's access keys come before those of the controls.
  bitBtn1_->setShortcut(QKeySequence());

  // The status bar: a real status bar (screen readers announce it as one)
  // with three sunken panels side by side, not interactive. The panels keep
  // their fixed places rather than the status bar's own spacing; the last one
  // runs to the right edge of the bar.
  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setSizeGripEnabled(false);
  statusBar1_->setGeometry(0, 388, kClientWidth, 19);
  statusBar1_->setAttribute(Qt::WA_TransparentForMouseEvents);
  const int widths[2] = {kHintPanelWidth, 120};
  int left = 0;
  for (int i = 0; i < 3; ++i) {
    panels_[i] = new QLabel(statusBar1_);
    panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panels_[i]->setIndent(2);
    panels_[i]->setGeometry(left, 2, i < 2 ? widths[i] : 0, 17);
    if (i < 2) left += widths[i];
  }
  placeLastPanel();
  statusBar1_->installEventFilter(this);

  // The repeat timer of the pan buttons.
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(50);
  connect(timer1_, &QTimer::timeout, this, &MainWindow::timer1Timer);
  timer1_->start();

  // The context menu.
  popupMenu1_ = new QMenu(this);
  popupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
  QAction* sugo1 = popupMenu1_->addAction(QStringLiteral("Súgó"));
  sugo1->setObjectName(QStringLiteral("Sugo1"));
  connect(sugo1, &QAction::triggered, this, &MainWindow::sugo1Click);

  connect(button1_, &QPushButton::clicked, this, &MainWindow::button1Click);
  connect(button3_, &QPushButton::clicked, this, &MainWindow::button3Click);
  connect(button4_, &QPushButton::clicked, this, &MainWindow::button4Click);
  connect(button9_, &QPushButton::clicked, this, &MainWindow::button9Click);
  connect(button11_, &QPushButton::clicked, this, &MainWindow::button11Click);
  connect(bitBtn2_, &QPushButton::clicked, this, &MainWindow::bitBtn2Click);
  connect(button8_, &QPushButton::clicked, this, &MainWindow::button8Click);
  connect(button10_, &QPushButton::clicked, this, &MainWindow::button10Click);
  connect(bitBtn1_, &QPushButton::clicked, this, &MainWindow::bitBtn1Click);

  // Tab order: the kind options, the fields, then the plot button.
  QWidget* order[] = {radioButton1_, radioButton2_, radioButton3_, radioButton4_, edit1_,    edit2_,   edit3_,
                      button1_,      button9_,      button4_,      button3_,      button11_, button2_, button6_,
                      button8_,      button5_,      button7_,      bitBtn2_,      button10_, bitBtn1_};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // The picture takes the focus last, so that a screen reader reads its
  // description.
  image1_->setFocusPolicy(Qt::TabFocus);
  setTabOrder(bitBtn1_, image1_);

  // Results that appear away from the focus are announced.
  announcer1_ = new graf::ui::Announcer(this);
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
      {fvkepment_, "Fvkepment", "Fájl", "Függvény(ek) ké&pének mentése", "Elmenti a függvény(ek) képét bitképként",
       QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::fvkepmentExecute},
      {toltment_, "Toltment", "Fájl", "Függvény(ek) mentése/töltése",
       "Elmentett függvény(ek) betöltése és újak mentése", QKeySequence(Qt::CTRL | Qt::Key_M),
       &MainWindow::toltmentExecute},
      {kilep_, "Kilep", "Fájl", "Kilép", "Program bezárása", QKeySequence(Qt::ALT | Qt::Key_F4),
       &MainWindow::kilepExecute},
      {abrazol_, "Abrazol", "Függvény", "Ábrázol", "Függvény(ek) ábrázolása", QKeySequence(Qt::Key_F5),
       &MainWindow::abrazolExecute},
      {torol2_, "Torol2", "Függvény", "Töröl", "Az összes függvény törlése", QKeySequence(Qt::Key_F6),
       &MainWindow::torol2Execute},
      {utfvtorles_, "Utfvtorles", "Függvény", "Utolsó fv törlése", "Kitörli az utolsó függvényt",
       QKeySequence(Qt::Key_F7), &MainWindow::utfvtorlesExecute},
      {mindtor_, "Mindtor", "Függvény", "Mindent töröl", "Törli a beviteli mezőket és a függvényt is",
       QKeySequence(Qt::Key_F8), &MainWindow::mindtorExecute},
      {elsofoku_, "elsofoku", "Függvény", "Elsőfokú", "Elsőfokú függvény kiválasztása",
       QKeySequence(Qt::CTRL | Qt::Key_1), &MainWindow::elsofokuExecute},
      {masodfoku_, "masodfoku", "Függvény", "Másodfokú", "Másodfokú függvény kiválasztása",
       QKeySequence(Qt::CTRL | Qt::Key_2), &MainWindow::masodfokuExecute},
      {masodfoku2_, "masodfoku2", "Függvény", "Másodfokú 2", "Másodfokú függvény 2. fajtájának kiválasztása",
       QKeySequence(Qt::CTRL | Qt::Key_3), &MainWindow::masodfoku2Execute},
      {abszolutertekes_, "abszolutertekes", "Függvény", "Abszolútértékes", "Abszolútértékes függvény kiválasztása",
       QKeySequence(Qt::CTRL | Qt::Key_4), &MainWindow::abszolutertekesExecute},
      {konfig_, "Konfig", "Beállítások", "P&rogram konfigurálása", "A program személyre szabása",
       QKeySequence(Qt::Key_F2), &MainWindow::konfigExecute},
      {fvmutat_, "Fvmutat", "Beállítások", "Függvényablak mutatása", "", QKeySequence(Qt::CTRL | Qt::Key_F),
       &MainWindow::fvmutatExecute},
      {sugo_, "Sugo", "Súgó", "Súgó", "A Grafolin Súgójának megnyitása", QKeySequence(Qt::Key_F1),
       &MainWindow::sugoExecute},
      {nevjegy_, "Nevjegy", "Súgó", "Névjegy", "", QKeySequence(), &MainWindow::nevjegyExecute},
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
  utfvtorles_->setEnabled(false);
  fvmutat_->setCheckable(true);
}

void MainWindow::createMenu() {
  const auto item = [](QMenu* menu, QAction* action, const char* caption) {
    action->setText(QString::fromUtf8(caption));
    menu->addAction(action);
  };
  QMenu* file = actionMainMenuBar1_->addMenu(QStringLiteral("&Fájl"));
  item(file, fvkepment_, "Függvény(ek) ké&pének mentése");
  item(file, toltment_, "&Függvény(ek) mentése/töltése");
  item(file, kilep_, "&Kilép");

  QMenu* function = actionMainMenuBar1_->addMenu(QStringLiteral("Fü&ggvény"));
  QMenu* choose = function->addMenu(QStringLiteral("&Függvény kiválasztása"));
  item(choose, elsofoku_, "&Elsőfokú");
  item(choose, masodfoku_, "&Másodfokú");
  item(choose, masodfoku2_, "Má&sodfokú 2");
  item(choose, abszolutertekes_, "&Abszolútértékes");
  item(function, abrazol_, "Á&brázol");
  item(function, torol2_, "&Töröl");
  item(function, utfvtorles_, "&Utolsó fv törlése");
  item(function, mindtor_, "&Mindent töröl");

  QMenu* settings = actionMainMenuBar1_->addMenu(QStringLiteral("&Beállítások"));
  item(settings, konfig_, "P&rogram konfigurálása");
  item(settings, fvmutat_, "&Függvényablak mutatása");

  QMenu* help = actionMainMenuBar1_->addMenu(QStringLiteral("&Súgó"));
  item(help, sugo_, "Súgó");
  item(help, nevjegy_, "Névjegy");

  // Every menu of the window, the context menu too, for the hints of its
  // disabled items.
  for (QMenu* menu : findChildren<QMenu*>()) menu->installEventFilter(this);
}

// The last panel runs to the right edge of the bar; where its text needs more
// room than that, it takes the room from the hint panel, and the count panel
// moves along between them.
void MainWindow::placeLastPanel() {
  const int countWidth = panels_[1]->width();
  const int room = statusBar1_->width() - panels_[0]->x() - countWidth;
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
  graf::ui::Swatch* const swatches[] = {shape2_, shape3_, shape4_, shape5_};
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
    case graf::Field::A: return edit1_;
    case graf::Field::B: return edit2_;
    case graf::Field::C: return edit3_;
  }
  return edit1_;
}

graf::FieldTexts MainWindow::fieldTexts() const {
  return {edit1_->text().toStdString(), edit2_->text().toStdString(), edit3_->text().toStdString()};
}

void MainWindow::plot() { cmd_.plotCommand(fieldTexts(), selectedKind()); }

void MainWindow::shownChanged(const graf::MainWindowShown& s, unsigned parts) {
  const QString zoomBefore = label5_->text();
  for (graf::Field f : {graf::Field::A, graf::Field::B, graf::Field::C})
    if (parts & graf::shownFieldPart(f)) setFieldText(f, s.field(f));
  if (parts & graf::KShownKind) selectKind(s.kind);
  if (parts & graf::KShownCEnabled) setCFieldEnabled(s.cEnabled);
  if (parts & graf::KShownCaption) setCaption(s.caption);
  if (parts & graf::KShownCount) setCountPanel(s.countText);
  if (parts & graf::KShownDeleteLast) setDeleteLastEnabled(s.deleteLastEnabled);
  if (parts & graf::KShownReadout) setReadout(s.readoutX, s.readoutY);
  if (parts & graf::KShownZoom) setZoomLabel(s.zoomText);
  if (parts & graf::KShownCursor) setPictureCursor(s.cursor);
  if (parts & graf::KShownWheel) setWheelDirectionVertical(s.wheelVertical);
  if (parts & graf::KShownRepeat) setRepeatInterval(s.repeatInterval);
  if (parts & graf::KShownPicture) pictureChanged();
  // The result of a plot, a load, a deletion or a clearing (each of them
  // shows the count anew), and a new zoom, are told to a screen reader.
  if (parts & graf::KShownCount) announce(s.caption + ". " + s.countText);
  if ((parts & graf::KShownZoom) && label5_->text() != zoomBefore) announce("Nagyítás: " + s.zoomText);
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
  announcer1_->announce(std::exchange(pendingAnnouncement_, QString()));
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
  edit3_->setEnabled(enabled);
  label3_->setEnabled(enabled);
}

void MainWindow::setCaption(const std::string& text) { setWindowTitle(QString::fromStdString(text)); }

void MainWindow::setCountPanel(const std::string& text) { setStatusPanelText(1, QString::fromStdString(text)); }

void MainWindow::setDeleteLastEnabled(bool enabled) {
  button9_->setEnabled(enabled);
  utfvtorles_->setEnabled(enabled);
}

void MainWindow::setReadout(const std::string& x, const std::string& y) {
  label7_->setText(QString::fromStdString(x));
  label7_->adjustSize();
  label8_->setText(QString::fromStdString(y));
  label8_->adjustSize();
}

void MainWindow::setZoomLabel(const std::string& text) {
  label5_->setText(QString::fromStdString(text));
  label5_->adjustSize();
}

void MainWindow::setPictureCursor(graf::PictureCursor c) {
  image1_->setCursor(c == graf::PictureCursor::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

void MainWindow::setWheelDirectionVertical(bool vertical) {
  button10_->setText(QString::fromUtf8(vertical ? kWheelVertical : kWheelHorizontal));
}

void MainWindow::setRepeatInterval(int ms) { timer1_->setInterval(ms); }

void MainWindow::pictureChanged() { image1_->pictureChanged(); }

// --- Reactions ---

void MainWindow::radioButton1Click() { cmd_.kindOption(graf::Kind::Linear); }
void MainWindow::radioButton2Click() { cmd_.kindOption(graf::Kind::Quadratic); }
void MainWindow::radioButton3Click() { cmd_.kindOption(graf::Kind::Quadratic2); }
void MainWindow::radioButton4Click() { cmd_.kindOption(graf::Kind::AbsoluteValue); }

void MainWindow::button1Click() { plot(); }
void MainWindow::button3Click() { cmd_.clearAll(); }
void MainWindow::button4Click() { cmd_.clearFunctions(); }
void MainWindow::button9Click() { cmd_.deleteLastFunction(); }
void MainWindow::button11Click() { cmd_.numberAxes(); }
void MainWindow::bitBtn2Click() { cmd_.zoomStep(); }
void MainWindow::button8Click() { cmd_.centre(); }
void MainWindow::button10Click() { cmd_.directionSwitch(); }
void MainWindow::bitBtn1Click() { close(); }

void MainWindow::button2MouseDown() { cmd_.setPanHeld(graf::PanDirection::Up, true); }
void MainWindow::button2MouseUp() { cmd_.setPanHeld(graf::PanDirection::Up, false); }
void MainWindow::button7MouseDown() { cmd_.setPanHeld(graf::PanDirection::Down, true); }
void MainWindow::button7MouseUp() { cmd_.setPanHeld(graf::PanDirection::Down, false); }
void MainWindow::button6MouseDown() { cmd_.setPanHeld(graf::PanDirection::Left, true); }
void MainWindow::button6MouseUp() { cmd_.setPanHeld(graf::PanDirection::Left, false); }
void MainWindow::button5MouseDown() { cmd_.setPanHeld(graf::PanDirection::Right, true); }
void MainWindow::button5MouseUp() { cmd_.setPanHeld(graf::PanDirection::Right, false); }

void MainWindow::timer1Timer() { cmd_.repeatTick(); }

void MainWindow::image1MouseMove(int x, int y) { cmd_.mouseMove(x, y); }
void MainWindow::image1Click() { cmd_.pictureClick(); }

void MainWindow::formMouseWheel(bool up, graf::WheelModifiers modifiers) { cmd_.wheelTurn(up, modifiers); }

void MainWindow::displayHint(const QString& hint) { setStatusPanelText(0, hint); }

void MainWindow::sugo1Click() {
  emit helpRequested(cmd_.state().table.functionCount == 0 ? QStringLiteral("Függvény ábrázolása")
                                                           : QStringLiteral("Függvény törlése"));
}

// Saving the picture: exactly the 393 × 321 pixels it shows, each as a block
// of the chosen size, or the same picture as a drawing (savePictureAs).
void MainWindow::fvkepmentExecute() {
  const graf::ui::PictureChoice choice = askPictureFileName ? askPictureFileName() : graf::ui::askPictureFile(this);
  if (choice.path.isEmpty()) return;
  std::optional<graf::PictureDrawing> drawing;
  const std::optional<graf::PictureFormat> format = graf::pictureFormatFor(choice.path.toStdString());
  if (format && graf::isDrawingFormat(*format)) drawing = graf::drawingOfShownPicture(cmd_);
  QString message;
  if (!graf::ui::savePictureAs(choice.path, cmd_.picture(), &message, choice.scale, drawing))
    cmd_.showMessage(graf::MessageType::Error, message.toStdString());
}

// The save/load, settings and help windows lock the main window while they
// are shown (graf::ui::WindowLock).
void MainWindow::toltmentExecute() { emit saveLoadRequested(); }
void MainWindow::kilepExecute() { close(); }

// The menu's "clicks": they run the button's reaction even while the button
// is disabled.
void MainWindow::abrazolExecute() { button1Click(); }
void MainWindow::torol2Execute() { button4Click(); }
void MainWindow::utfvtorlesExecute() { button9Click(); }
void MainWindow::mindtorExecute() { button3Click(); }

void MainWindow::elsofokuExecute() { radioButton1_->setChecked(true); }
void MainWindow::masodfokuExecute() { radioButton2_->setChecked(true); }
void MainWindow::masodfoku2Execute() { radioButton3_->setChecked(true); }
void MainWindow::abszolutertekesExecute() { radioButton4_->setChecked(true); }

void MainWindow::konfigExecute() { emit settingsRequested(); }

void MainWindow::setFunctionListChecked(bool checked) { fvmutat_->setChecked(checked); }

void MainWindow::fvmutatExecute() {
  fvmutat_->setChecked(true);
  emit functionListRequested();
}

void MainWindow::sugoExecute() { emit helpWindowRequested(); }

void MainWindow::nevjegyExecute() {
  cmd_.showMessage(graf::MessageType::Information, "Grafolin\n5.2-es verzió\nKészült: 2006. július - november");
}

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
  if (event->type() == QEvent::Resize && watched == statusBar1_) placeLastPanel();
  return false;
}

void MainWindow::panButtonDown(QObject* watched, bool down) {
  if (watched == button2_)
    down ? button2MouseDown() : button2MouseUp();
  else if (watched == button7_)
    down ? button7MouseDown() : button7MouseUp();
  else if (watched == button6_)
    down ? button6MouseDown() : button6MouseUp();
  else if (watched == button5_)
    down ? button5MouseDown() : button5MouseUp();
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
  for (int i = 0; i < std::abs(notches); ++i) formMouseWheel(notches > 0, modifiers);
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
  popupMenu1_->popup(event->globalPos());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit closed();
}

}  // namespace graf::ui

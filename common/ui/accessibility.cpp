// SPDX-License-Identifier: MIT
#include "common/ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

namespace graf::ui {

namespace {

// The role a widget asks for, kept on the widget itself.
constexpr const char* kRoleProperty = "grafolinAccessibleRole";

QAccessibleInterface* roleFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

void setRole(QWidget* widget, QAccessible::Role role) {
  static const bool kInstalled = [] {
    QAccessible::installFactory(roleFactory);
    return true;
  }();
  (void)kInstalled;
  widget->setProperty(kRoleProperty, static_cast<int>(role));
  // An interface made before (for an earlier event) has the old role: the
  // next one is made by the factory.
  if (QAccessible::isActive())
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

// Places the caret of each text field where it is as the field is first
// made ready to be shown: placed once, the caret is told of again only when
// it moves.
class CaretsPlaced : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish)
      if (auto* field = qobject_cast<QLineEdit*>(watched)) field->setCursorPosition(field->cursorPosition());
    return false;
  }
};

constexpr const char* kCaretsPlacedName = "grafolinCaretsPlaced";

}  // namespace

void hearTextFieldsOnFocus() {
  if (qApp->findChild<QObject*>(QLatin1String(kCaretsPlacedName), Qt::FindDirectChildrenOnly)) return;
  auto* filter = new CaretsPlaced(qApp);
  filter->setObjectName(QLatin1String(kCaretsPlacedName));
  qApp->installEventFilter(filter);
}

void exposeAsWindow(QWidget* window, WindowRole role) {
  setRole(window, role == WindowRole::Frame ? QAccessible::Window : QAccessible::Dialog);
}

void readableByTab(QLabel* label) {
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFocusPolicy(Qt::StrongFocus);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  setObjectName(QStringLiteral("Announcer"));
  setRole(this, QAccessible::Notification);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcer::announce(const QString& words) {
  if (words.isEmpty()) return;
  hide();
  setAccessibleName(words);
  show();
}

bool holdsAWord(const QString& text) {
  static const QRegularExpression kWord(QStringLiteral("\\p{L}\\p{L}"));
  return kWord.match(text).hasMatch();
}

}  // namespace graf::ui

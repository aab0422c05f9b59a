// SPDX-License-Identifier: MIT
#include "common/ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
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

// Tells of the focus as a text field takes it, before the field itself,
// taking the focus, tells of its caret and selection; Qt tells of the focus
// again after them, which a screen reader takes for the same focus.
class FocusToldFirst : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType() && QAccessible::isActive()) {
      auto* widget = static_cast<QWidget*>(watched);
      const auto* list = qobject_cast<QComboBox*>(widget);
      if (qobject_cast<QLineEdit*>(widget) || (list && list->isEditable())) {
        QAccessibleEvent focus(widget, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
      }
    }
    return false;
  }
};

constexpr const char* kFocusToldFirstName = "grafolinFocusToldFirst";

}  // namespace

void tellFocusBeforeCaret() {
  if (qApp->findChild<QObject*>(QLatin1String(kFocusToldFirstName), Qt::FindDirectChildrenOnly)) return;
  auto* filter = new FocusToldFirst(qApp);
  filter->setObjectName(QLatin1String(kFocusToldFirstName));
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

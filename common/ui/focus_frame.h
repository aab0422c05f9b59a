// SPDX-License-Identifier: MIT
#pragma once
// A frame that shows a control has the keyboard focus, drawn in the ring just
// outside the control, so that not one of the control's own pixels changes
// (the picture keeps every pixel it draws). It is a sibling of the control in
// the same parent, follows its place, lets the mouse through and is shown
// only while the control has the focus; the parts of the ring that lie beyond
// the parent or under a control stacked above it are not seen.
//
//   auto* frame = new graf::ui::FocusFrame(*picture);
//   frame->stackUnder(buttonOverlappingThePicture);
#include <QWidget>

namespace graf::ui {

class FocusFrame : public QWidget {
  Q_OBJECT
 public:
  // The ring's width in pixels on each side.
  static constexpr int kWidth = 2;

  // Owned by the control's parent, like the control itself.
  explicit FocusFrame(QWidget& control);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void followPlace();
  void followFocus();

  QWidget& control_;
};

}  // namespace graf::ui

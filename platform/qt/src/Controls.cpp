#include "platform/qt/Controls.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "platform/qt/Events.h"

namespace Platform {

TForm::TForm() : QWidget(nullptr) {}

void TForm::DoCreate() {
  RaiseEvent(OnCreate, this);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
}

void TPanel::SetAnchors(QWidget* child, int anchors) {
  const QRect g = child->geometry();
  anchored_.push_back({child, anchors,
                       QRect(QPoint(g.left(), g.top()),
                             QPoint(width() - g.x() - g.width(), height() - g.y() - g.height()))});
}

void TPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  for (const TAnchored& a : anchored_) {
    QRect g = a.Child->geometry();
    const int left = a.Margins.left(), top = a.Margins.top();
    const int right = width() - a.Margins.right(), bottom = height() - a.Margins.bottom();
    if (a.Anchors & akRight) {
      if (a.Anchors & akLeft) {
        g.setLeft(left);
        g.setWidth(std::max(0, right - left));
      } else {
        g.moveRight(right - 1);
      }
    }
    if (a.Anchors & akBottom) {
      if (a.Anchors & akTop) {
        g.setTop(top);
        g.setHeight(std::max(0, bottom - top));
      } else {
        g.moveBottom(bottom - 1);
      }
    }
    a.Child->setGeometry(g);
  }
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {}

void TStaticText::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void TStaticText::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) RaiseEvent(OnClick, this);
}

}  // namespace Platform

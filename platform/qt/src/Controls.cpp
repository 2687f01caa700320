/*
 * Widgets that turn Qt's events into the program's own behaviour: a form raises its creation
 * event, a panel places its anchored children anew whenever it is resized, and a label reports
 * clicks. Handlers are called through RaiseEvent, so an error in one does not reach Qt.
 */
#include "zarnel/platform/qt/Controls.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "zarnel/platform/qt/Events.h"

namespace Platform {

TForm::TForm() : QWidget(nullptr) {}

void TForm::DoCreate() {
  RaiseEvent(OnCreate, this);
}

TPanel::TPanel(QWidget* Parent) : QFrame(Parent) {
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setLineWidth(1);
  setAutoFillBackground(true);
}

void TPanel::SetAnchors(QWidget* Child, int Anchors) {
  const QRect g = Child->geometry();
  // The rectangle only carries four distances, from the child's edges to the panel's, measured at
  // the panel's size at this moment; a later change of the child's geometry does not update them.
  Anchored.push_back({Child, Anchors,
                      QRect(QPoint(g.left(), g.top()),
                            QPoint(width() - g.x() - g.width(), height() - g.y() - g.height()))});
}

void TPanel::resizeEvent(QResizeEvent* Event) {
  QFrame::resizeEvent(Event);
  for (const TAnchored& a : Anchored) {
    QRect g = a.Child->geometry();
    const int left = a.Margins.left(), top = a.Margins.top();
    const int right = width() - a.Margins.right(), bottom = height() - a.Margins.bottom();
    if (a.Anchors & akRight) {
      if (a.Anchors & akLeft) {
        g.setLeft(left);
        g.setWidth(std::max(0, right - left));
      } else {
        // QRect's right edge is x + width - 1. A child at 150, 40 wide, in a panel of 200 has
        // margin 10; at 300 its right edge becomes 289, its x 250.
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

TStaticText::TStaticText(QWidget* Parent) : QLabel(Parent) {}

void TStaticText::mousePressEvent(QMouseEvent* Event) {
  Pressed = Event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(Event);
}

void TStaticText::mouseReleaseEvent(QMouseEvent* Event) {
  const bool click =
      Pressed && Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint());
  Pressed = false;
  QLabel::mouseReleaseEvent(Event);
  if (click) RaiseEvent(OnClick, this);
}

}  // namespace Platform

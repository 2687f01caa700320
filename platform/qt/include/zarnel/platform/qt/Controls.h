// The simple controls a form is built from: the form itself with its create event, a panel whose
// children can keep their distances to its edges, and a static text with a click event.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <vector>

class QMouseEvent;
class QResizeEvent;

namespace Platform {

class TApplication;

// Events carry the control that raised them, as Sender.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// A top-level window. Its create event runs once the form is built and before it is first shown.
class TForm : public QWidget {
 public:
  TForm();

  TNotifyEvent OnCreate;

 private:
  friend class TApplication;
  void DoCreate();
};

// A raised panel. A child given right or bottom anchors keeps its distance to those edges when
// the panel is resized (it stretches when anchored to both opposite sides); other children keep
// their place and size.
class TPanel : public QFrame {
 public:
  enum TAnchor { akLeft = 0x1, akTop = 0x2, akRight = 0x4, akBottom = 0x8 };

  explicit TPanel(QWidget* Parent);

  // Records the child's distances to the panel's edges as they are now.
  void SetAnchors(QWidget* Child, int Anchors);

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  struct TAnchored {
    QWidget* Child;
    int Anchors;
    QRect Margins;  // distances to the left, top, right and bottom edges
  };
  std::vector<TAnchored> Anchored;
};

// A label that raises a click event when the left button is pressed and released on it.
class TStaticText : public QLabel {
 public:
  explicit TStaticText(QWidget* Parent);

  TNotifyEvent OnClick;

 protected:
  void mousePressEvent(QMouseEvent* Event) override;
  void mouseReleaseEvent(QMouseEvent* Event) override;

 private:
  bool Pressed = false;
};

using TLabel = QLabel;

}  // namespace Platform

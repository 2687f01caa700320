// The application object: Qt's application, the Qt back end of the user-interface services, and
// the program's forms. The first form created becomes the main form once its create event has
// run (and is registered as the main form of platform/Application.h then); Run shows it and runs
// the event loop until it is closed.
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "zarnel/platform/Application.h"
#include "zarnel/platform/qt/Controls.h"
#include "zarnel/platform/qt/Display.h"
#include "zarnel/platform/qt/QtUi.h"

namespace Platform {

// The application's title: the program file's name without its extension.
QString ApplicationTitle();

// The size below Qt's own that the user asked for with QT_SCALE_FACTOR, which the application
// takes from Qt for the windows' designs to draw at (see TApplication); 1 when none was.
double DesignSizeFactor();

class TApplication {
 public:
  // Chooses the Qt back end for the user-interface services for the application's lifetime.
  // Qt's device pixel ratio is rounded to a whole number, rounding down from halves: the rest of
  // the screen's pixels per inch stays in its logical pixels per inch, so a window designed in
  // pixels keeps whole pixels (a 120-dpi screen shows the design as drawn). Qt paints nothing
  // right at a ratio below 1 (the window shrinks, its contents do not), so a QT_SCALE_FACTOR
  // below 1 is taken from Qt before it starts and left to the designs, as DesignSizeFactor.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Builds a form of class TFormClass from Args and runs its create event; the application owns
  // it.
  template <class TFormClass, class... TArgs>
  TFormClass* CreateForm(TArgs&&... Args) {
    auto form = std::make_unique<TFormClass>(std::forward<TArgs>(Args)...);
    TFormClass* created = form.get();
    created->DoCreate();
    Forms.push_back(std::move(form));
    if (!RegisteredMainForm) {
      RegisteredMainForm = created;
      RegisterMainForm(created);
    }
    return created;
  }

  // The main form, or nullptr while the first form is still being created.
  TForm* MainForm() const { return RegisteredMainForm; }

  // Shows the main form at the centre of its screen and runs the event loop until the last window
  // is closed; gives the loop's exit code.
  int Run();

 private:
  struct TScalingPolicy {
    TScalingPolicy();
  };
  TScalingPolicy ScalingPolicy;  // before the QApplication, which fixes the policy
  QApplication QtApplication;
  TQtUi Ui;
  UiBackend* PreviousUi;
  std::vector<std::unique_ptr<TForm>> Forms;
  TForm* RegisteredMainForm = nullptr;
};

}  // namespace Platform

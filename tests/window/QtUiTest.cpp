// The Qt back end's boxes, file dialog and cursor, answered through their widgets.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

#include "ModalAnswerer.h"
#include "zarnel/platform/qt/Application.h"
#include "zarnel/platform/qt/QtUi.h"

using Platform::TConfirmButtons;
using Platform::TModalResult;

// QTest::addColumn and QFETCH carry their values in QVariant, which needs these types declared as
// metatypes.
Q_DECLARE_METATYPE(TConfirmButtons)
Q_DECLARE_METATYPE(TModalResult)
Q_DECLARE_METATYPE(TModalAnswerer::TAnswer)

namespace {

const QString Title = QStringLiteral("zarnel");
// Descriptions and patterns alternate between the bars, which gives three filters. FilterIndex
// counts them from 1: 1 is the dictionaries, 2 the text files, 3 any file.
const std::string DictionaryFilter =
    "Dictionaries (*.dic)|*.dic|Text files (*.txt)|*.txt|Any file (*.*)|*.*";

}  // namespace

// A box or dialog blocks its caller until it is closed, so a test queues the answers on a
// TModalAnswerer before the call and reads what was shown after it. A slot ending in _data
// supplies the rows for the slot of the same name without that ending.
class QtUiTest : public QObject {
  Q_OBJECT

 private slots:
  void titleIsTheProgramFileName();
  void messageBoxShowsTheTextWithLineBreaksAndTheTitle();
  void errorBoxShowsTheMessage();
  void confirmationBox_data();
  void confirmationBox();
  void openDialogShowsItsSettingsAndKeepsTheChoice();
  void cancelledOpenDialogKeepsTheLastChoice();
  void aChosenNameTakesTheDefaultExtensionOnlyWhereItNamesNoFile_data();
  void aChosenNameTakesTheDefaultExtensionOnlyWhereItNamesNoFile();
  void busyCursor();
};

void QtUiTest::titleIsTheProgramFileName() {
  // The expected title is the name of this test's own executable, so renaming the build target
  // means changing this string too.
  QCOMPARE(Platform::ApplicationTitle(), QStringLiteral("qt_ui_test"));
}

void QtUiTest::messageBoxShowsTheTextWithLineBreaksAndTheTitle() {
  Platform::TQtUi ui(Title);
  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));
  // The carriage return is the line break of the incoming text; the box is expected to hold a line
  // feed in its place.
  ui.ShowMessage("You did it!\rCongratulations!!");
  QVERIFY(answerer.AllAnswered());
  QCOMPARE(answerer.Shown().size(), 1u);
  const TShownModal& box = answerer.Shown().front();
  QCOMPARE(box.ClassName, QStringLiteral("QMessageBox"));
  QCOMPARE(box.Title, Title);
  QCOMPARE(box.Text, QStringLiteral("You did it!\nCongratulations!!"));
  QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(box.Icon, QMessageBox::NoIcon);
}

void QtUiTest::errorBoxShowsTheMessage() {
  Platform::TQtUi ui(Title);
  TModalAnswerer answerer;
  // OK is the one button here, so Escape has to close the box as well; if it did not, the call
  // would not return.
  answerer.Then(TModalAnswerer::PressEscape());
  ui.ShowError("Unable to write to /x/Dic.ini");
  QVERIFY(answerer.AllAnswered());
  const TShownModal& box = answerer.Shown().front();
  QCOMPARE(box.Title, Title);
  QCOMPARE(box.Text, QStringLiteral("Unable to write to /x/Dic.ini"));
  QCOMPARE(box.Icon, QMessageBox::Critical);
  QCOMPARE(box.Buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void QtUiTest::confirmationBox_data() {
  QTest::addColumn<TConfirmButtons>("buttons");
  QTest::addColumn<TModalAnswerer::TAnswer>("answer");
  QTest::addColumn<TModalResult>("result");
  // The rows run through both button sets, because the same gesture can give a different result
  // when there is no Cancel button.
  const auto withCancel = TConfirmButtons::YesNoCancel, yesNo = TConfirmButtons::YesNo;
  QTest::newRow("Yes") << withCancel << TModalAnswerer::Click(QMessageBox::Yes)
                       << TModalResult::mrYes;
  QTest::newRow("No") << withCancel << TModalAnswerer::Click(QMessageBox::No) << TModalResult::mrNo;
  QTest::newRow("Cancel") << withCancel << TModalAnswerer::Click(QMessageBox::Cancel)
                          << TModalResult::mrCancel;
  QTest::newRow("Escape with Cancel")
      << withCancel << TModalAnswerer::PressEscape() << TModalResult::mrCancel;
  QTest::newRow("closed with Cancel")
      << withCancel << TModalAnswerer::CloseWindow() << TModalResult::mrCancel;
  QTest::newRow("Yes of two") << yesNo << TModalAnswerer::Click(QMessageBox::Yes)
                              << TModalResult::mrYes;
  // With two buttons Escape and closing the window part ways: Escape counts as No, while closing
  // still gives mrCancel although the box offers no Cancel. Code that asks with YesNo must
  // therefore be ready for three results.
  QTest::newRow("Escape without Cancel")
      << yesNo << TModalAnswerer::PressEscape() << TModalResult::mrNo;
  QTest::newRow("closed without Cancel")
      << yesNo << TModalAnswerer::CloseWindow() << TModalResult::mrCancel;
}

void QtUiTest::confirmationBox() {
  QFETCH(TConfirmButtons, buttons);
  QFETCH(TModalAnswerer::TAnswer, answer);
  QFETCH(TModalResult, result);
  Platform::TQtUi ui(Title);
  TModalAnswerer answerer;
  answerer.Then(answer);
  QCOMPARE(ui.Confirm("Save /x/Full.Dic?", buttons), result);
  QVERIFY(answerer.AllAnswered());
  const TShownModal& box = answerer.Shown().front();
  QCOMPARE(box.Title, QStringLiteral("Confirm"));
  QCOMPARE(box.Text, QStringLiteral("Save /x/Full.Dic?"));
  QCOMPARE(box.Icon, QMessageBox::Question);
  // The expected set is built from the row: Yes and No are in both, and Cancel joins them for
  // YesNoCancel. The comparison is exact, so a surplus button fails as well as a missing one.
  QMessageBox::StandardButtons shown = QMessageBox::Yes | QMessageBox::No;
  if (buttons == TConfirmButtons::YesNoCancel) shown |= QMessageBox::Cancel;
  QCOMPARE(box.Buttons, shown);
}

void QtUiTest::openDialogShowsItsSettingsAndKeepsTheChoice() {
  QTemporaryDir folder;
  const QString chosen = folder.filePath(QStringLiteral("words.txt"));
  Platform::TQtUi ui(Title);
  Platform::TOpenDialog dialog;
  dialog.Title = "Select Large dictionary";
  dialog.Filter = DictionaryFilter;
  // The trailing slash is deliberate input: the dialog is expected to open in the same folder, and
  // its directory is compared below without the slash.
  dialog.InitialDir = folder.path().toStdString() + "/";
  TModalAnswerer answerer;
  // The answerer counts filters from 0 and the dialog record from 1, so choosing index 1, the text
  // files, must come back as FilterIndex 2. The chosen file is not created in the folder; its name
  // is returned all the same.
  answerer.Then(TModalAnswerer::ChooseFile(chosen, 1));
  QVERIFY(ui.ExecuteOpenDialog(dialog));
  QCOMPARE(QString::fromStdString(dialog.FileName), chosen);
  QCOMPARE(dialog.FilterIndex, 2);

  // The same record is passed again, so this run shows whether the filter chosen before is the one
  // preselected now. Cancelling is enough, since what matters is how the dialog looked when it
  // opened.
  answerer.Then(TModalAnswerer::Cancel());
  QVERIFY(!ui.ExecuteOpenDialog(dialog));
  QVERIFY(answerer.AllAnswered());
  const TShownModal& first = answerer.Shown().at(0);
  QCOMPARE(first.ClassName, QStringLiteral("QFileDialog"));
  QCOMPARE(first.Title, QStringLiteral("Select Large dictionary"));
  QCOMPARE(first.Directory, folder.path());
  // The patterns are appended in parentheses of their own after the description, which already has
  // some; hence the doubled look. The pattern *.* turns into *, which also matches names without a
  // dot, such as american-english.
  QCOMPARE(first.NameFilters, (QStringList{"Dictionaries (*.dic) (*.dic)",
                                           "Text files (*.txt) (*.txt)", "Any file (*.*) (*)"}));
  QVERIFY(first.SelectedNameFilter.startsWith(QStringLiteral("Dictionaries (*.dic)")));
  const TShownModal& second = answerer.Shown().at(1);
  QVERIFY(second.SelectedNameFilter.startsWith(QStringLiteral("Text files (*.txt)")));
}

void QtUiTest::cancelledOpenDialogKeepsTheLastChoice() {
  Platform::TQtUi ui(Title);
  Platform::TOpenDialog dialog;
  dialog.Filter = DictionaryFilter;
  dialog.FileName = "/somewhere/Full.Dic";
  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::Cancel());
  QVERIFY(!ui.ExecuteOpenDialog(dialog));
  QCOMPARE(dialog.FileName, std::string("/somewhere/Full.Dic"));
  // FilterIndex was not set here, so 1 is its starting value, and a cancelled dialog leaves it as
  // it was, like the file name.
  QCOMPARE(dialog.FilterIndex, 1);
}

// Two things decide the outcome: whether the name exists in the folder and whether it has an
// extension. Of the four rows, "mine" alone has neither, and it becomes "mine.dic"; "gone.lst" is
// missing too, but keeps the extension it has.
void QtUiTest::aChosenNameTakesTheDefaultExtensionOnlyWhereItNamesNoFile_data() {
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("named");
  QTest::newRow("a word list without an extension") << "american-english"
                                                    << "american-english";
  QTest::newRow("a new name") << "mine"
                              << "mine.dic";
  QTest::newRow("an extension of its own") << "mine.txt"
                                           << "mine.txt";
  QTest::newRow("a missing file with an extension") << "gone.lst"
                                                    << "gone.lst";
}

void QtUiTest::aChosenNameTakesTheDefaultExtensionOnlyWhereItNamesNoFile() {
  QFETCH(QString, chosen);
  QFETCH(QString, named);
  QTemporaryDir folder;
  // These two names exist as empty files; "mine" and "gone.lst" stay absent, which is what their
  // rows depend on.
  for (const char* existing : {"american-english", "mine.txt"}) {
    QFile file(folder.filePath(QString::fromLatin1(existing)));
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  Platform::TQtUi ui(Title);
  Platform::TOpenDialog dialog;
  dialog.Filter = DictionaryFilter;
  // The default extension is given as a pattern with a star, yet what is added to the name is
  // ".dic" without it.
  dialog.DefaultExt = "*.dic";
  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::ChooseFile(folder.filePath(chosen)));
  QVERIFY(ui.ExecuteOpenDialog(dialog));
  QCOMPARE(QString::fromStdString(dialog.FileName), folder.filePath(named));
}

void QtUiTest::busyCursor() {
  Platform::TQtUi ui(Title);
  QCOMPARE(ui.Cursor(), Platform::TCursor::crDefault);
  ui.SetCursor(Platform::TCursor::crHourGlass);
  QCOMPARE(ui.Cursor(), Platform::TCursor::crHourGlass);
  QVERIFY(QApplication::overrideCursor());
  QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt keeps override cursors on a stack. Setting the hourglass twice must not leave two entries
  // there, or the single return to crDefault would uncover the other one and the wait cursor would
  // stay.
  ui.SetCursor(Platform::TCursor::crHourGlass);
  ui.SetCursor(Platform::TCursor::crDefault);
  QCOMPARE(ui.Cursor(), Platform::TCursor::crDefault);
  QVERIFY(!QApplication::overrideCursor());
}

// Widgets need a QApplication, which this main creates before the slots run.
QTEST_MAIN(QtUiTest)
#include "QtUiTest.moc"

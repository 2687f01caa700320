// A whole game through the window, against the program's own large word list: half of the letters
// placed with the mouse, half with the keyboard, up to the final message, which the test answers.
// Taking a letter back and placing it again shows the message again.
#include <QApplication>
#include <QTest>

#include "FormDriver.h"
#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "WindowTestMain.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/puzzle/Solver.h"

using U_Zarnel::Letters;

namespace {

int HomeRow(char Letter) {
  return static_cast<int>(Letters.find(Letter));
}

}  // namespace

class WindowGameTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowGameTest(Platform::TApplication& Application) : Application(Application) {}

 private slots:
  void wholeGameWithMouseAndKeyboard();

 private:
  void PlaceWithTheKeyboard(TFormDriver& Play, int Line, int Row);
  Platform::TApplication& Application;
};

// Keys move the current cell only to a neighbour, trying every cell on the way. So the cell next
// to the letter is made current while no word is selected (the empty line below the words), and
// after selecting the word one key press moves onto the letter.
void WindowGameTest::PlaceWithTheKeyboard(TFormDriver& Play, int Line, int Row) {
  const int neighbour = Row == 9 ? 8 : Row + 1;
  Play.ClickBelowText();
  Play.FocusGridWithTab();
  Play.PressKey(Qt::Key_Home, Qt::ControlModifier);
  for (int i = 0; i < neighbour; ++i) Play.PressKey(Qt::Key_Down);
  Play.ClickLine(Line);
  Play.FocusGridWithTab();
  Play.PressKey(Row == 9 ? Qt::Key_Down : Qt::Key_Up);
}

void WindowGameTest::wholeGameWithMouseAndKeyboard() {
  WriteDicIni(QStringLiteral(ZARNEL_GAME_WORD_LIST));
  U_Zarnel::TForm1& form = *Application.CreateForm<U_Zarnel::TForm1>();
  QVERIFY(UDict::MainDic->Loaded);
  QCOMPARE(UDict::MainDic->FirstLetter, 'a');
  const std::vector<U_Zarnel::TSolution> solutions = U_Zarnel::SolvePuzzle(
      [](const std::string& Word) { return UDict::MainDic->IsValidWord(Word); });
  QCOMPARE(solutions.size(), 1u);
  const U_Zarnel::TSolution& solution = solutions.front();

  TFormDriver play(form);
  QVERIFY(play.Show());
  TModalAnswerer answerer;
  answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));
  for (int line = 0; line < 10; ++line) {
    const int row = HomeRow(solution[line][3]);
    if (line < 5) {
      play.ClickLine(line);
      play.ClickCell(row);
    } else {
      PlaceWithTheKeyboard(play, line, row);
    }
    QCOMPARE(play.Line(line), solution[line]);
    QCOMPARE(play.Cell(row), std::string(" "));
    QCOMPARE(answerer.Shown().size(), line < 9 ? 0u : 1u);
  }
  QVERIFY(answerer.AllAnswered());
  const TShownModal& message = answerer.Shown().front();
  QCOMPARE(message.Title, QStringLiteral("window_game_test"));
  QCOMPARE(message.Text, QStringLiteral("You did it!\nCongratulations!!"));
  QCOMPARE(message.OtherVisibleWindows, QStringList{QStringLiteral("Zarnel")});

  answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));
  play.ClickLine(0);
  const int row = HomeRow(solution[0][3]);
  QCOMPARE(play.Cell(row), solution[0].substr(3));
  play.ClickCell(row);
  QVERIFY(answerer.AllAnswered());
  QCOMPARE(answerer.Shown().size(), 2u);
  QCOMPARE(answerer.Unexpected(), 0);
}

ZARNEL_WINDOW_TEST_MAIN(WindowGameTest)
#include "WindowGameTest.moc"

// The window on puzzles other than the printed one: a generated puzzle file played to its final
// message with the mouse, today's puzzle, and the error box before the printed puzzle when a file
// cannot be played.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <filesystem>

#include "FormDriver.h"
#include "ModalAnswerer.h"
#include "ProgramFolder.h"
#include "WindowTestMain.h"
#include "zarnel/dictionary/SharedDics.h"
#include "zarnel/dictionary/UDict.h"
#include "zarnel/platform/TextFile.h"
#include "zarnel/platform/WholeFile.h"
#include "zarnel/puzzle/DicPuzzles.h"
#include "zarnel/puzzle/Generator.h"
#include "zarnel/puzzle/PuzzleDate.h"
#include "zarnel/puzzle/PuzzleFile.h"
#include "zarnel/puzzle/Solver.h"
#include "zarnel/window/PuzzleToPlay.h"

using U_Zarnel::TGameStart;
using U_Zarnel::TPuzzle;

namespace {

// The build sets this path, and both the window's dictionary and the generator cases use it, so a
// puzzle is made and played with the same words.
const std::string GameWordList = ZARNEL_GAME_WORD_LIST;

// True only when the configured list is named Full.Dic, matched by case, and is on disk. A build
// set up with another list makes the cases that generate puzzles skip instead of failing.
bool HaveTheProgramsLists() {
  return GameWordList.ends_with("Full.Dic") && std::filesystem::exists(GameWordList);
}

// The level, TGameStart's third member, stays at its default here; only the cases for today's
// puzzle set it.
TGameStart FileStart(const std::string& FileName) {
  return {TGameStart::TKind::PuzzleFile, FileName};
}

}  // namespace

// QtTest calls init before each case and before each data row, so a row can rely on a fresh
// program folder but not on a fresh Folder, which lives as long as the test object.
class WindowPuzzleTest : public QObject {
  Q_OBJECT

 public:
  explicit WindowPuzzleTest(Platform::TApplication& Application) : Application(Application) {}

 private slots:
  void init();
  void generatedPuzzlePlayedToItsFinalMessage();
  void titleShownAsWritten_data();
  void titleShownAsWritten();
  void brokenFileGivesAnErrorBoxThenThePrintedPuzzle_data();
  void brokenFileGivesAnErrorBoxThenThePrintedPuzzle();
  void todaysPuzzleFromTheProgramsFullDic_data();
  void todaysPuzzleFromTheProgramsFullDic();
  void todaysPuzzleWithoutFullDicGivesAnErrorBox();

 private:
  std::string WriteFile(const std::string& Name, const std::string& Bytes);
  void ExpectPrintedPuzzle(U_Zarnel::TForm1& Form);

  Platform::TApplication& Application;
  // Removed with its files when the test object goes. The cases use different file names in it,
  // and none.puzzle is never written, so that it can stand for a missing file.
  QTemporaryDir Folder;
};

// Clearing the program folder also takes away the Full.Dic link left by an earlier row. Without
// that, the next row could not make the link again, and the case without Full.Dic would find one.
void WindowPuzzleTest::init() {
  // The windows of earlier cases, so that a box can be seen to come before any window.
  for (QWidget* Window : QApplication::topLevelWidgets()) Window->hide();
  ClearProgramFolder();
  WriteDicIni(QString::fromStdString(GameWordList));
}

// The file is opened without text translation, so CR, CRLF and bytes beyond ASCII reach the disk
// exactly as given. It is closed when File goes out of scope, before the caller reads it. A
// failure ends the whole program, as QVERIFY cannot be used in a function that returns a value.
std::string WindowPuzzleTest::WriteFile(const std::string& Name, const std::string& Bytes) {
  const std::string FileName = Folder.filePath(QString::fromStdString(Name)).toStdString();
  QFile File(QString::fromStdString(FileName));
  if (!File.open(QIODevice::WriteOnly) || File.write(Bytes.data(), Bytes.size()) < 0) {
    qFatal("cannot write %s", FileName.c_str());
  }
  return FileName;
}

// Samples the first and last word, the first letter and the title line. A failing QCOMPARE leaves
// only this helper: the case is marked as failed, but its remaining lines still run.
void WindowPuzzleTest::ExpectPrintedPuzzle(U_Zarnel::TForm1& Form) {
  TFormDriver Play(Form);
  QCOMPARE(Play.Line(0), std::string("AHE_"));
  QCOMPARE(Play.Line(9), std::string("TEA_"));
  QCOMPARE(Play.Cell(0), std::string("D"));
  QCOMPARE(Form.Memo1->Line(6), std::string("From a printed puzzle-a-day calendar, June 12, 2014"));
}

// The puzzle goes from the generator to a file, back through PuzzleToPlay and into the window.
// Comparing it with Made.Puzzle shows that nothing is lost on the way, so Made.Solution can then
// be used to play it.
void WindowPuzzleTest::generatedPuzzlePlayedToItsFinalMessage() {
  if (!HaveTheProgramsLists()) QSKIP("the program's Full.Dic or the common list is missing");
  UDict::TDic Dic(false);
  Dic.LoadDic(GameWordList);
  const U_Zarnel::TGeneratorWords Words{.Common = U_Zarnel::BuiltInCommonWords(),
                                        .IsValidWord = U_Zarnel::WordCheckOf(Dic)};
  const U_Zarnel::TGeneratedPuzzle Made =
      U_Zarnel::GeneratePuzzle(Words, 5, U_Zarnel::TLevel::Hard, "Puzzle 5, hard");
  const std::string FileName = Folder.filePath(QStringLiteral("5.puzzle")).toStdString();
  Platform::SaveLines(FileName, U_Zarnel::PuzzleFileLines(Made.Puzzle, {"difficulty 1"}));

  // Set up before the file is read, so that an error box would be counted.
  TModalAnswerer Answerer;
  const TPuzzle Puzzle = U_Zarnel::PuzzleToPlay(FileStart(FileName));
  QCOMPARE(Answerer.Shown().size(), 0u);
  QCOMPARE(Puzzle, Made.Puzzle);
  U_Zarnel::TForm1& Form = *Application.CreateForm<U_Zarnel::TForm1>(Puzzle);
  TFormDriver Play(Form);
  QVERIFY(Play.Show());
  QCOMPARE(Form.Memo1->Line(6), std::string("Puzzle 5, hard"));
  QCOMPARE(Form.Memo1->Line(0),
           std::string("Many of the three-letter partial words at the right can"));
  QCOMPARE(Form.windowTitle(), QStringLiteral("Zarnel"));
  // The column starts full and in the puzzle's own order: row 0 shows the first of its letters,
  // and each beginning is followed by the blank for its fourth letter.
  for (int Row = 0; Row < 10; ++Row) {
    QCOMPARE(Play.Line(Row), Puzzle.Beginnings[Row] + "_");
    QCOMPARE(Play.Cell(Row), std::string(1, Puzzle.Letters[Row]));
  }

  // The final box opens within the tenth click on a letter, so its answer has to be queued before
  // the loop.
  Answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));
  for (int Line = 0; Line < 10; ++Line) {
    // The letter's row is its place in this puzzle's letters, not the word's line. With the
    // letters DEFGHKLMNX, for example, a word that ends in K needs row 5.
    const int Row = static_cast<int>(Puzzle.Letters.find(Made.Solution[Line][3]));
    Play.ClickLine(Line);
    Play.ClickCell(Row);
    QCOMPARE(Play.Line(Line), Made.Solution[Line]);
    QCOMPARE(Play.Cell(Row), std::string(" "));
    QCOMPARE(Answerer.Shown().size(), Line < 9 ? 0u : 1u);
  }
  // Checked first, because front() on an empty list is undefined; a failing QVERIFY leaves the
  // case before it.
  QVERIFY(Answerer.AllAnswered());
  QCOMPARE(Answerer.Shown().front().Text, QStringLiteral("You did it!\nCongratulations!!"));

  // A letter taken back goes to its own cell of this puzzle's column.
  Play.ClickLine(3);
  const char Letter = Made.Solution[3][3];
  QCOMPARE(Play.Line(3), Puzzle.Beginnings[3] + "_<==");
  QCOMPARE(Play.Cell(static_cast<int>(Puzzle.Letters.find(Letter))), std::string(1, Letter));
  QCOMPARE(Answerer.Unexpected(), 0);
}

void WindowPuzzleTest::titleShownAsWritten_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("title");
  // Plain ASCII, so the first two rows differ only in the bytes of their titles. A \x escape takes
  // in every hex digit after it; in these titles the next character is never one.
  const QByteArray Keys = "Words=AHE BEE CHU DOR GAV KIT MIN REA SIG TEA\r\nLetters=DEFGHKLMNX\r\n";
  // C3 B9 is U+00F9, E2 82 AC is U+20AC and CE A9 is U+03A9.
  QTest::newRow("UTF-8") << "[Puzzle]\r\nTitle=P\xC3\xB9zzle \xE2\x82\xAC \xCE\xA9\r\n" + Keys
                         << QStringLiteral("P\u00F9zzle \u20AC \u03A9");
  // F9 followed by z is not valid UTF-8, so the bytes must be read one by one: in Windows-1252, F9
  // is U+00F9 and 80 is the euro sign, U+20AC.
  QTest::newRow("Western") << "[Puzzle]\r\nTitle=P\xF9zzle \x80\r\n" + Keys
                           << QStringLiteral("P\u00F9zzle \u20AC");
  QTest::newRow("CR line ends")
      << QByteArray(
             "[Puzzle]\rTitle=Puzzle 5\rWords=AHE BEE CHU DOR GAV KIT MIN REA SIG "
             "TEA\rLetters=DEFGHKLMNX\r")
      << QStringLiteral("Puzzle 5");
}

void WindowPuzzleTest::titleShownAsWritten() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, title);
  const std::string FileName = WriteFile("titled.puzzle", bytes.toStdString());
  TModalAnswerer Answerer;
  const TPuzzle Puzzle = U_Zarnel::PuzzleToPlay(FileStart(FileName));
  QCOMPARE(Answerer.Shown().size(), 0u);
  const U_Zarnel::TForm1& Form = *Application.CreateForm<U_Zarnel::TForm1>(Puzzle);
  // Read from the document as a QString, so that characters are compared and not the bytes of
  // Line's std::string.
  QCOMPARE(Form.Memo1->document()->findBlockByNumber(6).text(), title);
  QCOMPARE(Form.Memo1->LineCount(), 9);
}

void WindowPuzzleTest::brokenFileGivesAnErrorBoxThenThePrintedPuzzle_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<QString>("message");  // after the file's name
  // The second N stands where the printed puzzle has X, so the count of ten letters is right and
  // only the repetition is wrong.
  QTest::newRow("refused") << "broken.puzzle"
                           << QByteArray(
                                  "[Puzzle]\r\nTitle=T\r\nWords=AHE BEE CHU DOR GAV KIT MIN "
                                  "REA SIG TEA\r\nLetters=DEFGHKLMNN\r\n")
                           << ", key Letters: N is given twice";
  // The empty name tells the case to use a path that was never written; the bytes are not used.
  QTest::newRow("missing") << "" << QByteArray() << ": No such file or directory";
}

void WindowPuzzleTest::brokenFileGivesAnErrorBoxThenThePrintedPuzzle() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, message);
  const std::string FileName = name.isEmpty()
                                   ? Folder.filePath(QStringLiteral("none.puzzle")).toStdString()
                                   : WriteFile(name.toStdString(), bytes.toStdString());
  TModalAnswerer Answerer;
  Answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));
  const TPuzzle Puzzle = U_Zarnel::PuzzleToPlay(FileStart(FileName));
  QVERIFY(Answerer.AllAnswered());
  const TShownModal& Box = Answerer.Shown().front();
  QCOMPARE(Box.Icon, QMessageBox::Critical);
  QVERIFY2(Box.Text.endsWith(QString::fromStdString(FileName) + message), qPrintable(Box.Text));
  // This holds only because init has hidden the windows of earlier cases.
  QVERIFY(Box.OtherVisibleWindows.isEmpty());
  QCOMPARE(Puzzle, U_Zarnel::PrintedPuzzle());
  ExpectPrintedPuzzle(*Application.CreateForm<U_Zarnel::TForm1>(Puzzle));
  QCOMPARE(Answerer.Unexpected(), 0);
}

void WindowPuzzleTest::todaysPuzzleFromTheProgramsFullDic_data() {
  QTest::addColumn<int>("Asked");  // a level, or -1 for none
  // The column is an int, so -1 stands for no level; the case turns it into an empty optional.
  QTest::newRow("weekday's level") << -1;
  for (const U_Zarnel::TLevel Level : U_Zarnel::AllLevels)
    QTest::newRow(U_Zarnel::LevelName(Level).data()) << static_cast<int>(Level);
}

void WindowPuzzleTest::todaysPuzzleFromTheProgramsFullDic() {
  if (!HaveTheProgramsLists()) QSKIP("the program's Full.Dic is missing");
  QFETCH(int, Asked);
  const std::optional<U_Zarnel::TLevel> Level =
      Asked < 0 ? std::nullopt : std::optional(static_cast<U_Zarnel::TLevel>(Asked));
  // create_symlink throws when the name is taken, so each row needs the folder that init has
  // cleared.
  std::filesystem::create_symlink(GameWordList, InProgramFolder("Full.Dic").toStdString());
  TModalAnswerer Answerer;
  const TPuzzle Puzzle = U_Zarnel::PuzzleToPlay({TGameStart::TKind::TodaysPuzzle, {}, Level});
  QCOMPARE(Answerer.Shown().size(), 0u);
  const U_Zarnel::TDate Today = U_Zarnel::Today();
  const U_Zarnel::TLevel Expected = Level.value_or(U_Zarnel::LevelOfDate(Today));
  QCOMPARE(Puzzle.Title, U_Zarnel::DateTitle(Today, Expected));
  QCOMPARE(Puzzle.Level, std::optional(Expected));
  // Made again from the same list, date and level, the puzzle must come out the same. Level is
  // passed on unresolved, so the first row also covers the choice by date.
  QCOMPARE(Puzzle, U_Zarnel::MakeDatePuzzle(GameWordList, Today, Level));
  U_Zarnel::TForm1& Form = *Application.CreateForm<U_Zarnel::TForm1>(Puzzle);
  QCOMPARE(Form.Memo1->Line(6), U_Zarnel::DateTitle(Today, Expected));
  // Exactly one solution by the window's own dictionary, which is read here after the form has
  // been created.
  QCOMPARE(U_Zarnel::SolvePuzzle(Puzzle, U_Zarnel::WordCheckOf(*UDict::MainDic)).size(), 1u);
}

// No link to Full.Dic is made here, so the folder cleared by init lacks the list. The box must
// name today's date and the full path that was tried.
void WindowPuzzleTest::todaysPuzzleWithoutFullDicGivesAnErrorBox() {
  TModalAnswerer Answerer;
  Answerer.Then(TModalAnswerer::Click(QMessageBox::Ok));
  const TPuzzle Puzzle = U_Zarnel::PuzzleToPlay({TGameStart::TKind::TodaysPuzzle, {}});
  QVERIFY(Answerer.AllAnswered());
  QCOMPARE(Answerer.Shown().front().Text,
           QStringLiteral("Cannot make the puzzle of %1: the word list %2 is missing")
               .arg(QString::fromStdString(U_Zarnel::DateName(U_Zarnel::Today())),
                    InProgramFolder(QStringLiteral("Full.Dic"))));
  QCOMPARE(Puzzle, U_Zarnel::PrintedPuzzle());
}

ZARNEL_WINDOW_TEST_MAIN(WindowPuzzleTest)
#include "WindowPuzzleTest.moc"

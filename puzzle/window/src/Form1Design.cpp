// The window's design, made at 120 pixels per inch with a form text height of 23 and scaled to
// the screen. Font sizes are character heights.
#include <QColor>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "platform/qt/DesignScale.h"
#include "puzzle/InitialBoard.h"
#include "window/U_Zarnel.h"

namespace U_Zarnel {

namespace {

const QString FontFamily = QStringLiteral("Arial");
constexpr int DesignTextHeight = 23;

// The design's colour numbers hold blue, green and red, from the high byte down.
QColor DesignColour(unsigned number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

const QColor LightAqua = DesignColour(16383704);  // red 216, green 254, blue 249
const QColor PaleCream = DesignColour(15400959);  // red 255, green 255, blue 234
const QColor LinkBlue = DesignColour(0xFF0000);

// The line after the paragraph names the puzzle.
std::vector<std::string> DescriptionLines(const std::string& Title) {
  return {
      "Many of the three-letter partial words at the right can",
      "be completed by several different letters to form a",
      "common four-letter English word. Each letter of the grid",
      "is to be used exactly once to complete all the words,",
      "and there is only one solution.",
      "",
      Title,
      "",
  };
}

const char* const Instructions =
    "Select a partial word in the list below, then click the letter in the righthand column  to "
    "complete the word.  Clicking a completed word will return the final letter to the available "
    "letter list. ";

QString MakerNotice() {
  return QStringLiteral("Zarnel \u00A9 2014 Kestrov Puzzle Works  \u2013  %1")
      .arg(QStringLiteral(ZARNEL_MAKER_URL));
}

void SetBackground(QWidget* control, const QColor& color) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::Base, color);
  control->setPalette(palette);
}

void SetUpMemo(Platform::TMemo* memo, const QRect& geometry, QPlainTextEdit::LineWrapMode wrap) {
  memo->setGeometry(geometry);
  memo->setLineWrapMode(wrap);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The narrow margins of a desktop edit box, so that all ten word lines fit at every scale.
  memo->document()->setDocumentMargin(1);
}

}  // namespace

TForm1::TForm1(TPuzzle Played) : Puzzle(std::move(Played)) {
  const Platform::TDesignScale scale(logicalDpiY(), devicePixelRatioF(), FontFamily, 20,
                                     DesignTextHeight);
  setWindowTitle(QStringLiteral("Zarnel"));
  setFont(scale.Font(FontFamily, 20));
  resize(scale.Size(1085, 583));

  StaticText1 = new Platform::TStaticText(this);
  StaticText1->setFixedHeight(scale.Length(583) - scale.Length(560));
  StaticText1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setFont(scale.Font(FontFamily, 17, true, true));
  QPalette linkPalette = StaticText1->palette();
  linkPalette.setColor(QPalette::WindowText, LinkBlue);
  StaticText1->setPalette(linkPalette);
  StaticText1->setCursor(Qt::PointingHandCursor);
  StaticText1->setText(MakerNotice());
  StaticText1->OnClick = [this](QObject* Sender) { StaticText1Click(Sender); };

  Panel1 = new Platform::TPanel(this);
  Panel1->setGeometry(scale.Rect(0, 0, 1085, 560));
  Panel1->setFont(scale.Font(FontFamily, 20, true));

  auto* formLayout = new QVBoxLayout(this);
  formLayout->setContentsMargins(0, 0, 0, 0);
  formLayout->setSpacing(0);
  formLayout->addWidget(Panel1, 1);
  formLayout->addWidget(StaticText1);

  Words = new Platform::TMemo(Panel1);
  SetUpMemo(Words, scale.Rect(754, 208, 167, 281), QPlainTextEdit::NoWrap);
  Words->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  SetBackground(Words, LightAqua);
  Words->setFont(scale.Font(FontFamily, 23, true));
  const auto StartWords = StartLines(Puzzle);
  Words->SetLines({StartWords.begin(), StartWords.end()});
  Words->OnClick = [this](QObject* Sender) { WordsClick(Sender); };
  Panel1->SetAnchors(Words, Platform::TPanel::akLeft | Platform::TPanel::akTop |
                                Platform::TPanel::akRight | Platform::TPanel::akBottom);

  Memo1 = new Platform::TMemo(Panel1);
  SetUpMemo(Memo1, scale.Rect(32, 16, 601, 193), QPlainTextEdit::WidgetWidth);
  Memo1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  SetBackground(Memo1, PaleCream);
  Memo1->SetLines(DescriptionLines(Puzzle.Title));

  Label3 = new Platform::TLabel(Panel1);
  Label3->setGeometry(scale.Rect(680, 32, 313, 144));
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3->setText(QString::fromLatin1(Instructions));
  // The scaled font can wrap the text into one more line than the design has room for; the label
  // then grows downwards, as a self-sizing label would, rather than cut the instructions short.
  Label3->resize(Label3->width(),
                 std::max(Label3->height(), Label3->heightForWidth(Label3->width())));

  Lettergrid = new Platform::TStringGrid(1, WordLineCount, Panel1);
  Lettergrid->setGeometry(scale.Rect(984, 184, 41, 337));
  Lettergrid->SetColor(LightAqua);
  Lettergrid->setFont(scale.Font(FontFamily, 23, true));
  Lettergrid->SetDefaultCellSize(scale.Length(32), scale.Length(32));
  Lettergrid->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
    LettergridSelectCell(Sender, ACol, ARow, CanSelect);
  };
  Lettergrid->OnDrawCell = [this](QObject* Sender, int ACol, int ARow, QRect Rect,
                                  Platform::TGridDrawState State, QPainter& Canvas) {
    LettergridDrawCell(Sender, ACol, ARow, Rect, State, Canvas);
  };

  QWidget::setTabOrder(Words, Memo1);
  QWidget::setTabOrder(Memo1, Lettergrid);
  Words->setFocus();

  OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
}

}  // namespace U_Zarnel

// The window's design, made at 120 pixels per inch with a form text height of 23 and scaled to
// the screen. Font sizes are character heights.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QColor>
#include <QIcon>
#include <QScreen>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "zarnel/platform/qt/Application.h"
#include "zarnel/platform/qt/Contrast.h"
#include "zarnel/platform/qt/DesignScale.h"
#include "zarnel/puzzle/InitialBoard.h"
#include "zarnel/window/U_Zarnel.h"

namespace U_Zarnel {

namespace {

const QString FontFamily = QStringLiteral("Arial");
constexpr int DesignTextHeight = 23;

// The design's colour numbers hold blue, green and red, from the high byte down.
QColor DesignColour(unsigned Number) {
  return QColor(Number & 0xFF, (Number >> 8) & 0xFF, (Number >> 16) & 0xFF);
}

const QColor LightAqua = DesignColour(16383704);  // red 216, green 254, blue 249
const QColor PaleCream = DesignColour(15400959);  // red 255, green 255, blue 234
const QColor LinkBlue = DesignColour(0xFF0000);
const QColor DesignText = Qt::black;  // clWindowText on the desktops the colours were chosen on

// The line after the paragraph names the puzzle, in its own UTF-8 text: the description is read
// by nobody but the player, so it need not keep to the single-byte set of the word lines.
QString DescriptionText(const std::string& Title) {
  const QStringList Lines = {
      QStringLiteral("Many of the three-letter partial words at the right can"),
      QStringLiteral("be completed by several different letters to form a"),
      QStringLiteral("common four-letter English word. Each letter of the grid"),
      QStringLiteral("is to be used exactly once to complete all the words,"),
      QStringLiteral("and there is only one solution."),
      QString(),
      QString::fromUtf8(Title.data(), static_cast<qsizetype>(Title.size())),
      QString(),
  };
  return Lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

const char* const Instructions =
    "Select a partial word in the list below, then click the letter in the righthand column  to "
    "complete the word.  Clicking a completed word will return the final letter to the available "
    "letter list. ";

QString MakerNotice() {
  return QStringLiteral("Zarnel \u00A9 2014 Kestrov Puzzle Works  \u2013  %1")
      .arg(QStringLiteral(ZARNEL_MAKER_URL));
}

// The design's text colour goes with its background colour whatever the desktop's palette, so
// that a dark desktop's light text never lands on the light design colours. The selection keeps
// the desktop's colours, which are made to be read together.
void SetDesignColours(QWidget* Control, const QColor& Background) {
  QPalette palette = Control->palette();
  palette.setColor(QPalette::Base, Background);
  palette.setColor(QPalette::Text, DesignText);
  Control->setPalette(palette);
}

// The design's blue where it can be read on the link line's background (a light desktop's); on a
// dark one the desktop's own link colour where that can be read, else the blue lightened.
QColor LinkColour(const QColor& Background) {
  if (Platform::ContrastRatio(LinkBlue, Background) >= Platform::ReadableContrast) return LinkBlue;
  const QColor desktopLink = QApplication::palette().color(QPalette::Link);
  if (Platform::ContrastRatio(desktopLink, Background) >= Platform::ReadableContrast) {
    return desktopLink;
  }
  return Platform::StandingOut(LinkBlue, Background, Platform::ReadableContrast);
}

void SetUpMemo(Platform::TMemo* Memo, const QRect& Geometry, QPlainTextEdit::LineWrapMode Wrap) {
  Memo->setGeometry(Geometry);
  Memo->setLineWrapMode(Wrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The narrow margins of a desktop edit box, so that all ten word lines fit at every scale.
  Memo->document()->setDocumentMargin(1);
}

// The narrowest space between two controls in the design: from Label3 down to Lettergrid.
constexpr int SmallestDesignGap = 8;

// The right edge as the design counts it: left + width, the first column past the control.
int RightEdge(const QRect& R) {
  return R.x() + R.width();
}

// A scaled font can need more lines for the instructions than the scaled design has room for (at
// 96 pixels per inch the text wraps into seven lines where six fit). The label then widens to the
// left, where the design leaves the most room, just as far as its text fits above the controls
// below, keeping gap to every neighbour. Where even the widest label is too short (at 90 pixels
// per inch, by a pixel) it rises into the margin above it, keeping gap to the panel's edge, and
// only past that grows downwards rather than cut the instructions short. Where the text fits,
// nothing moves.
void FitInstructions(QLabel* Label, int Gap, const QWidget* Left,
                     std::initializer_list<const QWidget*> Below) {
  const QRect design = Label->geometry();
  if (Label->heightForWidth(design.width()) <= design.height()) return;
  int bottom = std::numeric_limits<int>::max();
  for (const QWidget* control : Below) bottom = std::min(bottom, control->y() - Gap);
  const int room = std::max(design.height(), bottom - design.y());
  const int widest = RightEdge(design) - (RightEdge(Left->geometry()) + Gap);
  int width = design.width();
  while (width < widest && Label->heightForWidth(width) > room) ++width;
  const int height = std::max(design.height(), Label->heightForWidth(width));
  const int top = std::clamp(bottom - height, std::min(Gap, design.y()), design.y());
  Label->setGeometry(RightEdge(design) - width, top, width, height);
}

// Qt lays a text's lines out at whole pixels, each line as high as its font's line spacing
// rounded up; at small sizes that takes more than the design's share (ten lines of 14 pixels need
// 170 where the word list has 163). The list then grows downwards, as far as it must for its ten
// word lines, keeping gap to the panel's bottom edge; where they fit, nothing moves.
void FitWordLines(Platform::TMemo* Memo, int Lines, int Gap, int PanelHeight) {
  const QTextDocument* document = Memo->document();
  double needed = 2 * document->documentMargin();
  for (QTextBlock line = document->begin(); line.isValid() && line.blockNumber() < Lines;
       line = line.next()) {
    needed += document->documentLayout()->blockBoundingRect(line).height();
  }
  const int room = Memo->contentsRect().height();
  if (needed <= room) return;
  QRect grown = Memo->geometry();
  const int lowest = PanelHeight - Gap;
  grown.setHeight(std::min(grown.height() + static_cast<int>(std::ceil(needed)) - room,
                           std::max(grown.height(), lowest - grown.y())));
  Memo->setGeometry(grown);
}

}  // namespace

// The design at the screen's resolution, or smaller where the user asked for less than Qt's size
// or where the whole window, frame included, would not fit into the screen's free area.
Platform::TDesignScale TForm1::DesignScale() const {
  const Platform::TDesignFit fit{.SizeFactor = Platform::DesignSizeFactor(),
                                 .DesignOuterSize = QSize(1103, 628),
                                 .Available = screen()->availableGeometry().size()};
  return Platform::TDesignScale(logicalDpiY(), devicePixelRatioF(), FontFamily, 20,
                                DesignTextHeight, fit);
}

TForm1::TForm1(TPuzzle Played) : Puzzle(std::move(Played)), Scale(DesignScale()) {
  const Platform::TDesignScale& scale = Scale;
  setWindowTitle(QStringLiteral("Zarnel"));
  setWindowIcon(QIcon(QStringLiteral(":/zarnel.svg")));
  setFont(scale.Font(FontFamily, 20));
  resize(scale.Size(1085, 583));

  StaticText1 = new Platform::TStaticText(this);
  StaticText1->setFixedHeight(scale.Length(583) - scale.Length(560));
  StaticText1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setFont(scale.Font(FontFamily, 17, true, true));
  QPalette linkPalette = StaticText1->palette();
  linkPalette.setColor(QPalette::WindowText, LinkColour(palette().color(QPalette::Window)));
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
  SetDesignColours(Words, LightAqua);
  Words->setFont(scale.Font(FontFamily, 23, true));
  const auto StartWords = StartLines(Puzzle);
  Words->SetLines({StartWords.begin(), StartWords.end()});
  Words->OnClick = [this](QObject* Sender) { WordsClick(Sender); };
  FitWordLines(Words, WordLineCount, scale.Length(SmallestDesignGap), Panel1->height());
  Panel1->SetAnchors(Words, Platform::TPanel::akLeft | Platform::TPanel::akTop |
                                Platform::TPanel::akRight | Platform::TPanel::akBottom);

  Memo1 = new Platform::TMemo(Panel1);
  SetUpMemo(Memo1, scale.Rect(32, 16, 601, 193), QPlainTextEdit::WidgetWidth);
  Memo1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  SetDesignColours(Memo1, PaleCream);
  Memo1->setPlainText(DescriptionText(Puzzle.Title));

  Label3 = new Platform::TLabel(Panel1);
  Label3->setGeometry(scale.Rect(680, 32, 313, 144));
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label3->setText(QString::fromLatin1(Instructions));

  Lettergrid = new Platform::TStringGrid(1, WordLineCount, Panel1);
  Lettergrid->setGeometry(scale.Rect(984, 184, 41, 337));
  SetDesignColours(Lettergrid, LightAqua);
  Lettergrid->setFont(scale.Font(FontFamily, 23, true));
  // Rounded up at some scales, ten cells would run past the grid's bottom (by three pixels at
  // 90 pixels per inch); they are made as small as it takes for all ten to show.
  const QRect cells = Lettergrid->contentsRect();
  const int line = Lettergrid->GridLineWidth();
  Lettergrid->SetDefaultCellSize(std::min(scale.Length(32), cells.width() - line),
                                 std::min(scale.Length(32), cells.height() / WordLineCount - line));
  Lettergrid->OnSelectCell = [this](QObject* Sender, int ACol, int ARow, bool& CanSelect) {
    LettergridSelectCell(Sender, ACol, ARow, CanSelect);
  };
  Lettergrid->OnDrawCell = [this](QObject* Sender, int ACol, int ARow, QRect Rect,
                                  Platform::TGridDrawState State, QPainter& Canvas) {
    LettergridDrawCell(Sender, ACol, ARow, Rect, State, Canvas);
  };

  FitInstructions(Label3, scale.Length(SmallestDesignGap), Memo1, {Lettergrid, Words});

  QWidget::setTabOrder(Words, Memo1);
  QWidget::setTabOrder(Memo1, Lettergrid);
  Words->setFocus();

  OnCreate = [this](QObject* Sender) { FormCreate(Sender); };
}

}  // namespace U_Zarnel

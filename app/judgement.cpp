// The position estimate drawn over the board: dead stones crossed, uncertain
// groups marked "?", territory dotted and closure points ringed, and removed again.
#include <QPainter>

#include "app/form1.h"
#include "engine/analysis/analysis_pipeline.h"
#include "engine/analysis/count.h"
#include "engine/analysis/estimate_refinement.h"
#include "engine/analysis/score.h"
#include "game/board_predicates.h"
#include "game/chain_walks.h"
#include "game/codes.h"
#include "game/geometry.h"

namespace go {

namespace {

// The class library's colours.
const QColor clAqua(0, 255, 255);
const QColor clFuchsia(255, 0, 255);
const QColor clLime(0, 255, 0);
const QColor clRed(255, 0, 0);
const QColor clBlue(0, 0, 255);

// The canvas font of the estimate's "?" marks: 18 points at 96 dots per inch.
QFont MarkFont() { return MinchoFont((18 * 96 + 36) / 72); }

}  // namespace

void TForm1::ShowPositionJudgement() {
  // The futile-liberty marks of the chain tactics would read as empty-point codes.
  WalkListedStones(record, [&](int s) {
    for (int d : neighbourOffsets) {
      if (record.chainId[s + d] == tacticsMark) record.chainId[s + d] = 0;
    }
  });
  AnalyseBoard(record);
  RefineTerritory(record);
  CountScore(record);
  ShowTerritoryCount(record);
  Label19->clear();
  Say(TextSlot::Label20, "[形勢判断]->戻る");
  // The last stone loses its dot under the marks.
  const int last = record.moveList[record.moveCount];
  if (IsStone(record, last)) DrawStone(PointToX(last), PointToY(last), record.boardColour[last] == black);
  DrawJudgementMarks();
}

void TForm1::DrawJudgementMarks() {
  WalkListedStones(record, [&](int p) {
    if (record.regionMarks[p] != 0) return;
    const bool isWhite = record.boardColour[p] == white;
    if (IsDeadStoneLabel(record.groupLabel[p])) {
      penColour = isWhite ? QColor(Qt::black) : QColor(Qt::white);
      record.floodParam = 6;
      DrawDeadCross(p);
    } else if (IsWeakLabel(record.groupLabel[p])) {
      markFontColour = isWhite ? clRed : clAqua;
      markBrushHatched = !isWhite;
      DrawUncertainMark(p, PointToX(p) - 5, PointToY(p) - 12);
    }
  });
  markBrushHatched = false;
  record.regionMarks.fill(0);
  QPainter painter(&PaintBox1->Canvas());
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (!IsEmpty(record, p)) continue;
    const int x = PointToX(p);
    const int y = PointToY(p);
    const int label = record.groupLabel[p];
    if (label == whiteTerritory || label == blackTerritory) {
      brushColour = label == whiteTerritory ? clFuchsia : clLime;
      // The rectangle from (x - 3, y - 3) up to, not including, (x + 3, y + 3).
      painter.fillRect(QRect(x - 3, y - 3, 6, 6), brushColour);
    } else if (label == bordersWhite || label == bordersBlack) {
      penColour = label == bordersWhite ? clRed : clBlue;
      painter.setPen(penColour);
      painter.setBrush(Qt::NoBrush);
      // The circle bounded by (x - 8, y - 8) and (x + 8, y + 8), right and bottom edges left out.
      painter.drawEllipse(QRect(x - 8, y - 8, 15, 15));
    }
  }
  painter.end();
  PaintBox1->update();
}

void TForm1::DrawDeadCross(int p) {
  record.regionMarks[p] = 1;
  const int h = record.floodParam;
  const int x = PointToX(p);
  const int y = PointToY(p);
  DrawLine(x - h, y - h, x + h + 1, y + h + 1);
  DrawLine(x + h, y - h, x - h - 1, y + h + 1);
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (record.regionMarks[n] == 0 && Holds(record, n, record.boardColour[p])) DrawDeadCross(n);
  }
}

void TForm1::DrawUncertainMark(int p, int x, int y) {
  record.regionMarks[p] = 1;
  {
    QPainter painter(&PaintBox1->Canvas());
    const QFont font = MarkFont();
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString mark = QStringLiteral("?");
    const QRect area(QPoint(x, y), QSize(metrics.horizontalAdvance(mark), metrics.height()));
    // An opaque brush fills the text's cell first, as the class library's text output does.
    if (markBrushHatched) painter.fillRect(area, QBrush(brushColour, Qt::DiagCrossPattern));
    painter.setPen(markFontColour);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, mark);
    PaintBox1->update(area);
  }
  for (int d : neighbourOffsets) {
    const int n = p + d;
    if (record.regionMarks[n] == 0 && Holds(record, n, record.boardColour[p])) {
      DrawUncertainMark(n, PointToX(n) - 5, PointToY(n) - 12);
    }
  }
}

void TForm1::RestoreJudgementDisplay() {
  const int last = record.moveList[record.moveCount];
  WalkListedStones(record, [&](int p) {
    const int label = record.groupLabel[p];
    if (!IsDeadStoneLabel(label) && !IsWeakLabel(label)) return;
    const bool isBlack = record.boardColour[p] == black;
    DrawStone(PointToX(p), PointToY(p), isBlack);
    if (p == last) {
      if (isBlack) {
        DrawWhiteDot(PointToX(p), PointToY(p));
      } else {
        DrawBlackDot(PointToX(p), PointToY(p));
      }
    }
  });
  for (int p = firstPoint; p <= lastPoint; ++p) {
    if (IsEmpty(record, p) && record.groupLabel[p] > neutralRegion) ErasePoint(PointToX(p), PointToY(p));
  }
  ClearMessages();
}

}  // namespace go

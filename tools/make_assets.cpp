// Draws the game's pictures (board, stone sheet, title, dialog frames, button
// glyphs) and synthesises its sounds, writing them under the given data folder.
//
// Usage: make_assets DATA_DIR [PREVIEW_PNG]
// Run with QT_QPA_PLATFORM=offscreen on a machine without a display. The
// preview, when asked for, shows the board with stones drawn the way the game
// draws them (OR copy of the image, then AND copy of the mask) and every glyph.
//
// Where each picture is used:
//   bmp/GoBan9.bmp    the board                 bmp/GoStone9.bmp  stone images and masks
//   bmp/fav1.bmp      title picture (no game)   bmp/waku.bmp      settings dialog frame
//   bmp/mymese.bmp    message dialog picture    bmp/Ok.bmp        OK button glyph
//   bmp/NewGame.bmp   new-game button         bmp/MoveNumber.bmp  move numbers on/off picture
//   bmp/Back.bmp, Pass.bmp, Resign.bmp, Hint.bmp
//                     the button column: back, pass, resign, hint
//   bmp/Estimate.bmp  position estimate: the column and the end phase's left button
//   bmp/EndGame.bmp   end game: the column and the end phase's reset button
//   bmp/StartMarking.bmp   end phase: start marking dead stones
//   bmp/PutBack.bmp        end phase: put back the last removed chain
//   bmp/FinishMarking.bmp  end phase: finish marking and count
//   bmp/Recount.bmp        end phase: recount
//   pin.wav, stone.wav, ano.wav   click, stone and atari warning
//   desktop/icons/rakumori-N.png  the desktop icon, N x N for N = 16 ... 256
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr double pi = 3.14159265358979323846;

// ---------------------------------------------------------------- noise

double Hash(int x, int y, int seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / double(0xffffff);
}

double Smooth(double t) { return t * t * (3 - 2 * t); }

double ValueNoise(double x, double y, int seed) {
  const int x0 = static_cast<int>(std::floor(x));
  const int y0 = static_cast<int>(std::floor(y));
  const double fx = Smooth(x - x0);
  const double fy = Smooth(y - y0);
  const double a = Hash(x0, y0, seed), b = Hash(x0 + 1, y0, seed);
  const double c = Hash(x0, y0 + 1, seed), d = Hash(x0 + 1, y0 + 1, seed);
  return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

double Fbm(double x, double y, int seed) {
  double sum = 0, amp = 0.5;
  for (int o = 0; o < 5; ++o) {
    sum += amp * ValueNoise(x, y, seed + o * 17);
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum;
}

int Clamp255(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor(Clamp255(a.red() + (b.red() - a.red()) * t),
                Clamp255(a.green() + (b.green() - a.green()) * t),
                Clamp255(a.blue() + (b.blue() - a.blue()) * t));
}

// Light kaya wood with a straight grain running down the board.
QColor WoodAt(int x, int y, int seed, double scale = 1.0) {
  const double warp = Fbm(x * 0.012 * scale, y * 0.004 * scale, seed) * 9.0;
  const double rings = 0.5 + 0.5 * std::sin((x * 0.11 * scale + warp) * 2.0);
  const double fine = Fbm(x * 0.35, y * 0.02, seed + 101);
  const double t = 0.55 * std::pow(rings, 3.0) + 0.45 * fine;
  const QColor light(232, 192, 120);
  const QColor dark(196, 146, 72);
  return Mix(light, dark, std::clamp(t, 0.0, 1.0));
}

QFont Font(const char* family, int pixels, bool bold = false) {
  QFont f(QString::fromUtf8(family));
  f.setPixelSize(pixels);
  f.setBold(bold);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

bool Save(const QImage& image, const QString& path) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  if (!rgb.save(path, "BMP")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// ---------------------------------------------------------------- board

constexpr int boardWidth = 381;   // point centres 26..354 with 26 pixels of wood either side
constexpr int boardHeight = 379;  // point centres 25..353 with 25 pixels of wood either side

int LineX(int i) { return 41 * i - 15; }  // column i = 1..9
int LineY(int j) { return 41 * j - 16; }  // row j = 1..9

QImage MakeBoard() {
  QImage img(boardWidth, boardHeight, QImage::Format_RGB32);
  for (int y = 0; y < boardHeight; ++y) {
    for (int x = 0; x < boardWidth; ++x) img.setPixelColor(x, y, WoodAt(x, y, 7));
  }
  // A faint darkening towards the rim, as on a thick board lit from above.
  for (int y = 0; y < boardHeight; ++y) {
    for (int x = 0; x < boardWidth; ++x) {
      const int edge = std::min({x, y, boardWidth - 1 - x, boardHeight - 1 - y});
      if (edge < 4) {
        const QColor c = img.pixelColor(x, y);
        img.setPixelColor(x, y, Mix(c, QColor(120, 80, 30), (4 - edge) * 0.12));
      }
    }
  }
  QPainter p(&img);
  const QColor ink(34, 24, 12);
  p.setPen(QPen(ink, 1));
  for (int i = 1; i <= 9; ++i) {
    p.drawLine(LineX(i), LineY(1), LineX(i), LineY(9));
    p.drawLine(LineX(1), LineY(i), LineX(9), LineY(i));
  }
  // The outer line is drawn twice as thick, growing outwards only.
  p.drawRect(LineX(1) - 1, LineY(1) - 1, LineX(9) - LineX(1) + 2, LineY(9) - LineY(1) + 2);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(ink);
  p.setPen(Qt::NoPen);
  const int stars[][2] = {{3, 3}, {7, 3}, {5, 5}, {3, 7}, {7, 7}};
  for (const auto& s : stars) p.drawEllipse(QPointF(LineX(s[0]) + 0.5, LineY(s[1]) + 0.5), 3.3, 3.3);
  p.end();
  return img;
}

// ---------------------------------------------------------------- stones

constexpr int cell = 41;         // one sprite: 41 x 41 pixels, centre pixel (20, 20)
constexpr double stoneRadius = 19.6;

struct Light {
  double diffuse;
  double gloss;
  double u, v;  // position in the unit disc
};

// Shading of a sphere cap lit from the upper left, at sprite pixel (x, y).
Light ShadeAt(double x, double y) {
  const double u = (x - 20.0) / stoneRadius;
  const double v = (y - 20.0) / stoneRadius;
  const double z = std::sqrt(std::max(0.0, 1.0 - u * u - v * v)) * 0.85;
  const double n = std::sqrt(u * u + v * v + z * z);
  const double nx = u / n, ny = v / n, nz = z / n;
  double lx = -0.45, ly = -0.55, lz = 0.70;
  const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
  lx /= ll, ly /= ll, lz /= ll;
  const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
  double hx = lx, hy = ly, hz = lz + 1.0;
  const double hl = std::sqrt(hx * hx + hy * hy + hz * hz);
  hx /= hl, hy /= hl, hz /= hl;
  const double gloss = std::pow(std::max(0.0, nx * hx + ny * hy + nz * hz), 9.0);
  return {diffuse, gloss, u, v};
}

bool InsideDisc(int x, int y) {
  const double dx = x - 20.0, dy = y - 20.0;
  return dx * dx + dy * dy <= stoneRadius * stoneRadius;
}

// Averages the shading over 4 x 4 sub-pixels so the inside is smooth; the
// edge itself stays hard because the disc is decided per whole pixel.
QColor StonePixel(int x, int y, bool black) {
  double r = 0, g = 0, b = 0;
  for (int sy = 0; sy < 4; ++sy) {
    for (int sx = 0; sx < 4; ++sx) {
      const Light l = ShadeAt(x + (sx + 0.5) / 4.0 - 0.5, y + (sy + 0.5) / 4.0 - 0.5);
      const double rim = std::sqrt(l.u * l.u + l.v * l.v);
      if (black) {
        const double base = 16 + 44 * std::pow(l.diffuse, 2.0) + 125 * l.gloss;
        r += base;
        g += base + 2;
        b += base + 6;
      } else {
        double base = 168 + 74 * std::pow(l.diffuse, 0.7) + 20 * l.gloss;
        if (rim > 0.93) base -= (rim - 0.93) * 260;  // a thin grey rim against the wood
        r += base + 2;
        g += base + 1;
        b += base - 6;
      }
    }
  }
  return QColor(Clamp255(r / 16), Clamp255(g / 16), Clamp255(b / 16));
}

// The stone sheet as the board view reads it: black mask (0,0), black image (41,0), white mask
// (0,41), white image (41,41). Outside the disc the image is black and the
// mask white, so (board OR image) AND mask leaves the board; inside both hold
// the stone's pixels, so the result is the stone.
QImage MakeStoneSheet() {
  QImage img(2 * cell, 2 * cell, QImage::Format_RGB32);
  for (int row = 0; row < 2; ++row) {
    const bool black = row == 0;
    for (int y = 0; y < cell; ++y) {
      for (int x = 0; x < cell; ++x) {
        const bool inside = InsideDisc(x, y);
        const QColor stone = StonePixel(x, y, black);
        img.setPixelColor(x, row * cell + y, inside ? stone : QColor(255, 255, 255));
        img.setPixelColor(cell + x, row * cell + y, inside ? stone : QColor(0, 0, 0));
      }
    }
  }
  return img;
}

// An antialiased stone for the decorative pictures.
void PaintStone(QPainter& p, QPointF c, double radius, bool black) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  QRadialGradient g(c + QPointF(-radius * 0.35, -radius * 0.4), radius * 1.3);
  if (black) {
    g.setColorAt(0.0, QColor(120, 120, 128));
    g.setColorAt(0.25, QColor(48, 48, 52));
    g.setColorAt(1.0, QColor(10, 10, 12));
  } else {
    g.setColorAt(0.0, QColor(255, 255, 252));
    g.setColorAt(0.6, QColor(232, 230, 222));
    g.setColorAt(1.0, QColor(170, 168, 160));
  }
  p.setBrush(g);
  p.drawEllipse(c, radius, radius);
  p.restore();
}

// ---------------------------------------------------------------- title and dialogs

QImage MakeTitle() {
  const int w = 127, h = 348;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0.0, QColor(18, 70, 72));
  bg.setColorAt(1.0, QColor(8, 40, 44));
  p.fillRect(0, 0, w, h, bg);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // A thin gold frame.
  p.setPen(QPen(QColor(206, 170, 90), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(4, 4, w - 8, h - 8), 6, 6);
  p.setPen(QPen(QColor(206, 170, 90, 110), 1));
  p.drawRoundedRect(QRectF(8.5, 8.5, w - 17, h - 17), 4, 4);
  // The title, written top to bottom.
  p.setFont(Font("IPAMincho", 40, true));
  const char* title[] = {"ラ", "ク", "モ", "リ"};
  for (int i = 0; i < 4; ++i) {
    const QRectF box(0, 18 + i * 46, w, 46);
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(box.translated(2, 2), Qt::AlignCenter, QString::fromUtf8(title[i]));
    p.setPen(QColor(246, 226, 170));
    p.drawText(box, Qt::AlignCenter, QString::fromUtf8(title[i]));
  }
  p.setFont(Font("IPAMincho", 15));
  p.setPen(QColor(210, 230, 220));
  p.drawText(QRectF(0, 206, w, 22), Qt::AlignCenter, QString::fromUtf8("九路盤の囲碁"));
  // A corner of a small board with a few stones.
  const QRectF board(16, 238, 95, 95);
  QImage wood(static_cast<int>(board.width()), static_cast<int>(board.height()), QImage::Format_RGB32);
  for (int y = 0; y < wood.height(); ++y) {
    for (int x = 0; x < wood.width(); ++x) wood.setPixelColor(x, y, WoodAt(x * 3, y * 3, 11));
  }
  p.drawImage(board.topLeft(), wood);
  p.setPen(QPen(QColor(40, 28, 14), 1));
  const double step = 19;
  for (int i = 0; i < 5; ++i) {
    const double o = 9.5 + i * step;
    p.drawLine(QPointF(board.left() + o, board.top() + 9.5), QPointF(board.left() + o, board.bottom()));
    p.drawLine(QPointF(board.left() + 9.5, board.top() + o), QPointF(board.right(), board.top() + o));
  }
  auto at = [&](int i, int j) { return QPointF(board.left() + 9.5 + i * step, board.top() + 9.5 + j * step); };
  PaintStone(p, at(2, 2), 8.6, true);
  PaintStone(p, at(3, 2), 8.6, false);
  PaintStone(p, at(2, 3), 8.6, false);
  PaintStone(p, at(1, 3), 8.6, true);
  PaintStone(p, at(3, 1), 8.6, true);
  p.end();
  return img;
}

// The settings dialog's background: a wooden frame round a plain silver
// field, so the radio buttons, the name fields and the two buttons that lie
// on it stay clear.
QImage MakeSettingsFrame() {
  const int w = 630, h = 452, border = 14;
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool frame = x < border || y < border || x >= w - border || y >= h - border;
      if (frame) {
        const bool vertical = x < border || x >= w - border;
        img.setPixelColor(x, y, vertical ? WoodAt(y, x, 3, 1.5) : WoodAt(x, y, 5, 1.5));
      } else {
        const double shade = 6.0 * Fbm(x * 0.02, y * 0.02, 21);
        img.setPixelColor(x, y, QColor(Clamp255(206 + shade), Clamp255(206 + shade), Clamp255(204 + shade)));
      }
    }
  }
  QPainter p(&img);
  // Bevels: light on the outer top-left, dark on the outer bottom-right, the
  // reverse on the inner edge, so the field looks set into the frame.
  p.setPen(QColor(250, 226, 170));
  p.drawLine(0, 0, w - 1, 0);
  p.drawLine(0, 0, 0, h - 1);
  p.setPen(QColor(110, 70, 26));
  p.drawLine(0, h - 1, w - 1, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  p.setPen(QColor(110, 70, 26));
  p.drawLine(border - 1, border - 1, w - border, border - 1);
  p.drawLine(border - 1, border - 1, border - 1, h - border);
  p.setPen(QColor(250, 238, 214));
  p.drawLine(border - 1, h - border, w - border, h - border);
  p.drawLine(w - border, border - 1, w - border, h - border);
  // Small black and white stones in the four corners of the frame.
  const double r = 5;
  PaintStone(p, QPointF(border / 2.0, border / 2.0), r, true);
  PaintStone(p, QPointF(w - border / 2.0, border / 2.0), r, false);
  PaintStone(p, QPointF(border / 2.0, h - border / 2.0), r, false);
  PaintStone(p, QPointF(w - border / 2.0, h - border / 2.0), r, true);
  p.end();
  return img;
}

// The message dialog's picture: a black and a white stone under a speech bubble.
QImage MakeMessagePicture() {
  const int w = 96, h = 96;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0.0, QColor(226, 238, 246));
  bg.setColorAt(1.0, QColor(186, 210, 228));
  p.fillRect(0, 0, w, h, bg);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(8, 6, 80, 44), 14, 14);
  QPainterPath tail;
  tail.moveTo(36, 46);
  tail.lineTo(30, 62);
  tail.lineTo(50, 47);
  tail.closeSubpath();
  bubble = bubble.united(tail);
  p.setPen(QPen(QColor(40, 80, 150), 2));
  p.setBrush(QColor(255, 255, 255));
  p.drawPath(bubble);
  p.setFont(Font("IPAGothic", 26, true));
  p.setPen(QColor(30, 70, 170));
  p.drawText(QRectF(8, 6, 80, 44), Qt::AlignCenter, QString::fromUtf8("！"));
  PaintStone(p, QPointF(34, 76), 14, true);
  PaintStone(p, QPointF(62, 76), 14, false);
  p.end();
  return img;
}

// The OK button's glyph: a green tick on the light grey of a button face.
QImage MakeOkGlyph() {
  const int s = 24;
  QImage img(s, s, QImage::Format_RGB32);
  img.fill(QColor(239, 239, 239));
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPen pen(QColor(24, 150, 48), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  QPainterPath tick;
  tick.moveTo(4.5, 12.5);
  tick.lineTo(10, 18);
  tick.lineTo(19.5, 5.5);
  p.drawPath(tick);
  p.end();
  return img;
}

// ---------------------------------------------------------------- glyphs

// Glyphs are shown at their own size. The button column's buttons are
// 80 x 27, the two end-phase buttons 44 x 44; the estimate and end-game
// glyphs serve on both, so they are small enough for either.
enum class GlyphShape {
  Wide,    // 76 x 23: icon and word, the button column only
  Small,   // 40 x 23: icon and a two-letter word, the column and the end phase
  Square,  // 40 x 40: a word on two lines, the end phase only
};

enum class Icon { Back, Pass, Resign, Judge, Hint, EndGame, Arrange, PutBack, Finish, Recount };

void DrawIcon(QPainter& p, Icon icon, QRectF box) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c = box.center();
  const double r = box.width() / 2 - 1;
  const QColor ink(40, 40, 48);
  QPen pen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (icon) {
    case Icon::Back: {  // an arrow turning back
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawArc(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 90 * 16, -250 * 16);
      QPainterPath head;
      head.moveTo(c.x() - r * 0.05, c.y() - r * 1.05);
      head.lineTo(c.x() - r * 0.55, c.y() - r * 0.7);
      head.lineTo(c.x() - r * 0.05, c.y() - r * 0.3);
      p.setBrush(ink);
      p.setPen(Qt::NoPen);
      p.drawPath(head);
      break;
    }
    case Icon::Pass: {  // a hand held up flat: drawn as an open circle with a bar
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, r * 0.75, r * 0.75);
      p.drawLine(QPointF(c.x() - r * 0.4, c.y()), QPointF(c.x() + r * 0.4, c.y()));
      break;
    }
    case Icon::Resign: {  // a white flag
      p.setPen(pen);
      p.drawLine(QPointF(c.x() - r * 0.55, c.y() - r * 0.9), QPointF(c.x() - r * 0.55, c.y() + r * 0.95));
      QPainterPath flag;
      flag.moveTo(c.x() - r * 0.55, c.y() - r * 0.85);
      flag.cubicTo(c.x(), c.y() - r * 1.1, c.x() + r * 0.3, c.y() - r * 0.5, c.x() + r * 0.9, c.y() - r * 0.75);
      flag.lineTo(c.x() + r * 0.9, c.y() - r * 0.05);
      flag.cubicTo(c.x() + r * 0.3, c.y() + r * 0.2, c.x(), c.y() - r * 0.4, c.x() - r * 0.55, c.y() - r * 0.1);
      flag.closeSubpath();
      p.setPen(QPen(ink, 1.4));
      p.setBrush(QColor(255, 255, 255));
      p.drawPath(flag);
      break;
    }
    case Icon::Judge: {  // a magnifying glass over a black and a white stone
      PaintStone(p, c + QPointF(-r * 0.35, r * 0.1), r * 0.4, true);
      PaintStone(p, c + QPointF(r * 0.25, r * 0.1), r * 0.4, false);
      p.setPen(QPen(ink, 2.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c + QPointF(-r * 0.05, -r * 0.05), r * 0.75, r * 0.75);
      p.setPen(QPen(ink, 3.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(r * 0.5, r * 0.5), c + QPointF(r * 0.95, r * 0.95));
      break;
    }
    case Icon::Hint: {  // a light bulb
      p.setPen(QPen(ink, 1.6));
      p.setBrush(QColor(255, 220, 70));
      p.drawEllipse(QPointF(c.x(), c.y() - r * 0.2), r * 0.6, r * 0.6);
      p.setBrush(QColor(150, 150, 160));
      p.drawRect(QRectF(c.x() - r * 0.3, c.y() + r * 0.35, r * 0.6, r * 0.5));
      break;
    }
    case Icon::EndGame: {  // a closed door: a square with a bar across
      p.setPen(QPen(ink, 1.6));
      p.setBrush(QColor(200, 60, 50));
      p.drawRoundedRect(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4), 3, 3);
      p.setPen(QPen(QColor(255, 255, 255), 2.6, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(c.x() - r * 0.35, c.y() - r * 0.35), QPointF(c.x() + r * 0.35, c.y() + r * 0.35));
      p.drawLine(QPointF(c.x() + r * 0.35, c.y() - r * 0.35), QPointF(c.x() - r * 0.35, c.y() + r * 0.35));
      break;
    }
    case Icon::Arrange: {  // a hand lifting a stone: a stone with an arrow up
      PaintStone(p, c + QPointF(0, r * 0.35), r * 0.5, true);
      p.setPen(QPen(QColor(200, 40, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(0, -r * 0.25), c + QPointF(0, -r * 0.95));
      p.drawLine(c + QPointF(0, -r * 0.95), c + QPointF(-r * 0.3, -r * 0.65));
      p.drawLine(c + QPointF(0, -r * 0.95), c + QPointF(r * 0.3, -r * 0.65));
      break;
    }
    case Icon::PutBack: {  // a stone with an arrow down onto it
      PaintStone(p, c + QPointF(0, r * 0.4), r * 0.5, false);
      p.setPen(QPen(QColor(30, 110, 200), 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(c + QPointF(0, -r * 0.95), c + QPointF(0, -r * 0.2));
      p.drawLine(c + QPointF(0, -r * 0.2), c + QPointF(-r * 0.3, -r * 0.5));
      p.drawLine(c + QPointF(0, -r * 0.2), c + QPointF(r * 0.3, -r * 0.5));
      break;
    }
    case Icon::Finish: {  // a tick
      p.setPen(QPen(QColor(24, 150, 48), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      QPainterPath tick;
      tick.moveTo(c.x() - r * 0.7, c.y());
      tick.lineTo(c.x() - r * 0.15, c.y() + r * 0.55);
      tick.lineTo(c.x() + r * 0.75, c.y() - r * 0.6);
      p.drawPath(tick);
      break;
    }
    case Icon::Recount: {  // two arrows in a circle
      p.setPen(pen);
      p.setBrush(Qt::NoBrush);
      const QRectF ring(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4);
      p.drawArc(ring, 20 * 16, 140 * 16);
      p.drawArc(ring, 200 * 16, 140 * 16);
      p.setBrush(ink);
      p.setPen(Qt::NoPen);
      for (int k = 0; k < 2; ++k) {
        const double a = (k == 0 ? 20.0 : 200.0) * pi / 180;
        const QPointF tip(c.x() + r * 0.7 * std::cos(a), c.y() - r * 0.7 * std::sin(a));
        const double s = k == 0 ? 1 : -1;
        QPainterPath head;
        head.moveTo(tip + QPointF(-r * 0.3 * s, 0));
        head.lineTo(tip + QPointF(r * 0.3 * s, 0));
        head.lineTo(tip + QPointF(0, r * 0.35 * s));
        head.closeSubpath();
        p.drawPath(head);
      }
      break;
    }
  }
  p.restore();
}

// A glyph of the button column or the end phase. A square glyph writes its
// word in two lines split at '/'; the others put an icon before the word.
QImage MakeGlyph(GlyphShape shape, Icon icon, const char* word) {
  const int w = shape == GlyphShape::Wide ? 76 : 40;
  const int h = shape == GlyphShape::Square ? 40 : 23;
  QImage img(w, h, QImage::Format_RGB32);
  QPainter p(&img);
  QLinearGradient bg(0, 0, 0, h);
  bg.setColorAt(0.0, QColor(252, 244, 222));
  bg.setColorAt(1.0, QColor(226, 208, 166));
  p.fillRect(img.rect(), bg);
  p.setPen(QColor(170, 140, 90));
  p.drawRect(0, 0, w - 1, h - 1);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setPen(QColor(50, 34, 16));
  const QString text = QString::fromUtf8(word);
  switch (shape) {
    case GlyphShape::Wide:
      DrawIcon(p, icon, QRectF(3, 2, 19, 19));
      p.setPen(QColor(50, 34, 16));
      p.setFont(Font("IPAGothic", 14, true));
      p.drawText(QRectF(23, 0, w - 25, h), Qt::AlignCenter, text);
      break;
    case GlyphShape::Small:
      // The line just inside the border stays clear: the window widens a
      // small glyph to a larger button face by repeating that line.
      DrawIcon(p, icon, QRectF(2, 3.5, 16, 16));
      p.setPen(QColor(50, 34, 16));
      p.setFont(Font("IPAGothic", 10, true));
      p.drawText(QRectF(18, 2, w - 20, h - 4), Qt::AlignCenter, text);
      break;
    case GlyphShape::Square: {
      const QStringList lines = text.split(QLatin1Char('/'));
      p.setFont(Font("IPAGothic", 15, true));
      for (int i = 0; i < lines.size(); ++i) {
        const double top = lines.size() == 1 ? 0 : 3 + i * 17;
        p.drawText(QRectF(0, top, w, lines.size() == 1 ? h : 17), Qt::AlignCenter, lines[i]);
      }
      break;
    }
  }
  p.end();
  return img;
}

// The new-game button: a corner of a board with stones and the word.
QImage MakeNewGameGlyph() {
  const int s = 78;
  QImage img(s, s, QImage::Format_RGB32);
  for (int y = 0; y < s; ++y) {
    for (int x = 0; x < s; ++x) img.setPixelColor(x, y, WoodAt(x * 2, y * 2, 13));
  }
  QPainter p(&img);
  p.setPen(QPen(QColor(40, 28, 14), 1));
  for (int i = 0; i < 4; ++i) {
    const double o = 10.5 + i * 19;
    p.drawLine(QPointF(o, 10.5), QPointF(o, s));
    p.drawLine(QPointF(10.5, o), QPointF(s, o));
  }
  PaintStone(p, QPointF(29.5, 29.5), 8.8, true);
  PaintStone(p, QPointF(48.5, 29.5), 8.8, false);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(20, 80, 82, 220));
  p.drawRoundedRect(QRectF(3, 48, s - 6, 26), 5, 5);
  p.setFont(Font("IPAGothic", 15, true));
  p.setPen(QColor(255, 246, 200));
  p.drawText(QRectF(3, 48, s - 6, 26), Qt::AlignCenter, QString::fromUtf8("新規対局"));
  p.setPen(QColor(120, 84, 40));
  p.setBrush(Qt::NoBrush);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.drawRect(0, 0, s - 1, s - 1);
  p.end();
  return img;
}

// The move-number picture of the status bar, 22 x 22 on the bar's dark
// teal: a black stone carrying a number.
QImage MakeMoveNumberGlyph() {
  const int size = 22;
  QImage img(size, size, QImage::Format_RGB32);
  img.fill(QColor(0, 96, 96));
  QPainter p(&img);
  PaintStone(p, QPointF(11, 11), 10, true);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(Font("IPAGothic", 11, true));
  p.setPen(QColor(255, 255, 255));
  p.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QStringLiteral("12"));
  p.end();
  return img;
}

// The desktop icon at a size: a rounded corner of a wooden board with three
// lines each way and a black and a white stone, on a clear background.
QImage MakeDesktopIcon(int size) {
  QImage wood(size, size, QImage::Format_ARGB32);
  const double grain = 256.0 / size;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      wood.setPixelColor(x, y, WoodAt(static_cast<int>(x * grain), static_cast<int>(y * grain), 13));
    }
  }
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const double s = size;
  const QRectF board(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
  QPainterPath outline;
  outline.addRoundedRect(board, s * 0.14, s * 0.14);
  p.fillPath(outline, QBrush(wood));
  p.setPen(QPen(QColor(120, 84, 40), std::max(1.0, s / 48)));
  p.drawPath(outline);
  p.setPen(QPen(QColor(40, 28, 14), std::max(1.0, s / 64)));
  for (int i = 1; i <= 3; ++i) {
    const double o = s * (0.03 + 0.94 * i / 4);
    p.drawLine(QPointF(o, s * 0.15), QPointF(o, s * 0.85));
    p.drawLine(QPointF(s * 0.15, o), QPointF(s * 0.85, o));
  }
  const double step = s * 0.94 / 4;
  const double radius = step * 0.47;
  PaintStone(p, QPointF(s * 0.03 + step, s * 0.03 + 2 * step), radius, true);
  PaintStone(p, QPointF(s * 0.03 + 2 * step, s * 0.03 + step), radius, false);
  PaintStone(p, QPointF(s * 0.03 + 2 * step, s * 0.03 + 3 * step), radius, true);
  PaintStone(p, QPointF(s * 0.03 + 3 * step, s * 0.03 + 2 * step), radius, false);
  p.end();
  return img;
}

// ---------------------------------------------------------------- sounds

constexpr int sampleRate = 22050;

bool WriteWav(const QString& path, const std::vector<double>& samples) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  auto u32 = [&](uint32_t v) {
    char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    f.write(b, 4);
  };
  auto u16 = [&](uint16_t v) {
    char b[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
    f.write(b, 2);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(sampleRate);
  u32(sampleRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (double s : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32000))));
  return true;
}

// Scales the samples so the loudest one reaches peak.
void Normalise(std::vector<double>& s, double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::abs(v));
  if (m > 0) {
    for (double& v : s) v *= peak / m;
  }
}

// A short bright click for buttons, cursor moves and refusals: 90 ms.
std::vector<double> MakePin() {
  const int n = sampleRate * 90 / 1000;
  std::vector<double> s(n);
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / sampleRate;
    const double env = std::exp(-t * 60) * std::min(1.0, t * 4000);
    s[i] = env * (std::sin(2 * pi * 1760 * t) + 0.35 * std::sin(2 * pi * 3520 * t) + 0.12 * std::sin(2 * pi * 5280 * t));
  }
  // The last milliseconds fade to silence so the click does not end in a pop.
  for (int i = 0; i < 80; ++i) s[n - 1 - i] *= i / 80.0;
  Normalise(s, 0.7);
  return s;
}

// A stone set down on wood: a sharp noise burst shaped by a few damped
// resonances of the board, 220 ms.
std::vector<double> MakeStone() {
  const int n = sampleRate * 220 / 1000;
  std::vector<double> s(n);
  const double modes[][3] = {// frequency, decay per second, weight
                             {820, 38, 1.0}, {1340, 55, 0.7}, {2210, 80, 0.45}, {3550, 120, 0.3}, {5100, 170, 0.2}};
  uint32_t seed = 12345;
  double lowpass = 0;
  for (int i = 0; i < n; ++i) {
    const double t = double(i) / sampleRate;
    seed = seed * 1664525u + 1013904223u;
    const double white = ((seed >> 8) & 0xffff) / 32768.0 - 1.0;
    lowpass += 0.45 * (white - lowpass);
    double v = lowpass * std::exp(-t * 420) * 1.4;  // the click of contact
    for (const auto& m : modes) v += m[2] * std::exp(-t * m[1]) * std::sin(2 * pi * m[0] * t + m[0]);
    s[i] = v * std::min(1.0, t * 8000);
  }
  for (int i = 0; i < 200; ++i) s[n - 1 - i] *= i / 200.0;
  Normalise(s, 0.85);
  return s;
}

// The atari warning: two bell tones falling a fourth, 700 ms.
std::vector<double> MakeAno() {
  const int n = sampleRate * 700 / 1000;
  std::vector<double> s(n, 0.0);
  auto bell = [&](double start, double f, double length) {
    const int first = static_cast<int>(start * sampleRate);
    const int count = static_cast<int>(length * sampleRate);
    for (int i = 0; i < count && first + i < n; ++i) {
      const double t = double(i) / sampleRate;
      const double env = std::exp(-t * 6.5) * std::min(1.0, t * 600);
      s[first + i] += env * (std::sin(2 * pi * f * t) + 0.5 * std::sin(2 * pi * 2.0 * f * t) * std::exp(-t * 6) +
                             0.25 * std::sin(2 * pi * 3.01 * f * t) * std::exp(-t * 10));
    }
  };
  bell(0.0, 988, 0.7);
  bell(0.22, 740, 0.48);
  for (int i = 0; i < 400; ++i) s[n - 1 - i] *= i / 400.0;
  Normalise(s, 0.75);
  return s;
}

// ---------------------------------------------------------------- readme

const char* readmeText =
    "ラクモリ ― 九路盤の囲碁\n"
    "\n"
    "■ はじめかた\n"
    "  「新規対局」ボタン(またはメニューの 対局 → 新規対局)を押すと対局設定が開きます。\n"
    "  互先(コミ5目半)か定先(コミなし)、コンピュータと対局か人間同士の対局かを選び、\n"
    "  コンピュータと打つときは黒番・白番と相手(ひかる くん / ゆかり ちゃん / ぬね せんせい)を\n"
    "  選んで、お名前を入れて OK を押してください。黒が先に打ちます。\n"
    "\n"
    "■ 石の打ち方\n"
    "  マウスを盤の上で動かすと緑の枠が交点に付いてきます。クリックでそこに打ちます。\n"
    "  矢印キーで枠を動かし、Enter キーで打つこともできます。\n"
    "  石のある点、コウですぐ取り返す点、自殺手になる点には打てません(反則です)。\n"
    "\n"
    "■ ボタン\n"
    "  バック   : 一手(コンピュータ相手なら自分とコンピュータの二手)戻します。\n"
    "  パ  ス   : パスします。パスが二回続くと終局です。\n"
    "  投  了   : 負けを認めて対局を終えます。\n"
    "  局  面   : いまの形勢(地と死に石)を盤に表示します。もう一度押すと消えます。\n"
    "  ヒント   : コンピュータが次の一手を教えてくれます(コンピュータ相手のとき)。\n"
    "  対局終了 : 対局をやめて、対局前の状態に戻ります。\n"
    "  手合時計 : 対局中に押すと、それぞれの持ち時間を計ります。もう一度押すと止まります。\n"
    "  下の着手数のとなりの絵をクリックすると、石に手順番号が付きます。\n"
    "\n"
    "■ 終局と計算\n"
    "  終局したら[盤面整理]を押し、死に石をクリック(または Enter)して取り除きます。\n"
    "  間違えたら[一つ戻す]ボタンか BackSpace キーで最後に取った石を戻せます。\n"
    "  全部終わったら[整理終了](または End キー)を押すと、地とアゲハマを数えて\n"
    "  勝ち負けを表示します。[再計算]で取り除いた石を戻してやり直せます。\n"
    "\n"
    "  では、楽しい一局を。\n";

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: make_assets DATA_DIR [PREVIEW_PNG]\n");
    return 2;
  }
  const QString dataDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(dataDir + "/bmp");
  const QString bmp = dataDir + "/bmp/";

  const QImage board = MakeBoard();
  const QImage stones = MakeStoneSheet();
  bool ok = Save(board, bmp + "GoBan9.bmp") && Save(stones, bmp + "GoStone9.bmp") &&
            Save(MakeTitle(), bmp + "fav1.bmp") && Save(MakeSettingsFrame(), bmp + "waku.bmp") &&
            Save(MakeMessagePicture(), bmp + "mymese.bmp") && Save(MakeOkGlyph(), bmp + "Ok.bmp") &&
            Save(MakeNewGameGlyph(), bmp + "NewGame.bmp") && Save(MakeMoveNumberGlyph(), bmp + "MoveNumber.bmp");

  struct GlyphFile {
    const char* name;
    GlyphShape shape;
    Icon icon;
    const char* word;
  };
  const GlyphFile glyphs[] = {
      {"Back.bmp", GlyphShape::Wide, Icon::Back, "バック"},
      {"Pass.bmp", GlyphShape::Wide, Icon::Pass, "パス"},
      {"Resign.bmp", GlyphShape::Wide, Icon::Resign, "投了"},
      {"Hint.bmp", GlyphShape::Wide, Icon::Hint, "ヒント"},
      {"Estimate.bmp", GlyphShape::Small, Icon::Judge, "局面"},
      {"EndGame.bmp", GlyphShape::Small, Icon::EndGame, "終了"},
      {"StartMarking.bmp", GlyphShape::Square, Icon::Arrange, "盤面/整理"},
      {"PutBack.bmp", GlyphShape::Square, Icon::PutBack, "一つ/戻す"},
      {"FinishMarking.bmp", GlyphShape::Square, Icon::Finish, "整理/終了"},
      {"Recount.bmp", GlyphShape::Square, Icon::Recount, "再/計算"},
  };
  std::vector<QImage> glyphImages;
  for (const auto& g : glyphs) {
    glyphImages.push_back(MakeGlyph(g.shape, g.icon, g.word));
    ok = ok && Save(glyphImages.back(), bmp + g.name);
  }

  QDir().mkpath(dataDir + "/desktop/icons");
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    const QString icon = dataDir + QStringLiteral("/desktop/icons/rakumori-%1.png").arg(size);
    ok = ok && MakeDesktopIcon(size).save(icon, "PNG");
  }

  ok = ok && WriteWav(dataDir + "/pin.wav", MakePin()) && WriteWav(dataDir + "/stone.wav", MakeStone()) &&
       WriteWav(dataDir + "/ano.wav", MakeAno());

  QFile readme(dataDir + "/Readme.txt");
  if (readme.open(QIODevice::WriteOnly)) {
    readme.write(readmeText);
  } else {
    ok = false;
  }

  if (argc > 2) {
    // The preview draws stones exactly as the game does: OR copy of the
    // image, then AND copy of the mask, on the board picture.
    const QImage sheet = QImage(bmp + "GoStone9.bmp").convertToFormat(QImage::Format_RGB32);
    QImage view = QImage(bmp + "GoBan9.bmp").convertToFormat(QImage::Format_RGB32);
    QPainter p(&view);
    auto drawStone = [&](int i, int j, bool black) {
      const QPoint dest(LineX(i) - 20, LineY(j) - 20);
      const int top = black ? 0 : cell;
      p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
      p.drawImage(dest, sheet, QRect(cell, top, cell, cell));
      p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
      p.drawImage(dest, sheet, QRect(0, top, cell, cell));
      p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    };
    const int moves[][3] = {{3, 3, 1}, {7, 7, 0}, {7, 3, 1}, {3, 7, 0}, {5, 5, 1}, {5, 6, 0}, {6, 6, 1},
                            {4, 6, 0}, {4, 5, 1}, {6, 5, 0}, {9, 9, 1}, {8, 9, 0}, {1, 1, 0}, {2, 1, 1}};
    for (const auto& m : moves) drawStone(m[0], m[1], m[2] == 1);
    p.end();

    QImage preview(1260, 760, QImage::Format_RGB32);
    preview.fill(QColor(0, 128, 128));
    QPainter q(&preview);
    q.drawImage(10, 10, view);
    q.drawImage(400, 10, QImage(bmp + "fav1.bmp"));
    q.drawImage(540, 10, QImage(bmp + "GoStone9.bmp").scaled(164, 164));
    q.drawImage(540, 190, QImage(bmp + "NewGame.bmp"));
    q.drawImage(630, 190, QImage(bmp + "mymese.bmp"));
    q.drawImage(740, 190, QImage(bmp + "Ok.bmp"));
    q.drawImage(740, 230, QImage(bmp + "MoveNumber.bmp"));
    for (size_t k = 0; k < glyphImages.size(); ++k) {
      const int x = static_cast<int>(k % 4) * 84;
      const int y = static_cast<int>(k / 4) * 50;
      q.drawImage(540 + x, 300 + y, glyphImages[k]);
      // Twice the size beside, to judge the lettering.
      const QImage& g = glyphImages[k];
      q.drawImage(QRect(910 + static_cast<int>(k % 2) * 170, 10 + static_cast<int>(k / 2) * 90, g.width() * 2,
                        g.height() * 2),
                  g);
    }
    q.drawImage(10, 400, QImage(bmp + "waku.bmp").scaled(315, 226));
    // The middle of the board three times enlarged, to judge the stone edges.
    q.drawImage(340, 460, view.copy(125, 165, 150, 95).scaled(450, 285));
    q.end();
    ok = ok && preview.save(QString::fromLocal8Bit(argv[2]));
  }
  return ok ? 0 : 1;
}

// Tests of the glyph buttons: a glyph smaller than its button's face is
// widened to it, so the estimate and end-game buttons show faces like their
// neighbours in the button column and in the end phase, never clipped.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <string>

#include "app/controls.h"
#include "game/codes.h"
#include "gui_test_support.h"
#include "main_window_probe.h"

namespace go {
namespace {

using testing::MainWindowProbe;

// The colours of the letters of a picture: B border, i inside, x mark.
constexpr QRgb borderColour = qRgb(100, 60, 20);
constexpr QRgb markColour = qRgb(0, 0, 0);
constexpr QRgb insideColour = qRgb(250, 240, 220);

// A picture written one letter a pixel.
QImage Picture(std::initializer_list<const char*> rows) {
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(std::string(*rows.begin()).size());
  QImage image(w, h, QImage::Format_RGB32);
  int y = 0;
  for (const char* row : rows) {
    for (int x = 0; x < w; ++x) {
      const char letter = row[x];
      image.setPixel(x, y, letter == 'B' ? borderColour : letter == 'x' ? markColour : insideColour);
    }
    ++y;
  }
  return image;
}

std::string Letters(const QImage& image) {
  std::string text;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      text += p == borderColour ? 'B' : p == markColour ? 'x' : 'i';
    }
    text += '\n';
  }
  return text;
}

TEST(GlyphFace, ASmallGlyphIsWidenedWithItsBorderAtTheEdgeAndItsInsideRepeated) {
  const QPixmap glyph = QPixmap::fromImage(Picture({"BBBBB", "BiiiB", "BixiB", "BiiiB", "BBBBB"}));
  EXPECT_EQ(Letters(GlyphFace(glyph, QSize(9, 7)).toImage().convertToFormat(QImage::Format_RGB32)),
            "BBBBBBBBB\n"
            "BiiiiiiiB\n"
            "BiiiiiiiB\n"
            "BiiixiiiB\n"
            "BiiiiiiiB\n"
            "BiiiiiiiB\n"
            "BBBBBBBBB\n");
  EXPECT_EQ(GlyphFace(glyph, QSize(5, 5)).toImage(), glyph.toImage()) << "a glyph of the face's size stays";
  EXPECT_EQ(GlyphFace(glyph, QSize(4, 2)).size(), QSize(5, 5)) << "a larger glyph is never cut";
  EXPECT_EQ(GlyphFace(glyph, QSize(5, 8)).size(), QSize(5, 8)) << "one side widened alone";
}

// The rectangle of a button that its glyph covers: where it differs from a
// button of the same size and parent without one.
QRect FaceArea(SpeedButton* button) {
  SpeedButton bare(button->parentWidget());
  bare.setGeometry(button->geometry());
  bare.show();
  const QImage with = button->grab().toImage();
  const QImage without = bare.grab().toImage();
  QRect area;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) area |= QRect(x, y, 1, 1);
    }
  }
  return area;
}

// Whether the inside of the picture (its one-pixel border left out) shows
// whole and unscaled somewhere on the button.
bool ShowsWhole(SpeedButton* button, const QPixmap& picture) {
  const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage inside = picture.toImage()
                            .convertToFormat(QImage::Format_RGB32)
                            .copy(1, 1, picture.width() - 2, picture.height() - 2);
  for (int oy = 0; oy + inside.height() <= shown.height(); ++oy) {
    for (int ox = 0; ox + inside.width() <= shown.width(); ++ox) {
      if (shown.copy(ox, oy, inside.width(), inside.height()) == inside) return true;
    }
  }
  return false;
}

class SideButtons : public ::testing::Test {
 protected:
  testing::WorkingFolder folder{testing::DataFolder()};
  testing::PlatformRecorder recorder;
  MainWindowProbe form;
  QPixmap Glyph(const char* holder) { return form.Picture(holder)->pixmap(); }
};

TEST_F(SideButtons, TheEstimateAndEndGameButtonsOfTheColumnHaveTheFacesOfTheirNeighbours) {
  ASSERT_FALSE(Glyph("Image11").isNull())
      << "the game's pictures from " << testing::DataFolder().toStdString();
  form.show();
  form.Widget("GroupBox2")->show();
  const QRect neighbour = FaceArea(form.Button("SpeedButton14"));
  EXPECT_EQ(neighbour, FaceArea(form.Button("SpeedButton15")));
  for (const auto& [button, holder] :
       {std::pair{"SpeedButton17", "Image11"}, std::pair{"SpeedButton18", "Image10"}}) {
    EXPECT_EQ(FaceArea(form.Button(button)), neighbour) << button;
    EXPECT_TRUE(ShowsWhole(form.Button(button), Glyph(holder))) << button;
  }
}

TEST_F(SideButtons, TheEndPhaseButtonsHaveOneFaceInEveryPhaseAndShowTheirPicturesWhole) {
  form.show();
  form.record.moveCount = 2;
  form.EndGame();
  // Phase 1: the estimate on the left, start marking on the right.
  EXPECT_EQ(FaceArea(form.Button("SpeedButton12")), FaceArea(form.Button("SpeedButton13")));
  EXPECT_TRUE(ShowsWhole(form.Button("SpeedButton12"), Glyph("Image11")));
  EXPECT_TRUE(ShowsWhole(form.Button("SpeedButton13"), Glyph("Image17")));
  // Phase 3: recount on the left, the end of the game on the right.
  form.Button("SpeedButton13")->click();
  form.Button("SpeedButton13")->click();
  ASSERT_EQ(form.record.endPhase, gameCounted);
  EXPECT_EQ(FaceArea(form.Button("SpeedButton13")), FaceArea(form.Button("SpeedButton12")));
  EXPECT_TRUE(ShowsWhole(form.Button("SpeedButton12"), Glyph("Image18")));
  EXPECT_TRUE(ShowsWhole(form.Button("SpeedButton13"), Glyph("Image10")));
}

}  // namespace
}  // namespace go

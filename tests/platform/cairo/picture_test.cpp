/*
 * Draws frames into a picture in memory and reads the pixels back to see what the canvas calls
 * did. A test calls paint with its drawing first; at then reads one point in stage coordinates,
 * and ink measures everything that is not black. Positions can be compared exactly because one
 * pixel is half a stage unit. The last part encodes small pictures through SDL and checks which of
 * them decodeImage accepts.
 */
#include "platform/cairo/picture.h"

#include <SDL_image.h>

#include "platform/cairo/image.h"
#include "platform/mock_application.h"

namespace verbolina {
namespace {

// Black is also the colour of a cleared frame, so ink cannot see anything drawn in it.
constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF, red = 0xFF0000;

// The stage at double scale, between margins of 10 pixels.
class Drawing : public testing::Test {
 protected:
  void paint(std::function<void(Canvas&)> draw) {
    testing::NiceMock<MockApplication> app;
    // The drawing runs inside picture.paint, while the mock is still alive. Being a NiceMock, it
    // stays quiet about other calls that the picture makes.
    ON_CALL(app, draw).WillByDefault(draw);
    picture.paint(app);
  }

  std::uint32_t at(double x, double y) const {
    // Only the left side needs an offset, as the margins lie left and right: 2 × 390 + 2 × 10
    // makes 800 pixels, and 2 × 694 makes 1388. A slightly negative x therefore reads the margin.
    return picture.pixel(static_cast<int>(10 + 2 * x), static_cast<int>(2 * y));
  }

  Rect ink() const {
    Rect box;
    // Goes pixel by pixel but only through the top 300 units, so a drawing to be measured must not
    // reach below them. Halves are exact in binary, which lets the tests compare boxes for
    // equality.
    for (double y = 0; y < 300; y += 0.5) {
      for (double x = 0; x < stageArea.width; x += 0.5) {
        if (at(x, y) != black) box = unite(box, {x, y, 0.5, 0.5});
      }
    }
    return box;
  }

  CairoFonts fonts;
  Picture picture{fonts, 800, 1388};
};

TEST_F(Drawing, EachFrameStartsClearAndEndsAtTheStage) {
  // The negative inset makes the rectangle larger than the stage, so white would spill into the
  // margins if the stage did not cut it off.
  paint([](Canvas& canvas) { canvas.fillRect(stageArea.inset(-100), 0, white); });
  EXPECT_EQ(at(-0.5, 5), black);
  EXPECT_EQ(at(0, 5), white);
  EXPECT_EQ(at(389.5, 693.5), white);
  EXPECT_EQ(at(390, 5), black);
  // A frame without any drawing shows that the white of the one before is gone.
  paint([](Canvas&) {});
  EXPECT_EQ(at(0, 5), black);
}

TEST_F(Drawing, ShapesLieWhereTheTransformPutsThem) {
  // The last case is a quarter turn in which x becomes 100 - y and y becomes x. The shape from 10
  // to 50 across and 0 to 20 down therefore lands at 80 to 100 across and 10 to 50 down.
  const std::pair<Transform, Rect> cases[] = {{{1, 0, 0, 1, 100, 50}, {110, 50, 40, 20}},
                                              {{5, 0, 0, 5, 0, 0}, {50, 0, 200, 100}},
                                              {{-1, 0, 0, 2, 100, 0}, {50, 0, 40, 40}},
                                              {{0, 1, -1, 0, 100, 0}, {80, 10, 20, 40}}};
  for (const auto& [transform, box] : cases) {
    paint([&](Canvas& canvas) {
      canvas.setTransform(transform);
      // The radius is far larger than the shape and has to be capped at half the shorter side.
      // This rounds the ends, so a point just inside the box's corner stays black while the box
      // keeps its full size.
      canvas.fillRect({10, 0, 40, 20}, 999, white);
    });
    EXPECT_EQ(ink(), box);
    EXPECT_EQ(at(box.centre().x, box.centre().y), white);
    EXPECT_EQ(at(box.x + 1, box.y + 1), black);
  }
}

TEST_F(Drawing, NestedMasksCutCornersAndAreUndone) {
  paint([](Canvas& canvas) {
    canvas.fillRect(stageArea, 0, red);
    // The corner's circle has its centre at (130, 130). (112, 112) is about 25 away and inside the
    // radius of 30; (105, 105) is about 35 away and cut off.
    canvas.pushMask({100, 100, 100, 100}, 30);
    // Inner and outer mask act together, so only the part above y = 150 remains of the rounded
    // square.
    canvas.pushMask({0, 0, 390, 150}, 0);
    canvas.fillRect(stageArea, 0, white);
    canvas.popMask();
    canvas.popMask();
    canvas.setTransform({});
    // This corner lies outside the first mask, so it turns white only if both have been undone.
    canvas.fillRect({0, 0, 10, 10}, 0, white);
  });
  for (const Point p : {Point{112, 112}, {150, 100}, {5, 5}}) EXPECT_EQ(at(p.x, p.y), white);
  for (const Point p : {Point{105, 105}, {195, 105}, {99, 140}, {150, 151}}) EXPECT_EQ(at(p.x, p.y), red);
}

// Plain colours in upright masks are drawn past cairo, so the masks must hold them all the same.
TEST_F(Drawing, SlabsAndTextKeepToPlainAndTurnedMasks) {
  // An eighth of a turn that moves the origin to (200, 100).
  const Transform turned{0.7071, 0.7071, -0.7071, 0.7071, 200, 100};
  paint([&](Canvas& canvas) {
    canvas.fillRect(stageArea, 0, red);
    canvas.pushMask({50, 50, 100, 100}, 0);
    // The slab reaches from 100 to 200 and the mask ends at 150, so two sides are cut. Its own
    // rounded corner at (100, 100) must still show red.
    canvas.fillRect({100, 100, 100, 100}, 20, white);
    canvas.drawText("M", {30, 80}, Font::bold, 40, white);
    canvas.popMask();
    canvas.setTransform(turned);
    canvas.pushMask({0, 0, 60, 60}, 0);
    // The mask has to stay where the turned transform put it, although what follows is drawn
    // upright.
    canvas.setTransform({});
    canvas.fillRect({150, 90, 100, 100}, 10, white);
    canvas.popMask();
  });
  // Inside the plain mask, the slab and the letter's right half; beyond it, neither.
  for (const Point p : {Point{120, 120}, {145, 145}}) EXPECT_EQ(at(p.x, p.y), white);
  for (const Point p : {Point{155, 120}, {120, 155}, {101, 101}}) EXPECT_EQ(at(p.x, p.y), red);
  const auto letterIn = [&](double left, double right) {
    // Searches the 30 units above the text's baseline, where the slab does not reach. Any shade
    // other than red counts, so a blended edge is found too.
    for (double y = 50; y < 80; y += 0.5)
      for (double x = left; x < right; x += 0.5)
        if (at(x, y) != red) return true;
    return false;
  };
  EXPECT_TRUE(letterIn(50, 75));
  EXPECT_FALSE(letterIn(20, 50));
  // The turned mask is a diamond with its top corner at (200, 100).
  for (const Point p : {Point{200, 130}, {180, 140}}) EXPECT_EQ(at(p.x, p.y), white);
  for (const Point p : {Point{160, 110}, {240, 110}, {155, 185}}) EXPECT_EQ(at(p.x, p.y), red);
}

TEST_F(Drawing, WhatIsScaledToNothingDoesNotSpoilTheFrame) {
  paint([](Canvas& canvas) {
    // A transform of zeros has no inverse. Cairo keeps such an error for the whole context and
    // ignores all later drawing, so the dot below would be missing if the transform reached it.
    canvas.setTransform({0, 0, 0, 0, 50, 50});
    canvas.strokeRect({0, 0, 10, 10}, 2, 1, white);
    canvas.drawText("A", {}, Font::bold, 20, white);
    canvas.setTransform({});
    // A line of no length still has its square caps, which at width 10 make a square from 95 to
    // 105.
    const Point dot[] = {{100, 100}, {100, 100}};
    canvas.strokeLine(dot, 10, LineCap::square, white);
  });
  EXPECT_EQ(ink(), (Rect{95, 95, 10, 10}));
}

TEST_F(Drawing, TextIsAsWideAsMeasuredAndTurnsWithTheTransform) {
  const auto write = [&](Transform transform) {
    paint([&](Canvas& canvas) {
      canvas.setTransform(transform);
      canvas.drawText("AV ŘA", {}, Font::bold, 40, white);
    });
    return ink();
  };
  const Rect level = write({1, 0, 0, 1, 100, 100});
  // The ink need not begin exactly at the origin, since a glyph has some space at its sides; hence
  // the wider tolerance across than at the baseline.
  EXPECT_NEAR(level.x, 100, 1.5);
  EXPECT_NEAR(level.right(), 100 + fonts.width("AV ŘA", Font::bold, 40), 1.5);
  EXPECT_NEAR(level.bottom(), 100, 0.5);
  EXPECT_GT(level.height, 35) << "the caron is missing";

  // After the quarter turn the text runs downwards and its baseline is the left edge. Both texts
  // start at 100, so the right end of the level one equals the bottom of the turned one.
  const Rect turned = write({0, 1, -1, 0, 100, 100});
  EXPECT_NEAR(turned.x, 100, 0.5);
  EXPECT_NEAR(turned.width, level.height, 0.5);
  EXPECT_NEAR(turned.bottom(), level.right(), 0.5);
}

// A nickname may hold anything; none of it may draw as the box of a missing glyph, or turn the line around.
TEST_F(Drawing, ALetterThatTheFontLacksIsAQuestionMarkAndAControlIsNothing) {
  // Gives the width along with the pixels, so a control character that draws nothing but still
  // takes up room would also be noticed.
  const auto write = [&](const std::string& text) {
    paint([&](Canvas& canvas) {
      canvas.setTransform({1, 0, 0, 1, 100, 100});
      canvas.drawText(text, {}, Font::bold, 40, white);
    });
    std::vector<std::uint32_t> pixels;
    for (double x = 100; x < 300; x += 0.5) {
      for (double y = 50; y < 110; y += 0.5) pixels.push_back(at(x, y));
    }
    return std::pair{pixels, fonts.width(text, Font::bold, 40)};
  };
  const std::pair<std::string, std::string> cases[] = {
      {"A\uFFFDB", "A?B"},       // what stands in for broken UTF-8
      {"A\u202EBC", "ABC"},      // the right-to-left override
      {"A\u200B\u2066B", "AB"},  // a zero-width space and an isolate
      {"A\u05D0\U0001F600", "A??"}, {"A\x7F\u0085", "A"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(write(text), write(shown)) << text;
  EXPECT_EQ(fonts.width("\u202E", Font::icons, 40), 0);
  EXPECT_EQ(fonts.width("A", Font::icons, 40), 0) << "the icons have no question mark";
}

enum class Format { png, jpeg, bitmap };

// A picture in half-transparent red, where the format has transparency.
std::string encode(Format format, int width, int height) {
  SDL_Surface* const surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  // The first byte is the alpha, about one half.
  SDL_FillRect(surface, nullptr, 0x80FF0000);
  // The stream writes into this buffer and cannot make it grow, so an encoded picture must fit
  // into 64 KiB.
  std::string bytes(1 << 16, '\0');
  SDL_RWops* const stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  switch (format) {
    case Format::png: IMG_SavePNG_RW(surface, stream, SDL_FALSE); break;
    case Format::jpeg: IMG_SaveJPG_RW(surface, stream, SDL_FALSE, 90); break;
    case Format::bitmap: SDL_SaveBMP_RW(surface, stream, SDL_FALSE); break;
  }
  // The writers leave the stream open, and its position is the number of bytes written. It has to
  // be asked before the stream is closed.
  bytes.resize(SDL_RWtell(stream));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  return bytes;
}

TEST_F(Drawing, ADecodedImageFillsItsRectangleAndKeepsItsTransparency) {
  const auto image = decodeImage(encode(Format::png, 3, 2));
  ASSERT_TRUE(image);
  paint([&](Canvas& canvas) { canvas.drawImage(*image, {20, 30, 100, 50}, 1); });
  EXPECT_EQ(ink(), (Rect{20, 30, 100, 50}));
  // Red at alpha 128 of 255 over black leaves 128, which is 0x80. The corner has the full value,
  // so the enlarged picture does not fade towards its edges.
  EXPECT_EQ(at(20, 30), 0x800000);
}

TEST(DecodeImage, TakesOnlyWholePngAndJpegOfModestSize) {
  constexpr int most = Network::maxImageSide;
  for (const Format format : {Format::png, Format::jpeg}) {
    const std::string largest = encode(format, most, 1);
    // The same bytes are cut short below, so a refusal there can only come from the cut.
    EXPECT_TRUE(decodeImage(largest));
    // One pixel more is too much in either direction, even where the other side is a single pixel.
    EXPECT_FALSE(decodeImage(encode(format, most + 1, 1)));
    EXPECT_FALSE(decodeImage(encode(format, 1, most + 1)));
    for (const int length : {0, 2, 10, 23, 60})
      EXPECT_FALSE(decodeImage(largest.substr(0, length))) << length;
  }
  // SDL_image can read bitmaps as well, so decodeImage has to turn the format away itself.
  EXPECT_FALSE(decodeImage(encode(Format::bitmap, 2, 2)));
}

}  // namespace
}  // namespace verbolina

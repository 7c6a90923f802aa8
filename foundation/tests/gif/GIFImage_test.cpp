#include "foundation/gif/GIFImage.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/gif/Controls.h"
#include "foundation/gif/Gif.h"
#include "foundation/tests/gif/GifTestSupport.h"

namespace vero::foundation {
namespace {

using giftest::FixturePath;
using giftest::GifWriter;
using giftest::Palette4;

constexpr TColor White = 0xFFFFFF;
constexpr TColor Black = 0x000000;
constexpr TColor Red = 0x0000FF;
constexpr TColor Green = 0x00FF00;

class TGIFImageTest : public ::testing::Test {
 protected:
  std::unique_ptr<TGIFImage> FromBytes(const std::string& bytes) {
    std::istringstream in(bytes);
    return TGIFImage::CreateFromStream(in, singleFrame, [this] { return now; });
  }
  std::unique_ptr<TGIFImage> FromFixture(const std::string& name) {
    return TGIFImage::CreateFromFile(FixturePath(name), singleFrame, [this] { return now; });
  }
  // Frames of the given delays (hundredths), one pixel each.
  static std::string Frames(std::initializer_list<int> delays, int loop = -1) {
    GifWriter gif;
    gif.Header(1, 1, Palette4);
    if (loop >= 0) gif.Loop(loop);
    for (int delay : delays) gif.GraphicControl(0, delay).Image(0, 0, 1, 1, {1});
    return gif.Trailer().Data();
  }
  // Advances with a clock far past any delay and notes where it lands.
  std::vector<int> Run(TGIFImage& image, int steps) {
    std::vector<int> shown;
    for (int i = 0; i < steps; ++i) {
      now += 100000;
      image.AdvanceByClock(nullptr);
      shown.push_back(image.CurrentFrameNumber());
    }
    return shown;
  }

  std::uint32_t now = 5000;
  bool singleFrame = false;
};

TEST_F(TGIFImageTest, EmptyImageStartsAtItsDefaults) {
  const TGIFImage image;
  EXPECT_FALSE(image.Animated());
  EXPECT_EQ(image.CurrentFrameNumber(), 1);
  EXPECT_EQ(image.ImageWidth(), 0);
  EXPECT_EQ(image.ImageHeight(), 0);
  EXPECT_EQ(image.FrameCount(), 0);
  EXPECT_EQ(image.LoopLimit(), 0);
  EXPECT_EQ(image.Background(), nullptr);
  EXPECT_FALSE(image.Animating());
  EXPECT_EQ(image.PreviousDisposal(), 0);
  EXPECT_EQ(image.Frames().Count(), 0);
  EXPECT_EQ(image.LastAdvanceTime(), 0u);
  EXPECT_EQ(image.CurrentInterval(), 0);
  EXPECT_EQ(image.FirstFrame(), 1);
  EXPECT_EQ(image.LastFrame(), 0);
  EXPECT_EQ(image.LoopCounter(), 0);
  EXPECT_FALSE(image.LoadedFromFile());
}

TEST_F(TGIFImageTest, FramesTakeTheDecodersValues) {
  auto image = FromFixture("animation.gif");
  EXPECT_FALSE(singleFrame);
  EXPECT_TRUE(image->Animated());
  EXPECT_EQ(image->FrameCount(), 3);
  EXPECT_EQ(image->ImageWidth(), 6);
  EXPECT_EQ(image->ImageHeight(), 4);
  EXPECT_EQ(image->LoopLimit(), 3);
  EXPECT_EQ(image->PreviousDisposal(), 2);
  struct Want {
    int Left, Top, Width, Height, Delay, Disposal;
    bool Transparent;
  };
  const Want want[] = {{0, 0, 6, 4, 200, 1, false}, {2, 1, 3, 2, 10, 2, true}, {1, 1, 4, 3, 70, 1, true}};
  for (int n = 1; n <= 3; ++n) {
    const TgfFrame& f = image->Frames().Frame(n);
    const Want& w = want[n - 1];
    EXPECT_EQ(f.Left, w.Left) << n;
    EXPECT_EQ(f.Top, w.Top) << n;
    EXPECT_EQ(f.Width, w.Width) << n;
    EXPECT_EQ(f.Height, w.Height) << n;
    EXPECT_EQ(f.Delay, w.Delay) << n;
    EXPECT_EQ(f.DisposalMethod, w.Disposal) << n;
    ASSERT_NE(f.Bitmap, nullptr);
    EXPECT_EQ(f.Bitmap->Width(), w.Width);
    EXPECT_EQ(f.Bitmap->Transparent, w.Transparent) << n;
    if (w.Transparent) {
      EXPECT_EQ(f.Bitmap->TransparentColor, GifTransparentKeyColor);
    }
  }
  EXPECT_EQ(image->Frames().Frame(1).Bitmap->Pixel(1, 1), Green);
}

TEST_F(TGIFImageTest, LoopLimitFromTheLoopCount) {
  const struct {
    int Loop;
    int Limit;
  } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {7, 7}};
  for (const auto& c : cases) EXPECT_EQ(FromBytes(Frames({1, 1}, c.Loop))->LoopLimit(), c.Limit) << c.Loop;
}

TEST_F(TGIFImageTest, SingleFrameNeverMoves) {
  auto image = FromFixture("still87a.gif");
  EXPECT_TRUE(singleFrame);
  EXPECT_FALSE(image->Animated());
  EXPECT_EQ(image->PreviousDisposal(), 0);
  image->SetAnimating(true);
  EXPECT_TRUE(image->Animating());
  EXPECT_EQ(Run(*image, 4), (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(TGIFImageTest, FrameWaitsForItsDelay) {
  auto image = FromBytes(Frames({3, 0, 25}));
  EXPECT_EQ(image->Frames().Frame(2).Delay, 10);  // GIF delay 0 counts as 1
  TControl owner;
  int repaints = 0;
  owner.OnInvalidate = [&](TControl*) { ++repaints; };

  image->SetAnimating(true);
  EXPECT_EQ(image->LoopCounter(), 1);
  EXPECT_EQ(image->LastAdvanceTime(), 5000u);
  EXPECT_EQ(image->CurrentInterval(), 30);
  const struct {
    std::uint32_t At;
    int Frame;
  } steps[] = {{5029, 1}, {5030, 2}, {5039, 2}, {5040, 3}, {5289, 3}, {5290, 1}};
  for (const auto& s : steps) {
    now = s.At;
    image->AdvanceByClock(&owner);
    EXPECT_EQ(image->CurrentFrameNumber(), s.Frame) << "at " << s.At;
  }
  EXPECT_EQ(repaints, 3);
  EXPECT_EQ(image->LoopCounter(), 2);
}

TEST_F(TGIFImageTest, ClockWrapAroundKeepsTheDelay) {
  now = 0xFFFFFFF0u;
  auto image = FromBytes(Frames({5, 5}));
  image->SetAnimating(true);
  now = 0x00000010u;  // 32 ms later
  image->AdvanceByClock(nullptr);
  EXPECT_EQ(image->CurrentFrameNumber(), 1);
  now = 0x00000040u;
  image->AdvanceByClock(nullptr);
  EXPECT_EQ(image->CurrentFrameNumber(), 2);
}

TEST_F(TGIFImageTest, LoopLimitShowsTheSequenceThatOftenAndStopsOnTheLoopEnd) {
  auto image = FromBytes(Frames({1, 1, 1}, 2));
  image->SetAnimating(true);
  EXPECT_EQ(Run(*image, 7), (std::vector<int>{2, 3, 1, 2, 3, 3, 3}));
  EXPECT_FALSE(image->Animating());
  EXPECT_EQ(image->LoopCounter(), 1);  // switching off starts the counter over
}

TEST_F(TGIFImageTest, NoLoopLimitRepeatsWithoutEnd) {
  auto image = FromFixture("banner.gif");
  image->SetAnimating(true);
  EXPECT_EQ(Run(*image, 9), (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 1, 2}));
  EXPECT_TRUE(image->Animating());
  EXPECT_EQ(image->LoopCounter(), 3);
}

TEST_F(TGIFImageTest, FirstAndLastFrameBoundTheLoop) {
  auto image = FromBytes(Frames({1, 1, 1, 1, 1}));
  image->SetFirstFrame(2);
  image->SetLastFrame(3);
  image->SetAnimating(true);
  EXPECT_EQ(Run(*image, 6), (std::vector<int>{2, 3, 2, 3, 2, 3}));
}

TEST_F(TGIFImageTest, SettingAnimatingTwiceChangesNothing) {
  auto image = FromBytes(Frames({1, 1}));
  image->SetAnimating(true);
  Run(*image, 2);
  ASSERT_EQ(image->LoopCounter(), 2);
  now += 7;
  image->SetAnimating(true);
  EXPECT_EQ(image->LoopCounter(), 2);
  EXPECT_NE(image->LastAdvanceTime(), now);
  image->SetAnimating(false);
  EXPECT_EQ(image->LoopCounter(), 1);
}

TEST_F(TGIFImageTest, FrameNumberChoice) {
  // Five frames, disposal n - 1 on frame n (masked to 0..3).
  GifWriter gif;
  gif.Header(1, 1, Palette4);
  for (int n = 1; n <= 5; ++n) gif.GraphicControl((n - 1) & 3, 1).Image(0, 0, 1, 1, {1});
  const std::string bytes = gif.Trailer().Data();
  const struct {
    int LastFrame, From, Number, Want;
  } cases[] = {
      {0, 1, 6, 1}, {0, 2, 99, 1}, {0, 1, 0, 5}, {0, 1, -3, 5}, {4, 1, 0, 4}, {0, 1, 3, 3}, {0, 4, 5, 5},
  };
  for (const auto& c : cases) {
    auto image = FromBytes(bytes);
    image->SetLastFrame(c.LastFrame);
    image->SetCurrentFrameNumber(c.From);
    image->SetCurrentFrameNumber(c.Number);
    EXPECT_EQ(image->CurrentFrameNumber(), c.Want) << c.From << " -> " << c.Number;
    EXPECT_EQ(image->PreviousDisposal(), 2);  // an animated image always restores
  }
}

TEST_F(TGIFImageTest, FrameNumberOnASingleFrameTakesTheDisposal) {
  auto image =
      FromBytes(GifWriter().Header(1, 1, Palette4).GraphicControl(3, 1).Image(0, 0, 1, 1, {1}).Trailer().Data());
  image->SetCurrentFrameNumber(1);
  EXPECT_EQ(image->PreviousDisposal(), 0);  // same number: nothing happens
  image->SetCurrentFrameNumber(0);
  EXPECT_EQ(image->CurrentFrameNumber(), 1);
  EXPECT_EQ(image->PreviousDisposal(), 3);
}

TEST_F(TGIFImageTest, FirstAndLastFrameAreClamped) {
  auto image = FromBytes(Frames({1, 1, 1, 1, 1}));
  const struct {
    int Value, First, Last;
  } cases[] = {{-4, 1, 0}, {0, 1, 0}, {1, 1, 1}, {2, 2, 2}, {5, 5, 5}, {6, 5, 5}};
  for (const auto& c : cases) {
    image->SetFirstFrame(c.Value);
    image->SetLastFrame(c.Value);
    EXPECT_EQ(image->FirstFrame(), c.First) << c.Value;
    EXPECT_EQ(image->LastFrame(), c.Last) << c.Value;
  }
  TGIFImage empty;
  empty.SetFirstFrame(3);
  EXPECT_EQ(empty.FirstFrame(), 0);
  empty.SetFirstFrame(1);
  EXPECT_EQ(empty.FirstFrame(), 1);
  empty.SetLastFrame(3);
  EXPECT_EQ(empty.LastFrame(), 0);
}

TEST_F(TGIFImageTest, FileErrorsReachTheCaller) {
  try {
    FromFixture("no-such-file.gif");
    ADD_FAILURE();
  } catch (const vero::rtl::EFOpenError& e) {
    EXPECT_EQ(e.Message(), "Unable to open file \"" + FixturePath("no-such-file.gif") + "\"");
  }
  try {
    FromFixture("animation.dump");
    ADD_FAILURE();
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_EQ(e.Message(), "TGif: Invalid GIF Signature Code");
  }
}

// ---- drawing ----

// 4 × 4: a red frame, then a 2 × 2 frame at (1, 1) with a transparent index
// (the first frame has none), a black pixel that restores the background, a
// last green pixel.
std::string DrawingGif() {
  return GifWriter()
      .Header(4, 4, Palette4)
      .Image(0, 0, 4, 4, std::vector<int>(16, 1))
      .GraphicControl(1, 1, 3)
      .Image(1, 1, 2, 2, {2, 3, 3, 0})
      .GraphicControl(2, 1)
      .Image(0, 0, 1, 1, {0})
      .Image(3, 3, 1, 1, {2})
      .Trailer()
      .Data();
}

std::vector<TColor> Pixels(const TBitmap& b) {
  std::vector<TColor> p;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) p.push_back(b.Pixel(x, y));
  return p;
}

TEST_F(TGIFImageTest, FramesComposeOverTheBackground) {
  auto image = FromBytes(DrawingGif());
  image->SetAnimating(true);
  TBitmap target;
  target.SetSize(4, 4);
  auto draw = [&] {
    target.Canvas().FillRect(Rect(0, 0, 4, 4), White);  // the window repaints what is under the image
    image->DrawCurrentFrame(target.Canvas(), 0, 0, 4, 4, 0, 0);
  };
  const TColor R = Red, G = Green, K = Black, W = White;

  draw();
  EXPECT_EQ(Pixels(target), std::vector<TColor>(16, R));

  Run(*image, 1);
  draw();
  EXPECT_EQ(Pixels(target), (std::vector<TColor>{R, R, R, R, R, G, R, R, R, R, K, R, R, R, R, R}));

  Run(*image, 1);
  draw();
  EXPECT_EQ(Pixels(target), (std::vector<TColor>{K, R, R, R, R, G, R, R, R, R, K, R, R, R, R, R}));

  // After a frame that restores the background, what lies under the image is
  // captured again and the accumulated frames are gone.
  Run(*image, 1);
  ASSERT_EQ(image->PreviousDisposal(), 2);
  draw();
  EXPECT_EQ(Pixels(target), (std::vector<TColor>{W, W, W, W, W, W, W, W, W, W, W, W, W, W, W, G}));
}

TEST_F(TGIFImageTest, DrawingAtTwiceTheSizeScalesEveryFrame) {
  auto image = FromBytes(DrawingGif());
  image->SetAnimating(true);
  TBitmap target;
  target.SetSize(8, 8);
  image->DrawCurrentFrame(target.Canvas(), 0, 0, 8, 8, 0, 0);
  Run(*image, 1);
  image->DrawCurrentFrame(target.Canvas(), 0, 0, 8, 8, 0, 0);
  const struct {
    int X, Y;
    TColor Color;
  } probes[] = {{1, 1, Red}, {2, 2, Green}, {3, 3, Green}, {4, 2, Red}, {5, 3, Red},
                {2, 4, Red}, {4, 4, Black}, {5, 5, Black}, {6, 6, Red}, {7, 0, Red}};
  for (const auto& p : probes) EXPECT_EQ(target.Pixel(p.X, p.Y), p.Color) << p.X << "," << p.Y;
  ASSERT_NE(image->Background(), nullptr);
  EXPECT_EQ(image->Background()->Width(), 8);
  EXPECT_EQ(image->Background()->Pixel(5, 5), Black);
}

TEST_F(TGIFImageTest, BackgroundIsCapturedAtTheOffset) {
  auto image =
      FromBytes(GifWriter().Header(2, 1, Palette4).GraphicControl(0, 1, 3).Image(0, 0, 2, 1, {1, 3}).Trailer().Data());
  TBitmap target;
  target.SetSize(8, 6);
  target.Canvas().FillRect(Rect(0, 0, 8, 6), White);
  target.SetPixel(4, 3, 0x123456);
  target.SetPixel(5, 3, 0xABCDEF);
  image->DrawCurrentFrame(target.Canvas(), 1, 1, 2, 1, 3, 2);
  EXPECT_EQ(target.Pixel(1, 1), Red);
  EXPECT_EQ(target.Pixel(2, 1), 0xABCDEFu);  // transparent pixel shows the captured area
  EXPECT_EQ(target.Pixel(3, 1), White);
}

TEST_F(TGIFImageTest, NothingIsDrawnWithoutFrames) {
  TGIFImage image;
  TBitmap target;
  target.SetSize(2, 2);
  target.Canvas().FillRect(Rect(0, 0, 2, 2), White);
  image.DrawCurrentFrame(target.Canvas(), 0, 0, 2, 2, 0, 0);
  EXPECT_EQ(Pixels(target), std::vector<TColor>(4, White));
  EXPECT_EQ(image.Background(), nullptr);
}

}  // namespace
}  // namespace vero::foundation

/*
 * Tests TVozuGIF, a control that plays a GIF, without a real clock or event loop. The fixture
 * supplies the time through a function returning now, and Tick advances it and fires the control's
 * timer by hand. Handlers append to events, so tests can check the exact order of start, frame,
 * loop and stop notifications. Most animation tests load the banner fixture, call Start, tick a
 * number of times and look at the current frame.
 */
#include "foundation/gif/VozuGIF.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "foundation/gif/Gif.h"
#include "foundation/tests/gif/GifTestSupport.h"
#include "testsupport/ToolSandbox.h"

namespace vero::foundation {
namespace {

using giftest::FixturePath;
using giftest::GifWriter;
using giftest::Palette4;

class TVozuGIFTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads now at each call, so changing the member moves the control's clock.
    gif = std::make_unique<TVozuGIF>([this] { return now; });
    // The control sits two levels below form, which lets a test hide a distant ancestor and not
    // just the direct parent.
    gif->SetParent(&page);
    page.SetParent(&form);
    gif->OnStart = [this](TControl* sender) {
      EXPECT_EQ(sender, gif.get());
      events.push_back("start");
    };
    gif->OnStop = [this](TControl*) { events.push_back("stop"); };
    gif->OnLoop = [this](TControl*) { events.push_back("loop"); };
    gif->OnChangeFrame = [this](TControl*) {
      // The number is read while the handler runs, so the entry also shows that the image has
      // already moved on when the event fires.
      events.push_back("frame " + std::to_string(gif->Image().CurrentFrameNumber()));
    };
    // Counted apart from events, so that repaints do not disturb the exact event sequences.
    gif->OnInvalidate = [this](TControl*) { ++repaints; };
  }

  // One timer period of the window's event loop.
  void Tick() {
    // The clock moves on even when the timer is off, so extra ticks after a stop are harmless and
    // tests can tick past the expected end.
    now += 50;
    if (gif->Timer().Enabled()) gif->Timer().OnTimer()(&gif->Timer());  // what the loop does when it is due
  }
  std::string TempGif(const std::string& bytes) {
    // Created on first use, so tests that need no temporary file make no directory, and held by
    // the fixture for the rest of the test.
    if (!tempDir) tempDir.emplace("vozugif");
    return tempDir->Write("anim.gif", bytes);
  }

  std::uint32_t now = 1000;
  TControl form;
  TControl page;
  std::unique_ptr<TVozuGIF> gif;
  std::vector<std::string> events;
  int repaints = 0;
  std::optional<vero::testsupport::TToolSandbox> tempDir;
  // 120 × 60, four frames of 50, 120, 10 and 80 ms, no loop extension.
  const std::string banner = FixturePath("banner.gif");
};

TEST_F(TVozuGIFTest, NewControlDefaults) {
  EXPECT_EQ(gif->Width(), 100);
  EXPECT_EQ(gif->Height(), 100);
  EXPECT_FALSE(gif->Active());
  EXPECT_EQ(gif->Filename(), "");
  EXPECT_TRUE(gif->AutoSize());
  EXPECT_FALSE(gif->Transparent());
  EXPECT_FALSE(gif->IsAnimated());
  EXPECT_EQ(gif->Repetitions(), 0);
  EXPECT_EQ(gif->StartFrame(), 1);
  // 0 means no stop frame was set; a run then ends at the last frame.
  EXPECT_EQ(gif->StopFrame(), 0);
  EXPECT_TRUE(gif->HasStyle(TControlStyleFlag::csOpaque));
  EXPECT_FALSE(gif->HasStyle(TControlStyleFlag::csAcceptsControls));
  EXPECT_EQ(gif->Image().FrameCount(), 0);
  EXPECT_EQ(gif->Timer().Interval(), 50u);
  EXPECT_FALSE(gif->Timer().Enabled());
}

TEST_F(TVozuGIFTest, LoadingTakesTheImageSize) {
  gif->LoadFromFile(banner);
  EXPECT_EQ(gif->Width(), 120);
  EXPECT_EQ(gif->Height(), 60);
  EXPECT_EQ(gif->Filename(), banner);
  EXPECT_TRUE(gif->IsAnimated());
  EXPECT_TRUE(gif->Image().LoadedFromFile());
  EXPECT_GE(repaints, 1);

  TVozuGIF fixed;
  fixed.SetAutoSize(false);
  fixed.SetFilename(banner);
  EXPECT_EQ(fixed.Width(), 100);
  EXPECT_EQ(fixed.Height(), 100);
  // Turning automatic sizing on applies the size of the image already loaded, without another
  // load.
  fixed.SetAutoSize(true);
  EXPECT_EQ(fixed.Width(), 120);
  EXPECT_EQ(fixed.Height(), 60);
}

TEST_F(TVozuGIFTest, TransparentRemovesTheOpaqueStyle) {
  gif->SetTransparent(true);
  EXPECT_TRUE(gif->Transparent());
  EXPECT_FALSE(gif->HasStyle(TControlStyleFlag::csOpaque));
  gif->SetTransparent(false);
  EXPECT_TRUE(gif->HasStyle(TControlStyleFlag::csOpaque));
}

// The check comes before any state changes: no event is fired and the timer stays off.
TEST_F(TVozuGIFTest, ActivatingWithoutAFileFails) {
  try {
    gif->SetActive(true);
    ADD_FAILURE() << "activated";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Arquivo GIF não informado");
  }
  EXPECT_FALSE(gif->Active());
  EXPECT_FALSE(gif->Timer().Enabled());
  EXPECT_TRUE(events.empty());
}

TEST_F(TVozuGIFTest, FramesChangeOnTicksOnceTheirDelayHasPassed) {
  gif->LoadFromFile(banner);
  gif->Start();
  EXPECT_TRUE(gif->Active());
  EXPECT_TRUE(gif->Timer().Enabled());
  EXPECT_TRUE(gif->Image().Animating());
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  events.clear();

  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) {
    // A different interval is set before each tick to show that the control puts it back to 50
    // every time.
    gif->Timer().SetInterval(7);
    Tick();
    EXPECT_EQ(gif->Timer().Interval(), 50u);
    shown.push_back(gif->Image().CurrentFrameNumber());
  }
  // 50 ms, then 120 ms (three ticks), 10 ms (one tick), 80 ms (two ticks).
  EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 3, 4, 4, 1}));
  EXPECT_EQ(events, (std::vector<std::string>{"frame 2", "frame 3", "frame 4", "frame 1", "loop"}));
}

TEST_F(TVozuGIFTest, StartOnARunningControlRestartsAtStartFrame) {
  gif->LoadFromFile(banner);
  gif->SetStartFrame(2);
  gif->Start();
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 2);
  for (int i = 0; i < 3; ++i) Tick();
  ASSERT_EQ(gif->Image().CurrentFrameNumber(), 3);
  events.clear();
  gif->Start();
  // Going back from frame 3 to 2 by restarting is not reported as a frame change.
  EXPECT_EQ(events, (std::vector<std::string>{"stop", "start"}));
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 2);
  EXPECT_TRUE(gif->Active());
}

TEST_F(TVozuGIFTest, RepetitionsStopOnTheLoopEndFrame) {
  gif->LoadFromFile(banner);
  gif->SetRepetitions(1);
  gif->Start();
  // One run takes seven ticks; twelve show that it does not begin again. No "loop" event comes,
  // since the animation never wraps to frame 1.
  for (int i = 0; i < 12; ++i) Tick();
  EXPECT_FALSE(gif->Active());
  EXPECT_FALSE(gif->Timer().Enabled());
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 4);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "frame 2", "frame 3", "frame 4", "stop"}));
}

TEST_F(TVozuGIFTest, StopFrameIsTheLoopEndForRepetitions) {
  gif->LoadFromFile(banner);
  gif->SetRepetitions(1);
  gif->SetStopFrame(2);
  gif->Start();
  for (int i = 0; i < 12; ++i) Tick();
  EXPECT_FALSE(gif->Active());
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 2);
}

// A hidden ancestor pauses the animation but leaves it active with the timer running. Afterwards
// it moves on by one frame and does not catch up on the missed time.
TEST_F(TVozuGIFTest, HiddenPageHoldsTheFrame) {
  gif->LoadFromFile(banner);
  form.SetVisible(false);
  gif->Start();
  for (int i = 0; i < 5; ++i) Tick();
  EXPECT_TRUE(gif->Active());
  EXPECT_TRUE(gif->Timer().Enabled());
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 1);
  form.SetVisible(true);
  Tick();
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 2);
}

TEST_F(TVozuGIFTest, ControlWithoutParentDoesNotAdvance) {
  gif->SetParent(nullptr);
  gif->LoadFromFile(banner);
  gif->Start();
  for (int i = 0; i < 3; ++i) Tick();
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 1);
}

// Unlike a hidden ancestor, hiding the control itself ends the animation, though not before the
// next tick notices it.
TEST_F(TVozuGIFTest, HidingTheControlStopsAtTheNextTick) {
  gif->LoadFromFile(banner);
  gif->Start();
  gif->SetVisible(false);
  EXPECT_TRUE(gif->Active());
  Tick();
  EXPECT_FALSE(gif->Active());
  EXPECT_EQ(events.back(), "stop");
}

TEST_F(TVozuGIFTest, ImageLoopLimitEndsTheAnimation) {
  GifWriter bytes;
  bytes.Header(1, 1, Palette4).Loop(1);
  // A delay of 5 hundredths of a second is 50 ms, so each frame lasts one tick. The limit comes
  // from the file here; Repetitions is left at 0.
  for (int i = 0; i < 2; ++i) bytes.GraphicControl(0, 5).Image(0, 0, 1, 1, {1});
  gif->LoadFromFile(TempGif(bytes.Trailer().Data()));
  gif->Start();
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_FALSE(gif->Active());
  EXPECT_FALSE(gif->Image().Animating());
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"start", "frame 2", "stop"}));
}

TEST_F(TVozuGIFTest, FrameSettingsLiveInTheImage) {
  gif->SetStartFrame(2);
  // Frame numbers are limited to the frame count, which is 0 here. Loading then resets the start
  // to 1, so values set beforehand are lost.
  EXPECT_EQ(gif->StartFrame(), 0);  // the empty image has no frames
  gif->LoadFromFile(banner);
  EXPECT_EQ(gif->StartFrame(), 1);
  EXPECT_EQ(gif->StopFrame(), 0);
  gif->SetStartFrame(3);
  gif->SetStopFrame(9);
  EXPECT_EQ(gif->StartFrame(), 3);
  // 9 is cut down to the banner's four frames.
  EXPECT_EQ(gif->StopFrame(), 4);
  gif->Start();
  EXPECT_EQ(gif->Image().CurrentFrameNumber(), 3);
}

TEST_F(TVozuGIFTest, FailedLoadLeavesAnEmptyInactiveControl) {
  gif->LoadFromFile(banner);
  gif->Start();
  const std::string missing = FixturePath("missing.gif");
  EXPECT_THROW(gif->LoadFromFile(missing), vero::rtl::EFOpenError);
  // The running animation is stopped before the file is opened, so "stop" arrives even though the
  // load fails. The failed name is kept as Filename.
  EXPECT_EQ(events.back(), "stop");
  EXPECT_FALSE(gif->Active());
  EXPECT_FALSE(gif->IsAnimated());
  EXPECT_EQ(gif->Image().FrameCount(), 0);
  EXPECT_EQ(gif->Filename(), missing);

  try {
    // This file exists but is not a GIF, so the failure comes from the decoder and not from
    // opening it.
    gif->SetFilename(FixturePath("banner.dump"));
    ADD_FAILURE() << "loaded";
  } catch (const EInvalidGraphicOperation& e) {
    EXPECT_EQ(e.Message(), "TGif: Invalid GIF Signature Code");
  }
  EXPECT_EQ(gif->Image().FrameCount(), 0);
}

TEST_F(TVozuGIFTest, SameNameDoesNothingEmptyNameUnloads) {
  gif->LoadFromFile(banner);
  gif->Start();
  // Loading the current name again returns early: the animation keeps running and no "stop"
  // appears.
  gif->LoadFromFile(banner);
  EXPECT_TRUE(gif->Active());
  EXPECT_EQ(events, (std::vector<std::string>{"start"}));
  gif->SetFilename("");
  EXPECT_FALSE(gif->Active());
  EXPECT_EQ(gif->Filename(), "");
  EXPECT_EQ(gif->Image().FrameCount(), 0);
  EXPECT_EQ(gif->Width(), 120);  // the size stays
}

TEST_F(TVozuGIFTest, PaintScalesTheFrameToTheControl) {
  gif->SetAutoSize(false);
  gif->LoadFromFile(banner);
  gif->SetWidth(240);
  gif->SetHeight(120);
  TBitmap surface;
  surface.SetSize(240, 120);
  gif->Paint(surface.Canvas());
  // Frame 1 is a checkerboard of 10-pixel squares, black first.
  const TColor red = RGBToColor(200, 30, 30);
  // Doubling the size turns the 10-pixel squares into 20-pixel ones, so the probes sit on both
  // sides of the borders: (19, 19) is still in the first black square, (20, 0) is in the red one
  // beside it, and (20, 20) is black again.
  const struct {
    int X, Y;
    TColor Color;
  } probes[] = {{0, 0, 0}, {19, 19, 0}, {20, 0, red}, {39, 19, red}, {20, 20, 0}, {239, 99, red}, {0, 40, 0}};
  for (const auto& p : probes) EXPECT_EQ(surface.Pixel(p.X, p.Y), p.Color) << p.X << "," << p.Y;
}

}  // namespace
}  // namespace vero::foundation

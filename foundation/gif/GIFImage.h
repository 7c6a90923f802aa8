#pragma once
// An animated image built from a decoded GIF: its frames, the state of a
// running animation and the drawing of the current frame over what lies
// under the image.

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/gif/Graphics.h"

namespace vero::foundation {

class TControl;

// The system's millisecond clock; wraps around after 2^32 ms.
std::uint32_t timeGetTime();

// A millisecond clock; the image reads time only through it.
using TMillisecondClock = std::function<std::uint32_t()>;

class TgfFrame {
 public:
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  int Delay = 0;           // milliseconds, ten times the GIF delay
  int DisposalMethod = 0;  // 0..3; 2 restores the background
  std::unique_ptr<TBitmap> Bitmap;
};

// The frames, addressed by frame number 1 .. Count().
class TgfFrameList {
 public:
  ~TgfFrameList();
  int Count() const { return int(frames_.size()); }
  TgfFrame& Frame(int number) { return *frames_[std::size_t(number - 1)]; }
  const TgfFrame& Frame(int number) const { return *frames_[std::size_t(number - 1)]; }
  void Add(std::unique_ptr<TgfFrame> frame) { frames_.push_back(std::move(frame)); }

 private:
  std::vector<std::unique_ptr<TgfFrame>> frames_;
};

class TGIFImage {
 public:
  // An empty image: no frames.
  TGIFImage();
  ~TGIFImage();
  TGIFImage(const TGIFImage&) = delete;
  TGIFImage& operator=(const TGIFImage&) = delete;

  // Opens the file for reading (others may read it too) and builds the image
  // from it. Failures of opening or decoding reach the caller.
  static std::unique_ptr<TGIFImage> CreateFromFile(const std::string& fileName, bool& singleFrame,
                                                   TMillisecondClock clock = timeGetTime);
  // Builds the image from a GIF stream, read from its start.
  static std::unique_ptr<TGIFImage> CreateFromStream(std::istream& stream, bool& singleFrame,
                                                     TMillisecondClock clock = timeGetTime);

  void SetAnimating(bool value);
  void SetCurrentFrameNumber(int number);
  void SetFirstFrame(int number);
  void SetLastFrame(int number);
  // Moves to the next frame once the current frame's delay has passed;
  // invalidates the owner, when given, on a move.
  void AdvanceByClock(TControl* owner);
  // Draws the current frame scaled to width × height at (x, y); the area
  // under the image is captured from the canvas at (x + leftOffset,
  // y + topOffset).
  void DrawCurrentFrame(TCanvas& canvas, int x, int y, int width, int height, int leftOffset, int topOffset);

  bool Animated() const { return animated_; }
  int CurrentFrameNumber() const { return currentFrame_; }
  int ImageWidth() const { return imageWidth_; }
  int ImageHeight() const { return imageHeight_; }
  int FrameCount() const { return frameCount_; }
  int LoopLimit() const { return loopLimit_; }
  const TBitmap* Background() const { return background_.get(); }
  bool Animating() const { return animating_; }
  int PreviousDisposal() const { return previousDisposal_; }
  const TgfFrameList& Frames() const { return frames_; }
  std::uint32_t LastAdvanceTime() const { return lastAdvance_; }
  int CurrentInterval() const { return currentInterval_; }
  int FirstFrame() const { return firstFrame_; }
  int LastFrame() const { return lastFrame_; }
  int LoopCounter() const { return loopCounter_; }
  bool LoadedFromFile() const { return loadedFromFile_; }
  void SetLoadedFromFile(bool value) { loadedFromFile_ = value; }

 private:
  explicit TGIFImage(TMillisecondClock clock);
  const TgfFrame* CurrentFrame() const;
  int CurrentFrameInterval() const;

  TMillisecondClock clock_;
  bool animated_ = false;
  int currentFrame_ = 1;
  int imageWidth_ = 0;
  int imageHeight_ = 0;
  int frameCount_ = 0;
  int loopLimit_ = 0;
  std::unique_ptr<TBitmap> background_;
  bool animating_ = false;
  int previousDisposal_ = 0;
  TgfFrameList frames_;
  std::uint32_t lastAdvance_ = 0;
  int currentInterval_ = 0;
  int firstFrame_ = 1;
  int lastFrame_ = 0;
  int loopCounter_ = 0;
  bool loadedFromFile_ = false;
};

}  // namespace vero::foundation

/*
 * Turns a decoded GIF into numbered frames and plays them by polling a clock. CreateFromStream
 * copies frames and sizes out of a temporary TGif; SetAnimating starts the timing, repeated
 * AdvanceByClock calls choose the current frame, and DrawCurrentFrame paints it. Stepping and
 * drawing share previousDisposal_, which tells the drawing whether to keep the accumulated
 * background or capture the canvas again.
 */
#include "foundation/gif/GIFImage.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "foundation/gif/Controls.h"
#include "foundation/gif/Gif.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::foundation {

std::uint32_t timeGetTime() {
  using namespace std::chrono;
  // The zero point is unspecified and the count is cut to 32 bits, so a reading has meaning as a
  // difference from another one.
  return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

TgfFrameList::~TgfFrameList() {
  while (!frames_.empty()) frames_.pop_back();
}

TGIFImage::TGIFImage() : TGIFImage(timeGetTime) {}

TGIFImage::TGIFImage(TMillisecondClock clock) : clock_(std::move(clock)) {}

TGIFImage::~TGIFImage() = default;

std::unique_ptr<TGIFImage> TGIFImage::CreateFromFile(const std::string& fileName, bool& singleFrame,
                                                     TMillisecondClock clock) {
  std::istringstream file(vero::rtl::LerArquivoComum(fileName));
  return CreateFromStream(file, singleFrame, std::move(clock));
}

std::unique_ptr<TGIFImage> TGIFImage::CreateFromStream(std::istream& stream, bool& singleFrame,
                                                       TMillisecondClock clock) {
  // Set before decoding, so the caller's flag has a value even when ReadFromStream throws.
  singleFrame = true;
  // std::make_unique cannot reach the private constructor that takes a clock.
  std::unique_ptr<TGIFImage> image(new TGIFImage(std::move(clock)));
  TGif gif;
  gif.ReadFromStream(stream);

  image->frameCount_ = gif.ImageCount();
  image->animated_ = image->frameCount_ > 1;
  singleFrame = !image->animated_;
  image->imageWidth_ = gif.ScreenWidth();
  image->imageHeight_ = gif.ScreenHeight();
  // Both -1 (no loop block) and 0 end up as 0, which AdvanceByClock takes as endless.
  image->loopLimit_ = gif.LoopCount() >= 1 ? gif.LoopCount() : 0;

  for (int i = 0; i < gif.ImageCount(); ++i) {
    auto frame = std::make_unique<TgfFrame>();
    // The copy keeps the decoder's transparency: the key colour its bitmap
    // was built with. (The file-wide transparent colour is the first image's
    // and would miss frames whose transparent index differs.)
    frame->Bitmap = std::make_unique<TBitmap>(gif.ImageBitmap(i));
    frame->DisposalMethod = gif.ImageDisposalMethod(i);
    frame->Left = gif.ImageLeft(i);
    frame->Top = gif.ImageTop(i);
    frame->Width = gif.ImageWidth(i);
    frame->Height = gif.ImageHeight(i);
    frame->Delay = 10 * gif.ImageDelay(i);
    image->frames_.Add(std::move(frame));
  }
  if (image->animated_) image->previousDisposal_ = 2;
  return image;
}

const TgfFrame* TGIFImage::CurrentFrame() const {
  if (currentFrame_ < 1 || currentFrame_ > frames_.Count()) return nullptr;
  return &frames_.Frame(currentFrame_);
}

int TGIFImage::CurrentFrameInterval() const {
  const TgfFrame* frame = CurrentFrame();
  const int delay = frame ? frame->Delay : 0;
  // A missing frame counts as delay 0 and gives 1 ms.
  return delay < 2 ? 1 : delay;
}

void TGIFImage::SetAnimating(bool value) {
  if (value == animating_) return;
  animating_ = value;
  // The counter numbers the pass being played, so it starts at 1, not 0.
  loopCounter_ = 1;
  if (value && frameCount_ > 1) {
    currentInterval_ = CurrentFrameInterval();
    lastAdvance_ = clock_();
  }
}

// Numbers outside the range wrap: with five frames and no last frame set, 6 selects frame 1 and 0
// selects frame 5.
void TGIFImage::SetCurrentFrameNumber(int number) {
  if (number == currentFrame_) return;
  const TgfFrame* frame = CurrentFrame();
  previousDisposal_ = frame ? frame->DisposalMethod : 0;
  if (number > frameCount_)
    currentFrame_ = 1;
  else if (number <= 0)
    currentFrame_ = lastFrame_ == 0 ? frameCount_ : lastFrame_;
  else
    currentFrame_ = number;
  // A jump need not follow the frame on show, so an animated image drops the accumulated
  // background at the next draw.
  if (animated_) previousDisposal_ = 2;
}

void TGIFImage::SetFirstFrame(int number) {
  if (number < 2)
    firstFrame_ = 1;
  else if (number > frameCount_)
    firstFrame_ = frameCount_;
  else
    firstFrame_ = number;
}

void TGIFImage::SetLastFrame(int number) {
  if (number < 0)
    lastFrame_ = 0;
  else if (number > frameCount_)
    lastFrame_ = frameCount_;
  else
    lastFrame_ = number;
}

void TGIFImage::AdvanceByClock(TControl* owner) {
  if (!animating_ || frames_.Count() == 0) return;
  const std::uint32_t now = clock_();
  // The unsigned difference stays right when the clock wraps: from 4294967290 to 4 is 10 ms.
  if (std::int64_t(now - lastAdvance_) < currentInterval_) return;
  lastAdvance_ = now;
  const int loopEnd = lastFrame_ < 1 ? frameCount_ : lastFrame_;
  if (currentFrame_ >= loopEnd) {
    // With a limit of 3 the counter reads 3 during the third pass, so playing stops at its end and
    // the last frame stays on show.
    if (loopLimit_ > 0 && loopCounter_ >= loopLimit_) {
      SetAnimating(false);
      return;
    }
    ++loopCounter_;
  }
  const TgfFrame* frame = CurrentFrame();
  // Read before the number moves: the drawing needs the disposal of the frame being left.
  previousDisposal_ = frame ? frame->DisposalMethod : 0;
  ++currentFrame_;
  if (currentFrame_ > loopEnd || currentFrame_ < 1) currentFrame_ = firstFrame_;
  if (owner) owner->Invalidate();
  currentInterval_ = CurrentFrameInterval();
}

void TGIFImage::DrawCurrentFrame(TCanvas& canvas, int x, int y, int width, int height, int leftOffset, int topOffset) {
  const TgfFrame* frame = CurrentFrame();
  if (!frame || imageWidth_ <= 0 || imageHeight_ <= 0) return;
  const double scaleX = double(width) / imageWidth_;
  const double scaleY = double(height) / imageHeight_;

  // Starting over at frame 1, or after a frame with disposal 2, replaces what earlier frames left
  // with what the canvas holds now.
  if (currentFrame_ == 1 || !background_ || previousDisposal_ == 2) {
    if (!background_) {
      background_ = std::make_unique<TBitmap>();
      background_->SetSize(width, height);
    }
    const int left = x + leftOffset;
    const int top = y + topOffset;
    background_->Canvas().CopyRect(Rect(0, 0, width, height), canvas, Rect(left, top, left + width, top + height));
  }
  // After disposal 2 the canvas was just captured above, so it already shows the background.
  if (previousDisposal_ != 2) canvas.Draw(x, y, *background_);

  // Edges are scaled and rounded, not sizes, so neighbouring frames meet without a gap. At scale
  // 1.5 a frame with Left 33 and Width 34 spans 50 to 101, and one starting at 67 also begins at
  // 101.
  const TRect scaled = Rect(int(std::lround(frame->Left * scaleX)), int(std::lround(frame->Top * scaleY)),
                            int(std::lround((frame->Left + frame->Width) * scaleX)),
                            int(std::lround((frame->Top + frame->Height) * scaleY)));
  canvas.StretchDraw(Rect(scaled.Left + x, scaled.Top + y, scaled.Right + x, scaled.Bottom + y), *frame->Bitmap);
  // Frames accumulate on the background unless they restore it.
  if (frame->DisposalMethod != 2) background_->Canvas().StretchDraw(scaled, *frame->Bitmap);
}

}  // namespace vero::foundation

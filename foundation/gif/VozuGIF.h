#pragma once
// Control that shows an animated GIF file: it owns the image, advances its
// frames from a 50 ms timer and draws the current frame, scaled to the
// control, when the window paints it.

#include <memory>
#include <string>

#include "foundation/gif/Controls.h"
#include "foundation/gif/GIFImage.h"
#include "foundation/runtime/EventLoop.h"

namespace vero::foundation {

class TVozuGIF : public TControl {
 public:
  // 100 × 100, opaque, inactive, with an empty image. The clock is the one
  // the images loaded later run on.
  explicit TVozuGIF(TMillisecondClock clock = timeGetTime);
  ~TVozuGIF() override;

  bool Active() const { return active_; }
  void SetActive(bool value);

  const std::string& Filename() const { return filename_; }
  void SetFilename(const std::string& value) { LoadFromFile(value); }
  void LoadFromFile(const std::string& fileName);

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool IsAnimated() const { return image_->Animated(); }

  int Repetitions() const { return repetitions_; }
  void SetRepetitions(int value) { repetitions_ = value; }
  int StartFrame() const { return image_->FirstFrame(); }
  void SetStartFrame(int value) { image_->SetFirstFrame(value); }
  int StopFrame() const { return image_->LastFrame(); }
  void SetStopFrame(int value) { image_->SetLastFrame(value); }

  void Start();
  void Stop();

  // Draws the current frame. The canvas is the control's own surface: its
  // origin is the control's top-left corner and it already holds what lies
  // under the control.
  void Paint(TCanvas& canvas);

  TNotifyEvent OnStart;
  TNotifyEvent OnStop;
  TNotifyEvent OnLoop;
  TNotifyEvent OnChangeFrame;

  const TGIFImage& Image() const { return *image_; }
  // The window's event loop fires it.
  vero::rtl::TTimer& Timer() { return *timer_; }

 private:
  void TimerTick();

  TMillisecondClock clock_;
  bool active_ = false;
  std::string filename_;
  bool autoSize_ = true;
  bool transparent_ = false;
  int repetitions_ = 0;
  std::unique_ptr<TGIFImage> image_;
  std::unique_ptr<vero::rtl::TTimer> timer_;
};

}  // namespace vero::foundation

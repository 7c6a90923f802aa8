/*
 * Plays a GIF inside a control: each timer tick moves the image on by its clock and raises the
 * change events, and Paint draws whatever frame is current. SetActive switches image and timer
 * together; Start, Stop, loading another file and the end of the repetitions go through it.
 */
#include "foundation/gif/VozuGIF.h"

#include "foundation/runtime/Exceptions.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::foundation {

namespace {
constexpr unsigned TimerInterval = 50;  // ms
}

TVozuGIF::TVozuGIF(TMillisecondClock clock)
    : clock_(std::move(clock)), image_(std::make_unique<TGIFImage>()), timer_(std::make_unique<vero::rtl::TTimer>()) {
  SetWidth(100);
  SetHeight(100);
  Exclude(TControlStyleFlag::csAcceptsControls);
  Include(TControlStyleFlag::csOpaque);
  timer_->SetInterval(TimerInterval);
  timer_->SetOnTimer([this](vero::rtl::TComponent*) { TimerTick(); });
  timer_->SetEnabled(false);
}

// The timer goes first because its callback reaches image_ through this object.
TVozuGIF::~TVozuGIF() {
  timer_->SetEnabled(false);
  timer_.reset();
  image_.reset();
}

void TVozuGIF::LoadFromFile(const std::string& fileName) {
  // Naming the file already loaded does nothing, so playback goes on undisturbed.
  if (!filename_.empty() && filename_ == fileName) return;
  SetActive(false);
  // An empty image takes over, so the accessors that dereference image_ still work with an empty
  // name or when loading throws.
  image_ = std::make_unique<TGIFImage>();
  filename_ = fileName;
  if (!fileName.empty()) {
    bool singleFrame = true;
    image_ = TGIFImage::CreateFromFile(fileName, singleFrame, clock_);
    image_->SetLoadedFromFile(true);
    SetAutoSize(autoSize_);
  }
  Invalidate();
}

void TVozuGIF::SetAutoSize(bool value) {
  autoSize_ = value;
  if (value && image_->ImageWidth() > 0 && image_->ImageHeight() > 0) {
    SetHeight(image_->ImageHeight());
    SetWidth(image_->ImageWidth());
    Invalidate();
  }
}

void TVozuGIF::SetTransparent(bool value) {
  transparent_ = value;
  if (value)
    Exclude(TControlStyleFlag::csOpaque);
  else
    Include(TControlStyleFlag::csOpaque);
}

void TVozuGIF::SetActive(bool value) {
  // Returning on no change keeps OnStart and OnStop to real transitions.
  if (value == active_) return;
  if (value) {
    if (image_->FrameCount() == 0) throw vero::rtl::Exception(VozuStr("Arquivo GIF n\xE3o informado"));
    image_->SetCurrentFrameNumber(StartFrame());
  }
  active_ = value;
  image_->SetAnimating(value);
  timer_->SetEnabled(value);
  if (value) {
    TimerTick();
    Invalidate();
    if (OnStart) OnStart(this);
  } else {
    if (OnStop) OnStop(this);
  }
}

void TVozuGIF::Start() {
  if (active_) Stop();
  SetActive(true);
}

void TVozuGIF::Stop() { SetActive(false); }

void TVozuGIF::TimerTick() {
  if (!image_) {
    timer_->SetEnabled(false);
    return;
  }
  // A control on a hidden page keeps its timer but shows no progress.
  if (!ParentChainVisible()) return;

  // Taken before the advance, so the comparisons below can tell whether a frame or loop change has
  // happened.
  const int frame = image_->CurrentFrameNumber();
  const int loop = image_->LoopCounter();
  // A stop frame of 0 stands for the last frame. With 3 repetitions and 10 frames, playback ends
  // on a tick that finds the loop counter at 3 or more and the frame at 10 or more; 0 repetitions
  // set no limit.
  const int loopEnd = StopFrame() == 0 ? image_->FrameCount() : StopFrame();
  if (repetitions_ > 0 && loop >= repetitions_ && frame >= loopEnd) {
    SetActive(false);
    return;
  }
  if (image_->LoadedFromFile()) image_->AdvanceByClock(this);
  if (image_->CurrentFrameNumber() != frame && OnChangeFrame) OnChangeFrame(this);
  if (image_->LoopCounter() != loop && OnLoop) OnLoop(this);
  if (!image_->Animating() || !Visible()) SetActive(false);
  timer_->SetInterval(TimerInterval);
}

void TVozuGIF::Paint(TCanvas& canvas) {
  // The canvas starts at the control's corner, so the area under the control
  // is at offset (0, 0) of it.
  image_->DrawCurrentFrame(canvas, 0, 0, Width(), Height(), 0, 0);
}

}  // namespace vero::foundation

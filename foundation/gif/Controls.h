#pragma once
// Toolkit-neutral pieces a visual control needs: its place, visibility and
// parent chain, and a repaint request the window answers. Timers are the
// run time's (EventLoop.h).

#include <functional>

namespace vero::foundation {

class TControl;

using TNotifyEvent = std::function<void(TControl* Sender)>;

enum class TControlStyleFlag : unsigned {
  csAcceptsControls = 1u << 0,  // other controls may be placed on it
  csOpaque = 1u << 1,           // covers its whole area: nothing is painted behind it
};

class TControl {
 public:
  TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int value) { left_ = value; }
  void SetTop(int value) { top_ = value; }
  void SetWidth(int value) { width_ = value; }
  void SetHeight(int value) { height_ = value; }

  bool Visible() const { return visible_; }
  void SetVisible(bool value) { visible_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }

  TControl* Parent() const { return parent_; }
  void SetParent(TControl* value) { parent_ = value; }
  // True when the control has a parent and every parent up the chain is visible.
  bool ParentChainVisible() const;

  bool HasStyle(TControlStyleFlag flag) const { return (style_ & unsigned(flag)) != 0; }
  void Include(TControlStyleFlag flag) { style_ |= unsigned(flag); }
  void Exclude(TControlStyleFlag flag) { style_ &= ~unsigned(flag); }

  // Asks the window for a repaint of the control.
  void Invalidate() {
    if (OnInvalidate) OnInvalidate(this);
  }
  // Set by the window that shows the control.
  TNotifyEvent OnInvalidate;

 private:
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TControl* parent_ = nullptr;
  unsigned style_ = 0;
};

inline bool TControl::ParentChainVisible() const {
  if (!parent_) return false;
  for (const TControl* p = parent_; p; p = p->parent_)
    if (!p->visible_) return false;
  return true;
}

}  // namespace vero::foundation

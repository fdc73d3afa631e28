/*
 * Places the bubbles from the top down and hides those out of view, with a check each late frame.
 * Restack must come before ShowThoseInSight, which searches the lower edges that it records. A
 * vertical position of 0 is the newest end.
 */
#include "social/chat/bubble_column.h"

namespace veyra {
namespace {

constexpr float kEndPadding = 8;
constexpr float kSpacing = 5;

}  // namespace

void BubbleColumn::Clear() {
  view_->content().DestroyChildren();
  view_->content().SetHeight(0);
  view_->SetOffset({});
  scrolling_.Kill();
  bottoms_.clear();
  // The next ShowThoseInSight would otherwise hide children that no longer exist.
  firstShown_ = endShown_ = 0;
}

void BubbleColumn::ScrollToNewest(float seconds) {
  Restack();
  scrolling_.Kill();
  const float position = Clamp01(view_->verticalPosition());
  if (position == 0) return;
  scrolling_ = tween::Value(*this, position, 0, seconds, [this](float value) {
                 view_->SetVerticalPosition(value);
               }).SetEase(Ease::Linear);
}

void BubbleColumn::OnLateFrame() {
  Restack();
  ShowThoseInSight();
}

void BubbleColumn::Restack() {
  if (!std::exchange(stale_, false)) return;
  // Read before the heights change, with one unit of slack, so only a view already at the newest
  // end is kept there.
  const bool atNewest = view_->offset().y + 1 >= view_->Range().y;
  float depth = kEndPadding;
  bottoms_.clear();
  for (Node* bubble : view_->content().children()) {
    bubble->SetY(-depth);
    bottoms_.push_back(depth + bubble->size().y);
    depth = bottoms_.back() + kSpacing;
  }
  view_->content().SetHeight(depth - kSpacing + kEndPadding);
  if (atNewest) view_->SetVerticalPosition(0);
}

void BubbleColumn::ShowThoseInSight() {
  const auto reaching = [this](float depth) {
    return static_cast<int>(std::ranges::lower_bound(bottoms_, depth) - bottoms_.begin());
  };
  const float top = view_->offset().y;
  const int first = reaching(top);
  // With lower edges at 48, 103 and 158 and a view 100 high at offset 0, the searches give 0 and
  // 1; the + 1 takes in the bubble cut by the edge, so 0 and 1 are shown.
  const int end = std::min<int>(reaching(top + node().rect().size().y) + 1, bottoms_.size());
  for (int index = firstShown_; index < endShown_; ++index) {
    if (index < first || index >= end) view_->content().child(index).Hide();
  }
  for (int index = first; index < end; ++index) view_->content().child(index).Show();
  firstShown_ = first;
  endShown_ = end;
}

}  // namespace veyra

// A node's rectangle, its transforms and the layout pass.
#include "engine/node.h"

namespace veyra {

Node& Node::At(Vec2 anchor, Vec2 offset) { return SetAnchors(anchor, anchor).SetPosition(offset); }
// One value serves as both pivot and anchor, so the node's own corner meets the same corner of its
// parent and offset is the gap between them.
Node& Node::Dock(Vec2 anchor, Vec2 offset) { return SetPivot(anchor).At(anchor, offset); }
Node& Node::Fill(const Insets& margins) { return Span(kBottomLeft, kTopRight, margins); }

Node& Node::Span(Vec2 min, Vec2 max, const Insets& margins) {
  // The size is added to the stretch between the anchors, so margins go in as a negative one. With
  // a left margin of 10, 40 in total, pivot 0.5 and a parent 200 wide, size_.x is -40 and the
  // position 10 - 20 = -10: the node is 160 wide and starts at 90 - 80 = 10.
  SetAnchors(min, max).SetSize(-margins.Total());
  return SetPosition(Vec2{margins.left, margins.bottom} + size_ * pivot_);
}

Node& Node::Strip(Vec2 edge, float thickness, const Insets& margins) {
  int across = edge.x == 0.5f ? 1 : 0;
  Vec2 min = kBottomLeft;
  Vec2 max = kTopRight;
  min[across] = max[across] = edge[across];
  // The pivot goes first because Span works it into the position. For edge (0.5, 1) that leaves
  // position.y at minus the top margin, which still holds once thickness replaces the height.
  SetPivot(edge).Span(min, max, margins);
  Vec2 size = size_;
  size[across] = thickness;
  return SetSize(size);
}

Node& Node::SetAnchors(Vec2 min, Vec2 max) {
  // Moving both anchors alike keeps the size, so only a changed distance between them needs a
  // layout.
  if (max - min != anchorMax_ - anchorMin_) InvalidatePlace();
  anchorMin_ = min;
  anchorMax_ = max;
  return *this;
}

Node& Node::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) InvalidatePlace();
  return *this;
}

Node& Node::SetPosition(Vec2 position) {
  position_ = position;
  return *this;
}

Node& Node::SetSize(Vec2 size) {
  if (std::exchange(size_, size) != size) InvalidatePlace();
  return *this;
}

Node& Node::SetScale(Vec2 scale) {
  scale_ = scale;
  return *this;
}

Node& Node::SetRotation(float degrees) {
  rotation_ = degrees;
  return *this;
}

Rect Node::rect() const { return RectWithin(parent_ && anchorMin_ != anchorMax_ ? parent_->rect() : Rect{}); }

Rect Node::RectWithin(const Rect& parentRect) const {
  Vec2 size = size_;
  if (parent_ && anchorMin_ != anchorMax_) size += parentRect.size() * (anchorMax_ - anchorMin_);
  return {-size * pivot_, size - size * pivot_};
}

Vec2 Node::AnchorPoint() const {
  return parent_ ? parent_->rect().At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) : Vec2{};
}

Transform Node::ToParent() const { return ToParentWithin(parent_ ? parent_->rect() : Rect{}); }

Transform Node::ToParentWithin(const Rect& parentRect) const {
  Vec2 scale = scale_ * pressScale;
  if (yaw != 0) scale.x *= std::cos(Radians(yaw));
  const Vec2 anchor = parent_ ? parentRect.At(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) : Vec2{};
  return Transform::Of(anchor + position_, rotation_, scale);
}

Transform Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

Transform Node::WorldToParent() const {
  Transform toWorld;
  // Each outer transform goes on the left, so the innermost applies first; the world node's own is
  // left out.
  for (Node* above = parent_; above && !above->isWorld; above = above->parent_) toWorld = above->ToParent() * toWorld;
  return toWorld.Inverse();
}

Vec2 Node::WorldPosition() const {
  Vec2 point = AnchorPoint() + position_;
  for (Node* above = parent_; above && !above->isWorld; above = above->parent_) point = above->ToParent().Apply(point);
  return point;
}

Node& Node::SetWorldPosition(Vec2 position) { return SetPosition(WorldToParent().Apply(position) - AnchorPoint()); }

Node& Node::SetFlex(float flex) {
  flex_ = flex;
  InvalidatePlace();
  return *this;
}

void Node::InvalidateLayout() {
  layoutStale_ = true;
  for (Node* above = parent_; above; above = above->parent_) above->childLayoutStale_ = true;
}

void Node::InvalidatePlace() {
  layoutStale_ = true;
  // A stale parent visits all its shown children and runs its own OnLayout again, so this node is
  // reached as well.
  if (parent_) parent_->InvalidateLayout();
}

void Node::UpdateLayout() {
  // Widths flow down and heights flow up, so a change can take a few rounds to settle.
  constexpr int kMostRounds = 5;
  for (int round = 0; round < kMostRounds; ++round) {
    Vec2 size = rect().size();
    // A stretched node changes size with its parent without a call to its own setters, so the size
    // is compared here.
    if (std::exchange(laidOutSize_, size) != size) layoutStale_ = true;
    if (!layoutStale_ && !childLayoutStale_) return;
    // Cleared before the children run, so that a mark one of them sets on the way up survives into
    // the next round.
    childLayoutStale_ = false;
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (children_[i]->shown_) children_[i]->UpdateLayout();
    }
    if (!std::exchange(layoutStale_, false)) continue;
    for (std::size_t i = 0; i < components_.size(); ++i) {
      if (components_[i]->enabled()) Guarded([&] { components_[i]->OnLayout(); });
    }
  }
}

}  // namespace veyra

/*
 * Moves a content node behind a mask, and keeps a list's few cells bound to the entries in sight.
 * Drag, wheel, bar, glide and layout all end in MoveTo, which clamps the offset and places the
 * bar. The offset is not stored but read back from the content's position. RecyclingList follows
 * that offset once per late frame, sets the content's height for all its entries and hands cells
 * that left the view to entries that came into it.
 */
#include "engine/widgets/scroll_view.h"

namespace veyra {
namespace {

constexpr float kWheelStep = 48;
// The share of speed left after one second; after half a second it is 0.2.
constexpr float kGlideKeptPerSecond = 0.04f;
constexpr float kSlowestGlide = 8;
constexpr float kBarGrip = 10;
constexpr float kBarWidth = 4;
constexpr float kBarMargin = 6;
constexpr float kShortestBar = 28;

Vec2 InSpaceOf(const Node& node, Vec2 canvasVector) { return node.ToCanvas().Inverse().ApplyToVector(canvasVector); }

/// Dragging the bar scrolls through the whole range.
class ScrollBar : public Control {
 public:
  explicit ScrollBar(ScrollView& view) : view_(view) {}

  bool TakesPresses() const override { return false; }
  bool TakesDrag(Vec2) const override { return true; }
  void OnDrag(Vec2, Vec2 moved) override {
    // The distance the bar can move. In a view of 400 the track is 388, so a bar of 194 has 194 to
    // travel, and dragging it 97 scrolls half the range.
    float travel = view_.node().rect().size().y - 2 * kBarMargin - node().size().y;
    if (travel > 0) view_.SetVerticalPosition(view_.verticalPosition() + InSpaceOf(node(), moved).y / travel);
  }

 private:
  ScrollView& view_;
};

}  // namespace

ScrollView::ScrollView(Axes axes, Color barColor) : axes_(axes), content_(node().AddChild("Content")) {
  node().Add<Mask>();
  // With the pivot and anchors at the top left, a position of zero is the unscrolled state, on
  // which offset relies.
  content_->SetPivot(kTopLeft).SetAnchors(axes == Axes::Horizontal ? kBottomLeft : kTopLeft,
                                          axes == Axes::Vertical ? kTopRight : kTopLeft);
  if (axes != Axes::Vertical || barColor.a == 0) return;
  // Stays hidden until MoveTo finds something to scroll.
  bar_ = node().AddChild("Bar").Dock(kTopRight).Hide();
  bar_->Add<ScrollBar>(*this);
  // The visible thumb is narrower than the bar's node, which is what the pointer grips.
  bar_->AddChild("Thumb").Strip(kRight, kBarWidth, {.right = 2}).Add<Box>(barColor, Box::kPill);
}

Vec2 ScrollView::Range() const {
  Vec2 excess = content_->rect().size() - node().rect().size();
  // Never below zero, so that the range is a valid upper bound for the clamp in MoveTo.
  return {axes_ == Axes::Vertical ? 0 : std::max(excess.x, 0.0f),
          axes_ == Axes::Horizontal ? 0 : std::max(excess.y, 0.0f)};
}

Vec2 ScrollView::offset() const { return {-content_->position().x, content_->position().y}; }

void ScrollView::MoveTo(Vec2 offset) {
  Vec2 range = Range();
  content_->SetPosition({-std::clamp(offset.x, 0.0f, range.x), std::clamp(offset.y, 0.0f, range.y)});
  if (!bar_ || !bar_->SetShown(range.y > 0.5f).shown()) return;
  float view = node().rect().size().y;
  float track = view - 2 * kBarMargin;
  // The bar takes the share of the track that the view has of the content: a view of 400 with a
  // range of 400 gives half of 388.
  float length = std::max(track * view / (view + range.y), kShortestBar);
  // Reads the position back from the content, which therefore has to be moved first.
  bar_->SetSize({kBarGrip, length}).SetY(-kBarMargin - (track - length) * (1 - verticalPosition()));
}

void ScrollView::SetOffset(Vec2 offset) {
  velocity_ = {};
  // What was added in this frame must count towards the range.
  content_->UpdateLayout();
  MoveTo(offset);
}

float ScrollView::verticalPosition() const { return Range().y > 0 ? 1 - offset().y / Range().y : 0; }

void ScrollView::SetVerticalPosition(float position) {
  // Range is read for the argument before SetOffset updates the layout itself, so it has to be
  // current already.
  content_->UpdateLayout();
  SetOffset({offset().x, (1 - position) * Range().y});
}

void ScrollView::SetHorizontalPosition(float position) {
  content_->UpdateLayout();
  SetOffset({position * Range().x, offset().y});
}

void ScrollView::CenterOn(const Node& target) {
  content_->UpdateLayout();
  Vec2 away = InSpaceOf(node(), target.CanvasBounds().center() - node().CanvasBounds().center());
  // Offsets grow downwards and node space upwards: a target 100 below the middle has an away.y of
  // -100 and adds 100 to the offset.
  SetOffset(offset() + Vec2{away.x, -away.y});
}

bool ScrollView::TakesDrag(Vec2 direction) const {
  Vec2 range = Range();
  if (axes_ == Axes::Both) return range != Vec2{};
  // A drag mainly along an axis that cannot scroll is refused. Equal parts count as vertical.
  return std::abs(direction.x) > std::abs(direction.y) ? range.x > 0 : range.y > 0;
}

void ScrollView::OnDrag(Vec2, Vec2 moved) {
  Vec2 step = InSpaceOf(node(), moved) * Vec2{-1, 1};
  if (!std::exchange(dragging_, true)) velocity_ = {};
  draggedThisFrame_ += step;
  // SetOffset would clear the velocity that the drag is building up.
  MoveTo(offset() + step);
}

void ScrollView::OnDragEnd() { dragging_ = false; }

bool ScrollView::OnWheel(Vec2 notches) {
  if (Range() == Vec2{}) return false;
  // A horizontal view also scrolls by the vertical wheel: one notch down, -1, moves it 48 to the
  // right.
  Vec2 step = axes_ == Axes::Horizontal ? Vec2{notches.x - notches.y, 0} : Vec2{notches.x, -notches.y};
  SetOffset(offset() + step * kWheelStep);
  return true;
}

void ScrollView::OnAnimate() {
  float seconds = GameTime().unscaledDelta;
  // The time is a divisor below.
  if (seconds <= 0) return;
  Vec2 dragged = std::exchange(draggedThisFrame_, {});
  if (dragging_) {
    // Blending evens out uneven moves, and a pointer held still soon loses its speed: 1000 falls
    // to 600 and then 360, so a release after a pause barely glides.
    velocity_ = Lerp(velocity_, dragged / seconds, 0.4f);
  } else if (velocity_.Length() < kSlowestGlide || GameInput().PointerPressed()) {
    // A press catches a gliding view.
    velocity_ = {};
  } else {
    MoveTo(offset() + velocity_ * seconds);
    velocity_ = velocity_ * std::pow(kGlideKeptPerSecond, seconds);
  }
}

// A change of size can leave the old offset out of range or the bar at the wrong length.
void ScrollView::OnLayout() { MoveTo(offset()); }

void ScrollView::OnHide() {
  velocity_ = {};
  dragging_ = false;
}

RecyclingList::RecyclingList(const GridOptions& grid) : grid_(grid), view_(node().Require<ScrollView>()) {}

void RecyclingList::SetCount(int count) {
  count_ = count;
  // Cells without an entry count as spare, so the pass below binds them again but reuses their
  // nodes.
  for (Cell& cell : cells_) cell.index = -1;
  OnLateFrame();
}

void RecyclingList::Clear() {
  count_ = 0;
  for (Cell& cell : cells_) {
    if (cell.node) cell.node->Destroy();
  }
  cells_.clear();
  OnLateFrame();
}

Node* RecyclingList::CellAt(int index) const {
  // The index must not be negative, since -1 would find a spare cell.
  auto cell = std::ranges::find(cells_, index, &Cell::index);
  return cell == cells_.end() ? nullptr : cell->node.get();
}

void RecyclingList::OnLateFrame() {
  Vec2 view = node().rect().size();
  GridOptions grid = grid_;
  // Worked out on a copy, so that the cells follow later changes of the view's width.
  if (grid.cell.x <= 0) grid.cell.x = view.x - grid.padding.Total().x;
  view_->content().SetHeight(grid.HeightFor(count_, view.x));
  int columns = grid.ColumnsIn(view.x);
  float pitch = grid.cell.y + grid.spacing.y;
  // The offset may still belong to a longer list, so it is held to the new range.
  float top = std::min(view_->offset().y, view_->Range().y) - grid.padding.top;
  // With a pitch of 72, a top of 150, a view of 300 and no spare rows, rows 2 to 6 are bound; in
  // three columns those are entries 6 to 20.
  int first = std::max(static_cast<int>(top / pitch) - spareRows, 0) * columns;
  int end = std::min((static_cast<int>((top + view.y) / pitch) + 1 + spareRows) * columns, count_);

  // Cells out of sight are released before any are looked for, so that entering entries take them
  // over instead of building more.
  for (Cell& cell : cells_) {
    if (cell.index < first || cell.index >= end) cell.index = -1;
  }
  for (int index = first; index < end; ++index) {
    Node* cell = CellAt(index);
    bool isNew = !cell;
    if (isNew) {
      auto spare = std::ranges::find(cells_, -1, &Cell::index);
      if (spare == cells_.end()) spare = cells_.insert(spare, {view_->content().Spawn(cellName, buildCell)});
      spare->index = index;
      cell = &spare->node->Show();
    }
    // Placed in every pass but bound only on taking a new entry, after it has its size. `bindCell`
    // must be set before there are entries.
    cell->SetPivot(kCenter).At(kTopLeft, grid.CellCenter(index, view.x)).SetSize(grid.cell);
    if (isNew) bindCell(*cell, index);
  }
  for (Cell& cell : cells_) {
    if (cell.node->SetShown(cell.index >= 0).shown()) continue;
    // A spare cell gets its common name back, as binding may have changed it.
    cell.node->name = cellName;
  }
}

}  // namespace veyra

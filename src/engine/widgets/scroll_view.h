// Scrolling by drag, wheel and bar, and a list that recycles its cells.
#pragma once

#include <vector>

#include "engine/input.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace veyra {

class ScrollView : public Placeable<ScrollView, Control> {
 public:
  enum class Axes { Vertical, Horizontal, Both };

  explicit ScrollView(Axes axes = Axes::Vertical, Color barColor = kClear);

  /// Hangs from the top left corner and spans the axis that does not scroll. Give it a size, or a layout that fits it.
  Node& content() const { return *content_; }
  /// How far the content has been moved from its top left end, in units.
  Vec2 offset() const;
  void SetOffset(Vec2 offset);
  /// 1 at the top and 0 at the bottom.
  float verticalPosition() const;
  void SetVerticalPosition(float position);
  /// 0 at the left and 1 at the right.
  void SetHorizontalPosition(float position);
  /// Moves a descendant of the content as near to the middle of the view as it can go.
  void CenterOn(const Node& target);
  /// How far it can scroll along each axis.
  Vec2 Range() const;

  bool TakesPresses() const override { return false; }
  bool TakesDrag(Vec2 direction) const override;
  void OnDrag(Vec2 point, Vec2 moved) override;
  void OnDragEnd() override;
  bool OnWheel(Vec2 notches) override;
  void OnAnimate() override;
  void OnLayout() override;
  void OnHide() override;

 private:
  void MoveTo(Vec2 offset);

  Axes axes_;
  Ref<Node> content_;
  Ref<Node> bar_;
  Vec2 velocity_;
  Vec2 draggedThisFrame_;
  bool dragging_ = false;
};

/// A long grid or list in a vertical scroll view that keeps only the cells in sight. Add it to the view's node.
class RecyclingList : public Component {
 public:
  /// A cell width of 0 makes one column of the full width.
  explicit RecyclingList(const GridOptions& grid);

  /// Also the name of a cell that shows nothing; `bindCell` may rename the others.
  std::string cellName = "Cell";
  Template buildCell;
  /// Rows bound beyond each edge of the view, so that a short scroll finds them ready.
  int spareRows = 0;
  /// Shows entry `index` in a cell that may have shown another.
  std::function<void(Node& cell, int index)> bindCell;

  int count() const { return count_; }
  /// Binds every cell in sight anew.
  void SetCount(int count);
  void Refresh() { SetCount(count_); }
  /// No entries, and no cells: the next entries get cells built anew.
  void Clear();
  /// The cell that shows an entry, while it is in sight.
  Node* CellAt(int index) const;

  void OnLateFrame() override;

 private:
  struct Cell {
    Ref<Node> node;
    int index = -1;
  };

  GridOptions grid_;
  Ref<ScrollView> view_;
  std::vector<Cell> cells_;
  int count_ = 0;
};

}  // namespace veyra

// Rows, columns and grids. Each places its node's shown children, and runs only when something in it has changed.
#pragma once

#include "engine/node.h"

namespace veyra {

struct StackOptions {
  float spacing = 8;
  Insets padding;
  Vec2 align = kCenter;    ///< Where the children lie in the room that is left: kLeft, kTop, kTopLeft…
  bool stretch = false;    ///< Children take the full height of a row, or the full width of a column.
  bool fitWidth = false;   ///< The node's own width follows its content.
  bool fitHeight = false;  ///< Likewise its height.
};

/// Children keep their own size, but for `stretch` and Node::SetFlex.
class Stack : public Placeable<Stack> {
 public:
  enum class Axis { Row, Column };

  Stack(Axis axis, const StackOptions& options) : options(options), axis_(axis) {}

  StackOptions options;

  void OnShow() override { node().InvalidateLayout(); }
  void OnLayout() override;

 private:
  Axis axis_;
};

struct GridOptions {
  Vec2 cell{64, 64};
  Vec2 spacing{8, 8};
  Insets padding;
  int columns = 0;      ///< 0: as many as fit.
  float alignX = 0.5f;  ///< Where the block of columns lies in the width.
  bool fitHeight = true;

  int ColumnsIn(float width) const;
  /// The centre of a cell, from the top left corner of a grid of that width.
  Vec2 CellCenter(int index, float width) const;
  float HeightFor(int count, float width) const;
};

/// Fills rows from the top left, and gives each child the cell's size.
class Grid : public Placeable<Grid> {
 public:
  explicit Grid(const GridOptions& options) : options(options) {}

  GridOptions options;

  void OnLayout() override;
};

/// Shrinks its node, never enlarging it, until the node's rectangle fits inside the parent's.
class ShrinkToFit : public Component {
 public:
  void OnLateFrame() override;
};

}  // namespace veyra

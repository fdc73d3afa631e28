/*
 * Computes sizes and positions for the children of rows, columns and grids. A Stack first measures
 * its children, then resizes its own node if asked to, and only then shares out and aligns the
 * room that is left. Grid takes its places from the arithmetic in GridOptions, which needs no node
 * and so also serves lists that build only some of their cells. ShrinkToFit changes the scale
 * instead, once per late frame. Hidden children leave no gap in a Stack or a Grid.
 */
#include "engine/widgets/layout.h"

namespace veyra {
namespace {

std::vector<Node*> LaidOutChildren(const Node& node) {
  std::vector<Node*> children = node.children();
  std::erase_if(children, [](const Node* child) { return !child->shown(); });
  return children;
}

/// Gives a node a real extent along one axis, whatever its anchors add.
void SetExtent(Node& node, int axis, float extent) {
  float missing = extent - node.rect().size()[axis];
  if (std::abs(missing) < 1e-3f) return;
  Vec2 size = node.size();
  // Between separate anchors the size is added to their span, so only the difference is applied.
  // With a span of 200 and a size of -20 the extent is 180; asking for 150 makes the size -50.
  size[axis] = node.anchorMin()[axis] == node.anchorMax()[axis] ? extent : size[axis] + missing;
  node.SetSize(size);
}

}  // namespace

void Stack::OnLayout() {
  const int along = axis_ == Axis::Row ? 0 : 1;
  const int across = 1 - along;
  const bool fits[] = {options.fitWidth, options.fitHeight};
  std::vector<Node*> children = LaidOutChildren(node());

  Vec2 content;
  float totalFlex = 0;
  // The count is unsigned, so an empty stack must not reach the subtraction.
  content[along] = children.empty() ? 0 : options.spacing * (children.size() - 1);
  for (Node* child : children) {
    child->SetAnchors(kTopLeft, kTopLeft);
    totalFlex += child->flex();
    if (child->flex() == 0) content[along] += child->size()[along];
    content[across] = std::max(content[across], child->size()[across]);
  }
  // This must come before the room is read. A node fitted along its axis has nothing to spare, so
  // its flexible children get no extent.
  for (int axis : {0, 1}) {
    if (fits[axis]) SetExtent(node(), axis, content[axis] + options.padding.Total()[axis]);
  }

  // From here on distances run right and down from the top left corner.
  Vec2 room = node().rect().size() - options.padding.Total();
  Vec2 align{options.align.x, 1 - options.align.y};
  float spare = room[along] - content[along];
  // Flexible children use up the spare room, so there is nothing to align. In a room of 266 with
  // content of 66, flexes of 1 and 3 get 50 and 150.
  float cursor = totalFlex > 0 ? 0 : spare * align[along];
  for (Node* child : children) {
    if (child->flex() > 0) SetExtent(*child, along, std::max(spare, 0.0f) * child->flex() / totalFlex);
    if (options.stretch) SetExtent(*child, across, room[across]);
    Vec2 size = child->size();
    Vec2 corner;
    corner[along] = cursor;
    corner[across] = (room[across] - size[across]) * align[across];
    corner += {options.padding.left, options.padding.top};
    child->SetPosition({corner.x + size.x * child->pivot().x, -corner.y - size.y * (1 - child->pivot().y)});
    cursor += size[along] + options.spacing;
  }
}

int GridOptions::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  // The last column needs no gap after it, hence the extra spacing. Five cells of 64 with gaps of
  // 8 need 352: (352 + 8 + 0.01) / 72 gives 5, and the 0.01 absorbs rounding.
  return std::max(
      1, static_cast<int>((width - padding.Total().x + spacing.x + 0.01f) / std::max(cell.x + spacing.x, 1e-3f)));
}

Vec2 GridOptions::CellCenter(int index, float width) const {
  int count = ColumnsIn(width);
  Vec2 pitch = cell + spacing;
  float left = padding.left + (width - padding.Total().x - (count * pitch.x - spacing.x)) * alignX;
  return {left + index % count * pitch.x + cell.x / 2, -padding.top - index / count * pitch.y - cell.y / 2};
}

float GridOptions::HeightFor(int count, float width) const {
  int rows = (count + ColumnsIn(width) - 1) / ColumnsIn(width);
  return padding.Total().y + std::max(rows * (cell.y + spacing.y) - spacing.y, 0.0f);
}

void Grid::OnLayout() {
  float width = node().rect().size().x;
  int index = 0;
  for (Node* child : LaidOutChildren(node())) {
    // The position is that of the pivot, so it is shifted from the cell's centre by the pivot's
    // distance from the middle.
    Vec2 place = options.CellCenter(index++, width) + options.cell * (child->pivot() - kCenter);
    child->At(kTopLeft, place).SetSize(options.cell);
  }
  if (options.fitHeight) SetExtent(node(), 1, options.HeightFor(index, width));
}

void ShrinkToFit::OnLateFrame() {
  Vec2 room = node().parent()->rect().size();
  Vec2 size = node().rect().size();
  // An empty rectangle keeps its scale, since its size is a divisor. A node of 400 by 200 in a
  // parent of 300 by 300 is scaled to 0.75.
  if (size.x > 0 && size.y > 0) node().SetScale(std::min({1.0f, room.x / size.x, room.y / size.y}));
}

}  // namespace veyra

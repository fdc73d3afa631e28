/*
 * Takes a snapshot of the node tree and answers what can be read or touched in it. The constructor
 * brings the layout up to date, and Look then walks the tree, parents before children, noting each
 * node's visible bounds and whether it hides what lies behind. Texts uses that order to drop
 * covered labels, while Reach asks the engine's input what a finger would really hit. The notes
 * hold plain node pointers, so a Sight must not be kept while the tree changes.
 */
#include "drive/sight.h"

#include <charconv>

#include "engine/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_layout.h"

namespace veyra {
namespace {

constexpr float kFaintest = 0.05f;
constexpr float kOpaque = 0.98f;

// A node counts as within itself, and a null node is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
  while (node && node != &ancestor) node = node->parent();
  return node != nullptr;
}

// A zero width or height still passes; only a negative size, with max below min, is refused.
bool HasArea(const Rect& rect) { return rect.size().x >= 0 && rect.size().y >= 0; }

bool IsUsable(const Node* node) {
  if (!node) return false;
  // A node without a control that takes presses passes as well; one unusable control among several
  // is enough to fail.
  return std::ranges::all_of(node->components(), [](Component* component) {
    auto* control = dynamic_cast<Control*>(component);
    return !control || !control->TakesPresses() || control->usable();
  });
}

bool Hides(const Node& node, float alpha) {
  return node.touchTarget && std::ranges::any_of(node.graphics, [&](Graphic* graphic) {
           auto* image = dynamic_cast<Image*>(graphic);
           bool fills =
               image ? image->sprite && image->mode != Image::Mode::Fit : dynamic_cast<Box*>(graphic) != nullptr;
           // Both alphas count together: 0.99 in a group at 0.98 gives about 0.97, which no longer
           // covers.
           return fills && graphic->enabled() && graphic->alpha() * alpha >= kOpaque;
         });
}

}  // namespace

Sight::Sight(Engine& engine) : engine_(engine) {
  engine.root().UpdateLayout();
  Look(engine.root(), {}, engine.root().rect(), 1);
}

void Sight::Look(Node& node, const Transform& toCanvas, Rect clip, float alpha) {
  // Groups multiply down the tree: 0.5 within 0.5 leaves 0.25 for the children.
  if (node.group) alpha *= node.group->alpha;
  // A control that has faded out may still wait for the tap that brings it back.
  bool unseen = alpha < kFaintest && !(node.touchTarget && node.Get<Control>());
  // Leaves out the children too. The determinant test drops whatever is scaled to nothing or has a
  // broken transform.
  if (!node.shown() || unseen || !std::isnormal(toCanvas.Determinant())) return;
  Rect bounds = toCanvas.Bounds(node.rect()).Intersection(clip);
  // Noted even when the bounds are empty, because children can reach beyond a parent that is not a
  // mask.
  seen_.push_back({&node, bounds, clip, Hides(node, alpha)});
  if (node.mask) clip = bounds;
  if (!HasArea(clip)) return;
  for (int i = 0; i < node.childCount(); ++i) Look(node.child(i), toCanvas * node.child(i).ToParent(), clip, alpha);
}

std::vector<SeenText> Sight::Texts() const {
  std::vector<SeenText> texts;
  std::vector<Rect> covers;
  // Goes from front to back, so covers holds just what is drawn later than the current node.
  for (auto seen = seen_.rbegin(); seen != seen_.rend(); ++seen) {
    for (Graphic* graphic : seen->node->graphics) {
      auto* label = dynamic_cast<Label*>(graphic);
      if (!label || !label->enabled() || label->alpha() < kFaintest || label->text().empty()) continue;
      Vec2 size = label->layout().size;
      Rect block{label->TextOrigin() - Vec2{0, size.y}, label->TextOrigin() + Vec2{size.x, 0}};
      Rect bounds = seen->node->ToCanvas().Bounds(block).Intersection(seen->clip);
      // The centre decides: a label covered only at its edge still counts as seen.
      bool covered = std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(bounds.center()); });
      if (HasArea(bounds) && !covered) texts.push_back({seen->node, label->VisibleText(), bounds});
    }
    // Added after the node's own labels, so that a node does not cover its own text.
    if (seen->opaque) covers.push_back(seen->bounds);
  }
  // Back to tree order, on which the counting in Find depends.
  std::ranges::reverse(texts);
  return texts;
}

std::optional<Reachable> Sight::Reach(Node& node, const Rect& bounds, bool pressable) const {
  if (!HasArea(bounds)) return std::nullopt;
  const Input& input = engine_.input();
  // The centre is tried first; the other places find a target that is partly covered.
  for (Vec2 place : {kCenter, {0.5, 0.8}, {0.5, 0.2}, {0.2, 0.5}, {0.8, 0.5}, {0.05, 0.95}, {0.95, 0.05}}) {
    Vec2 point = bounds.At(place);
    Node* hit = pressable ? input.PressTarget(point) : input.HitTest(point);
    if (!hit || (pressable && !IsUsable(hit))) continue;
    // A control is pressed itself; anything else through the control that it lies on, or that lies in it.
    bool reached = pressable && node.Get<Control>() ? hit == &node : IsWithin(hit, node) || IsWithin(&node, *hit);
    if (reached) return Reachable{&node, point, bounds};
  }
  return std::nullopt;
}

std::vector<Reachable> Sight::Controls() const {
  std::vector<Reachable> controls;
  for (const Seen& seen : seen_) {
    auto* control = seen.node->touchTarget ? seen.node->Get<Control>() : nullptr;
    if (!control || !control->usable()) continue;
    // A control that takes no presses is looked for with the plain hit test instead.
    if (auto reachable = Reach(*seen.node, seen.bounds, control->TakesPresses())) controls.push_back(*reachable);
  }
  return controls;
}

std::optional<Reachable> Sight::Find(std::string_view target, bool pressable) const {
  int place = 1;
  // A '#' inside quotes belongs to the text: "Level #3" is searched for whole, while "Play"#2 asks
  // for the second.
  if (std::size_t mark = target.rfind('#'); mark != target.npos && !target.ends_with('"')) {
    std::from_chars(target.data() + mark + 1, target.data() + target.size(), place);
    target = target.substr(0, mark);
  }
  std::vector<std::pair<Node*, Rect>> candidates;
  if (target.size() >= 2 && target.starts_with('"') && target.ends_with('"')) {
    std::string_view wanted = target.substr(1, target.size() - 2);
    std::vector<SeenText> texts = Texts();
    std::erase_if(texts, [&](const SeenText& seen) { return seen.text.find(wanted) == seen.text.npos; });
    // The whole text counts before a part of another.
    std::ranges::stable_partition(texts, [&](const SeenText& seen) { return seen.text == wanted; });
    for (const SeenText& seen : texts) candidates.emplace_back(seen.node, seen.bounds);
  } else {
    for (const Seen& seen : seen_) {
      if (seen.node->name == target) candidates.emplace_back(seen.node, seen.bounds);
    }
  }
  for (const auto& [node, bounds] : candidates) {
    auto reachable = Reach(*node, bounds, pressable);
    // Only candidates within reach are counted, so if the first of three is covered, #2 gives the
    // third.
    if (reachable && --place == 0) return reachable;
  }
  return std::nullopt;
}

}  // namespace veyra

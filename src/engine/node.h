// The scene tree. Every node has a rectangle inside its parent's; siblings are drawn in order, the last on top.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace veyra {

class Graphic;
class Group;
class Mask;

/// Fills a new node: the pattern of a list's row or of a spawned object.
using Template = std::function<void(Node&)>;

class Node : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;
  bool touchTarget = false;  ///< Catches the pointer inside its rectangle, so that nothing behind it does.
  bool greyed = false;       ///< Drawn without colour, and its descendants too.
  float yaw = 0;             ///< Degrees about the y axis, seen as a narrowing.
  float pressScale = 1;      ///< Multiplies the scale; a button's press uses it, and so disturbs no other scaling.
  /// While its press scale is not one, it and all it holds are drawn at their full size and shown scaled, what stays
  /// the same from pictures drawn once: for a panel that grows into place.
  bool pressedAsPicture = false;

  // --- The tree
  /// A new last child: shown, centred in this node, of size 0.
  Node& AddChild(std::string name);
  /// A new last child filled by the template. Its components have had OnCreate and OnShow when this returns.
  Node& Spawn(std::string name, const Template& build);
  Node* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Node& child(int index) const { return *children_.at(index); }
  /// A copy, so that the loop over it may destroy or move them.
  std::vector<Node*> children() const;
  /// The first descendant of that name, depth first.
  Node* Find(std::string_view name) const;
  /// Visits this node and every descendant, shown or not. The visit must not change the tree.
  void ForEach(const std::function<void(Node&)>& visit);
  /// Keeps the anchors and the anchored position; with `keepPlace`, keeps where it is seen instead.
  void SetParent(Node& parent, bool keepPlace = false);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  /// Keeps this node above every sibling of a lower layer, whenever they are added. The default is 0.
  Node& SetLayer(int layer);
  /// Moves the node to the tree that survives scene changes.
  void KeepAcrossScenes();
  /// Hides it, takes it from its parent and empties every Ref to it at once. The memory stays until the frame's end.
  void Destroy();
  void DestroyChildren();

  bool shown() const { return shown_; }
  /// Shown, and all its parents too.
  bool shownInTree() const { return shownInTree_; }
  Node& SetShown(bool shown);
  Node& Show() { return SetShown(true); }
  Node& Hide() { return SetShown(false); }

  // --- Components
  template <class T, class... Args>
  T& Add(Args&&... args) {
    BeginAdding();
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component, detail::HooksOf<T>());
    return *component;
  }
  /// T may be any base of a component, an interface too.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Like Get, but throws when there is none.
  template <class T>
  T& Require() const {
    if (T* match = Get<T>()) return *match;
    ThrowEmptyRef(__PRETTY_FUNCTION__);
  }
  /// The search includes this node, and hidden ones.
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> matches;
    ForEach([&](Node& node) {
      for (const auto& component : node.components_) {
        if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
      }
    });
    return matches;
  }
  template <class T>
  T* GetInChildren() {
    auto matches = GetAllInChildren<T>();
    return matches.empty() ? nullptr : matches.front();
  }
  template <class T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  std::vector<Component*> components() const;

  // --- The rectangle
  /// Puts the pivot at `offset` from a place of the parent: `At(kBottomRight, {-80, 36})`.
  Node& At(Vec2 anchor, Vec2 offset = {});
  /// Like At, with the pivot moved to the same place of this node, so that the offset is a margin between edges.
  Node& Dock(Vec2 anchor, Vec2 offset = {});
  /// Stretches over the parent.
  Node& Fill(const Insets& margins = {});
  /// Stretches along one edge of the parent (kTop, kBottom, kLeft or kRight) with the given thickness.
  Node& Strip(Vec2 edge, float thickness, const Insets& margins = {});
  /// Stretches between two places of the parent: `Span(kBottomLeft, kTop)` is its left half.
  Node& Span(Vec2 anchorMin, Vec2 anchorMax, const Insets& margins = {});

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Node& SetAnchors(Vec2 min, Vec2 max);
  Vec2 pivot() const { return pivot_; }
  Node& SetPivot(Vec2 pivot);
  /// The anchored position: from the anchors to the pivot.
  Vec2 position() const { return position_; }
  Node& SetPosition(Vec2 position);
  Node& SetX(float x) { return SetPosition({x, position_.y}); }
  Node& SetY(float y) { return SetPosition({position_.x, y}); }
  /// What the rectangle has beyond the span of its anchors; simply its size when they meet.
  Vec2 size() const { return size_; }
  Node& SetSize(Vec2 size);
  Node& SetWidth(float width) { return SetSize({width, size_.y}); }
  Node& SetHeight(float height) { return SetSize({size_.x, height}); }
  Vec2 scale() const { return scale_; }
  Node& SetScale(Vec2 scale);
  Node& SetScale(float scale) { return SetScale({scale, scale}); }
  /// Degrees, anticlockwise.
  float rotation() const { return rotation_; }
  Node& SetRotation(float degrees);

  /// The rectangle in the node's own space, whose origin is the pivot.
  Rect rect() const;
  Transform ToParent() const;
  /// The same, from the parent's rectangle, which they would otherwise work out again all the way up: for a walk down
  /// the tree that has it at hand.
  Rect RectWithin(const Rect& parentRect) const;
  Transform ToParentWithin(const Rect& parentRect) const;
  /// To canvas units, from the canvas's bottom left corner.
  Transform ToCanvas() const;
  Rect CanvasBounds() const { return ToCanvas().Bounds(rect()); }
  /// The pivot in the world of the camera this node is under; under none, on the canvas.
  Vec2 WorldPosition() const;
  Node& SetWorldPosition(Vec2 position);

  // --- Layout (see widgets/layout.h)
  /// A share of the room that a row or column has left over; 0 keeps the node's own size.
  float flex() const { return flex_; }
  Node& SetFlex(float flex);
  /// Has OnLayout called on this node's components before the next drawing.
  void InvalidateLayout();
  /// Lays out what has changed under this node now, for code that needs the resulting sizes.
  void UpdateLayout();

  // What drawing and input look for on every node, kept at hand by the components themselves.
  std::vector<Graphic*> graphics;
  Group* group = nullptr;
  Mask* mask = nullptr;
  bool isWorld = false;

 private:
  friend class Component;

  void BeginAdding();
  void Adopt(Component* component, detail::Hooks hooks);
  Node& Insert(std::unique_ptr<Node> child);
  std::unique_ptr<Node> TakeFromParent();
  void RefreshShown();
  void InvalidatePlace();
  Vec2 AnchorPoint() const;
  Transform WorldToParent() const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec2 anchorMin_ = kCenter;
  Vec2 anchorMax_ = kCenter;
  Vec2 pivot_ = kCenter;
  Vec2 position_;
  Vec2 size_;
  Vec2 scale_{1, 1};
  Vec2 laidOutSize_;
  float rotation_ = 0;
  float flex_ = 0;
  int layer_ = 0;
  bool shown_ = true;
  bool shownInTree_ = true;
  bool dying_ = false;
  bool layoutStale_ = true;
  bool childLayoutStale_ = false;
};

/// Lets a widget be placed in the expression that makes it: `kit::Body(card, "Hint").At(kTop, {0, -30})`.
template <class Self, class Base = Component>
class Placeable : public Base {
 public:
  Self& At(Vec2 anchor, Vec2 offset = {}) { return Chain(this->node().At(anchor, offset)); }
  Self& Dock(Vec2 anchor, Vec2 offset = {}) { return Chain(this->node().Dock(anchor, offset)); }
  Self& Fill(const Insets& margins = {}) { return Chain(this->node().Fill(margins)); }
  Self& Strip(Vec2 edge, float thickness, const Insets& margins = {}) {
    return Chain(this->node().Strip(edge, thickness, margins));
  }
  Self& Span(Vec2 min, Vec2 max, const Insets& margins = {}) { return Chain(this->node().Span(min, max, margins)); }
  Self& SetSize(Vec2 size) { return Chain(this->node().SetSize(size)); }
  Self& SetFlex(float flex) { return Chain(this->node().SetFlex(flex)); }
  Self& Show() { return Chain(this->node().Show()); }
  Self& Hide() { return Chain(this->node().Hide()); }
  /// A widget can stand wherever a node is asked for, as a parent for one.
  operator Node&() const { return this->node(); }

 private:
  Self& Chain(Node&) { return static_cast<Self&>(*this); }
};

}  // namespace veyra

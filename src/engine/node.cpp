/*
 * Keeps the scene tree: how nodes are added, moved, found, shown and destroyed. A parent owns its
 * children, and a move takes a node out with TakeFromParent and hands it to Insert, which places
 * it by layer and refreshes what it inherits. Visibility is cached in each node and pushed down
 * the tree when it changes. Destroyed nodes pass to the Lifecycle, which holds their memory until
 * it frees the buried.
 */
#include "engine/node.h"

#include "engine/engine.h"
#include "engine/lifecycle.h"

namespace veyra {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

Node& Node::AddChild(std::string childName) { return Insert(std::make_unique<Node>(std::move(childName))); }

Node& Node::Spawn(std::string childName, const Template& build) {
  Lifecycle& lifecycle = Lifecycle::Current();
  // Limits CreatePending to what this build adds, so a Spawn inside another build leaves the outer
  // one's components pending.
  std::size_t mark = lifecycle.PendingMark();
  Node& spawned = AddChild(std::move(childName));
  build(spawned);
  lifecycle.CreatePending(mark);
  return spawned;
}

Node& Node::Insert(std::unique_ptr<Node> added) {
  // Steps back over higher layers only: among layers 0, 0, 5 a new node of layer 0 goes in at
  // index 2, above its equals and below the 5.
  auto place = children_.end();
  while (place != children_.begin() && place[-1]->layer_ > added->layer_) --place;
  Node& inserted = **children_.insert(place, std::move(added));
  inserted.parent_ = this;
  inserted.InvalidatePlace();
  inserted.RefreshShown();
  return inserted;
}

// Needs a parent. It leaves parent_ set, and callers such as SetSiblingIndex still use it after
// the node is out.
std::unique_ptr<Node> Node::TakeFromParent() {
  auto place = parent_->children_.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_->InvalidateLayout();
  return self;
}

std::vector<Node*> Node::children() const {
  std::vector<Node*> copy;
  copy.reserve(children_.size());
  for (const auto& each : children_) copy.push_back(each.get());
  return copy;
}

Node* Node::Find(std::string_view wanted) const {
  for (const auto& each : children_) {
    if (each->name == wanted) return each.get();
    if (Node* deeper = each->Find(wanted)) return deeper;
  }
  return nullptr;
}

void Node::ForEach(const std::function<void(Node&)>& visit) {
  visit(*this);
  for (const auto& each : children_) each->ForEach(visit);
}

void Node::SetParent(Node& parent, bool keepPlace) {
  if (dying_) return;
  // Checked before anything is detached, so a refused move leaves the tree as it was.
  for (Node* above = &parent; above; above = above->parent_) {
    if (above == this) throw std::logic_error("A node cannot be put under itself: " + name);
  }
  // Read before the move, while the old parents still determine it.
  Vec2 place = ToCanvas().origin;
  parent.Insert(TakeFromParent());
  // The old canvas place is brought into the new parent's space; the anchor point is subtracted
  // because a position counts from the anchors.
  if (keepPlace) SetPosition(parent.ToCanvas().Inverse().Apply(place) - AnchorPoint());
}

// Gives -1 for a node without a parent.
int Node::siblingIndex() const {
  // From the end, where most changes happen.
  int index = parent_ ? parent_->childCount() - 1 : -1;
  while (index >= 0 && parent_->children_[index].get() != this) --index;
  return index;
}

void Node::SetSiblingIndex(int index) {
  if (dying_) return;
  auto self = TakeFromParent();
  auto& siblings = parent_->children_;
  // The node is already out, so the clamp counts only the others: of four children, the highest
  // index is 3.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->childCount()), std::move(self));
}

void Node::BringToFront() {
  if (!dying_) parent_->Insert(TakeFromParent());
}

Node& Node::SetLayer(int layer) {
  layer_ = layer;
  BringToFront();
  return *this;
}

void Node::KeepAcrossScenes() {
  Node& persistent = Engine::Current().persistent();
  for (Node* above = this; above; above = above->parent_) {
    if (above == &persistent) return;
  }
  SetParent(persistent);
}

void Node::Destroy() {
  if (dying_) return;
  Hide();
  // Hiding notifies components, and one of them may have destroyed this node meanwhile.
  if (dying_) return;
  std::vector<Component*> ending;
  // The whole subtree is marked before any Finish runs, so calls from there to destroy, hide or
  // move these nodes return at once.
  ForEach([&](Node& node) {
    node.dying_ = true;
    for (const auto& component : node.components_) ending.push_back(component.get());
  });
  // The parent stays known, so that the rest of this callback can still ask where the node was.
  Lifecycle::Current().Bury(TakeFromParent());
  for (Component* component : ending) component->Finish();
  // Refs are emptied only after every component has finished, so during Finish they can still
  // reach one another.
  ForEach([](Node& node) {
    node.Expire();
    for (const auto& component : node.components_) component->Expire();
  });
}

void Node::DestroyChildren() {
  std::vector<Node*> doomed = children();
  // Last first, where siblingIndex starts looking. A child already destroyed by an earlier one's
  // callback is marked as dying and is passed over.
  for (auto each = doomed.rbegin(); each != doomed.rend(); ++each) (*each)->Destroy();
}

Node& Node::SetShown(bool shown) {
  if (shown == shown_ || dying_) return *this;
  shown_ = shown;
  InvalidatePlace();
  RefreshShown();
  return *this;
}

void Node::RefreshShown() {
  // Every flag is right before any component hears of the change.
  std::vector<Component*> changed;
  auto update = [&](auto& self, Node& node) -> void {
    bool inTree = node.shown_ && (!node.parent_ || node.parent_->shownInTree_);
    // An unchanged node ends the descent, since the flags below it depend on its own.
    if (std::exchange(node.shownInTree_, inTree) == inTree) return;
    for (const auto& component : node.components_) changed.push_back(component.get());
    for (const auto& each : node.children_) self(self, *each);
  };
  update(update, *this);
  for (Component* component : changed) component->RefreshActive();
}

// Takes ownership of the component before registering it; OnCreate waits for CreatePending.
void Node::Adopt(Component* component, detail::Hooks hooks) {
  components_.emplace_back(component);
  Lifecycle::Current().Register(*component, hooks);
  InvalidateLayout();
}

std::vector<Component*> Node::components() const {
  std::vector<Component*> copy;
  for (const auto& component : components_) copy.push_back(component.get());
  return copy;
}

}  // namespace veyra

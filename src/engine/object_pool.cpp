/*
 * Parks copies under a hidden shelf node: GiveBack moves them there, and Take reuses the shelf's
 * last child, spawning from the template only when the shelf is empty.
 */
#include "engine/object_pool.h"

#include "engine/tween.h"

namespace veyra {

ObjectPool::ObjectPool(std::string name, Template build)
    : name_(std::move(name)), build_(std::move(build)), shelf_(node().AddChild("Pool").Hide()) {}

Node& ObjectPool::Take(Node& parent) {
  if (shelf_->childCount() > 0) {
    Node& copy = shelf_->child(shelf_->childCount() - 1);
    copy.SetParent(parent);
    return copy.Show();
  }
  // Destroyed copies leave empty refs behind; dropping them here keeps made_ from growing with
  // every spawn.
  std::erase_if(made_, [](const Ref<Node>& made) { return !made; });
  Node& copy = parent.Spawn(name_, build_);
  made_.push_back(copy);
  return copy;
}

void ObjectPool::GiveBack(Node& copy) { copy.Hide().SetParent(*shelf_); }

void ObjectPool::GiveBackAfter(Node& copy, float seconds) {
  tween::After(copy, seconds, [pool = Ref<ObjectPool>(this), &copy] {
    if (pool) pool->GiveBack(copy);
  });
}

bool ObjectPool::Made(const Node& copy) const {
  return std::ranges::any_of(made_, [&](const Ref<Node>& made) { return made == &copy; });
}

}  // namespace veyra

// Copies of one template that are given back and used again.
#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace veyra {

class ObjectPool : public Component {
 public:
  ObjectPool(std::string name, Template build);

  /// A shown last child of the parent: a copy that was given back, or a new one.
  Node& Take(Node& parent);
  /// Hides the copy and moves it out of its parent.
  void GiveBack(Node& copy);
  void GiveBackAfter(Node& copy, float seconds);
  /// Whether the node came from this pool.
  bool Made(const Node& copy) const;

 private:
  std::string name_;
  Template build_;
  Ref<Node> shelf_;
  std::vector<Ref<Node>> made_;
};

}  // namespace veyra

// Shows a node exactly while a condition holds: the words of an empty list, say.
#pragma once

#include <functional>

#include "engine/node.h"

namespace veyra {

/// Sits on the parent, since a hidden node gets no frames.
class ShownWhile : public Component {
 public:
  ShownWhile(Node& target, std::function<bool()> condition) : target_(target), condition_(std::move(condition)) {}

  void OnLateFrame() override { target_->SetShown(condition_()); }

 private:
  Ref<Node> target_;
  std::function<bool()> condition_;
};

inline void ShowWhile(Node& node, std::function<bool()> condition) {
  node.parent()->Add<ShownWhile>(node, std::move(condition));
}

}  // namespace veyra

// The desktop's share sheet: it saves the picture, copies the text, and says where they went.
#pragma once

#include "engine/picture.h"
#include "engine/widgets/controls.h"

namespace veyra {

class ShareSheet : public Component {
 public:
  static inline Ref<ShareSheet> Instance;

  Ref<Node> sheet;
  Ref<Image> thumbnail;
  Ref<Label> outcomeText;
  Ref<Label> placeText;
  Ref<Label> sharedText;

  void Share(const Picture& picture, const std::string& text);

  void OnCreate() override { ClaimInstance(Instance); }

 private:
  Task<> Save(Sprite picture);

  std::vector<std::string> givenPaths_;
};

void BuildShareSheet(Node& persistent);

}  // namespace veyra

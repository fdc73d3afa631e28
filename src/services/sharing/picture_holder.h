// The framed preview of a screenshot.
#pragma once

#include "engine/picture.h"
#include "engine/widgets/controls.h"

namespace veyra {

class PictureHolder : public Component {
 public:
  Ref<Image> image;
  Ref<Label> tmpRecordContent;
  Sprite emptySprite;
  Sprite borderSprite;
  Ref<Image> border;
  Ref<Button> cancelButton;
  Ref<Button> shareButton;

  void InitPictureHolder(const Sprite& screenshotSprite, const std::string& recordContent);
  void Clear();
  /// None while there is no screenshot.
  const Picture* GetTexture2D() const;

 private:
  void ShowPicture(const Sprite& picture, const Sprite& frame, bool usable);
};

}  // namespace veyra

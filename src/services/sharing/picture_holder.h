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
  /// The print that the picture lies on. It takes the picture's shape, since a screen may be long or nearly square.
  Ref<Node> print;
  float pictureHeight = 0;  ///< The picture's height on the print, which stays the same.
  Insets pictureMargins;    ///< The print's edges around the picture.

  void InitPictureHolder(const Sprite& screenshotSprite, const std::string& recordContent);
  void Clear();
  /// None while there is no screenshot.
  const Picture* GetTexture2D() const;

 private:
  void ShowPicture(const Sprite& picture, const Sprite& frame, bool usable);
  void FitPrint(const Picture& picture);
};

}  // namespace veyra

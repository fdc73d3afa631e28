/*
 * Puts a screenshot, its frame and its buttons into the preview or clears them together, and fits
 * the print to the picture's shape.
 */
#include "services/sharing/picture_holder.h"

namespace veyra {

void PictureHolder::InitPictureHolder(const Sprite& screenshotSprite, const std::string& recordContent) {
  if (image) ShowPicture(screenshotSprite, borderSprite, true);
  // This follows ShowPicture because GetTexture2D reads the sprite just set there.
  if (const Picture* picture = GetTexture2D()) FitPrint(*picture);
  if (tmpRecordContent) tmpRecordContent->SetText(recordContent);
}

void PictureHolder::Clear() { ShowPicture(emptySprite, emptySprite, false); }

void PictureHolder::ShowPicture(const Sprite& picture, const Sprite& frame, bool usable) {
  image->sprite = picture;
  border->sprite = frame;
  cancelButton->SetInteractable(usable);
  shareButton->SetInteractable(usable);
}

void PictureHolder::FitPrint(const Picture& picture) {
  if (!print || picture.width <= 0 || picture.height <= 0) return;
  // The height is fixed and the width follows. At a height of 254, a 1920 by 1080 picture is about
  // 451.6 wide; side margins of 14 make the print 479.6.
  const float pictureWidth = pictureHeight * static_cast<float>(picture.width) / static_cast<float>(picture.height);
  print->SetSize({pictureWidth + pictureMargins.left + pictureMargins.right,
                  pictureHeight + pictureMargins.top + pictureMargins.bottom});
}

const Picture* PictureHolder::GetTexture2D() const {
  return image->sprite ? image->sprite.data()->pixels.get() : nullptr;
}

}  // namespace veyra

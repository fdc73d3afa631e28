#include "services/sharing/picture_holder.h"

namespace veyra {

void PictureHolder::InitPictureHolder(const Sprite& screenshotSprite, const std::string& recordContent) {
  if (image) ShowPicture(screenshotSprite, borderSprite, true);
  if (tmpRecordContent) tmpRecordContent->SetText(recordContent);
}

void PictureHolder::Clear() { ShowPicture(emptySprite, emptySprite, false); }

void PictureHolder::ShowPicture(const Sprite& picture, const Sprite& frame, bool usable) {
  image->sprite = picture;
  border->sprite = frame;
  cancelButton->SetInteractable(usable);
  shareButton->SetInteractable(usable);
}

const Picture* PictureHolder::GetTexture2D() const {
  return image->sprite ? image->sprite.data()->pixels.get() : nullptr;
}

}  // namespace veyra

// The shown character: a flat doll of a skin, ten clothing layers and a face. It idles, shows emotions, dances, moves
// aside for the panels, is dressed and receives gifts. The bodies are in files by subject: face, motion, outfit, gifts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "collection/doll/emotion.h"
#include "engine/clip.h"
#include "engine/tween.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/particles.h"
#include "shell/catalogue/records.h"
#include "shell/state/game_data.h"

namespace veyra {

class CharacterHandler : public Component {
 public:
  /// The hub's doll; never a minigame's host.
  static inline Ref<CharacterHandler> Instance;

  Sprite emptySprite;
  /// The eyes, mouths, accents and skins, by their keys in doll.json.
  std::map<std::string, Sprite> sprites;
  Ref<Image> skinImage;
  Ref<Image> head, headBack, face, faceBack, glasses, body, bodyBack, leg, legBack, shoes;
  Ref<Image> eye;   ///< Its children are the highlights of the neutral eye.
  Ref<Image> iris;  ///< On the eye's node and beneath it; the eye drawings leave a window for its colour.
  std::map<std::string, Color> irisColors;  ///< By character id.
  Ref<Image> mouth;
  Ref<Image> accent;  ///< What does not blink: the resting smile, and the marks of emotions that share their eyes.
  Ref<Animator> eyeAnimator;
  Ref<Button> TestEmotionButton;  ///< Optional; starts the parade of moods.
  Ref<Node> particlesHolder;
  Ref<Particles> lumionParticle, happyParticle, loveParticle, sadParticle, angryParticle, surprisedParticle,
      stomachFullParticle, embarrassedParticle, disappointedParticle, satisfiedParticle, cheerfulParticle,
      shockedParticle, annoyedParticle, confusedParticle, furiousParticle, boredParticle, mischievousParticle,
      suspiciousParticle, menacingParticle, disturbedParticle, curiousParticle;

  /// How many of each gift the shown character has had since it was set.
  std::map<const Item*, int> giftAmountTracker;
  float emotionCooldown = 3;
  float emotionElapsed = 3;
  const Character* currentCharacter = nullptr;
  /// In the order they were put on, without side pieces.
  std::vector<const CharacterClothing*> currentEquippedClothes;
  Tween currentTween;     ///< The eidolon dance.
  bool _started = false;  ///< Makes AssignCurrentCharacter refresh the view.

  /// Shows the character in its remembered outfit, with a neutral eye and an empty stomach.
  void SetCurrentCharacter(const Character& character);
  const Character* CurrentCharacter() const { return currentCharacter; }
  void AssignCurrentCharacter(const Character* character);

  // --- The face
  /// With the emotion's particles, and the face laid out for that character's body.
  void ShowEmotion(EmotionType emotion, const Character& character);
  /// On the shown character; only the basic emotions have particles.
  void ShowEmotion(EmotionType emotion);
  void PlayCharacterReactionAudio(EmotionType emotionType);
  /// Also credits 200 to 499 Lumion, without saving.
  void PlayPrismaltParticles();
  void SetEye(EmotionType emotion, BodyType bodyType);
  void SetMouth(EmotionType emotion, BodyType bodyType);
  void SetEyeMouthEmotionParticlePosition();
  void ToggleEyeDots(bool visible);
  void BlinkEye();
  Node& EyeRect() const { return eye->node(); }
  Sprite GetCorrespondingEye(EmotionType emotion) const;
  static float GetEyeScaleMultiplier(BodyType bodyType);
  static float GetMouthDistanceFromEye(BodyType bodyType);
  /// Where the view stands while it is zoomed in.
  static float GetYForBodyType(BodyType bodyType);
  Sprite GetCorrespondingBodySprite(BodyType bodyType) const;

  // --- Motion
  void BounceCharacter();
  /// Dances 1 to 6. Refused while one is going on.
  void EidolonDance(int eidolon);
  void CostumeOpenMoveToLeft();
  void CostumeCloseMoveToCenter();
  void CostumeCloseMoveToRight();
  void CharacterPanelOpenMoveToRight();
  void CharacterPanelOpenMoveToFarRight();
  void CharacterPanelCloseMoveToCenter();
  void ZoomCharacterIn();
  void ZoomCharacterOut();

  // --- The outfit. The NoSave forms leave the character's record alone; the others rewrite it, in memory.
  /// Replaces the piece on its layer, and zooms to it unless the character is new.
  void EquipClothe(const CharacterClothing& clothe, bool equipForNewCharacter);
  void EquipClotheNoSave(const CharacterClothing& clothe, bool equipForNewCharacter);
  void AddEquipClothe(const CharacterClothing& clothe);
  void AddEquipClotheNoSave(const CharacterClothing& clothe);
  void RemoveEquipedClothe(const CharacterClothing& clothe);
  void RemoveEquipedClotheNoSave(const CharacterClothing& clothe);
  void ResetEquipedClothes();
  void EquipClothesForNewCharacter(const Character& character);
  /// Shows a host in the listed pieces. The player's own outfit for that character is left alone.
  void EquipClothesForNewCharacter(const std::string& characterID, const std::vector<std::string>& clothes);
  /// A bot's outfit, unsaved. An id that names no piece leaves its layer bare.
  void EquipCostume(const std::string& headID, const std::string& bodyID, const std::string& legsID);
  /// The character's own head, body and legs, unsaved.
  void ResetCostumeToDefault();
  bool HasClotheEquipped(const CharacterClothing& clothe) const;
  const CharacterClothing* GetEquippedClotheOfType(ClotheType type) const;
  void UpdateEquippedClothingData();
  void SetClotheSprite(ClotheType type, Sprite sprite);
  Image* GetCorrespondingClotheImage(ClotheType type) const;
  CharacterEquippedClothing GetCurrentCharacterWithEquippedClothing() const;

  // --- Gifts
  /// The reaction alone: it neither checks nor spends the inventory.
  void ReceiveGift(const Item& gift);
  void PlayCharacterReactionAudio(CharacterReaction reaction);
  void RefreshGiftAmountTracker();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnHide() override;

 protected:
  /// A host keeps away from the hub's panels and from the chat.
  virtual bool IsHost() const { return false; }

 private:
  Task<> BlinkForever();
  Task<> GlanceForever();
  Routine ParadeEmotions();
  Sprite DollArt(const char* key) const;
  void ShowFace(EmotionType emotion, BodyType bodyType);
  void GlideX(float x, float seconds);
  void GlideY(float y, float seconds);
  void GrowTo(float scale, float seconds);
  /// Scales of the doll on a phone and on a tablet, which a move chooses between by the screen as it is.
  struct Framing {
    float phone = 1;
    float tablet = 1;
  };
  /// Grows to the framing's scale for the screen, and keeps the framing for a screen that changes shape.
  void Frame(Framing framing, float seconds);
  /// Frames the doll anew once the screen has turned from a phone's shape to a tablet's, or back.
  void FollowTheScreen();
  void LookAndTilt();
  void SettleAfterWobble();
  void PlaceByTable(const CharacterClothing& clothe);
  void TakeOffNoSave(ClotheType type);

  std::optional<Random> idleChance_;  ///< Its own, so that idling never shifts a seeded game's luck.
  RoutineHandle blinking_, glancing_;
  Tween glidingX_, glidingY_, growing_, tilting_, bouncing_;
  Framing framing_;  ///< That of the last move; the doll is as large on either screen until one is made.
  bool framedForTablet_ = false;
};

}  // namespace veyra

// How the doll takes a gift.
#include "collection/doll/character_handler.h"
#include "collection/gifts/dialogue_manager.h"
#include "collection/gifts/gift_rules.h"
#include "engine/log.h"
#include "shell/audio/audio_manager.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/util/lists.h"

namespace veyra {
namespace {

// Face and voice are separate because they can differ: a disliked gift gets a serious face but an
// angry voice.
struct Reaction {
  CharacterReaction reaction;
  EmotionType face;
  EmotionType voice;
};

// clang-format off
constexpr std::array<Reaction, 7> kReactions{{
    {CharacterReaction::Loves,          EmotionType::Love,      EmotionType::Love},
    {CharacterReaction::Likes,          EmotionType::Happy,     EmotionType::Happy},
    {CharacterReaction::Neutral,        EmotionType::Normal,    EmotionType::Normal},
    {CharacterReaction::Dislikes,       EmotionType::Serious,   EmotionType::Angry},
    {CharacterReaction::ReallyDislikes, EmotionType::Angry,     EmotionType::Angry},
    {CharacterReaction::HeartBroken,    EmotionType::Sad,       EmotionType::Sad},
    {CharacterReaction::Intrigued,      EmotionType::Surprised, EmotionType::Surprised},
}};
// clang-format on

const Reaction* Find(CharacterReaction reaction) { return FindBy(kReactions, &Reaction::reaction, reaction); }

/// Looked up at each use, since a doll is made before the catalogue has loaded.
const OverloadGiftResponsesDialogue& OverloadGiftResponses() {
  // Static, so that the reference returned stays valid after the call.
  static const OverloadGiftResponsesDialogue kNotLoaded;
  const auto* table = AssetsManager::Instance->overloadGiftResponsesDialogue;
  return table ? *table : kNotLoaded;
}

}  // namespace

void CharacterHandler::RefreshGiftAmountTracker() {
  for (const ItemResponseTooMuch& entry : OverloadGiftResponses().reponses) giftAmountTracker[entry.item] = 0;
}

void CharacterHandler::PlayCharacterReactionAudio(CharacterReaction reaction) {
  // A reaction without a row makes no sound.
  if (const Reaction* row = Find(reaction)) PlayCharacterReactionAudio(row->voice);
}

void CharacterHandler::ReceiveGift(const Item& gift) {
  if (!currentCharacter) return;
  // Restarts the beat in OnFrame, so that the reaction's face stays for the whole emotionCooldown.
  emotionElapsed = 0;
  // Matched by address, as giftAmountTracker is, so the gift must be the very object that the
  // preferences point to; a copy with the same itemID finds nothing.
  const ItemPreference* preference = FindBy(currentCharacter->itemPreferences, &ItemPreference::item, &gift);
  if (!preference) {
    return LogInfo("Can't find a match for item: {} in character preferences for {}", gift.itemID,
                   currentCharacter->itemID);
  }
  if (preference->giftAction) preference->giftAction->Execute();
  BounceCharacter();
  // The gift is counted before the test, so the one that reaches the threshold is already too
  // much: with a threshold of 3, the first two get the usual reaction and the third the full
  // stomach. A gift not yet in the tracker starts from 0.
  if (++giftAmountTracker[&gift] < GetGiftMaximumGiftThreshold(OverloadGiftResponses(), gift)) {
    DialogueManager::Instance->SetDialogue(GetRandomResponse(*preference));
    PlayCharacterReactionAudio(preference->preferenceType);
    if (const Reaction* row = Find(preference->preferenceType)) ShowEmotion(row->face, *currentCharacter);
  } else {
    // From here on the preference sets neither face, voice nor words, though its giftAction has
    // already run.
    PlaySound(&SoundEvents::sickEmotion);
    ShowEmotion(EmotionType::StomachFull, *currentCharacter);
    DialogueManager::Instance->SetDialogue(GetRandomResponse(OverloadGiftResponses(), gift));
  }
}

}  // namespace veyra

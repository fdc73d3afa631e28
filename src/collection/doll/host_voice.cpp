/*
 * Gives a host its voice: Talk picks a random line for the mood, pops the bubble open, and lets it
 * close by itself. The bubble, its label and the speaker must be set before the first Talk, and
 * the lists read if there is to be anything to say. The time since the last line other than small
 * talk, which the host's component counts up, decides whether small talk is let through.
 */
#include "collection/doll/host_voice.h"

#include "shell/catalogue/catalogue_value.h"
#include "shell/kit/kit.h"
#include "shell/util/utils.h"

namespace veyra {
namespace {

constexpr float kPopSeconds = 0.2f;
// With the opening and closing, a bubble is up for 2.4 s in all.
constexpr float kReadingSeconds = 2;
constexpr float kShakeSeconds = 0.4f;
constexpr tween::Shake kTalkingShake{.strength = 0.15f};

}  // namespace

void HostVoice::ReadLines(const CatalogueValue& lines) {
  // A missing key gives an empty list, for which the bubble opens without words.
  const auto read = [&](const char* key) { return lines.Has(key) ? lines[key].Texts() : std::vector<std::string>(); };
  normalDialogues = read("normalDialogues");
  playerRollDialogues = read("playerRollDialogues");
  happyDialogues = read("happyDialogues");
  surprisedDialogues = read("surprisedDialogues");
  sadDialogues = read("sadDialogues");
  goodluckDialogues = read("goodluckDialogues");
}

void HostVoice::Talk(TesskaDialogue dialogueType) {
  const bool smallTalk = dialogueType == TesskaDialogue::Normal;
  // The count starts at 0, so small talk is also held back for the first 7 seconds. It does not
  // reset the count itself, so one piece of small talk may follow another at once.
  if (smallTalk && talkedAboutRollElapsed <= talkedAboutRollCooldown) return;
  dialogueText->SetText(GetDialogue(dialogueType));
  // Otherwise the end of the previous sequence would close the new line's bubble early.
  popping_.Kill();
  popping_ = Sequence(chatBubble->SetScale(0))
                 .Scale(1, kPopSeconds, Ease::OutBack)
                 .Interval(kReadingSeconds)
                 .Scale(0, kPopSeconds, Ease::InBack);
  tween::ShakeScale(*speaker, kShakeSeconds, kTalkingShake);
  if (!smallTalk) talkedAboutRollElapsed = 0;
}

std::string HostVoice::GetDialogue(TesskaDialogue dialogueType) const {
  using enum TesskaDialogue;
  // Angry shares the sad lines, and Normal is what remains at the end.
  const auto& lines = dialogueType == PlayerRoll                     ? playerRollDialogues
                      : dialogueType == Happy                        ? happyDialogues
                      : dialogueType == Surprised                    ? surprisedDialogues
                      : dialogueType == Sad || dialogueType == Angry ? sadDialogues
                      : dialogueType == Goodluck                     ? goodluckDialogues
                                                                     : normalDialogues;
  const auto index = Utils::RandomIndex(lines.size(), "The array is null or empty.");
  return index ? lines[*index] : std::string();
}

Node& BuildHostBubble(Node& parent, HostVoice& voice, Vec2 size) {
  constexpr float kTailHeight = 10;
  Node& bubble = parent.AddChild("chatBubble").SetPivot(kBottom).SetSize(size).SetScale(0);
  // The balloon leaves the lowest 10 units to the tail: a bubble 80 high has a balloon of 70.
  Node& balloon = kit::Panel(bubble, "Balloon", kWhite, 16).SetShadow(8).Fill({.bottom = kTailHeight});
  kit::SpeechTail(balloon, kWhite, 16).At(kBottom, {0, 1});
  voice.dialogueText = kit::Body(balloon, "dialogueText").SetFontSize(14).Fill({.all = 6, .left = 10, .right = 10});
  voice.chatBubble = bubble;
  return bubble;
}

}  // namespace veyra

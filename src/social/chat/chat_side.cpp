/*
 * Lays out what surrounds the partner: a heart gauge with its reward chip, the goal's line and the
 * two echoes. All of it hangs from one node that starts hidden, and the references go to the
 * chat's manager, which fills them in later. The chip answers the bar's payment event, and the
 * echoes are placed anew whenever they are shown.
 */
#include "social/chat/chat_side.h"

#include "shell/wallet/wallet_chip.h"
#include "social/chat/chat_request_manager.h"
#include "social/chat/chat_widgets.h"
#include "social/chat/universal_bar.h"

namespace veyra {
namespace {

using theme::kMargin;

/// The chat's card with its margin, at the right of the window.
constexpr float kCardRoom = 398;
constexpr Color kPlate = theme::kNight.WithAlpha(0.86f);

/// A gauge that rises towards its heart.
UniversalBar& BuildHeartBar(Node& parent) {
  constexpr Vec2 kGauge{168, 22};
  // Divided by the rest scale that is applied below, so the resting heart measures 50 whatever
  // that scale is.
  constexpr float kHeartSide = 50 / UniversalBar::kHeartRestScale;
  constexpr int kNotches = 5;
  auto& bar = parent.AddChild("HeartLevelBar").Add<UniversalBar>().At(kTopLeft, {kMargin + 20, -88});
  // The gauge is built lying down, 168 wide, and turned by 90 degrees, so its width becomes its
  // height. Its centre lies 168 / 2 + 4 = 88 below the bar's middle.
  Node& frame = kit::Panel(bar, "Frame", theme::kCard, Box::kPill).SetShadow(8).SetSize(kGauge + Vec2{5, 5});
  frame.At(kCenter, {0, -kGauge.x / 2 - 4}).SetRotation(90);
  bar.fillTop = kit::ProgressBar(frame, "fillTop", kGauge, theme::kCoral);
  for (int notch = 1; notch < kNotches; ++notch) {
    // Set along the unturned frame at 0.2, 0.4, 0.6 and 0.8 of its length; the frame's rotation
    // carries them along.
    kit::Panel(frame, "Notch", theme::kCard.WithAlpha(0.5f), 1).SetSize({1.5f, 9}).At({1.0f * notch / kNotches, 0.5f});
  }
  bar.Aura = kit::Art(bar, "Aura", "ui/glow", {90, 90}).SetColor(Color::Hex(0xFFB3C0, 0));
  bar.HeartImage = kit::Art(bar, "HeartImage", "ui/heart", {kHeartSide, kHeartSide});
  bar.HeartImage->node().SetScale(UniversalBar::kHeartRestScale);
  return bar;
}

/// A chip under the gauge that tells what a full heart paid, and fades away.
void BuildHeartReward(Node& side, UniversalBar& bar) {
  constexpr float kShownSeconds = 2.5f;
  const kit::ChipParts chip = kit::Chip(side, "HeartReward", CurrencyIcon(CurrencyType::Lumion), 92);
  auto& group = chip.root.Dock(kTopLeft, {kMargin, -276}).Hide().Add<Group>();
  kit::PopIn(group.node());
  bar.onPaid.Subscribe(group, [&group, &amount = chip.amount](int lumion) {
    amount.SetText("+" + std::to_string(lumion));
    // A fade left from an earlier payment would go on and hide the new amount too soon.
    tween::Kill(group);
    group.alpha = 1;
    // Hiding first makes a chip that is still on screen appear afresh.
    group.node().Hide().Show();
    tween::Fade(group, 0, 0.4f).SetDelay(kShownSeconds).OnComplete(group, [&group] { group.node().Hide(); });
  });
}

/// Keeps the echoes off the partner's face: over a tall one's chest, or above a short one's head.
class EchoPlaces : public Component {
 public:
  Ref<ChatManager> screen;

  // Uses both echo labels, so they must be set before the first showing. Without a partner the
  // places for a tall one apply.
  void OnShow() override {
    const Character* partner = screen->client->currentCharacter;
    Label& answer = *screen->botResopnse;
    if (partner && partner->bodyType == BodyType::FemaleShort) {
      answer.SetAlign(kTop).SetSize({290, 68}).Dock(kTop, {28, -66});
      screen->userChat->At(kBottom, {80, kMargin + 22});
    } else {
      // An answer 54 high that starts at kMargin + 12 ends at kMargin + 66, so the player's line
      // moves up to kMargin + 84.
      answer.SetAlign(kBottom).SetSize({336, 54}).Dock(kBottom, {0, kMargin + 12});
      screen->userChat->At(kBottom, {80, kMargin + 84});
    }
  }
};

void BuildEchoes(Node& side, ChatManager& screen) {
  Node& echoes = kit::Layer(side, "Echoes");
  screen.echoes = echoes.Add<Group>();
  echoes.Add<EchoPlaces>().screen = screen;
  screen.botResopnse = PlatedLabel(echoes, "botResopnse", 14, theme::kCard, kPlate).Plain();
  screen.userChat =
      PlatedLabel(echoes, "userChat", 14, theme::kInk, theme::kTeal).SingleLine().SetAlign(kRight).SetSize({190, 20});
}

}  // namespace

void BuildChatSide(Node& layer, ChatManager& screen) {
  Node& side = layer.AddChild("BesideChat").Fill({.right = kCardRoom}).Hide();
  screen.besideChat = side;
  screen.HeartLevelBar = BuildHeartBar(side);
  screen.BotGoal = PlatedLabel(side, "BotGoal", 13, theme::kGold, kPlate).Plain().SetAlign(kLeft);
  screen.BotGoal->Strip(kTop, 34, {.left = 76, .right = 24, .top = 14});

  BuildEchoes(side, screen);
  // Subscribes to the bar, which therefore has to be built first.
  BuildHeartReward(side, *screen.HeartLevelBar);
}

}  // namespace veyra

/*
 * Builds the start-up layer over a hub: a backdrop, a panel with logo and progress, and a login
 * gate that starts hidden. The builders store their nodes in one LoadingScene, so each part has to
 * be built before the lines that show or hide it. The component on the panel polls the gate's
 * visibility in its late frame instead of being told of a change.
 */
#include "services/start_up/start_up_screen.h"

#include "services/start_up/loading_scene.h"
#include "services/start_up/terms_of_service_panel.h"
#include "shell/catalogue/assets_manager.h"
#include "shell/hub/hub.h"
#include "shell/ui/shown_while.h"

namespace veyra {
namespace {

constexpr Vec2 kGateSize{332, 372};
/// How far the gate lies right of the middle, and the logo and the island then left of it.
constexpr float kGateOffset = 205;
constexpr float kLogoOffset = 185;

/// Slides the logo and the island aside while the gate is up.
class MakeRoomForGate : public Component {
 public:
  explicit MakeRoomForGate(LoadingScene& screen) : screen_(screen) {}

  void OnLateFrame() override {
    constexpr float kRate = 5;
    // The share of the distance left after a frame is exp(-5 * delta), so the slide takes the same
    // time at any frame rate. From 0 towards 1 with a delta of 0.1, 0.607 of the way remains and
    // aside_ becomes 0.393.
    aside_ = Lerp(screen_->LoginCanvas->shown() ? 1.0f : 0.0f, aside_, std::exp(-kRate * GameTime().delta));
    screen_->GameNameTMP->node().SetX(-kLogoOffset * aside_);
    Camera& camera = *screen_->newLoadingScene->cam;
    // Converts interface units to world units through the panel's height, so the backdrop shifts
    // as far as the logo. The camera goes right to make the island appear further left.
    const float worldPerUnit = 2 * NewLoadingScene::kRestingSize / node().rect().size().y;
    camera.SetPosition({kLogoOffset * aside_ * worldPerUnit, camera.position().y});
  }

 private:
  Ref<LoadingScene> screen_;
  float aside_ = 0;
};

void BuildLoadingPanel(Node& root, LoadingScene& screen) {
  Node& panel = kit::Layer(root, "loadingPanel");
  screen.loadingPanel = panel;
  panel.Add<MakeRoomForGate>(screen);

  Node& title = panel.AddChild("GameNameTMP").At({0.5f, 0.815f});
  screen.GameNameTMP = title.Add<Group>();
  Image& logo = kit::Art(title, "Logo", "start_up/logo", {330, 135});
  // The bobbing moves the logo in y while MakeRoomForGate moves its parent in x, so neither
  // overwrites the other.
  tween::BackAndForth(tween::MoveY(logo, 4, 2.4f));

  Node& plate =
      kit::Panel(panel, "Readout", theme::kHeader.WithAlpha(0.9f), 14).SetSize({372, 56}).Dock(kBottom, {0, 10});
  screen.progressBar = kit::ProgressBar(plate, "progressBar", {340, 14}, theme::kGold).At(kBottom, {0, 17});
  screen.loadingText = kit::OnDark(kit::Body(plate, "loadingText")).SetAlign(kLeft).At(kBottom, {-168, 39});
  screen.loadingProgressText =
      kit::OnDark(kit::Body(plate, "loadingProgressText")).SetAlign(kRight).At(kBottom, {168, 39});
  // The plate follows the bar: hiding progressBar takes both texts away with it.
  ShowWhile(plate, [bar = screen.progressBar] { return bar->node().shown(); });
}

SignInForm& BuildGate(Node& root, LoadingScene& screen) {
  Node& gate = kit::Layer(root, "LoginCanvas").Hide();
  screen.LoginCanvas = gate;
  gate.touchTarget = true;
  Node& card = kit::Card(gate, "Gate", kGateSize).At(kCenter, {kGateOffset, 0});
  kit::PopIn(card);
  kit::Header(card, "Welcome to Veyra Tides");
  Node& body = card.AddChild("Form").Fill({.all = 18, .top = theme::kHeaderHeight + 14});
  screen.SkipLoginButton =
      kit::IconTextButton(body, "SkipLoginButton", "play", "Play as a guest", kit::Tone::Night, {kGateSize.x - 36, 40})
          .Dock(kBottom);
  screen.SkipWarningText =
      "As a guest, your progress stays on this device only. Chat, friends, credits and cloud saves need an account. "
      "You can sign in at any time.";
  return BuildSignInForm(body);
}

}  // namespace

SignInForm& BuildStartUpScreen(Hub& hub) {
  Node& root = kit::Layer(hub.root, "LoadingScene", theme::layer::kStartUp);
  auto& screen = root.Add<LoadingScene>();
  screen.BannerCanvas = hub.BannerCanvas;
  screen.newLoadingScene = BuildStartUpBackdrop(root);
  BuildLoadingPanel(root, screen);
  SignInForm& form = BuildGate(root, screen);
  screen.OnLoadingScreenHide.Subscribe(BuildTermsOfService(hub.root), &TermsOfServicePanel::OnLoadingScreenCompleted);

  // AssetsManager::Instance must exist by now. Backdrop and loading panel show only while its flag
  // is false, the banner only once it is true.
  const bool passed = AssetsManager::Instance->hideLoadingScreen;
  screen.hideLoadingScreen = passed;
  screen.newLoadingScene->SetShown(!passed);
  screen.loadingPanel->SetShown(!passed);
  hub.BannerCanvas.SetShown(passed);
  return form;
}

}  // namespace veyra

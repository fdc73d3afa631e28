/*
 * Plays adverts as a timed card on one shared dialog. Once Initialize has run, Load hands out
 * Advert objects; Show marks one as used and starts Play, which raises onOpened, counts down, pays
 * the reward unless the card was closed early, and raises onClosed last. The card's visibility
 * doubles as the busy flag, so a second advert cannot start while one is playing.
 */
#include "services/adverts/placeholder_adverts.h"

#include <fmt/core.h>

#include <cmath>

#include "shell/kit/kit.h"

namespace veyra {
namespace {

constexpr float kAdvertSeconds = 5;

}  // namespace

class PlaceholderAdverts::Advert : public FullScreenAd, public std::enable_shared_from_this<Advert> {
 public:
  explicit Advert(PlaceholderAdverts& network) : network_(network) {}

  bool CanShowAd() const override { return !used_ && !network_->card->shown() && network_->consent->CanRequestAds(); }

  void Show(Action onEarned) override {
    if (!CanShowAd()) return;
    used_ = true;
    // Passing shared_from_this keeps the advert alive until Play ends, even if its owner drops it
    // meanwhile. This needs an advert held by a shared_ptr, as Load creates it.
    network_->StartTask(network_->Play(shared_from_this(), std::move(onEarned)));
  }

 private:
  Ref<PlaceholderAdverts> network_;
  bool used_ = false;
};

void PlaceholderAdverts::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
  initialized_ = true;
  onComplete(std::map<std::string, bool>{{"Placeholder", true}});
}

void PlaceholderAdverts::Load(Format, const std::string&, LoadCallback onLoaded) {
  initialized_ ? onLoaded(std::make_shared<Advert>(*this), {}) : onLoaded(nullptr, "adverts have not been started");
}

Task<> PlaceholderAdverts::Play(std::shared_ptr<Advert> advert, Action onEarned) {
  // Clears an early close left from before, which would otherwise end this showing at once.
  closedEarly_ = false;
  card->Show();
  advert->onOpened.Invoke();
  for (float watched = 0; watched < kAdvertSeconds && !closedEarly_; watched += GameTime().unscaledDelta) {
    progress->fillAmount = watched / kAdvertSeconds;
    // Rounding up keeps the count at 1 or more while the card is open: after 1.2 s, 3.8 s remain
    // and the text says 4 s.
    countdownText->SetText(fmt::format("{} in {} s", onEarned ? "Your reward comes" : "Back to the game",
                                       std::ceil(kAdvertSeconds - watched)));
    co_await NextFrame();
  }
  // Hiding the card first frees the network, so a handler of the reward or of onClosed can already
  // show another loaded advert.
  card->Hide();
  if (onEarned && !closedEarly_) Guarded(onEarned);
  advert->onClosed.Invoke();
}

PlaceholderAdverts& BuildPlaceholderAdverts(Node& parent, ConsentService& consent) {
  auto& network = kit::Layer(parent, "PlaceholderAdverts").Add<PlaceholderAdverts>();
  network.consent = consent;
  auto dialog = kit::Dialog(network.node(), "Advert", "Advert", {420, 360});
  network.card = dialog.root.Hide();
  dialog.close.Bind(network, &PlaceholderAdverts::CloseEarly);

  kit::Art(dialog.body, "Billboard", "adverts/billboard").Dock(kTop);
  network.countdownText = kit::Heading(dialog.body, "countdownText").At(kBottom, {0, 78});
  network.progress = kit::ProgressBar(dialog.body, "progress", {300, 16}).At(kBottom, {0, 48});
  kit::Caption(dialog.body, "Note", "This card stands in for an advert.\nClosing it early gives up the reward.")
      .Strip(kBottom, 32);
  return network;
}

}  // namespace veyra

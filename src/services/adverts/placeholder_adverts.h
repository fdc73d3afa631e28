// The desktop's advertising network. Every advert is the same five-second card, which can be closed early, unrewarded.
#pragma once

#include "engine/widgets/controls.h"
#include "platform/ad_network.h"

namespace veyra {

class PlaceholderAdverts : public AdNetwork {
 public:
  Ref<ConsentService> consent;
  Ref<Node> card;
  Ref<Box> progress;
  Ref<Label> countdownText;

  void CloseEarly() { closedEarly_ = true; }

  void Initialize(std::function<void(const InitializationStatus&)> onComplete) override;
  void Load(Format format, const std::string& adUnitId, LoadCallback onLoaded) override;

 private:
  class Advert;

  Task<> Play(std::shared_ptr<Advert> advert, Action onEarned);

  bool initialized_ = false;
  bool closedEarly_ = false;
};

PlaceholderAdverts& BuildPlaceholderAdverts(Node& parent, ConsentService& consent);

}  // namespace veyra

// The two slider panels that trade coins and credits, one for one.
#pragma once

#include "engine/widgets/controls.h"

namespace veyra {

class CoinTradePanel : public Component {
 public:
  Ref<Slider> slider;
  std::vector<Ref<Label>> amountTexts;  ///< What is paid, what is chosen and what is received.
  Ref<Label> hintText;
  Ref<Button> convertButton;
  int KelvaneAmount = 0;  ///< How many coins are traded.

  virtual void Convert() = 0;
  void OnFrame() override;

 private:
  /// How much the player has to pay with.
  virtual int Available() const = 0;
};

/// Sells coins for credits.
class UGC_CoinConverter : public CoinTradePanel {
 public:
  void Convert() override;

 private:
  int Available() const override;
};

/// Buys coins with credits.
class UGC_SilverflowConvert : public CoinTradePanel {
 public:
  void Convert() override;

 private:
  int Available() const override;
};

// Both are hidden at first.
Node& BuildCoinSeller(Node& parent);
Node& BuildCoinBuyer(Node& parent);

}  // namespace veyra

#include "expedition/echoes/card_list.h"

#include <algorithm>

namespace veyra {

void SortCards(Node& content, CardOrder order) {
  if (order != CardOrder::Stars && order != CardOrder::Cost) return;
  std::vector<Node*> cards = content.children();
  std::ranges::stable_sort(cards, std::greater(), [order](const Node* node) {
    const auto& card = node->Require<EchoBanner>();
    return order == CardOrder::Stars ? card.StarLevel : card.echoSO->Cost();
  });
  for (int index = 0; index < std::ssize(cards); ++index) cards[index]->SetSiblingIndex(index);
  content.UpdateLayout();
}

EchoBanner* FindCard(const Node& content, std::string_view echoName, int star) {
  for (const Node* node : content.children()) {
    auto& card = node->Require<EchoBanner>();
    if (card.StarLevel == star && card.echoSO->EchoName == echoName) return &card;
  }
  return nullptr;
}

}  // namespace veyra

/*
 * Shows a long list of copies through a few recycled cards. order_ holds ids in the order shown,
 * while copies_ keeps its entries until Clear, so an id survives sorting and removals. Add, Remove
 * and Sort just mark the list dirty; Sync passes the new count to the cells at the frame's end, or
 * sooner when CardOf needs it. SetTaken and SetChosen redraw single cards at once unless such a
 * change is pending.
 */
#include "expedition/echoes/card_list.h"

#include <algorithm>

namespace veyra {

EchoCardList::EchoCardList(Template buildCard, std::function<void(EchoBanner&, const ListedCopy&)> show)
    : buildCard_(std::move(buildCard)), show_(std::move(show)), cells_(node().Require<RecyclingList>()) {
  cells_->buildCell = [this](Node& cell) {
    buildCard_(cell);
    auto& card = cell.Require<EchoBanner>();
    card.selectBtn->Bind(card, [this, &card] {
      // The button is bound once per cell, but the copy is read at the tap, so a recycled card
      // reports what it shows now.
      if (card.listedCopy >= 0 && onTap) onTap(card.listedCopy);
    });
  };
  cells_->bindCell = [this](Node& cell, int position) { Show(cell, position); };
}

void EchoCardList::Sync() const {
  // The flag is cleared before SetCount, so a Sync reached from within that call does nothing.
  if (std::exchange(dirty_, false)) cells_->SetCount(count());
}

void EchoCardList::Clear() {
  // Ids go on from where they stopped: after ids 0 to 4 the next is 5, and Holds is false for the
  // old ones.
  firstId_ += static_cast<int>(copies_.size());
  copies_.clear();
  order_.clear();
  chosen_ = -1;
  dirty_ = false;
  cells_->Clear();
}

int EchoCardList::Add(const EchoSO& echo, int star, std::string name, bool first) {
  const int copy = firstId_ + static_cast<int>(copies_.size());
  copies_.push_back({.echo = &echo, .star = star, .name = std::move(name), .fresh = first});
  order_.insert(first ? order_.begin() : order_.end(), copy);
  dirty_ = true;
  return copy;
}

void EchoCardList::Remove(int copy) {
  // The entry stays in copies_, since ids are offsets into it. Holds and at therefore still accept
  // a removed copy, while Find and count leave it out.
  std::erase(order_, copy);
  if (chosen_ == copy) chosen_ = -1;
  dirty_ = true;
}

int EchoCardList::Find(std::string_view echoName, int star) const {
  const auto found = std::ranges::find_if(order_, [&](int copy) {
    const ListedCopy& listed = at(copy);
    return listed.star == star && listed.echo->EchoName == echoName;
  });
  return found == order_.end() ? -1 : *found;
}

void EchoCardList::Sort(CardOrder order) {
  if (order != CardOrder::Stars && order != CardOrder::Cost) return;
  std::ranges::stable_sort(order_, std::greater(), [this, order](int copy) {
    const ListedCopy& listed = at(copy);
    return order == CardOrder::Stars ? listed.star : listed.echo->Cost();
  });
  dirty_ = true;
}

void EchoCardList::SetTaken(int copy, bool taken) {
  // An id from before the last Clear gives a negative offset, which at turns into an exception.
  copies_.at(copy - firstId_).taken = taken;
  Redraw(copy);
}

void EchoCardList::SetChosen(int copy) {
  // chosen_ changes before the redraws because Show compares against it; otherwise the old card
  // would keep its frame.
  const int before = std::exchange(chosen_, copy);
  if (before >= 0) Redraw(before);
  if (copy >= 0) Redraw(copy);
}

EchoBanner* EchoCardList::CardOf(int copy) const {
  // Positions in order_ match the cells only after a pending change has been passed on.
  Sync();
  const auto position = std::ranges::find(order_, copy);
  if (position == order_.end()) return nullptr;
  Node* cell = cells_->CellAt(static_cast<int>(position - order_.begin()));
  return cell ? &cell->Require<EchoBanner>() : nullptr;
}

void EchoCardList::Show(Node& cell, int position) {
  // A change since the count was last given is shown at the frame's end, when the cells are bound anew.
  if (position >= count()) return;
  const int copy = order_.at(position);
  const ListedCopy& listed = at(copy);
  auto& card = cell.Require<EchoBanner>();
  cell.name = listed.name;
  card.listedCopy = copy;
  show_(card, listed);
  listed.taken ? card.SetEquipImage() : card.SetUnequipImage();
  card.SetChosen(copy == chosen_);
  card.SetFresh(listed.fresh);
}

void EchoCardList::Redraw(int copy) {
  // While a change is pending the cells may still hold other positions; the coming Sync binds them
  // anew.
  if (dirty_) return;
  const auto position = std::ranges::find(order_, copy);
  if (position == order_.end()) return;
  if (Node* cell = cells_->CellAt(static_cast<int>(position - order_.begin()))) {
    Show(*cell, static_cast<int>(position - order_.begin()));
  }
}

void EchoCardList::OnLateFrame() { Sync(); }

EchoCardList& AddEchoCardList(ScrollView& view, Template buildCard,
                              std::function<void(EchoBanner&, const ListedCopy&)> show) {
  // The cells must be added before the EchoCardList, whose constructor requires them on the same
  // node.
  auto& cells = view.node().Add<RecyclingList>(
      GridOptions{.cell = {94, 97}, .spacing = {6, 6}, .padding = {.all = 10}, .columns = 3});
  cells.cellName = "EchoCard";
  cells.spareRows = 1;
  return view.node().Add<EchoCardList>(std::move(buildCard), std::move(show));
}

}  // namespace veyra

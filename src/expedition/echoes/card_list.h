// What the team's and the merge's lists of echo cards have in common: a long list of owned copies, of which only the
// cards in sight exist.
#pragma once

#include <functional>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "expedition/echoes/echo_banner.h"

namespace veyra {

/// The options of a list's sort control, in their order.
enum class CardOrder { Default, Stars, Cost };

/// A list with more cards than this scrolls.
inline constexpr int kCardsInSight = 9;

/// A copy that a list shows. It outlives the cards that show it while it is in sight.
struct ListedCopy {
  const EchoSO* echo = nullptr;
  int star = 0;
  std::string name;    ///< The name of the card that shows it, by which it is tapped.
  bool taken = false;  ///< It sits in a team or merge slot.
  bool fresh = false;  ///< A merge made it just now.
};

/// The cards of a list of copies, in a scroll view. A card is bound to whichever copy its place holds, and shows that
/// copy's echo, stars and marks. Copies are known by an id that sorting and removing others leave alone.
class EchoCardList : public Component {
 public:
  /// A card of the template shows a copy by `show`.
  EchoCardList(Template buildCard, std::function<void(EchoBanner&, const ListedCopy&)> show);

  /// A tap on the card of that copy.
  std::function<void(int copy)> onTap;

  /// Forgets every copy and lets go of every card.
  void Clear();
  /// The id of the new copy, which comes last, or first.
  int Add(const EchoSO& echo, int star, std::string name, bool first = false);
  void Remove(int copy);
  /// The copies' count, and their ids in the order shown.
  int count() const { return static_cast<int>(order_.size()); }
  const std::vector<int>& order() const { return order_; }
  const ListedCopy& at(int copy) const { return copies_.at(copy - firstId_); }
  /// Whether the id is of a copy of the list; the ids of the copies before the last Clear are not.
  bool Holds(int copy) const { return copy >= firstId_ && copy - firstId_ < std::ssize(copies_); }
  /// The first copy in the order shown of that echo at that star, or -1.
  int Find(std::string_view echoName, int star) const;
  /// Highest first, keeping the present order among equals. Any order but Stars and Cost changes nothing.
  void Sort(CardOrder order);
  void SetTaken(int copy, bool taken);
  /// The copy whose card has the selection frame; -1 for none.
  void SetChosen(int copy);
  int chosen() const { return chosen_; }
  /// The card that shows the copy, while it is in sight.
  EchoBanner* CardOf(int copy) const;

  void OnLateFrame() override;

 private:
  /// Changes to the copies are shown at once by what reads the cards, or else at the frame's end.
  void Sync() const;
  void Show(Node& cell, int position);
  void Redraw(int copy);

  Template buildCard_;
  std::function<void(EchoBanner&, const ListedCopy&)> show_;
  Ref<RecyclingList> cells_;
  std::vector<ListedCopy> copies_;
  std::vector<int> order_;
  int chosen_ = -1;
  int firstId_ = 0;
  mutable bool dirty_ = false;
};

/// A list with room for three cards across, that keeps a row of cards ready beyond each edge.
EchoCardList& AddEchoCardList(ScrollView& view, Template buildCard,
                              std::function<void(EchoBanner&, const ListedCopy&)> show);

}  // namespace veyra

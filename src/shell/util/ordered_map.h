// A small map that keeps its entries in the order they were added.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace veyra {

template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const Entry& EntryAt(int index) const { return entries_.at(index); }

  /// The key's position, or -1.
  int IndexOf(const Key& key) const {
    for (int index = 0; index < size(); ++index) {
      if (entries_[index].first == key) return index;
    }
    return -1;
  }
  bool contains(const Key& key) const { return IndexOf(key) >= 0; }
  Value Get(const Key& key, Value fallback = {}) const {
    const int index = IndexOf(key);
    return index < 0 ? fallback : entries_[index].second;
  }
  /// A new key goes to the end.
  Value& operator[](const Key& key) {
    const int index = IndexOf(key);
    return index < 0 ? entries_.emplace_back(key, Value{}).second : entries_[index].second;
  }
  /// Puts another entry at a position. Refuses a position outside the map, and a key that stands elsewhere.
  bool ReplaceAt(int index, Key key, Value value) {
    if (index < 0 || index >= size() || (contains(key) && IndexOf(key) != index)) return false;
    entries_[index] = {std::move(key), std::move(value)};
    return true;
  }
  void erase(const Key& key) {
    if (const int index = IndexOf(key); index >= 0) entries_.erase(entries_.begin() + index);
  }
  void clear() { entries_.clear(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace veyra

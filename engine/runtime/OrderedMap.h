#pragma once
// A map that iterates in insertion order (assigning keeps a key's place); O(1) lookup.
// Owned by: a plain value. Thread: as a standard container (one writer, no readers then).

// The interface follows the standard containers (find, insert, erase, begin...) so it
// drops in where an std::unordered_map would lose the order.

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/runtime/Errors.h"

namespace Engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>,
          typename KeyEqual = std::equal_to<Key>>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using size_type = std::size_t;

 private:
  using List = std::list<value_type>;

 public:
  using iterator = typename List::iterator;
  using const_iterator = typename List::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& entry : entries) insert_or_assign(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
  OrderedMap& operator=(const OrderedMap& other) {
    // Through a copy: the keys are const, so the list cannot assign element-wise.
    if (this != &other) *this = OrderedMap(other);
    return *this;
  }
  // Moving a list keeps its iterators valid, so the index moves along unchanged.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  // ---- queries
  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const Key& key) {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.end() : it->second;
  }
  const_iterator find(const Key& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? entries_.cend() : const_iterator(it->second);
  }
  bool contains(const Key& key) const { return index_.count(key) != 0; }

  // KeyNotFoundError when the key is absent.
  Value& at(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) throw KeyNotFoundError("OrderedMap::at: the key is not present");
    return it->second->second;
  }
  const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }

  // ---- commands
  // Inserts a default value at the end when the key is absent.
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  // Leaves a present key and its value untouched; .second tells whether it inserted.
  std::pair<iterator, bool> insert(const value_type& entry) {
    return try_emplace(entry.first, entry.second);
  }
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    auto it = index_.find(key);
    if (it != index_.end()) return {it->second, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    auto last = std::prev(entries_.end());
    try {
      index_.emplace(key, last);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return {last, true};
  }
  // Assigns in place when present (the key keeps its position), appends otherwise.
  template <typename V>
  std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      it->second->second = std::forward<V>(value);
      return {it->second, false};
    }
    return try_emplace(key, std::forward<V>(value));
  }

  // Returns how many entries were erased (0 or 1).
  size_type erase(const Key& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    entries_.erase(it->second);
    index_.erase(it);
    return 1;
  }
  // Returns the iterator after the erased entry.
  iterator erase(const_iterator position) {
    index_.erase(position->first);
    return entries_.erase(position);
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  // ---- iteration, in insertion order
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const_iterator cbegin() const { return entries_.cbegin(); }
  const_iterator cend() const { return entries_.cend(); }

  friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
    return a.entries_ == b.entries_;
  }

 private:
  void Reindex() {
    index_.clear();
    index_.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  List entries_;
  std::unordered_map<Key, iterator, Hash, KeyEqual> index_;
};

}  // namespace Engine

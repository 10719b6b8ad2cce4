#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace base {

// A map that enumerates its entries in the order they were first inserted.
// Look-up, insertion and erasure take O(1) on average; erasing an entry keeps
// the order of the others, and assigning to an existing key keeps its place.
// Iterators and references stay valid until their own entry is erased.
template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) insert(entry.first, entry.second);
  }
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Reindex(); }
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      // Entries have const keys, so the list is rebuilt rather than assigned element-wise.
      entries_ = std::list<value_type>(other.entries_);
      Reindex();
    }
    return *this;
  }
  // Moving a list and a hash table keeps the iterators the index holds.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const_iterator cbegin() const { return entries_.cbegin(); }
  const_iterator cend() const { return entries_.cend(); }

  size_type size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void clear() {
    index_.clear();
    entries_.clear();
  }

  bool contains(const K& key) const { return index_.find(key) != index_.end(); }

  iterator find(const K& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : found->second;
  }
  const_iterator find(const K& key) const {
    const auto found = index_.find(key);
    return found == index_.end() ? entries_.end() : const_iterator(found->second);
  }

  // Throws std::out_of_range for a missing key.
  V& at(const K& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) throw std::out_of_range("The given key was not present in the map.");
    return found->second->second;
  }
  const V& at(const K& key) const {
    const auto found = index_.find(key);
    if (found == index_.end()) throw std::out_of_range("The given key was not present in the map.");
    return found->second->second;
  }

  // A missing key is appended with a value-initialised V.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  // Appends the entry unless the key is there; the bool says whether it was added.
  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    const auto found = index_.find(key);
    if (found != index_.end()) return {found->second, false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    const iterator added = std::prev(entries_.end());
    try {
      index_.emplace(added->first, added);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return {added, true};
  }

  std::pair<iterator, bool> insert(const K& key, const V& value) { return try_emplace(key, value); }
  std::pair<iterator, bool> insert(const K& key, V&& value) {
    return try_emplace(key, std::move(value));
  }

  // Sets the value of a key, appending it when it is missing.
  template <typename M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    const auto found = index_.find(key);
    if (found == index_.end()) return try_emplace(key, std::forward<M>(value));
    found->second->second = std::forward<M>(value);
    return {found->second, false};
  }

  // Returns the number of entries erased (0 or 1).
  size_type erase(const K& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return 0;
    const iterator entry = found->second;
    index_.erase(found);
    entries_.erase(entry);
    return 1;
  }

  // Returns the entry after the erased one.
  iterator erase(const_iterator position) {
    index_.erase(position->first);
    return entries_.erase(position);
  }

 private:
  void Reindex() {
    index_.clear();
    index_.reserve(entries_.size());
    for (auto it = entries_.begin(); it != entries_.end(); ++it) index_.emplace(it->first, it);
  }

  std::list<value_type> entries_;
  std::unordered_map<K, iterator, Hash, Equal> index_;
};

}  // namespace base

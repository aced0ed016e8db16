#pragma once
// A table from text keys to values for lookups on hot paths (a cache hit is one lookup):
// open addressing over a power-of-two index, so finding a key costs one hash, a mask and
// usually one compare, where the library's table divides by a prime on every lookup. Values
// live in rows of their own and keep their address until erased or cleared.
// Owned by: its owner, by value. Thread: none of its own; callers lock.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarv::Core {

// Keys are short paths and names. Eight bytes a step, each folded in by a 64x64->128-bit
// multiply (the "mum" step of wyhash): a spread as good as the library's hash for such keys,
// in fewer instructions and inline.
struct KeyHash {
  std::uint64_t operator()(std::string_view text) const noexcept {
    constexpr std::uint64_t kSeed = 0xa0761d6478bd642fULL;
    constexpr std::uint64_t kPrime = 0xe7037ed1a0b428dbULL;
    const char* bytes = text.data();
    std::size_t left = text.size();
    std::uint64_t hash = kSeed ^ left;
    for (; left > 8; left -= 8, bytes += 8) hash = Mum(hash ^ Load<std::uint64_t>(bytes), kPrime);
    // The last 0 to 8 bytes, read in two overlapping halves or byte by byte.
    std::uint64_t tail = 0;
    if (left >= 4) {
      tail =
          (std::uint64_t{Load<std::uint32_t>(bytes)} << 32) | Load<std::uint32_t>(bytes + left - 4);
    } else if (left > 0) {
      const auto byte = [bytes](std::size_t i) {
        return std::uint64_t{static_cast<unsigned char>(bytes[i])};
      };
      tail = (byte(0) << 16) | (byte(left / 2) << 8) | byte(left - 1);
    }
    return Mum(hash ^ tail, kPrime ^ text.size());
  }

 private:
  static std::uint64_t Mum(std::uint64_t a, std::uint64_t b) noexcept {
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
  }
  template <class Word>
  static Word Load(const char* bytes) noexcept {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
};

template <class Value>
class KeyTable {
 public:
  struct Row {
    std::string key;
    Value value{};
    std::uint64_t hash = 0;
    std::size_t position = 0;  // in rows_
  };

  Value* Find(std::string_view key) noexcept {
    const std::size_t cell = FindCell(key, KeyHash{}(key));
    return cell == kNone ? nullptr : &cells_[cell].row->value;
  }
  const Value* Find(std::string_view key) const noexcept {
    return const_cast<KeyTable*>(this)->Find(key);
  }

  // The key's value, made (value-initialised) when absent; second tells whether it was made.
  std::pair<Value*, bool> TryEmplace(std::string_view key) {
    const std::uint64_t hash = KeyHash{}(key);
    if (const std::size_t cell = FindCell(key, hash); cell != kNone) {
      return {&cells_[cell].row->value, false};
    }
    // At most half full: probe runs stay short.
    if (2 * (rows_.size() + 1) > cells_.size()) Grow();
    auto row = std::make_unique<Row>();
    row->key = std::string(key);
    row->hash = hash;
    row->position = rows_.size();
    Place(row.get());
    rows_.push_back(std::move(row));
    return {&rows_.back()->value, true};
  }

  // False when the key was absent.
  bool Erase(std::string_view key) {
    std::size_t hole = FindCell(key, KeyHash{}(key));
    if (hole == kNone) return false;
    Row* const erased = cells_[hole].row;
    // Backward shift: move up every later row of the probe run that may sit in the hole, so
    // a lookup never stops early at an empty cell and no tombstones build up.
    const std::size_t mask = cells_.size() - 1;
    for (std::size_t next = (hole + 1) & mask; cells_[next].row != nullptr;
         next = (next + 1) & mask) {
      const std::size_t home = cells_[next].hash & mask;
      // The row at next may move to hole when its home is not in (hole, next], cyclically.
      const bool homeBetween =
          hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
      if (homeBetween) continue;
      cells_[hole] = cells_[next];
      hole = next;
    }
    cells_[hole] = Cell{};
    // The last row takes the erased row's place in the dense list. The erased value dies
    // only once the table is whole again: its destructor may call back into the table.
    const std::size_t position = erased->position;
    std::unique_ptr<Row> doomed = std::move(rows_[position]);
    if (position + 1 != rows_.size()) {
      rows_[position] = std::move(rows_.back());
      rows_[position]->position = position;
    }
    rows_.pop_back();
    return true;
  }

  void Clear() noexcept {
    // As in Erase: the values die after the table is empty.
    std::vector<std::unique_ptr<Row>> doomed = std::move(rows_);
    rows_.clear();
    cells_.clear();
  }
  std::size_t Size() const noexcept { return rows_.size(); }
  bool Empty() const noexcept { return rows_.empty(); }

  // Every row, in no set order. fn(const std::string& key, Value& value) must neither add
  // nor erase keys.
  template <class Fn>
  void ForEach(Fn&& fn) {
    for (const auto& row : rows_) fn(std::as_const(row->key), row->value);
  }
  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const auto& row : rows_) fn(std::as_const(row->key), std::as_const(row->value));
  }

 private:
  struct Cell {
    std::uint64_t hash = 0;
    Row* row = nullptr;  // nullptr: empty
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t FindCell(std::string_view key, std::uint64_t hash) const noexcept {
    if (cells_.empty()) return kNone;
    const std::size_t mask = cells_.size() - 1;
    for (std::size_t cell = hash & mask;; cell = (cell + 1) & mask) {
      const Cell& at = cells_[cell];
      if (at.row == nullptr) return kNone;
      if (at.hash == hash && at.row->key == key) return cell;
    }
  }

  void Place(Row* row) noexcept {
    const std::size_t mask = cells_.size() - 1;
    std::size_t cell = row->hash & mask;
    while (cells_[cell].row != nullptr) cell = (cell + 1) & mask;
    cells_[cell] = Cell{row->hash, row};
  }

  void Grow() {
    cells_.assign(cells_.empty() ? 16 : 2 * cells_.size(), Cell{});
    for (const auto& row : rows_) Place(row.get());
  }

  std::vector<std::unique_ptr<Row>> rows_;
  std::vector<Cell> cells_;
};

}  // namespace Tarv::Core

#pragma once
// A fixed lookup from key text to text (ordinal keys), and the three tables that the model
// conversions and screens use: amount labels (five keys to their labels), pair labels and
// the value set (three texts each, mapped to themselves, so a lookup only admits them).
// Owned by: static constants built on first use. Thread: any (immutable).

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tarv::Models {

class TextLookupTable {
 public:
  explicit TextLookupTable(std::vector<std::pair<std::string, std::string>> entries)
      : entries_(std::move(entries)) {}

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // KeyNotFoundError naming the key when the table does not hold it.
  const std::string& Get(std::string_view key) const;
  std::size_t Count() const { return entries_.size(); }
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }

 private:
  const std::string* Find(std::string_view key) const;

  std::vector<std::pair<std::string, std::string>> entries_;
};

class AmountLabelTable {
 public:
  AmountLabelTable() = delete;
  static const TextLookupTable& Table();
};

class PairLabelTable {
 public:
  PairLabelTable() = delete;
  static const TextLookupTable& Table();
};

class ValueSetTable {
 public:
  ValueSetTable() = delete;
  static const TextLookupTable& Table();
};

}  // namespace Tarv::Models

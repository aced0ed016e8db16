#include "Tarv.Models/Records/TextLookupTable.h"

#include "Tarv.Config/ProtocolTexts.h"
#include "Tarv.Models/ModelTexts.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Models {

namespace {

template <std::size_t N>
TextLookupTable SelfMapped(const std::array<std::string_view, N>& texts) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (std::string_view text : texts) entries.emplace_back(text, text);
  return TextLookupTable(std::move(entries));
}

}  // namespace

const std::string& TextLookupTable::Get(std::string_view key) const {
  if (const std::string* value = Find(key)) return *value;
  throw Engine::KeyNotFoundError("lookup table: the key '" + std::string(key) +
                                 "' is not in the table");
}

const std::string* TextLookupTable::Find(std::string_view key) const {
  for (const auto& [entryKey, value] : entries_) {
    if (entryKey == key) return &value;
  }
  return nullptr;
}

const TextLookupTable& AmountLabelTable::Table() {
  static const TextLookupTable table = [] {
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 0; i < Config::ProtocolTexts::kAmountKeys.size(); ++i) {
      entries.emplace_back(Config::ProtocolTexts::kAmountKeys[i], ModelTexts::kAmountLabels[i]);
    }
    return TextLookupTable(std::move(entries));
  }();
  return table;
}

const TextLookupTable& PairLabelTable::Table() {
  static const TextLookupTable table = SelfMapped(Config::ProtocolTexts::kPairKeys);
  return table;
}

const TextLookupTable& ValueSetTable::Table() {
  static const TextLookupTable table = SelfMapped(Config::ProtocolTexts::kValueSetTexts);
  return table;
}

}  // namespace Tarv::Models

#pragma once
// ExchangeEntry: one row of the exchange catalogue as the panel shows it: the category and id
// of the row, the id resolved for the player's variant, the resolved base item (none when the
// row names none) and the requirements parsed from "key:count" texts.
// Owned by: the panel that built it (a value). Thread: main thread (IsOwned and HasBaseItem
// read the player state).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Tarv::UI {

// One catalogue row: id, category, base item text (empty for none) and requirement texts.
struct ExchangeCatalogueRow {
  std::string Id;
  std::string Category;
  std::string BaseItem;
  std::optional<std::vector<std::string>> Requirements;
};

struct ExchangeEntry {
  using Requirement = std::pair<std::string, std::int32_t>;

  std::string Category;
  std::string Id;
  std::string ResolvedId;
  std::optional<std::string> ResolvedBaseId;
  std::vector<Requirement> Requirements;

  // FormatError for a requirement text that is not exactly key:count.
  static ExchangeEntry Create(const ExchangeCatalogueRow& row, bool variantFlag);
  // None gives no requirements; FormatError for anything but key:count with a 32-bit count.
  static std::vector<Requirement> ParseRequirements(
      const std::optional<std::vector<std::string>>& texts);

  // The owned kind: an unlock entry for the resolved id; otherwise the inventory holds it.
  // False without an inventory.
  bool IsOwned() const;
  // True without a base item; otherwise the inventory holds it.
  bool HasBaseItem() const;
};

}  // namespace Tarv::UI

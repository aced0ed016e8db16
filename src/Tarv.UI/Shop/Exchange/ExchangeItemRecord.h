#pragma once
// One offer of the exchange shop as the screen and its cells read it, converted from the
// backend's offer record: the item (id and category), the owned item it replaces (optional)
// and its costs in stackable materials. Offers of the body-part and base-visual categories
// name the player's variant of the item: their ids are resolved for the variant on
// conversion. A negative cost amount reads as 0, so no offer ever credits materials locally.
// Owned by: values (the screen's lists, each cell's copy). Thread: any.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Dto/Endpoints/PlayerDataRecord739.h"

namespace Tarv::UI {

struct ExchangeCostRecord {
  std::string MaterialId;
  std::int32_t Amount = 0;
};

struct ExchangeItemRecord {
  std::optional<std::string> Id;
  std::string Category;
  std::optional<std::string> RequiredId;
  std::vector<ExchangeCostRecord> Costs;

  // The record of one answer element for the player's variant.
  static ExchangeItemRecord FromOffer(const Dto::ExchangeOfferRecord739& offer, bool variantB);
  // Every element of the answer's six lists, list after list (absent lists skipped).
  static std::vector<ExchangeItemRecord> FromAnswer(const Dto::PlayerDataRecord739& answer,
                                                    bool variantB);
  // The inventory (and loadout) collection key of a category; none for a key of no category.
  static std::optional<std::string_view> CollectionOf(std::string_view category);
  static bool IsCategory(std::string_view text);
};

}  // namespace Tarv::UI

#pragma once
// The shop's prices as the backend charges them: the catalogue's item ids (the shop's key
// table) with the prices the content builder writes into their definitions (the rule of
// tools/contentbuilder/ShopCatalogueContent.cpp: prices rise along each list, every fifth item
// is paid from the account balance), and the inventory array an item goes into.
// Owned by: stateless. Thread: any.

#include <cstdint>
#include <optional>
#include <string_view>

#include "Tarv.Dto/StateRecord.h"

namespace TestSupport::DemoShopPrices {

struct Price {
  bool fromBalance = false;    // paid from the account balance, else from wallet value B
  std::int64_t buyPrice = 0;   // per item, in the currency above
  std::int64_t sellPrice = 0;  // per item, into wallet value B
  // The inventory array of the item's definition family.
  Tarv::Dto::InventoryPartRecord::Entries Tarv::Dto::InventoryPartRecord::*array = nullptr;
};

// None for an id the catalogue does not list.
std::optional<Price> Find(std::string_view itemId);

}  // namespace TestSupport::DemoShopPrices

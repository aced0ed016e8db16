#include "tests/support/demo/DemoShopPrices.h"

#include "Tarv.UI/Shop/Store/ShopCatalogueTable.h"

namespace TestSupport::DemoShopPrices {
namespace {

namespace Table = Tarv::UI::ShopCatalogueTable;
using Inventory = Tarv::Dto::InventoryPartRecord;

// The families' definition classes and the player inventory's arrays for them.
Inventory::Entries Inventory::*ArrayOf(Table::Family family) {
  switch (family) {
    case Table::Family::Plain:
      return &Inventory::categoryA;
    case Table::Family::Tinted:
      return &Inventory::categoryB;
    case Table::Family::BaseVisual:
      return &Inventory::categoryC;
    case Table::Family::BodyPart:
      return &Inventory::categoryD;
    case Table::Family::TwoSided:
      return &Inventory::categoryE;
    case Table::Family::Stackable:
      return &Inventory::stackables;
  }
  return &Inventory::stackables;
}

}  // namespace

std::optional<Price> Find(std::string_view itemId) {
  // The first listing of an id is the one its definition is written from.
  for (const Table::ListView& list : Table::kLists) {
    for (std::size_t i = 0; i < list.size; ++i) {
      if (list.begin[i] != itemId) continue;
      const auto n = static_cast<std::int64_t>(i);
      Price price;
      price.fromBalance = i % 5 == 4;
      price.buyPrice = price.fromBalance ? 20 + 5 * n : 100 + 10 * n;
      price.sellPrice = 25 + 2 * n;
      price.array = ArrayOf(list.family);
      return price;
    }
  }
  return std::nullopt;
}

}  // namespace TestSupport::DemoShopPrices

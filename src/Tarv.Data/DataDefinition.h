#pragma once
// The base of the game's definition assets: the members every kind has, the category by
// kind, the asset key and the category tests.
// Owned by: the content system (loaded assets); everyone else holds Ref<DataDefinition>.
// Thread: main thread.
//
// The ten kinds DefinitionKind1..10 derive from it and are told apart by their type.
//
// The members are the asset's serialized fields, public as in the content and named there as
// here. `Name` is the display name and hides Engine::Object::Name(), the asset's object name.
// The item views read Image2 as the item's alternative icon, Extra as its frame and Value
// as its number (the order of item lists).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Tarv.Data/AssetReference.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Tarv::Data {

class DataDefinition : public Engine::ScriptableObject {
  ENGINE_SCRIPTABLE_OBJECT(DataDefinition, Engine::ScriptableObject)
  ENGINE_ASSET_FIELDS(Icon, Image2, Asset, Extra, KindKey, Name, Description, Value, Category, Id,
                      Grade, Flag, WalletPrice, BalancePrice, SellPrice, RequiredLevel, StatusOnly,
                      Sellable)

 public:
  DataDefinition() = default;

  // The category text of the definition's kind (DataTexts.h): the first kind in the
  // order 1 to 10 that the definition is (or derives from), then the three run-time item
  // classes; the default category for none, for DefinitionKind5 and for any other
  // definition.
  static std::string GetKindLabel(const Engine::Ref<DataDefinition>& definition);
  // The runtime key of the definition's asset, for the kinds 6, 1, 2 and 4 only; none
  // without a reference or with a key that is not valid.
  static std::optional<std::string> GetAssetKey(const Engine::Ref<DataDefinition>& definition);
  // Whether the category text equals DataTexts::kCategoryA / kCategoryB.
  static bool IsCategoryA(const DataDefinition& definition);
  static bool IsCategoryB(const DataDefinition& definition);

  Engine::Ref<Engine::Sprite> Icon;
  Engine::Ref<Engine::Object> Image2;
  std::shared_ptr<AssetReference> Asset;
  Engine::Ref<Engine::Object> Extra;
  // One of the five kind keys of Config::KindLabels.
  std::optional<std::string> KindKey;
  std::optional<std::string> Name;
  // May hold composite-format placeholders that the display texts fill.
  std::optional<std::string> Description;
  std::int64_t Value = 0;
  std::optional<std::string> Category;
  // The item's id, as inventories and grants name it.
  std::optional<std::string> Id;
  std::int32_t Grade = 0;
  bool Flag = false;
  // What the shop reads: the prices in the wallet currency and in the account balance, what
  // a sale pays, the level needed to buy, whether only accounts with status A may buy it,
  // and whether an owned one may be sold.
  std::int64_t WalletPrice = 0;
  std::int64_t BalancePrice = 0;
  std::int64_t SellPrice = 0;
  std::int64_t RequiredLevel = 0;
  bool StatusOnly = false;
  bool Sellable = false;
};

}  // namespace Tarv::Data

#pragma once
// The one place where an id becomes a loaded content object: per kind of content one
// asynchronous getter builds the object's addressable key from fixed key texts and the id,
// optionally prepares (downloads) the key's content first, and loads the object through the
// asset cache. Owner-scoped getters lease what they load to the owner object, so it is
// released when the owner is destroyed. The getters keep no state.
// Owned by: stateless. Thread: main thread.
//
// Key shapes (ServicesTexts.h): definition = prefix + id + definition suffix; prefab =
// prefix + id + separator + id; variant = prefix + id + variant suffix; sprite = set prefix
// + name + sprite suffix (set B: set prefix + the format filled with its three numbers).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Data/CandidateDefinition.h"
#include "Tarv.Data/CatalogItemDefinition.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Data/DefinitionKind7.h"
#include "Tarv.Data/EncounterDefinition.h"
#include "Tarv.Data/PresetItemDefinition.h"
#include "Tarv.Data/WrappedItemDefinition.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/TimerItemDefinition.h"
#include "Tarv.Services/ItemSkillsDefinition.h"
#include "Tarv.Services/RewardDisplayEntry.h"
#include "engine/content/ScriptableObject.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"

namespace Tarv::Services {

class ContentGetters {
 public:
  ContentGetters() = delete;

  // The definition classes of the item families (their category order is the data kinds').
  using EquipmentEDefinition = Data::DefinitionKind1;
  using EquipmentBDefinition = Data::DefinitionKind2;
  using EquipmentCDefinition = Data::DefinitionKind3;
  using EquipmentDDefinition = Data::DefinitionKind4;
  using StackableDefinition = Data::DefinitionKind5;
  using UnitDefinition = Data::DefinitionKind6;
  using EquipmentADefinition = Data::DefinitionKind7;
  // Wrapped items show an ExtraA definition's id, name, description, icon and flag.
  using ExtraADefinition = Data::DataDefinition;
  // The families whose definition classes the content has not declared yet load as data
  // assets of any type.
  using OtherDefinition = Engine::ScriptableObject;

  using Id = std::optional<std::string>;
  using DownloadCallback = Core::AssetCache::DownloadCallback;
  template <class T>
  using Load = Engine::Task<Engine::Ref<T>>;

  // ---- Key shapes ----
  static std::string DefinitionKey(std::string_view prefix, const Id& id);
  static std::string PrefabKey(std::string_view prefix, const Id& id);
  static std::string VariantKey(std::string_view prefix, const Id& id, std::string_view suffix);
  static std::string SpriteKey(std::string_view setPrefix, std::string_view name);
  static std::string SpriteSetBKey(std::int64_t a, std::int64_t b, std::int64_t c);
  // None when either text is none or blank.
  static std::optional<std::string> JoinedKey(const Id& a, const Id& b);
  // Whether the id is none, empty or white space only.
  static bool IsBlankId(const Id& id);

  // ---- Item families ----
  static Load<EquipmentADefinition> GetEquipmentADefinitionAsync(Id id);  // null id: none, no load
  static Load<Engine::GameObject> GetEquipmentAPrefabAsync(Id id);
  static Load<EquipmentBDefinition> GetEquipmentBDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetEquipmentBPrefabAsync(Id id, DownloadCallback onDownload = {});
  static Load<EquipmentCDefinition> GetEquipmentCDefinitionAsync(Id id);  // blank id: none; logs
  static Load<Engine::GameObject> GetEquipmentCPrefabAsync(Id id, DownloadCallback onDownload = {});
  static Load<EquipmentDDefinition> GetEquipmentDDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetEquipmentDPrefabAsync(Id id, DownloadCallback onDownload = {});
  static Load<EquipmentEDefinition> GetEquipmentEDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetEquipmentEPrefabAsync(Id id, DownloadCallback onDownload = {});
  static Load<Engine::GameObject> GetEquipmentEPrefabVariantCAsync(Id id);
  static Load<StackableDefinition> GetStackableDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetStackablePrefabAsync(Id id);

  // ---- Units, enemies, battles (prepared: downloaded first) ----
  static Load<UnitDefinition> GetUnitDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetUnitPrefabAsync(Id id);
  static Load<OtherDefinition> GetMarkedUnitDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetMarkedUnitPrefabAsync(Id id);
  static Load<OtherDefinition> GetSkillDefinitionAsync(Id id);
  // The four enemy getters fail with InvalidOperationError for a missing asset.
  static Load<OtherDefinition> GetEnemyDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetEnemyPrefabAsync(Id id);
  static Load<Engine::GameObject> GetEnemyPrefabVariantAAsync(Id id);
  static Load<Engine::GameObject> GetEnemyPrefabVariantBAsync(Id id);
  static Load<OtherDefinition> GetAltEnemyDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetAltEnemyPrefabAsync(Id id);
  static Load<OtherDefinition> GetBattleDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetBattlePrefabAsync(Id id);
  static Load<Engine::GameObject> GetScopedAsync(Id id, Engine::Ref<Engine::GameObject> owner);

  // ---- Fixed candidates and encounters (none for a missing asset) ----
  static Load<Data::CandidateDefinition> GetCandidateDefinitionAsync(Id id);
  static Load<Data::EncounterDefinition> GetEncounterDefinitionAsync(Id id);
  // Prepared (downloaded) first.
  static Load<Engine::GameObject> GetEncounterPreviewPrefabAsync(Id id);
  static std::string CandidateDefinitionKey(const Id& id);
  static std::string EncounterDefinitionKey(const Id& id);
  static std::string EncounterPreviewKey(const Id& id);

  // ---- Extras ----
  static Load<ExtraADefinition> GetExtraADefinitionAsync(Id id);
  static Load<Engine::GameObject> GetExtraAPrefabAsync(Id id);  // fails for a missing asset
  static Load<OtherDefinition> GetExtraBDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetExtraBPrefabAsync(Id id);
  static Load<Engine::GameObject> GetExtraBPrefabScopedAsync(Id id,
                                                             Engine::Ref<Engine::GameObject> owner);
  static Load<Engine::Object> GetExtraCAssetAsync(Id id);
  static Load<Engine::Object> GetExtraDAssetAsync(Id id);
  static Load<Engine::GameObject> GetScopedPrefabAsync(std::string key,
                                                       Engine::Ref<Engine::GameObject> owner);
  // The prefab of the EquipmentC part set that joins a and b.
  static Load<Engine::GameObject> GetJoinedKeyAsync(Id a, Id b);

  // ---- Sprites ----
  static Load<Engine::Sprite> GetSpriteSetAAsync(std::int32_t number);
  // Falls back to the set's fallback sprite when the sprite is missing.
  static Load<Engine::Sprite> GetSpriteSetBAsync(std::int64_t a, std::int64_t b, std::int64_t c);
  static Load<Engine::Sprite> GetSpriteSetCAsync(std::string name);
  static Load<Engine::Sprite> GetSpriteSetDAsync(std::string name);
  static Load<Engine::Sprite> GetSpriteSetEAsync(std::string name);
  static Load<Engine::Sprite> GetSpriteSetFAsync(std::string name);
  static Load<Engine::Sprite> GetSpriteSetGAsync(std::string name);
  // The goal board's picture of a goal (its id as the name); none when missing.
  static Load<Engine::Sprite> GetSpriteSetHAsync(std::string name);
  // The card picture of a roster entry (its id as the name, Roster/Pictures/<id>); none when
  // missing.
  static Load<Engine::Sprite> GetEntryPictureAsync(std::string id);

  // ---- Skill sets ----
  // The skills an item grants, at Items/Skills/<id>.def; none when missing.
  static Load<ItemSkillsDefinition> GetItemSkillsDefinitionAsync(Id id);

  // ---- Battle effects ----
  // The effect prefabs of the battle's actions: the first family at Skills/<id>/<id> (beside
  // GetSkillDefinitionAsync's definitions), the second at Skills/Effects/<id>/<id>; both
  // prepared (downloaded) first; none when missing.
  static Load<Engine::GameObject> GetSkillPrefabAsync(Id id);
  static Load<Engine::GameObject> GetSkillEffectPrefabAsync(Id id);

  // ---- Summons ----
  // A summon's definition (a SummonDefinition of the battle units) at Summons/<id>.def, and
  // its visual prefab at Summons/<id>/<id>, both prepared (downloaded) first.
  static Load<OtherDefinition> GetSummonDefinitionAsync(Id id);
  static Load<Engine::GameObject> GetSummonPrefabAsync(Id id);

  // ---- Timer items ----
  // The definition of an item that runs a timer (linked id, hours); none for a none or empty
  // id and for a missing definition. The player state reaches it through its services.
  static Load<Managers::TimerItemDefinition> GetTimerItemDefinitionAsync(Id id);

  // ---- Appearance families ----
  // The part prefabs a figure is dressed from (docs/figures.md); with an owner, what
  // is loaded is leased to the owner, else to the ambient lease scope. A missing asset is none.
  static Load<Engine::GameObject> GetBodyPartPrefabAsync(
      Id id, Engine::Ref<Engine::GameObject> owner = {});
  static Load<Engine::GameObject> GetBaseVisualPrefabAsync(
      Id id, Engine::Ref<Engine::GameObject> owner = {});
  static Load<Engine::GameObject> GetTwoSidedPartPrefabAsync(
      Id id, Engine::Ref<Engine::GameObject> owner = {});
  static Load<Engine::GameObject> GetPosedPartPrefabAsync(
      Id id, Engine::Ref<Engine::GameObject> owner = {});
  // A unit visual prefab of the alternative family, prepared and loaded as GetUnitPrefabAsync
  // loads the regular one. Callers choose the family from the id. It is the alternative enemy
  // family (the same key GetAltEnemyPrefabAsync loads): the battle content prepares the team's
  // and the affixed opponents' visuals there, and the units that show them load them from it.
  static Load<Engine::GameObject> GetAltUnitPrefabAsync(Id id);

  // ---- Items by category ----
  // An item's definition. Loaded definitions belong to the asset cache (the pointer keeps
  // only their memory); the run-time item definitions belong to the caller alone.
  using Item = std::shared_ptr<Data::DataDefinition>;
  using EntryFilter = std::function<bool(const Data::DataDefinition&)>;

  // By the id's prefix first (catalogue items, then preset items), else by the category
  // (ServicesTexts.h); null for a null category or one that names no kind.
  static Engine::Task<Item> GetItemAsync(Id category, Id id);
  // The category is the first of the kind texts the id contains (or the wrapped prefix it
  // starts with); the whole text is the id.
  static Engine::Task<Item> GetItemByCompositeIdAsync(Id compositeId);
  // Grant kinds A, B and D are drawn with the shared icons without loading anything; any
  // other kind is an item, and one that cannot be resolved fails with InvalidOperationError.
  static Engine::Task<RewardDisplayEntry> GetRewardItemAsync(std::string kind, std::string id,
                                                             std::int32_t amount);
  static Engine::Task<std::shared_ptr<Data::CatalogItemDefinition>> GetDefinitionItemAsync(Id id);
  static Engine::Task<std::shared_ptr<Data::PresetItemDefinition>> GetPresetItemAsync(Id id);
  static Engine::Task<std::shared_ptr<Data::WrappedItemDefinition>> GetWrappedItemAsync(Id id);
  // The definitions of the entries for one of the families EquipmentE, EquipmentC,
  // EquipmentB and Stackable, all loaded together; missing ones left out, the filter applied,
  // ordered by Value (not stable). Any other type gives an empty list without loading.
  template <class T>
  static Engine::Task<std::vector<Item>> LoadEntryDefinitionsAsync(
      Managers::InventoryEntries entries, EntryFilter filter) {
    return LoadEntryDefinitionsWith(std::move(entries), std::move(filter), FamilyGetter<T>());
  }

  // A family getter's load as an item.
  template <class T>
  static Engine::Task<Item> AsItem(Load<T> load) {
    return RefAsItem(CastToDefinition(std::move(load)));
  }

  // ---- Variant ids ----
  // The variant id of an EquipmentC or EquipmentD item for the flag; other ids unchanged.
  static Id ResolveVariantId(std::string_view category, Id id, bool flag);

 private:
  using ItemGetter = std::function<Engine::Task<Item>(Id)>;
  template <class T>
  static ItemGetter FamilyGetter() {
    if constexpr (std::is_same_v<T, EquipmentEDefinition>) {
      return [](Id id) { return AsItem(GetEquipmentEDefinitionAsync(std::move(id))); };
    } else if constexpr (std::is_same_v<T, EquipmentCDefinition>) {
      return [](Id id) { return AsItem(GetEquipmentCDefinitionAsync(std::move(id))); };
    } else if constexpr (std::is_same_v<T, EquipmentBDefinition>) {
      return [](Id id) { return AsItem(GetEquipmentBDefinitionAsync(std::move(id))); };
    } else if constexpr (std::is_same_v<T, StackableDefinition>) {
      return [](Id id) { return AsItem(GetStackableDefinitionAsync(std::move(id))); };
    } else {
      return {};
    }
  }
  template <class T>
  static Load<Data::DataDefinition> CastToDefinition(Load<T> load) {
    Engine::Ref<T> found = co_await std::move(load);
    co_return Engine::Ref<Data::DataDefinition>(found.Get());
  }
  static Engine::Task<Item> RefAsItem(Load<Data::DataDefinition> load);
  static Engine::Task<std::vector<Item>> LoadEntryDefinitionsWith(
      Managers::InventoryEntries entries, EntryFilter filter, ItemGetter getter);
};

}  // namespace Tarv::Services

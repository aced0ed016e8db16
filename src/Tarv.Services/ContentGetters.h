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
#include <optional>
#include <string>
#include <string_view>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Data/DefinitionKind1.h"
#include "Tarv.Data/DefinitionKind2.h"
#include "Tarv.Data/DefinitionKind3.h"
#include "Tarv.Data/DefinitionKind4.h"
#include "Tarv.Data/DefinitionKind5.h"
#include "Tarv.Data/DefinitionKind6.h"
#include "Tarv.Data/DefinitionKind7.h"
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

  // ---- Extras ----
  static Load<OtherDefinition> GetExtraADefinitionAsync(Id id);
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

  // ---- Variant ids ----
  // The variant id of an EquipmentC or EquipmentD item for the flag; other ids unchanged.
  static Id ResolveVariantId(std::string_view category, Id id, bool flag);
};

}  // namespace Tarv::Services

/*
 * Turns ids, names and numbers into addressable keys and loads the objects behind them. A getter
 * builds its key with one of the key helpers, then hands it to the asset cache directly or through
 * the prepared load, which fetches the key's content beforehand. Two coroutine wrappers can sit
 * around such a load: one turns a missing object into an InvalidOperationError, the other keeps an
 * owner's lease scope entered while the load runs. Nothing is stored here between calls, so the
 * order that matters lies inside a single load.
 */
#include "Tarv.Services/ContentGetters.h"

#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Core/Content/ContentPreparer.h"
#include "Tarv.Data/DataTexts.h"
#include "Tarv.Services/PartSetAsset.h"
#include "Tarv.Services/PreparedLoad.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Utf8.h"
#include "engine/scene/Debug.h"

namespace Tarv::Services {
namespace {

namespace Texts = ServicesTexts;
using Core::AssetCache;

// None and an empty id both become an empty text, so DefinitionKey, PrefabKey and VariantKey need
// no check of their own; DefinitionKey then gives just prefix plus suffix.
std::string Text(const ContentGetters::Id& id) { return id.value_or(std::string()); }

template <class T>
Engine::Task<Engine::Ref<T>> Prepared(std::string key) {
  return detail::PreparedLoad<T>(std::move(key));
}

// Passes a found object through and turns an empty reference into an exception that names the id.
// The id is taken by value because it is read after the await; the missing text is only a view, so
// a caller must pass text that outlives the load.
template <class T>
Engine::Task<Engine::Ref<T>> Required(Engine::Task<Engine::Ref<T>> load, std::string_view missing,
                                      std::string id) {
  Engine::Ref<T> found = co_await std::move(load);
  if (!found) throw Engine::InvalidOperationError(std::string(missing) + id);
  co_return found;
}

// Enters the owner's scope before anything is awaited; leaves it however the load ends.
template <class T, class Inner>
Engine::Task<Engine::Ref<T>> Scoped(Engine::Ref<Engine::GameObject> owner, Inner inner) {
  // Declared before the restorer and therefore destroyed after it, so the scope object still
  // exists when the restorer leaves it.
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::ForGameObject(owner);
  Core::LeaseScopeRestorer restorer = scope->Enter();
  // The load comes in as a callable, not as a task, so that it is created only here, after Enter;
  // a task passed as an argument would have been created outside the owner's scope. Awaiting it in
  // this frame keeps the restorer alive until the load has ended.
  co_return co_await inner();
}

}  // namespace

bool ContentGetters::IsBlankId(const Id& id) { return Engine::Utf8::IsNullOrWhiteSpace(id); }

// ---- Key shapes
// ----------------------------------------------------------------------------------

std::string ContentGetters::DefinitionKey(std::string_view prefix, const Id& id) {
  // With the prefix Summons/ and the suffix .def, the id wolf gives Summons/wolf.def.
  return std::string(prefix) + Text(id) + std::string(Texts::kDefinitionSuffix);
}

// The id is used twice, before and after the separator: wolf under Summons/ gives
// Summons/wolf/wolf.
std::string ContentGetters::PrefabKey(std::string_view prefix, const Id& id) {
  return std::string(prefix) + Text(id) + std::string(Texts::kPrefabSeparator) + Text(id);
}

// The suffix follows the id directly, so any separating character has to be part of the suffix
// text.
std::string ContentGetters::VariantKey(std::string_view prefix, const Id& id,
                                       std::string_view suffix) {
  return std::string(prefix) + Text(id) + std::string(suffix);
}

std::string ContentGetters::SpriteKey(std::string_view setPrefix, std::string_view name) {
  return std::string(setPrefix) + std::string(name) + std::string(Texts::kSpriteSuffix);
}

// Unlike SpriteKey, this adds no sprite suffix: whatever follows the numbers must come from the
// format, which takes a, b and c in that order.
std::string ContentGetters::SpriteSetBKey(std::int64_t a, std::int64_t b, std::int64_t c) {
  return std::string(Texts::kSpriteSetB) + Engine::Format(Texts::kSetBFormat, a, b, c);
}

std::optional<std::string> ContentGetters::JoinedKey(const Id& a, const Id& b) {
  // Must come before the dereferences below, which are undefined for a none id.
  if (IsBlankId(a) || IsBlankId(b)) return std::nullopt;
  // Both parts are trimmed, so " x " and "y" give the same key as "x" and "y". The order counts:
  // swapping a and b gives another key. No definition suffix is added.
  return std::string(Texts::kEquipmentCPrefix) + Engine::Utf8::Trim(*a) +
         std::string(Texts::kJoinSeparator) + Engine::Utf8::Trim(*b);
}

// ---- Item families
// ---------------------------------------------------------------------------------

auto ContentGetters::GetEquipmentADefinitionAsync(Id id) -> Load<EquipmentADefinition> {
  // Only a none id is stopped here; an empty one still goes to the cache, with a key of prefix
  // plus suffix.
  if (!id) return Engine::FromResult(Engine::Ref<EquipmentADefinition>());
  return AssetCache::LoadAsync<EquipmentADefinition>(DefinitionKey(Texts::kEquipmentAPrefix, id));
}

auto ContentGetters::GetEquipmentAPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return AssetCache::LoadAsync<Engine::GameObject>(PrefabKey(Texts::kEquipmentAPrefix, id));
}

auto ContentGetters::GetEquipmentBDefinitionAsync(Id id) -> Load<EquipmentBDefinition> {
  return AssetCache::LoadAsync<EquipmentBDefinition>(DefinitionKey(Texts::kEquipmentBPrefix, id));
}

auto ContentGetters::GetEquipmentBPrefabAsync(Id id, DownloadCallback onDownload)
    -> Load<Engine::GameObject> {
  // The callback is handed on to the cache; this getter does not call it itself.
  return AssetCache::LoadAsync<Engine::GameObject>(PrefabKey(Texts::kEquipmentBPrefix, id),
                                                   std::move(onDownload));
}

auto ContentGetters::GetEquipmentCDefinitionAsync(Id id) -> Load<EquipmentCDefinition> {
  // Stops none, empty and white-space ids before the log below dereferences the id. An id that
  // passes is not trimmed, so surrounding spaces stay in the key.
  if (IsBlankId(id)) return Engine::FromResult(Engine::Ref<EquipmentCDefinition>());
  const std::string key = DefinitionKey(Texts::kEquipmentCPrefix, id);
  Engine::Debug::Log(std::string(Texts::kEquipmentCLog1) + *id +
                     std::string(Texts::kEquipmentCLog2) + *id +
                     std::string(Texts::kEquipmentCLog3));
  return AssetCache::LoadAsync<EquipmentCDefinition>(key);
}

auto ContentGetters::GetEquipmentCPrefabAsync(Id id, DownloadCallback onDownload)
    -> Load<Engine::GameObject> {
  return AssetCache::LoadAsync<Engine::GameObject>(PrefabKey(Texts::kEquipmentCPrefix, id),
                                                   std::move(onDownload));
}

auto ContentGetters::GetEquipmentDDefinitionAsync(Id id) -> Load<EquipmentDDefinition> {
  return AssetCache::LoadAsync<EquipmentDDefinition>(DefinitionKey(Texts::kEquipmentDPrefix, id));
}

auto ContentGetters::GetEquipmentDPrefabAsync(Id id, DownloadCallback onDownload)
    -> Load<Engine::GameObject> {
  return AssetCache::LoadAsync<Engine::GameObject>(PrefabKey(Texts::kEquipmentDPrefix, id),
                                                   std::move(onDownload));
}

auto ContentGetters::GetEquipmentEDefinitionAsync(Id id) -> Load<EquipmentEDefinition> {
  return AssetCache::LoadAsync<EquipmentEDefinition>(DefinitionKey(Texts::kEquipmentEPrefix, id));
}

auto ContentGetters::GetEquipmentEPrefabAsync(Id id, DownloadCallback onDownload)
    -> Load<Engine::GameObject> {
  return AssetCache::LoadAsync<Engine::GameObject>(PrefabKey(Texts::kEquipmentEPrefix, id),
                                                   std::move(onDownload));
}

auto ContentGetters::GetEquipmentEPrefabVariantCAsync(Id id) -> Load<Engine::GameObject> {
  // Shares the prefix with the regular prefab, but the variant suffix takes the place of the
  // separator and the second id.
  return AssetCache::LoadAsync<Engine::GameObject>(
      VariantKey(Texts::kEquipmentEPrefix, id, Texts::kVariantSuffixC));
}

auto ContentGetters::GetStackableDefinitionAsync(Id id) -> Load<StackableDefinition> {
  return AssetCache::LoadAsync<StackableDefinition>(DefinitionKey(Texts::kStackablePrefix, id));
}

auto ContentGetters::GetStackablePrefabAsync(Id id) -> Load<Engine::GameObject> {
  return AssetCache::LoadAsync<Engine::GameObject>(PrefabKey(Texts::kStackablePrefix, id));
}

// ---- Fixed candidates and encounters
// -------------------------------------------------------------------------

std::string ContentGetters::CandidateDefinitionKey(const Id& id) {
  return DefinitionKey(Texts::kCandidatePrefix, id);
}

std::string ContentGetters::EncounterDefinitionKey(const Id& id) {
  return DefinitionKey(Texts::kEncounterPrefix, id);
}

// Public like the two key builders above, so code that needs the key itself gets the same text
// that the matching getter loads.
std::string ContentGetters::EncounterPreviewKey(const Id& id) {
  return VariantKey(Texts::kEncounterPrefix, id, Texts::kEncounterPreviewSuffix);
}

auto ContentGetters::GetCandidateDefinitionAsync(Id id) -> Load<Data::CandidateDefinition> {
  return AssetCache::LoadAsync<Data::CandidateDefinition>(CandidateDefinitionKey(id));
}

auto ContentGetters::GetEncounterDefinitionAsync(Id id) -> Load<Data::EncounterDefinition> {
  return AssetCache::LoadAsync<Data::EncounterDefinition>(EncounterDefinitionKey(id));
}

auto ContentGetters::GetEncounterPreviewPrefabAsync(Id id) -> Load<Engine::GameObject> {
  // Goes through the prepared load, while the encounter's definition above is loaded from the
  // cache directly.
  return Prepared<Engine::GameObject>(EncounterPreviewKey(id));
}

// ---- Units, enemies, battles
// -------------------------------------------------------------------------

auto ContentGetters::GetUnitDefinitionAsync(Id id) -> Load<UnitDefinition> {
  return AssetCache::LoadAsync<UnitDefinition>(DefinitionKey(Texts::kUnitPrefix, id));
}

auto ContentGetters::GetUnitPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return Prepared<Engine::GameObject>(PrefabKey(Texts::kUnitPrefix, id));
}

auto ContentGetters::GetMarkedUnitDefinitionAsync(Id id) -> Load<OtherDefinition> {
  return AssetCache::LoadAsync<OtherDefinition>(DefinitionKey(Texts::kMarkedUnitPrefix, id));
}

auto ContentGetters::GetMarkedUnitPrefabAsync(Id id) -> Load<Engine::GameObject> {
  // Uses a prefix constant of its own, not the one of the marked unit's definition, so a change to
  // one does not move the other.
  return Prepared<Engine::GameObject>(PrefabKey(Texts::kMarkedUnitPrefabPrefix, id));
}

auto ContentGetters::GetSkillDefinitionAsync(Id id) -> Load<OtherDefinition> {
  return AssetCache::LoadAsync<OtherDefinition>(DefinitionKey(Texts::kSkillPrefix, id));
}

auto ContentGetters::GetEnemyDefinitionAsync(Id id) -> Load<OtherDefinition> {
  // A missing enemy surfaces as an exception from the awaited load, so callers need no check for
  // an empty reference. The id is passed again as text because the error message needs it without
  // the prefix and suffix.
  return Required(AssetCache::LoadAsync<OtherDefinition>(DefinitionKey(Texts::kEnemyPrefix, id)),
                  Texts::kMissingEnemyDefinition, Text(id));
}

auto ContentGetters::GetEnemyPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return Required(Prepared<Engine::GameObject>(PrefabKey(Texts::kEnemyPrefix, id)),
                  Texts::kMissingEnemyPrefab, Text(id));
}

auto ContentGetters::GetEnemyPrefabVariantAAsync(Id id) -> Load<Engine::GameObject> {
  // The check wraps the outside of the prepared load, so it judges the final result, after both
  // preparation and loading.
  return Required(
      Prepared<Engine::GameObject>(VariantKey(Texts::kEnemyPrefix, id, Texts::kVariantSuffixA)),
      Texts::kMissingEnemyVariantA, Text(id));
}

auto ContentGetters::GetEnemyPrefabVariantBAsync(Id id) -> Load<Engine::GameObject> {
  return Required(
      Prepared<Engine::GameObject>(VariantKey(Texts::kEnemyPrefix, id, Texts::kVariantSuffixB)),
      Texts::kMissingEnemyVariantB, Text(id));
}

auto ContentGetters::GetAltEnemyDefinitionAsync(Id id) -> Load<OtherDefinition> {
  // No Required wrapper here, unlike the enemy getters above: an empty result is passed on, and
  // the caller has to check for it.
  return Prepared<OtherDefinition>(DefinitionKey(Texts::kAltEnemyPrefix, id));
}

auto ContentGetters::GetAltEnemyPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return Prepared<Engine::GameObject>(PrefabKey(Texts::kAltEnemyPrefix, id));
}

auto ContentGetters::GetBattleDefinitionAsync(Id id) -> Load<OtherDefinition> {
  return Prepared<OtherDefinition>(DefinitionKey(Texts::kBattlePrefix, id));
}

auto ContentGetters::GetBattlePrefabAsync(Id id) -> Load<Engine::GameObject> {
  return Prepared<Engine::GameObject>(PrefabKey(Texts::kBattlePrefix, id));
}

auto ContentGetters::GetScopedAsync(Id id, Engine::Ref<Engine::GameObject> owner)
    -> Load<Engine::GameObject> {
  // The id is captured by copy because the lambda is kept in the coroutine frame of Scoped and
  // must not depend on this method's parameters. Preparation and load both start inside the
  // owner's scope.
  return Scoped<Engine::GameObject>(std::move(owner), [id] { return GetBattlePrefabAsync(id); });
}

// ---- Extras
// ----------------------------------------------------------------------------------------------

auto ContentGetters::GetExtraADefinitionAsync(Id id) -> Load<ExtraADefinition> {
  return AssetCache::LoadAsync<ExtraADefinition>(DefinitionKey(Texts::kExtraAPrefix, id));
}

auto ContentGetters::GetExtraAPrefabAsync(Id id) -> Load<Engine::GameObject> {
  // The definition getter above hands on an empty result, whereas a missing prefab throws here.
  return Required(AssetCache::LoadAsync<Engine::GameObject>(PrefabKey(Texts::kExtraAPrefix, id)),
                  Texts::kMissingExtraAPrefab, Text(id));
}

auto ContentGetters::GetExtraBDefinitionAsync(Id id) -> Load<OtherDefinition> {
  return AssetCache::LoadAsync<OtherDefinition>(DefinitionKey(Texts::kExtraBPrefix, id));
}

auto ContentGetters::GetExtraBPrefabAsync(Id id) -> Load<Engine::GameObject> {
  return Prepared<Engine::GameObject>(PrefabKey(Texts::kExtraBPrefix, id));
}

auto ContentGetters::GetExtraBPrefabScopedAsync(Id id, Engine::Ref<Engine::GameObject> owner)
    -> Load<Engine::GameObject> {
  // Same load as the unscoped getter, but leased to the owner instead of to whatever scope is
  // current at the call.
  return Scoped<Engine::GameObject>(std::move(owner), [id] { return GetExtraBPrefabAsync(id); });
}

auto ContentGetters::GetExtraCAssetAsync(Id id) -> Load<Engine::Object> {
  // The key is prefix plus id and nothing else, so the id must already carry any ending the
  // address needs.
  return AssetCache::LoadAsync<Engine::Object>(std::string(Texts::kExtraCPrefix) + Text(id));
}

auto ContentGetters::GetExtraDAssetAsync(Id id) -> Load<Engine::Object> {
  return AssetCache::LoadAsync<Engine::Object>(PrefabKey(Texts::kExtraDPrefix, id));
}

auto ContentGetters::GetScopedPrefabAsync(std::string key, Engine::Ref<Engine::GameObject> owner)
    -> Load<Engine::GameObject> {
  // The key is used exactly as given, without a key helper or a prepared load; only the lease
  // scope is added.
  return Scoped<Engine::GameObject>(
      std::move(owner), [key] { return AssetCache::LoadAsync<Engine::GameObject>(key); });
}

auto ContentGetters::GetJoinedKeyAsync(Id a, Id b) -> Load<Engine::GameObject> {
  std::optional<std::string> key = JoinedKey(a, b);
  // A blank part gives an already finished, empty result, and the cache is not asked.
  if (!key) return Engine::FromResult(Engine::Ref<Engine::GameObject>());
  // The lambda captures nothing and takes the key as a parameter: the closure is a temporary that
  // is gone after this statement, while parameters live in the coroutine frame. A captured key
  // would dangle after the first suspension.
  return [](std::string k) -> Load<Engine::GameObject> {
    Engine::Ref<PartSetAsset> set = co_await AssetCache::LoadAsync<PartSetAsset>(k);
    // The loaded asset is the part set, not the prefab, so a missing set has to be caught before
    // its prefab field is read.
    co_return set ? set->prefab : Engine::Ref<Engine::GameObject>();
  }(std::move(*key));
}

// ---- Sprites
// -------------------------------------------------------------------------------------------

auto ContentGetters::GetSpriteSetAAsync(std::int32_t number) -> Load<Engine::Sprite> {
  // The number is written in plain decimal without padding: 7 becomes "7", not "07".
  return AssetCache::LoadAsync<Engine::Sprite>(
      SpriteKey(Texts::kSpriteSetA, std::to_string(number)));
}

auto ContentGetters::GetSpriteSetBAsync(std::int64_t a, std::int64_t b, std::int64_t c)
    -> Load<Engine::Sprite> {
  const std::string key = SpriteSetBKey(a, b, c);
  // The key is a parameter, not a capture, for the same lifetime reason as in GetJoinedKeyAsync;
  // it is still needed for the log texts after the first await.
  return [](std::string k) -> Load<Engine::Sprite> {
    Engine::Ref<Engine::Sprite> sprite = co_await AssetCache::LoadAsync<Engine::Sprite>(k);
    if (sprite) {
      Engine::Debug::Log(std::string(Texts::kSetBFound1) + k + std::string(Texts::kSetBFound2));
      co_return sprite;
    }
    Engine::Debug::LogWarning(std::string(Texts::kSetBMissing1) + k +
                              std::string(Texts::kSetBMissing2));
    // Tried once, and only after the numbered sprite came back empty, so a call makes at most two
    // loads.
    Engine::Ref<Engine::Sprite> fallback =
        co_await AssetCache::LoadAsync<Engine::Sprite>(Texts::kSetBFallbackKey);
    if (!fallback) {
      Engine::Debug::LogWarning(std::string(Texts::kSetBFallbackMissing) +
                                std::string(Texts::kSetBFallbackKey) +
                                std::string(Texts::kSetBFound2));
    }
    // May still be empty when the fallback is missing too; that case is logged but does not throw,
    // so callers must check.
    co_return fallback;
  }(key);
}

auto ContentGetters::GetSpriteSetCAsync(std::string name) -> Load<Engine::Sprite> {
  return AssetCache::LoadAsync<Engine::Sprite>(SpriteKey(Texts::kSpriteSetC, name));
}

auto ContentGetters::GetSpriteSetDAsync(std::string name) -> Load<Engine::Sprite> {
  // The special name is used as it is; any other name gets the set's name prefix. Callers
  // therefore pass the bare name, since one that already has the prefix would get it twice.
  const std::string shown =
      name == Texts::kSetDSpecialName ? name : std::string(Texts::kSetDNamePrefix) + name;
  return AssetCache::LoadAsync<Engine::Sprite>(SpriteKey(Texts::kSpriteSetD, shown));
}

auto ContentGetters::GetSpriteSetEAsync(std::string name) -> Load<Engine::Sprite> {
  // The marker stands for the Unit family's category text.
  std::string replaced;
  // Start of the part of the name not yet copied. With a marker M and a category text U, "aMbM" is
  // handled as: hit at 1, "aU" copied, from is 2; hit at 3, "bU" added, from is 4; no more hits,
  // result "aUbU".
  std::size_t from = 0;
  while (true) {
    const std::size_t at = name.find(Texts::kSetEMarker, from);
    if (at == std::string::npos) break;
    replaced += name.substr(from, at - from);
    replaced += Data::DataTexts::kCategory5;
    // Skips the whole marker in the source name. The inserted category text is not searched again,
    // and the loop moves forward only because the marker is not empty.
    from = at + Texts::kSetEMarker.size();
  }
  // Copies the rest after the last marker, or the whole name if there was none. When the name ends
  // in a marker, from equals its length, which substr accepts and answers with an empty text.
  replaced += name.substr(from);
  return AssetCache::LoadAsync<Engine::Sprite>(SpriteKey(Texts::kSpriteSetE, replaced));
}

auto ContentGetters::GetSpriteSetFAsync(std::string name) -> Load<Engine::Sprite> {
  return AssetCache::LoadAsync<Engine::Sprite>(SpriteKey(Texts::kSpriteSetF, name));
}

auto ContentGetters::GetSpriteSetGAsync(std::string name) -> Load<Engine::Sprite> {
  return AssetCache::LoadAsync<Engine::Sprite>(SpriteKey(Texts::kSpriteSetG, name));
}

auto ContentGetters::GetSpriteSetHAsync(std::string name) -> Load<Engine::Sprite> {
  return AssetCache::LoadAsync<Engine::Sprite>(SpriteKey(Texts::kSpriteSetH, name));
}

auto ContentGetters::GetEntryPictureAsync(std::string id) -> Load<Engine::Sprite> {
  return AssetCache::LoadAsync<Engine::Sprite>(SpriteKey(Texts::kEntryPictures, id));
}

// ---- Variant ids
// ---------------------------------------------------------------------------------------

ContentGetters::Id ContentGetters::ResolveVariantId(std::string_view category, Id id, bool flag) {
  // Comes first because the checks below dereference the id.
  if (!id || id->empty()) return id;
  // The categories of EquipmentC and EquipmentD (the data kinds 3 and 4).
  if (category != Data::DataTexts::kCategory3 && category != Data::DataTexts::kCategory4) return id;
  // An id that already has a resolved ending is returned as it is, whatever the flag says, so this
  // method cannot switch an id from one variant to the other.
  if (id->ends_with(Texts::kResolvedEnding1) || id->ends_with(Texts::kResolvedEnding2)) return id;
  // Avoids a doubled connector: with connector C and variant text S, both "x" and "xC" become
  // "xCS".
  const std::string_view connector =
      id->ends_with(Texts::kVariantConnector) ? std::string_view() : Texts::kVariantConnector;
  return *id + std::string(connector) +
         std::string(flag ? Texts::kVariantSet : Texts::kVariantClear);
}

}  // namespace Tarv::Services

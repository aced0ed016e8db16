/*
 * Turns battle data into content keys in steps: synchronous rules read units, profiles, records
 * and stages, the preparers fetch what is not at hand and then run the expansion passes, and the
 * preloaders pass the finished set to the download or the asset cache. Many ids go straight to
 * AddKey, while item and effect ids from profiles gather in two IdSets first and become keys just
 * before expansion. Expansion has to follow the collecting, because a pass looks only at keys
 * already in the set. The set lives in the running flow's frame and the passes fill it by
 * reference. After a fetch the flows check the token before they use the result.
 */
#include "Tarv.Game/BattlePrep/BattleContent.h"

#include <cstddef>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Data/DataDefinition.h"
#include "Tarv.Data/TextUtil.h"
#include "Tarv.DataGame/Battle/EnemyStats.h"
#include "Tarv.DataGame/Battle/EnemyUnit.h"
#include "Tarv.DataGame/Battle/PartyUnit.h"
#include "Tarv.DataGame/Figures/VisualIdentity.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/BattleSideKeys.h"
#include "Tarv.Game/BattlePrep/StageDefinitionAsset.h"
#include "Tarv.Managers/PlayerState/LabelLookup.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Game/Board/BoardTexts.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.Http/Endpoints/SessionStateStore.h"
#include "Tarv.Services/ServicesTexts.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/Utf8.h"

namespace Tarv::Game::BattlePrep {
namespace {
namespace Texts = Tarv::Game::BoardTexts;
namespace Keys_ = Tarv::Services::ServicesTexts;
using Sides = BattleSideKeys;

bool IsBlank(const Text& text) { return Engine::Utf8::IsNullOrWhiteSpace(text); }

// substr clamps to the text's length, so a text shorter than the prefix compares unequal instead
// of throwing.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
// The size test has to come first: for a shorter text the unsigned subtraction would wrap to a
// huge position and substr would throw.
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// The part of a key after its last '/', and the part up to and including it.
std::string_view IdOf(std::string_view key) {
  // For "a/b/c" this gives "c"; a key without a slash is returned whole. The result is a view into
  // the key, so callers that keep it copy it.
  const std::size_t slash = key.rfind('/');
  return slash == std::string_view::npos ? key : key.substr(slash + 1);
}
// For "a/b/c" this gives "a/b/", slash included, so a file name can be appended directly; without
// a slash the folder is empty.
std::string_view FolderOf(std::string_view key) {
  const std::size_t slash = key.rfind('/');
  return slash == std::string_view::npos ? std::string_view() : key.substr(0, slash + 1);
}

// Writes keys directly, where CollectEffectIds applies the same filter but fills an id set. The
// blank test is needed because AddKey throws for a blank effect id.
void AddEffectKeysOf(Core::ContentKeySet& keys, const std::vector<ActionRecordPtr>& actions) {
  for (const ActionRecordPtr& action : actions) {
    if (!action) continue;
    for (const EffectEntry& effect : action->Effects) {
      if (effect.Amount > 0 && !IsBlank(effect.Key))
        BattleContent::AddKey(keys, KeyFamily::Effect, effect.Key);
    }
  }
}

// A part definition's id; a definition written without one is filed under its asset name.
Text IdOfItem(const Managers::UnitProfile::Item& item) {
  // No item gives no id, which AddKey ignores for the part families. The name stands in only for
  // an absent id; an id that is present but blank is returned as it is and so yields no key.
  if (!item) return std::nullopt;
  if (item->Id) return item->Id;
  return item->Name();
}

// The returned reference does not keep the manager alive, since the local Ref ends here. The flows
// therefore ask again after a co_await instead of carrying the reference across it.
Managers::PlayerStateManager& RequireState(const char* step) {
  Engine::Ref<Managers::PlayerStateManager> manager =
      Managers::PlayerStateManager::TryGetInstance();
  if (!manager) throw Engine::NullReferenceError(std::string(step) + ": no player state");
  return *manager;
}

// The player state's effect sources as the key rules read action records.
std::vector<ActionRecordPtr> PlayerEffectSources(const Managers::PlayerStateManager& state) {
  // Copies each source one to one, zero amounts and blank keys included; the filtering is left to
  // CollectEffectIds.
  std::vector<ActionRecordPtr> actions;
  actions.reserve(state.EffectSources.size());
  for (const Managers::EffectSourceRecord& source : state.EffectSources) {
    auto action = std::make_shared<ActionRecord>();
    for (const Managers::EffectSourceEntry& entry : source.Effects)
      action->Effects.push_back({entry.Key, entry.Amount});
    actions.push_back(std::move(action));
  }
  return actions;
}

// What every battle of the player brings besides the player's profile: the equipped item
// and the effects of the player's effect sources.
void CollectPlayerIds(const Managers::PlayerStateManager& state, IdSet& itemIds,
                      IdSet& effectIds) {
  // Without a profile only the equipped item is left out; the effect sources are still collected.
  if (state.Profile) BattleContent::AddIfNotBlank(itemIds, state.Profile->EquippedText);
  const std::vector<ActionRecordPtr> sources = PlayerEffectSources(state);
  BattleContent::CollectEffectIds(&sources, effectIds);
}

// AddKey throws for a blank item or effect id, so the sets must hold none; AddIfNotBlank and
// EnsurePrefix see to that where ids are collected from data.
void AddIdKeys(Core::ContentKeySet& keys, const IdSet& itemIds, const IdSet& effectIds) {
  for (const std::string& id : itemIds) BattleContent::AddKey(keys, KeyFamily::Item, id);
  for (const std::string& id : effectIds) BattleContent::AddKey(keys, KeyFamily::Effect, id);
}

// The three passes every preparer ends with, in their fixed order.
Engine::Task<void> ExpandAsync(Core::ContentKeySet& keys, Engine::CancellationToken token) {
  // Awaited one after another, so each pass also sees the keys added by the passes before it. They
  // hold a reference to the caller's set, which stays valid because the caller awaits this task
  // before it goes on.
  co_await BattleContent::AddExtraPartKeysAsync(keys, token);
  co_await BattleContent::AddItemAssetKeysAsync(keys, token);
  co_await BattleContent::AddCompanionAssetKeysAsync(keys, token);
}

}  // namespace

using Keys = BattleContent::Keys;

// ---- Key forms

std::string_view BattleContent::Prefix(KeyFamily family) {
  // There is no default case, so a compiler can warn when a new family has no prefix; a value
  // outside the enum falls through to the throw.
  switch (family) {
    case KeyFamily::PrimaryPart:
      return Keys_::kTwoSidedPartPrefix;
    case KeyFamily::Part2:
      return Keys_::kPosedPartPrefix;
    case KeyFamily::Part3:
      return Keys_::kBaseVisualPrefix;
    case KeyFamily::Part4:
      return Keys_::kBodyPartPrefix;
    case KeyFamily::Item:
      return Keys_::kSkillPrefix;
    case KeyFamily::Effect:
      return Keys_::kSkillEffectPrefix;
    case KeyFamily::PlainOpponent:
      return Keys_::kEnemyPrefix;
    case KeyFamily::AffixedOpponent:
      return Keys_::kAltEnemyPrefix;
    case KeyFamily::Model:
      return Keys_::kUnitPrefix;
    case KeyFamily::Stage:
      return Keys_::kBattlePrefix;
  }
  throw Engine::ArgumentOutOfRangeError("BattleContent.Prefix: not a content family");
}

// The expansion passes read the id back from a finished key with IdOf, so the id has to stay the
// last segment and must not contain a '/' itself: from "a/b" only "b" would come back.
std::string BattleContent::PrefabKey(KeyFamily family, std::string_view id) {
  std::string key(Prefix(family));
  key.append(id).append(Keys_::kPrefabSeparator).append(id);
  return key;
}

// The suffix is also how other code tells definitions apart: AddCompanionAssetKeysAsync and
// PreloadVisualsAsync skip keys that end with it.
std::string BattleContent::DefinitionKey(KeyFamily family, std::string_view id) {
  std::string key(Prefix(family));
  key.append(id).append(Keys_::kDefinitionSuffix);
  return key;
}

// Shares its prefix with the ordinary primary part keys; AddExtraPartKeysAsync recognises it by
// the suffix and does not take it for another part.
std::string BattleContent::ExtraPrefabKey(std::string_view id) {
  std::string key(Prefix(KeyFamily::PrimaryPart));
  key.append(id).append(Keys_::kVariantSuffixC);
  return key;
}

bool BattleContent::HasFixedAffix(std::string_view id) { return Data::TextUtil::HasFixedAffix(id); }

// ---- Utilities

void BattleContent::RequireKey(const Text& text) {
  // Once this returns, the text is known to be present, so callers may dereference it.
  if (IsBlank(text))
    throw Engine::ArgumentError(std::string(Texts::kBlankKeyMessage) + " (Parameter '" +
                                std::string(Texts::kKeyParameter) + "')");
}

// The text is stored as it is, without trimming; an id already in the set is dropped by IdSet.
void BattleContent::AddIfNotBlank(IdSet& set, const Text& text) {
  if (!IsBlank(text)) set.insert(*text);
}

// With the prefix "p_", "7" becomes "p_7" and "p_7" stays "p_7". Applying it twice is therefore
// harmless, which matters because AddKey repeats it on effect ids that CollectEffectIds has
// already prefixed. The comparison is case-sensitive.
std::string BattleContent::EnsurePrefix(const Text& text, std::string_view prefix) {
  RequireKey(text);
  if (StartsWith(*text, prefix)) return *text;
  return std::string(prefix) + *text;
}

// Callers with optional item, effect, opponent or model ids must filter blanks themselves, or the
// whole flow ends with an ArgumentError. Only effect ids are normalised here; ids of the other
// families enter the key exactly as given.
void BattleContent::AddKey(Keys& keys, KeyFamily family, const Text& id) {
  switch (family) {
    case KeyFamily::PrimaryPart:
    case KeyFamily::Part2:
    case KeyFamily::Part3:
    case KeyFamily::Part4:
      if (IsBlank(id)) return;
      keys.Add(PrefabKey(family, *id));
      return;
    case KeyFamily::Effect:
      keys.Add(PrefabKey(family, EnsurePrefix(id, Texts::kEffectIdPrefix)));
      return;
    default:
      RequireKey(id);
      keys.Add(PrefabKey(family, *id));
      return;
  }
}

// ---- Composite builders

Text BattleContent::ModelVariantKey(const Text& modelId, const Text& variant) {
  return DataGame::VisualIdentity::MakeVariantKey(modelId, variant);
}

// Both checks run before the first Add, so a rejected model leaves the set unchanged. A model
// without a variant key brings its prefab key alone.
void BattleContent::AddModelKeys(Keys& keys, const Dto::DataModel* model) {
  if (model == nullptr) throw Engine::NullReferenceError("BattleContent.AddModelKeys: no model");
  RequireKey(model->Id);
  keys.Add(PrefabKey(KeyFamily::Model, *model->Id));
  if (Text variant = ModelVariantKey(model->Id, model->Variant)) keys.Add(*variant);
}

// Keys are added while the list is walked, so when an absent unit or a blank required id throws,
// the keys of the units before it are already in the set.
void BattleContent::AddEncounterUnitKeys(Keys& keys, const EncounterUnitList* units) {
  if (units == nullptr) return;
  for (const EncounterUnitPtr& unit : *units) {
    if (!unit)
      throw Engine::ArgumentError(std::string(Texts::kMissingUnitMessage) + " (Parameter '" +
                                  std::string(Texts::kUnitsParameter) + "')");
    // The appearance is optional. Without one, the four part calls below pass an absent id, which
    // AddKey ignores, and the rest of the unit still counts.
    const AppearanceRecord* look = unit->Appearance.get();
    if (look != nullptr) {
      for (const Text& item : look->ItemIds) {
        if (!IsBlank(item)) AddKey(keys, KeyFamily::Item, item);
      }
    }
    AddKey(keys, KeyFamily::PrimaryPart, look ? look->PartId1 : Text());
    AddKey(keys, KeyFamily::Part2, look ? look->PartId2 : Text());
    AddKey(keys, KeyFamily::Part3, look ? look->PartId3 : Text());
    AddKey(keys, KeyFamily::Part4, look ? look->PartId4 : Text());
    // Only an absent or empty id means that there is no item; one made of white space reaches
    // AddKey and throws.
    if (unit->ItemId && !unit->ItemId->empty()) AddKey(keys, KeyFamily::Item, unit->ItemId);
    AddEffectKeysOf(keys, unit->Actions);
    // The kind decides whether the unit's own id becomes a key. A unit of a kind not tested below
    // brings only its parts, items and effects, and its id may then be blank.
    const std::string kind = unit->Kind.value_or(std::string());
    if (kind == Sides::ModelKindKey) {
      AddKey(keys, KeyFamily::Model, unit->Id);
    } else if (kind == Sides::OpponentSideKey || kind == Sides::FurtherOpponentKind) {
      // Has to precede HasFixedAffix, which dereferences the id; AddKey's own check would come too
      // late.
      RequireKey(unit->Id);
      // Both opponent kinds are treated alike: the id's affix, not the kind, picks the family and
      // with it the key prefix.
      AddKey(keys, HasFixedAffix(*unit->Id) ? KeyFamily::AffixedOpponent : KeyFamily::PlainOpponent,
             unit->Id);
    }
  }
}

// More lenient than AddEncounterUnitKeys: an absent entry is skipped rather than rejected.
void BattleContent::AddUnitEntryKeys(Keys& keys, const std::vector<UnitEntryPtr>* entries) {
  if (entries == nullptr) return;
  for (const UnitEntryPtr& entry : *entries) {
    if (!entry) continue;
    AddKey(keys, KeyFamily::PrimaryPart, entry->PartId1);
    AddKey(keys, KeyFamily::Part2, entry->PartId2);
    AddKey(keys, KeyFamily::Part3, entry->PartId3);
    AddKey(keys, KeyFamily::Part4, entry->PartId4);
    for (const Text& item : entry->ItemIds) {
      if (!IsBlank(item)) AddKey(keys, KeyFamily::Item, item);
    }
    // AddModelKeys throws for a missing model or a blank model id, so both are filtered out here;
    // an entry without a usable model keeps its other keys.
    if (entry->Model && !IsBlank(entry->Model->Id)) AddModelKeys(keys, entry->Model.get());
    AddEffectKeysOf(keys, entry->ActionRecords);
  }
}

// The slot names do not run parallel to the part numbers: SourceC supplies the primary part and
// SourceA the second one. Swapping them would build keys with the wrong family prefix.
void BattleContent::AddProfilePartKeys(Keys& keys, const Managers::UnitProfile& profile) {
  AddKey(keys, KeyFamily::PrimaryPart, IdOfItem(profile.SourceC()));
  AddKey(keys, KeyFamily::Part2, IdOfItem(profile.SourceA()));
  AddKey(keys, KeyFamily::Part3, IdOfItem(profile.BaseVisualItem()));
  AddKey(keys, KeyFamily::Part4, IdOfItem(profile.BodyItem()));
}

// Fills the two sets without touching a key set: SkillIds and SkillAssets give item ids, the
// Skills list gives effect ids. Both sets are added to, so one pair can gather several profiles.
void BattleContent::CollectProfileIds(const Managers::UnitProfile* profile, IdSet& itemIds,
                                      IdSet& effectIds) {
  if (profile == nullptr)
    throw Engine::NullReferenceError("BattleContent.CollectProfileIds: no profile");
  if (profile->SkillIds) {
    for (const std::string& id : *profile->SkillIds) AddIfNotBlank(itemIds, id);
  }
  for (const Engine::Ref<Engine::Object>& asset : profile->SkillAssets()) {
    // An asset that is not a data definition gives no id and is passed over.
    const auto definition = asset.As<Data::DataDefinition>();
    AddIfNotBlank(itemIds, definition ? definition->Id : Text());
  }
  if (!profile->Skills) return;
  for (const auto& skill : *profile->Skills) {
    if (!skill) continue;
    // This id is stored without the effect prefix, which AddKey puts in front later. Code that
    // reads the set directly, such as RegisterProfileKeys, sees the id in its raw form.
    if (skill->IsKindInGroup()) AddIfNotBlank(effectIds, skill->SkillId());
    if (!skill->Effects()) continue;
    for (const auto& effect : *skill->Effects()) {
      if (!effect) continue;
      // Just two effect keys count here, each mapped to a fixed effect id; other keys are ignored.
      // Unlike in CollectEffectIds, the amount plays no part.
      if (effect->Key == Texts::kEffectKeyA)
        effectIds.insert(std::string(Texts::kEffectIdA));
      else if (effect->Key == Texts::kEffectKeyB)
        effectIds.insert(std::string(Texts::kEffectIdB));
    }
  }
}

// Ids are stored with their prefix, so with the prefix "p_" the keys "7" and "p_7" end up as one
// entry. Effects with an amount of zero or less are left out.
void BattleContent::CollectEffectIds(const std::vector<ActionRecordPtr>* actions,
                                     IdSet& effectIds) {
  if (actions == nullptr) return;
  for (const ActionRecordPtr& action : *actions) {
    if (!action) continue;
    for (const EffectEntry& effect : action->Effects) {
      if (effect.Amount > 0 && !IsBlank(effect.Key))
        effectIds.insert(EnsurePrefix(effect.Key, Texts::kEffectIdPrefix));
    }
  }
}

Keys BattleContent::BuildStageKeys(const std::string& stageId, const std::vector<Text>* ids,
                                   const StageDefinition* definition) {
  RequireKey(stageId);
  Keys keys;
  keys.Add(DefinitionKey(KeyFamily::Stage, stageId));
  keys.Add(PrefabKey(KeyFamily::Stage, stageId));
  // Becomes true only for a usable id. A list of nothing but blanks therefore counts as no list
  // and the definition's opponents are used, while a single non-blank id replaces them all.
  bool added = false;
  if (ids != nullptr) {
    for (const Text& id : *ids) {
      if (IsBlank(id)) continue;
      AddKey(keys, KeyFamily::PlainOpponent, id);
      added = true;
    }
  }
  if (!added && definition != nullptr) {
    for (const Text& id : definition->OpponentIds) {
      if (!IsBlank(id)) AddKey(keys, KeyFamily::PlainOpponent, id);
    }
  }
  // Added as a complete key, without family prefix or separator, and whichever source supplied the
  // opponents.
  if (definition != nullptr && !IsBlank(definition->ExtraKey)) keys.Add(*definition->ExtraKey);
  return keys;
}

// Three cases: the special stage brings two fixed members, the teamless stages bring none, and the
// others bring the player's picks. The first two are settled before RequireState, so they need no
// player state.
void BattleContent::AddStageTeamKeys(Keys& keys, const std::string& stageId) {
  if (stageId == Texts::kSpecialStage) {
    AddKey(keys, KeyFamily::AffixedOpponent, std::string(Texts::kSpecialTeamA));
    AddKey(keys, KeyFamily::AffixedOpponent, std::string(Texts::kSpecialTeamB));
    return;
  }
  for (std::string_view quiet : Texts::kTeamlessStages) {
    if (stageId == quiet) return;
  }
  // Other stages bring the player's team: each member the label table knows.
  const Managers::PlayerStateManager& state = RequireState("BattleContent.AddStageTeamKeys");
  // No pick list means no team, not an error. A pick without a label is skipped below, but a label
  // that is found must not be blank, since AddKey requires an id for this family.
  if (!state.PickList) return;
  for (const std::int64_t id : *state.PickList) {
    if (std::optional<std::string> text = Managers::LabelLookup::GetText(id))
      AddKey(keys, KeyFamily::AffixedOpponent, *text);
  }
}

Keys BattleContent::KeysForRecordLists(const EncounterUnitList* a, const EncounterUnitList* b) {
  Keys keys;
  AddEncounterUnitKeys(keys, a);
  AddEncounterUnitKeys(keys, b);
  return keys;
}

// The three id lists follow different rules: a blank item or effect id throws, a blank model id is
// skipped. Either unit list may be absent.
Keys BattleContent::KeysForEncounterRecord(const EncounterRecord* record) {
  if (record == nullptr)
    throw Engine::ArgumentNullError("Value cannot be null. (Parameter '" +
                                    std::string(Texts::kRecordParameter) + "')");
  Keys keys = KeysForRecordLists(record->First.get(), record->Second.get());
  // The one place where item ids get a prefix; the reward's item below and the item ids of units
  // and profiles are used as they stand.
  for (const Text& id : record->ItemIds)
    AddKey(keys, KeyFamily::Item, EnsurePrefix(id, Texts::kItemIdPrefix));
  for (const Text& id : record->EffectIds) AddKey(keys, KeyFamily::Effect, id);
  for (const Text& id : record->ModelIds) {
    if (!IsBlank(id)) AddKey(keys, KeyFamily::Model, id);
  }
  if (record->Reward && record->Reward->ItemId && !record->Reward->ItemId->empty())
    AddKey(keys, KeyFamily::Item, record->Reward->ItemId);
  return keys;
}

// ---- Preparers

Engine::Task<Keys> BattleContent::PrepareEncounterRecordAsync(
    std::shared_ptr<const EncounterRecord> record, Engine::CancellationToken token) {
  // The record is a by-value shared_ptr in the coroutine frame, so it stays alive for the whole
  // flow even if the caller drops its own.
  Keys keys = KeysForEncounterRecord(record.get());
  co_await ExpandAsync(keys, token);
  co_return keys;
}

Engine::Task<Keys> BattleContent::PrepareRecordListsAsync(
    std::shared_ptr<const EncounterUnitList> a, std::shared_ptr<const EncounterUnitList> b,
    Engine::CancellationToken token) {
  Keys keys = KeysForRecordLists(a.get(), b.get());
  co_await ExpandAsync(keys, token);
  co_return keys;
}

Engine::Task<Keys> BattleContent::PrepareEncounterAsync(
    std::vector<std::shared_ptr<Managers::UnitProfile>> profiles, std::vector<Text> affixedIds,
    std::vector<Text> plainIds, Engine::CancellationToken token) {
  Keys keys;
  IdSet itemIds;
  IdSet effectIds;
  // The opponent ids are required here: a blank one in either list throws before any profile is
  // read.
  for (const Text& id : plainIds) AddKey(keys, KeyFamily::PlainOpponent, id);
  for (const Text& id : affixedIds) AddKey(keys, KeyFamily::AffixedOpponent, id);
  // Taken before the player's model is fetched: a reset or a state load while it is on its
  // way ends the run instead of preparing a model that is gone.
  const std::shared_ptr<Http::SessionStateStore::Store> store = Http::SessionStateStore::Require();
  const Core::StoreToken storeToken = store->GetToken();
  bool playerSeen = false;
  for (const std::shared_ptr<Managers::UnitProfile>& profile : profiles) {
    token.ThrowIfCancellationRequested();
    // An absent profile is skipped, so CollectProfileIds, which throws for null, is not reached
    // with one.
    if (!profile) continue;
    CollectProfileIds(profile.get(), itemIds, effectIds);
    AddProfilePartKeys(keys, *profile);
    std::shared_ptr<const Dto::DataModel> model;
    if (profile->IsOwnUnit) {
      playerSeen = true;
      const Managers::PlayerStateManager& state =
          RequireState("BattleContent.PrepareEncounterAsync");
      if (state.Profile) AddIfNotBlank(itemIds, state.Profile->EquippedText);
      model = co_await Http::BattleFlowApi::Call1096();
    } else {
      // Other units carry their model with them, so no fetch is needed; it may be absent, and then
      // no model key is added.
      model = profile->StateData;
    }
    token.ThrowIfCancellationRequested();
    // Checked after the fetch and before the model is used, so keys of a store that has since been
    // reset do not enter the set.
    store->EnsureOwner(storeToken);
    if (model) AddModelKeys(keys, model.get());
  }
  // Done once after the loop, with the player state looked up afresh because the loop may have
  // been suspended. Without an own unit in the list, no player state is required at all.
  if (playerSeen) {
    const std::vector<ActionRecordPtr> sources =
        PlayerEffectSources(RequireState("BattleContent.PrepareEncounterAsync"));
    CollectEffectIds(&sources, effectIds);
  }
  AddIdKeys(keys, itemIds, effectIds);
  co_await ExpandAsync(keys, token);
  co_return keys;
}

// The unit pointers are read only before the first co_await; what goes on to PrepareEncounterAsync
// are copied ids and shared profiles.
Engine::Task<Keys> BattleContent::PrepareAsync(std::vector<DataGame::BattleUnit*> units,
                                               std::vector<Text> plainIds,
                                               Engine::CancellationToken token) {
  std::vector<std::shared_ptr<Managers::UnitProfile>> profiles;
  std::vector<Text> affixed;
  for (DataGame::BattleUnit* unit : units) {
    // dynamic_cast gives null for a null pointer, so an absent unit matches neither branch.
    if (auto* enemy = dynamic_cast<DataGame::EnemyUnit*>(unit)) {
      const std::shared_ptr<DataGame::EnemyStats> definition = enemy->GetDefinition();
      // An enemy without the affix adds nothing here; plain opponents reach the set through
      // plainIds alone. One affixed enemy, one plain enemy and one party unit with a profile give
      // one affixed id and one profile.
      if (definition && HasFixedAffix(definition->Key)) affixed.push_back(definition->Key);
    } else if (auto* party = dynamic_cast<DataGame::PartyUnit*>(unit)) {
      if (party->Profile()) profiles.push_back(party->Profile());
    }
  }
  co_return co_await PrepareEncounterAsync(std::move(profiles), std::move(affixed),
                                           std::move(plainIds), token);
}

Engine::Task<Keys> BattleContent::PrepareStageAsync(std::string stageId, std::vector<Text> ids,
                                                    Engine::CancellationToken token,
                                                    PrepLoaders loaders) {
  constexpr const char* kStep = "BattleContent.PrepareStageAsync";
  RequireKey(stageId);
  Engine::Ref<StageDefinitionAsset> asset =
      co_await Core::AssetCache::LoadAsync<StageDefinitionAsset>(
          DefinitionKey(KeyFamily::Stage, stageId));
  token.ThrowIfCancellationRequested();
  if (!asset) throw Engine::InvalidOperationError(std::string(Texts::kNoStageDefinition) + stageId);
  // Copied into the plain struct that BuildStageKeys reads, which keeps that rule independent of
  // the asset type.
  StageDefinition definition;
  for (const std::string& id : asset->OpponentIds) definition.OpponentIds.push_back(id);
  definition.ExtraKey = asset->ExtraKey;
  Keys keys = BuildStageKeys(stageId, &ids, &definition);
  IdSet itemIds;
  IdSet effectIds;

  const std::shared_ptr<Managers::UnitProfile> player =
      co_await BattlePrep::BuildPlayerUnitAsync(loaders);
  token.ThrowIfCancellationRequested();
  // Has to stay ahead of AddProfilePartKeys: it throws when no player unit was built, before the
  // pointer is dereferenced.
  CollectProfileIds(player.get(), itemIds, effectIds);
  AddProfilePartKeys(keys, *player);
  CollectPlayerIds(RequireState(kStep), itemIds, effectIds);

  for (const std::shared_ptr<Managers::UnitProfile>& profile :
       RequireState(kStep).GetEntriesCopy()) {
    if (!profile) continue;
    CollectProfileIds(profile.get(), itemIds, effectIds);
    AddProfilePartKeys(keys, *profile);
    if (profile->StateData) AddModelKeys(keys, profile->StateData.get());
  }
  AddStageTeamKeys(keys, stageId);

  const std::shared_ptr<Http::SessionStateStore::Store> store = Http::SessionStateStore::Require();
  // Taken right before the fetch, so only a reset during that call ends the run; the stage and
  // player loads above are not covered by it.
  const Core::StoreToken storeToken = store->GetToken();
  const std::shared_ptr<const Dto::DataModel> model = co_await Http::BattleFlowApi::Call1096();
  token.ThrowIfCancellationRequested();
  store->EnsureOwner(storeToken);
  if (model) AddModelKeys(keys, model.get());

  // Items and effects of the player and the account's entries were gathered in the same two sets,
  // so an id they share is turned into a key once.
  AddIdKeys(keys, itemIds, effectIds);
  co_await ExpandAsync(keys, token);
  co_return keys;
}

Engine::Task<Keys> BattleContent::PrepareStageForRecordsAsync(
    std::string stageId, std::vector<std::shared_ptr<const OpponentIdRecord>> records,
    Engine::CancellationToken token, PrepLoaders loaders) {
  // If no usable id is left, the list goes on empty and the stage definition's opponents are used
  // instead.
  std::vector<Text> ids;
  for (const std::shared_ptr<const OpponentIdRecord>& record : records) {
    if (record && !IsBlank(record->Id)) ids.push_back(record->Id);
  }
  co_return co_await PrepareStageAsync(std::move(stageId), std::move(ids), token,
                                       std::move(loaders));
}

// ---- Expansion passes

Engine::Task<void> BattleContent::AddExtraPartKeysAsync(Keys& keys,
                                                        Engine::CancellationToken token) {
  // Fixed before the loop, so the extra prefab keys added on the way are not visited themselves.
  const std::size_t count = keys.Keys().size();
  const std::string_view prefix = Prefix(KeyFamily::PrimaryPart);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string key = keys.Keys()[i];
    if (!StartsWith(key, prefix) || EndsWith(key, Keys_::kVariantSuffixC)) continue;
    token.ThrowIfCancellationRequested();
    // An owned copy, since IdOf returns a view and the id is still needed after the suspension.
    // The parts are loaded one after another here, while the other two passes load together.
    const std::string id(IdOf(key));
    // The player's own unit loads the same definition as an item of its stat formulas: the
    // key's asset is taken as it is, and only a data definition can ask for the extra prefab.
    auto asset =
        co_await Core::AssetCache::LoadAsync<Engine::Object>(DefinitionKey(KeyFamily::PrimaryPart, id));
    token.ThrowIfCancellationRequested();
    const auto definition = asset.As<Data::DataDefinition>();
    if (definition && definition->Flag) keys.Add(ExtraPrefabKey(id));
  }
}

Engine::Task<void> BattleContent::AddItemAssetKeysAsync(Keys& keys,
                                                        Engine::CancellationToken token) {
  const std::size_t count = keys.Keys().size();
  const std::string_view prefix = Prefix(KeyFamily::Item);
  const std::string_view effectPrefix = Prefix(KeyFamily::Effect);
  std::vector<Engine::Task<void>> loads;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& key = keys.Keys()[i];
    // Effects share the item family's folder; they are not items.
    if (!StartsWith(key, prefix) || StartsWith(key, effectPrefix)) continue;
    // The lambda captures nothing on purpose: captures would live in the closure, a temporary that
    // is gone after this statement, whereas parameters are kept in the coroutine frame. The set
    // may be passed by reference because WhenAll below is awaited before the pass returns.
    loads.push_back(
        [](Keys& into, std::string id, Engine::CancellationToken cancel) -> Engine::Task<void> {
          cancel.ThrowIfCancellationRequested();
          auto definition = co_await Core::AssetCache::LoadAsync<Data::DataDefinition>(
              DefinitionKey(KeyFamily::Item, id));
          cancel.ThrowIfCancellationRequested();
          // An item must have a definition, so a missing one fails the pass; a definition without
          // an asset key simply adds nothing.
          if (!definition)
            throw Engine::InvalidOperationError(std::string(Texts::kNoItemDefinition) + id);
          if (auto assetKey = Data::DataDefinition::GetAssetKey(definition);
              assetKey && !assetKey->empty())
            into.Add(*assetKey);
        }(keys, std::string(IdOf(key)), token));
  }
  co_await Engine::WhenAll(std::move(loads));
}

Engine::Task<void> BattleContent::AddCompanionAssetKeysAsync(Keys& keys,
                                                             Engine::CancellationToken token) {
  const std::size_t count = keys.Keys().size();
  const std::string_view plain = Prefix(KeyFamily::PlainOpponent);
  const std::string_view affixed = Prefix(KeyFamily::AffixedOpponent);
  std::vector<Engine::Task<void>> loads;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& key = keys.Keys()[i];
    // Only opponent prefab keys have a companion to look up; definition keys under the same
    // prefixes are left out.
    if (!(StartsWith(key, plain) || StartsWith(key, affixed)) ||
        EndsWith(key, Keys_::kDefinitionSuffix))
      continue;
    // The companion lies beside the prefab under a fixed name: for "e/x7/x7" the folder part is
    // "e/x7/" and the name follows it.
    std::string assetKey = std::string(FolderOf(key)) + std::string(Texts::kCompanionAssetName);
    loads.push_back([](Keys& into, std::string companionKey,
                       Engine::CancellationToken cancel) -> Engine::Task<void> {
      cancel.ThrowIfCancellationRequested();
      auto asset = co_await Core::AssetCache::LoadAsync<Data::DataDefinition>(companionKey);
      cancel.ThrowIfCancellationRequested();
      // A companion is optional: no asset, no reference in it or an invalid runtime key adds
      // nothing, whereas a missing item definition throws.
      if (asset && asset->Asset && asset->Asset->RuntimeKeyIsValid())
        into.Add(asset->Asset->RuntimeKey());
    }(keys, std::move(assetKey), token));
  }
  co_await Engine::WhenAll(std::move(loads));
}

// ---- Preloaders

Engine::Task<void> BattleContent::PreloadListAsync(std::string stageId, std::vector<Text> ids,
                                                   Engine::CancellationToken token,
                                                   PrepLoaders loaders) {
  Keys keys = co_await PrepareStageAsync(std::move(stageId), std::move(ids), token,
                                         std::move(loaders));
  // A failed download is the download's to report; the battle goes on with what is there.
  (void)co_await keys.PrepareAsync(token);
}

Engine::Task<void> BattleContent::PreloadKeysAsync(
    std::string stageId, std::vector<std::shared_ptr<const OpponentIdRecord>> records,
    Engine::CancellationToken token, PrepLoaders loaders) {
  Keys keys = co_await PrepareStageForRecordsAsync(std::move(stageId), std::move(records), token,
                                                   std::move(loaders));
  (void)co_await keys.PrepareAsync(token);
}

Engine::Task<void> BattleContent::PreloadSceneAsync(std::string stageId,
                                                    std::vector<UnitEntryPtr> entriesA,
                                                    std::vector<UnitEntryPtr> entriesB,
                                                    Engine::CancellationToken token,
                                                    PrepLoaders loaders) {
  // No ids are passed, so the stage definition supplies the opponents.
  Keys keys = co_await PrepareStageAsync(std::move(stageId), {}, token, std::move(loaders));
  AddUnitEntryKeys(keys, &entriesA);
  AddUnitEntryKeys(keys, &entriesB);
  // The entries' keys came in after the preparer had expanded the set, so without this second run
  // their extra parts, item assets and companions would be missing. The passes walk the whole set
  // again, the stage's keys included.
  co_await ExpandAsync(keys, token);
  (void)co_await keys.PrepareAsync(token);
}

// The set is taken by value, so the loads do not depend on the caller keeping its own.
Engine::Task<void> BattleContent::PreloadVisualsAsync(Keys keys, Engine::CancellationToken token) {
  std::vector<Engine::Task<void>> loads;
  for (const std::string& key : keys.Keys()) {
    if (!EndsWith(key, Keys_::kDefinitionSuffix)) loads.push_back(LoadAssetAsync(key, token));
  }
  co_await Engine::WhenAll(std::move(loads));
}

// The loaded asset is dropped, as the load is wanted for its effect on the cache. It asks for the
// base object type because the keys name assets of different kinds.
Engine::Task<void> BattleContent::LoadAssetAsync(std::string key, Engine::CancellationToken token) {
  token.ThrowIfCancellationRequested();
  (void)co_await Core::AssetCache::LoadAsync<Engine::Object>(key);
  token.ThrowIfCancellationRequested();
}

// ---- The rules' seam

Engine::Task<Core::ContentKeySet> BattleContentSeam::PrepareAsync(
    const std::vector<DataGame::BattleUnit*>& units, const std::vector<DataGame::BattleUnit*>&,
    Engine::CancellationToken cancellation) {
  // The full name is required: inside this class a bare BattleContent means the base class
  // Game::BattleContent. The empty id list means that plain opponents bring no keys of their own
  // on this path.
  return ::Tarv::Game::BattlePrep::BattleContent::PrepareAsync(units, {}, cancellation);
}

Engine::Task<void> BattleContentSeam::PreloadVisualsAsync(const Core::ContentKeySet& keys,
                                                          Engine::CancellationToken cancellation) {
  // The set is copied into the flow's by-value parameter, so the caller's reference need not
  // outlive the task.
  return ::Tarv::Game::BattlePrep::BattleContent::PreloadVisualsAsync(keys, cancellation);
}

void BattleContentSeam::RegisterProfileKeys(const Managers::UnitProfile& profile,
                                            std::set<std::string>& primary,
                                            std::set<std::string>& secondary) {
  IdSet items;
  IdSet effects;
  ::Tarv::Game::BattlePrep::BattleContent::CollectProfileIds(&profile, items, effects);
  // The target sets are added to, not replaced. They sort their ids, so the first-added order of
  // the IdSets is lost here.
  primary.insert(items.begin(), items.end());
  secondary.insert(effects.begin(), effects.end());
}

}  // namespace Tarv::Game::BattlePrep

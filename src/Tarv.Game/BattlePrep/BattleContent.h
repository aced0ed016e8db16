#pragma once
// The content keys a battle or a live board needs, and the flows that gather, expand and
// download them. The synchronous rules turn battle data (unit profiles, unit entries,
// encounters, a stage, the team) into keys of a ContentKeySet; the asynchronous preparers add
// what loaded definitions name (three expansion passes, always in the same order) and the
// preloaders download the set or load it into the asset cache.
// Key forms: prefab = family prefix + id + separator + id; definition = prefix + id +
// definition suffix; extra prefab of the primary part = prefix + id + extra suffix.
// Owned by: stateless. Thread: main thread (every flow resumes there).

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "Tarv.Core/Content/ContentKeySet.h"
#include "Tarv.Game/Battle/BattleSeams.h"
#include "Tarv.Game/BattlePrep/BattlePrep.h"
#include "Tarv.Game/BattlePrep/BattleRecords.h"
#include "Tarv.Managers/PlayerState/UnitProfile.h"
#include "engine/runtime/Cancellation.h"
#include "engine/runtime/Task.h"

namespace Tarv::DataGame {
class BattleUnit;
}
namespace Tarv::Models {
struct SessionJoinedPayload;
}

namespace Tarv::Game::BattlePrep {

// The content families battle preparation builds keys for.
enum class KeyFamily {
  PrimaryPart,
  Part2,
  Part3,
  Part4,
  Item,
  Effect,
  PlainOpponent,
  AffixedOpponent,
  Model,
  Stage,
};

// Ids each once, in the order first added (ordinal comparison).
class IdSet {
 public:
  IdSet() = default;
  IdSet(std::initializer_list<std::string> ids) {
    for (const std::string& id : ids) insert(id);
  }
  // False when the id was there already.
  bool insert(const std::string& id) {
    if (!seen_.insert(id).second) return false;
    order_.push_back(id);
    return true;
  }
  bool contains(const std::string& id) const { return seen_.contains(id); }
  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  std::vector<std::string>::const_iterator begin() const { return order_.begin(); }
  std::vector<std::string>::const_iterator end() const { return order_.end(); }
  friend bool operator==(const IdSet& a, const IdSet& b) { return a.order_ == b.order_; }

 private:
  std::vector<std::string> order_;
  std::unordered_set<std::string> seen_;
};

class BattleContent {
 public:
  BattleContent() = delete;

  using IdSet = ::Tarv::Game::BattlePrep::IdSet;
  using Keys = Core::ContentKeySet;

  // ---- Key forms
  static std::string_view Prefix(KeyFamily family);
  static std::string PrefabKey(KeyFamily family, std::string_view id);
  static std::string DefinitionKey(KeyFamily family, std::string_view id);
  static std::string ExtraPrefabKey(std::string_view id);
  // Whether the id carries the affix of the affixed opponent family.
  static bool HasFixedAffix(std::string_view id);

  // ---- Utilities
  // ArgumentError for an absent, empty or white-space text.
  static void RequireKey(const Text& text);
  static void AddIfNotBlank(IdSet& set, const Text& text);
  // RequireKey, then the text with the prefix in front unless it starts with it.
  static std::string EnsurePrefix(const Text& text, std::string_view prefix);

  // ---- Single keys: the four part families ignore blank ids, the others require one.
  static void AddKey(Keys& keys, KeyFamily family, const Text& id);

  // ---- Composite builders
  // NullReferenceError for no model; ArgumentError for a blank model id.
  static void AddModelKeys(Keys& keys, const Dto::DataModel* model);
  // The model variant key, none when the id or the variant is blank.
  static Text ModelVariantKey(const Text& modelId, const Text& variant);
  static void AddStageTeamKeys(Keys& keys, const std::string& stageId);
  // Absent list: nothing; an absent unit: ArgumentError.
  static void AddEncounterUnitKeys(Keys& keys, const EncounterUnitList* units);
  static void AddUnitEntryKeys(Keys& keys, const std::vector<UnitEntryPtr>* entries);
  // The four part keys of the profile's item slots (blank ids ignored).
  static void AddProfilePartKeys(Keys& keys, const Managers::UnitProfile& profile);
  // NullReferenceError for no profile.
  static void CollectProfileIds(const Managers::UnitProfile* profile, IdSet& itemIds,
                                IdSet& effectIds);
  static void CollectEffectIds(const std::vector<ActionRecordPtr>* actions, IdSet& effectIds);
  // The stage's opponent ids and extra key, as the stage definition holds them.
  struct StageDefinition {
    std::vector<Text> OpponentIds;
    Text ExtraKey;
  };
  static Keys BuildStageKeys(const std::string& stageId, const std::vector<Text>* ids,
                             const StageDefinition* definition = nullptr);
  static Keys KeysForRecordLists(const EncounterUnitList* a, const EncounterUnitList* b);
  // ArgumentNullError for no record.
  static Keys KeysForEncounterRecord(const EncounterRecord* record);

  // ---- Preparers (each ends with the three expansion passes)
  // The player's own unit (IsOwnUnit) brings the model of the session store, loaded from the
  // backend only when the store holds none; a store invalidated meanwhile, like a cancelled
  // token, ends the run with OperationCanceledError.
  static Engine::Task<Keys> PrepareEncounterAsync(
      std::vector<std::shared_ptr<Managers::UnitProfile>> profiles, std::vector<Text> affixedIds,
      std::vector<Text> plainIds, Engine::CancellationToken token);
  static Engine::Task<Keys> PrepareAsync(std::vector<DataGame::BattleUnit*> units,
                                         std::vector<Text> plainIds,
                                         Engine::CancellationToken token);
  // A stage with the player: the stage keys (the stage definition's opponents when the ids
  // add none), the player's own profile (built with the loaders), equipped item and effect
  // sources, the account's unit profiles, the team and the player's model. No stage
  // definition: InvalidOperationError; a blank stage id: ArgumentError.
  static Engine::Task<Keys> PrepareStageAsync(std::string stageId, std::vector<Text> ids,
                                              Engine::CancellationToken token,
                                              PrepLoaders loaders = PrepLoaders::Default());
  // The same with the non-blank ids of the records that exist, in order.
  static Engine::Task<Keys> PrepareStageForRecordsAsync(
      std::string stageId, std::vector<std::shared_ptr<const OpponentIdRecord>> records,
      Engine::CancellationToken token, PrepLoaders loaders = PrepLoaders::Default());
  static Engine::Task<Keys> PrepareEncounterRecordAsync(
      std::shared_ptr<const EncounterRecord> record, Engine::CancellationToken token);
  static Engine::Task<Keys> PrepareRecordListsAsync(std::shared_ptr<const EncounterUnitList> a,
                                                    std::shared_ptr<const EncounterUnitList> b,
                                                    Engine::CancellationToken token);

  // A live session's keys over its stored record's members, side A then side B: each
  // member's appearance keys and the unit-kind members' unit content, each once. No record: an empty set. A cancelled token ends it with OperationCanceledError.
  static Engine::Task<Keys> BuildSessionKeysAsync(
      std::shared_ptr<const Models::SessionJoinedPayload> record, Engine::CancellationToken token);

  // ---- Expansion passes: each visits the keys present when it starts.
  static Engine::Task<void> AddExtraPartKeysAsync(Keys& keys, Engine::CancellationToken token);
  static Engine::Task<void> AddItemAssetKeysAsync(Keys& keys, Engine::CancellationToken token);
  static Engine::Task<void> AddCompanionAssetKeysAsync(Keys& keys, Engine::CancellationToken token);

  // ---- Preloaders
  // Each prepares the stage, then downloads the keys (a failed download is not theirs to
  // report: the download's result is left to the download's own progress).
  static Engine::Task<void> PreloadListAsync(std::string stageId, std::vector<Text> ids,
                                             Engine::CancellationToken token,
                                             PrepLoaders loaders = PrepLoaders::Default());
  static Engine::Task<void> PreloadKeysAsync(
      std::string stageId, std::vector<std::shared_ptr<const OpponentIdRecord>> records,
      Engine::CancellationToken token, PrepLoaders loaders = PrepLoaders::Default());
  // The stage without ids, then the two entry lists' keys and the passes again.
  static Engine::Task<void> PreloadSceneAsync(std::string stageId,
                                              std::vector<UnitEntryPtr> entriesA,
                                              std::vector<UnitEntryPtr> entriesB,
                                              Engine::CancellationToken token,
                                              PrepLoaders loaders = PrepLoaders::Default());
  // Loads every non-definition key of the set through the asset cache, together.
  static Engine::Task<void> PreloadVisualsAsync(Keys keys, Engine::CancellationToken token);
  static Engine::Task<void> LoadAssetAsync(std::string key, Engine::CancellationToken token);
};

// The battle rules' content seam over the flows above (the start flow's second list is empty).
class BattleContentSeam final : public Game::BattleContent {
 public:
  Engine::Task<Core::ContentKeySet> PrepareAsync(const std::vector<DataGame::BattleUnit*>& units,
                                                 const std::vector<DataGame::BattleUnit*>& extra,
                                                 Engine::CancellationToken cancellation) override;
  Engine::Task<void> PreloadVisualsAsync(const Core::ContentKeySet& keys,
                                         Engine::CancellationToken cancellation) override;
  void RegisterProfileKeys(const Managers::UnitProfile& profile, std::set<std::string>& primary,
                           std::set<std::string>& secondary) override;
};

}  // namespace Tarv::Game::BattlePrep

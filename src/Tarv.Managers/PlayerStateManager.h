#pragma once
// Everything the backend keeps for the player besides the account: profile and wallet
// values, counters, totals, the unit loadout, the roster, the pick list (the team), the
// inventory, a flag record and a flag, the attributes, the effect sources, the unit profiles screens hand over, and the owned content it
// derives from the roster. LoadFromState rebuilds it from the state answer; the wallet and
// pick-list operations publish their change events on Core::TypeEventBus. On
// SessionResetEvent it destroys its own object, so the next Instance() is a fresh manager.
// Owned by: its GameObject (a single-instance component; callers use Instance()).
// Thread: main thread; refreshes overlap only across awaits (the generation guard keeps
// the last one).

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Dto/OwnedUnlockRecord.h"
#include "Tarv.Dto/StateRecord.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerState/PlayerRecords.h"
#include "Tarv.Managers/PlayerState/PlayerStateServices.h"
#include "Tarv.Managers/PlayerState/RosterEntry.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Coroutine.h"

namespace Tarv::Managers {

class PlayerStateManager final : public Core::SingletonBehaviour<PlayerStateManager> {
  ENGINE_COMPONENT(PlayerStateManager, Core::SingletonBehaviour<PlayerStateManager>)

 public:
  using RosterList = std::vector<std::shared_ptr<RosterEntry>>;
  using Profiles = std::vector<std::shared_ptr<UnitProfile>>;
  using Definitions = std::vector<Engine::Ref<Data::DataDefinition>>;

  PlayerStateManager() = default;

  // ---- state (none until LoadFromState; the setters store and do nothing else)
  std::shared_ptr<PlayerProfile> Profile;
  std::shared_ptr<CounterSet> Counters;
  std::shared_ptr<AmountSet> Totals;
  std::optional<RosterList> Roster;
  // The member StateFlag below has the type's name, so the type is Managers::StateFlag here.
  std::shared_ptr<Managers::StateFlag> Flags;
  // The picked ids are the player's team: the ids of the team members (LabelLookup names
  // their content), at most two picked through AddPickedId.
  std::optional<std::vector<std::int64_t>> PickList;
  // The player's own attributes (all 0 when the answer has none).
  std::shared_ptr<AttributeRecord> Attributes;
  // The action records of the effects the player's character brings to a battle.
  EffectSourceList EffectSources;
  std::shared_ptr<void> AuxObject;  // set and read by screens only
  std::shared_ptr<PlayerInventory> Inventory;
  // The member has its type's name, so inside the class the type is Managers::OwnedContent.
  std::shared_ptr<Managers::OwnedContent> OwnedContent;
  std::optional<Definitions> OwnedListA;
  std::optional<Definitions> OwnedListB;
  bool StateFlag = false;

  const std::shared_ptr<UnitLoadout>& Loadout() const { return loadout_; }
  // Storing the loadout held does nothing; another one is kept and the previous released.
  void SetLoadout(std::shared_ptr<UnitLoadout> loadout);
  const std::optional<Profiles>& Entries() const { return entries_; }
  std::int32_t Generation() const { return generation_; }
  const std::shared_ptr<Core::AssetLeaseScope>& OwnedContentScope() const { return ownedScope_; }
  const std::shared_ptr<Core::AssetLeaseScope>& EntriesScope() const { return entriesScope_; }

  // ---- loading and derived data
  // Rebuilds the whole player state from the answer; a missing part stops it with a
  // NullReferenceError there (what was applied stays) and no ticker starts. Publishes
  // nothing. Each load restarts the ticker, which once a second starts the new inventory's
  // timer tick and its counters pass (neither awaited).
  void LoadFromState(const Dto::StateRecord* state);
  // Rebuilds the owned content from the roster and wallet value E; only the refresh that
  // started last applies (a load, reset or later refresh drops this one's result).
  Engine::Task<void> RefreshOwnedContentAsync();
  static Engine::Task<void> IncrementRosterItemAsync(Engine::Ref<PlayerStateManager> manager,
                                                     std::string itemId);
  static Engine::Task<void> ApplyLoadoutAsync(Engine::Ref<PlayerStateManager> manager,
                                              LoadoutChange change);
  // New leases over the profiles' assets (none for none), then the old leases go.
  void SetEntries(std::optional<Profiles> profiles);
  // SetEntries with a copy of the list; NullReferenceError for no list.
  void RefreshFrom(const Profiles* profiles);
  Profiles GetEntriesCopy() const;
  // OwnedListA then OwnedListB; ArgumentError before the first applied refresh.
  Definitions GetCombinedEntries() const;
  // Generation + 1, no owned content, its leases released.
  void DropOwnedContent();

  // ---- roster (ids ordinal)
  const std::vector<RosterItem>* GetRosterItems(std::string_view entryId) const;
  RosterItem* FindRosterItem(std::string_view itemId);
  void AddRosterEntry(std::shared_ptr<RosterEntry> entry);
  void RemoveRosterEntry(std::string_view entryId);
  void ReplaceRosterItems(std::string_view entryId, const RosterEntry& entry);

  // ---- profile, inventory and loadout
  void SetProfileName(std::string name);
  // The profile's selections, then the inventory's view caches emptied.
  void SetSelectedParts(std::optional<std::string> a, std::optional<std::string> b,
                        std::optional<std::string> c);
  // The profile's selections, then the inventory's timers reset.
  void SetSelectionsAndResetTimers(std::optional<std::string> a, std::optional<std::string> b,
                                   std::optional<std::string> c);
  bool IsOwned(std::string_view id) const;
  void MarkOwned(std::string_view id);
  void SetLoadoutIds(std::vector<std::string> ids);

  // ---- wallet values (additions wrap around in two's complement)
  void AddWalletValueA(std::int64_t delta);
  void SetWalletValueA(std::int64_t value);
  // A += ceiling(A x percent / 100), the product wrapping in 64 bits.
  void AddWalletValueAPercent(std::int64_t percent);
  void AddWalletValueB(std::int64_t delta);
  void AddWalletValueC(std::int64_t delta);  // no event
  void AddWalletValueD(std::int64_t delta);
  // Also the session values' mirror, before the event.
  void SetWalletValueE(std::int64_t value);
  void AddWalletValueF(std::int64_t delta);
  void AddWalletValueG(std::int32_t delta);  // no event
  std::int64_t WalletValueA() const;
  std::int64_t WalletValueB() const;
  std::int64_t WalletValueC() const;
  std::int64_t WalletValueD() const;
  std::int64_t WalletValueE() const;
  std::int64_t WalletValueF() const;
  std::int64_t WalletValueG() const;

  // ---- owned unlock records (the unlock screens append one after a purchase; no message)
  std::vector<Dto::OwnedUnlock> OwnedUnlocks;
  void AddOwnedUnlock(Dto::OwnedUnlock record) { OwnedUnlocks.push_back(std::move(record)); }
  // The level list of the owned record of that unlock key, or none.
  const std::vector<Dto::OwnedUnlockLevel>* GetOwnedUnlockLevels(std::string_view key) const {
    auto it = std::find_if(OwnedUnlocks.begin(), OwnedUnlocks.end(),
                           [key](const Dto::OwnedUnlock& o) { return o.key && *o.key == key; });
    return it != OwnedUnlocks.end() && it->levels ? &*it->levels : nullptr;
  }
  // The first level record of that sub-record key over all owned records, or none.
  const Dto::OwnedUnlockLevel* FindEntries(std::string_view subKey) const {
    for (const Dto::OwnedUnlock& owned : OwnedUnlocks) {
      if (!owned.levels) continue;
      for (const Dto::OwnedUnlockLevel& level : *owned.levels)
        if (level.key && *level.key == subKey) return &level;
    }
    return nullptr;
  }

  // ---- pick list (at most two ids are picked through AddPickedId)
  void AddPickedId(std::int64_t id);
  // The full-list label when two ids are picked, else the picked label for a picked id,
  // else the empty text.
  std::string GetPickLabel(std::int64_t id) const;
  void ResetList();

  // Whether the inventory ticker runs.
  bool HasTicker() const { return ticker_.IsRunning(); }

  // ---- inventory rebuilt from a keyed value table (the loadout editor's unlock counters)
  // Replaces the inventory's timers and their links by the table's ids and values, loading
  // their definitions; then InventoryRebuiltFromMap. Without an inventory nothing happens.
  Engine::Task<void> RebuildFromMapAsync(PlayerInventory::TimerValues values);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnSessionReset(const SessionResetEvent& event);
  PlayerProfile& RequireProfile() const;
  std::optional<std::string> EntryIdOf(const RosterEntry& entry) const;
  Engine::Coroutine CounterTicker();
  void StartTicker();
  void ReleaseOwnedContent();

  std::shared_ptr<UnitLoadout> loadout_;
  std::optional<Profiles> entries_;
  std::shared_ptr<Core::AssetLeaseScope> ownedScope_;
  std::shared_ptr<Core::AssetLeaseScope> entriesScope_;
  std::int32_t generation_ = 0;
  Engine::CoroutineHandle ticker_;

  // ---- the active roster entry (none: no entry is active); published as RosterKeyChanged
 public:
  void SetRosterKey(std::optional<std::string> key);
  const std::optional<std::string>& RosterKey() const { return rosterKey_; }

 private:
  std::optional<std::string> rosterKey_;

  // ---- the part ids, the title and the name colour the hub's choice screens change
 public:
  // The profile's three part ids, then the inventory's derived lookups emptied.
  void SetPartIds(std::optional<std::string> a, std::optional<std::string> b, std::optional<std::string> c);
  // The loadout's title id (its label A), then TitleChanged. NullReferenceError without a loadout.
  void SetTitleId(std::string id);
  // The loadout's name colour (its label B, which also publishes LoadoutLabelBChanged), then
  // NameColourChanged. NullReferenceError without a loadout.
  void SetNameColour(std::string colour);
};

}  // namespace Tarv::Managers

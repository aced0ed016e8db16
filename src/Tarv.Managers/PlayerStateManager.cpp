#include "Tarv.Managers/PlayerStateManager.h"

#include <algorithm>
#include <exception>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Managers/ManagerTexts.h"
#include "Tarv.Managers/SessionValues.h"
#include "engine/runtime/Errors.h"

namespace Tarv::Managers {

namespace {

std::int64_t Wrap(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <class T>
T& Require(const std::shared_ptr<T>& part, const char* what) {
  if (!part) throw Engine::NullReferenceError(std::string("PlayerStateManager: no ") + what);
  return *part;
}

template <class T>
const T& RequirePart(const std::optional<T>& part, const char* what) {
  if (!part) throw Engine::NullReferenceError(std::string("PlayerStateManager: no ") + what);
  return *part;
}

}  // namespace

// ---- properties

void PlayerStateManager::SetLoadout(std::shared_ptr<UnitLoadout> loadout) {
  if (loadout == loadout_) return;
  std::shared_ptr<UnitLoadout> previous = std::exchange(loadout_, std::move(loadout));
  if (previous) previous->Release();
}

// ---- loading

void PlayerStateManager::LoadFromState(const Dto::StateRecord* state) {
  SetEntries(std::nullopt);
  ++generation_;
  ReleaseOwnedContent();
  SessionValues::Store().Invalidate();
  if (state == nullptr) throw Engine::NullReferenceError("PlayerStateManager: no state record");

  auto profile = std::make_shared<PlayerProfile>();
  Profile = profile;
  profile->LoadFrom(state->profile ? &*state->profile : nullptr);
  SessionValues::SetPlayerId(std::to_string(profile->ValueH));

  auto counters = std::make_shared<CounterSet>();
  Counters = counters;
  counters->LoadFrom(state->counters ? &*state->counters : nullptr);
  auto totals = std::make_shared<AmountSet>();
  Totals = totals;
  totals->LoadFrom(state->totals ? &*state->totals : nullptr);

  auto loadout = std::make_shared<UnitLoadout>();
  SetLoadout(loadout);
  // The loadout's refreshes run on; their failures are the unobserved-task handler's.
  loadout->LoadFrom(state->loadout ? &*state->loadout : nullptr).Forget();
  const std::optional<std::string>& commitKey = loadout->CommitKey;
  if (!commitKey || commitKey->empty()) {
    SessionValues::StateStore& store = SessionValues::Store();
    store.TryCommit(store.GetToken(), static_cast<const Dto::DataModel*>(nullptr));
  }

  auto flags = std::make_shared<Managers::StateFlag>();
  Flags = flags;
  flags->LoadFrom(state->flags ? &*state->flags : nullptr);

  const auto& roster = RequirePart(state->roster, "roster list");
  RosterList built;
  for (const Dto::RosterEntryRecord& record : roster) {
    auto entry = std::make_shared<RosterEntry>();
    entry->Id = record.id.value_or("");
    entry->Detail = record.detail;
    if (record.items) {
      for (const Dto::RosterItemRecord& item : *record.items) {
        entry->Items.push_back({item.id.value_or(""), item.count});
      }
    }
    built.push_back(std::move(entry));
  }
  Roster = std::move(built);

  PickList = RequirePart(state->pickList, "id array");

  auto inventory = std::make_shared<PlayerInventory>();
  inventory->Profile = profile;
  Inventory = inventory;
  inventory->LoadFrom(state->inventory ? &*state->inventory : nullptr);
  StateFlag = state->stateFlag;
  auto attributes = std::make_shared<AttributeRecord>();
  attributes->LoadFrom(state->attributes ? &*state->attributes : nullptr);
  Attributes = attributes;
  EffectSources = EffectSourcesFrom(state->effectSources);
  StartTicker();
}

Engine::Task<void> PlayerStateManager::RefreshOwnedContentAsync() {
  if (!IsAlive()) co_return;
  const std::int32_t generation = ++generation_;
  std::shared_ptr<Core::AssetLeaseScope> scope = Core::AssetLeaseScope::Create();
  RosterList roster = Roster.value_or(RosterList{});
  std::shared_ptr<Managers::OwnedContent> result;
  try {
    // Everything the build loads is leased to the new scope; the previous ambient scope
    // comes back when the restorer goes, whether the build succeeded or failed.
    Core::LeaseScopeRestorer restorer = scope->Enter();
    result = co_await PlayerStateServices::Current().BuildOwnedContent(std::move(roster),
                                                                       WalletValueE());
  } catch (...) {
    // The previous owned content and its leases stay.
    scope->Dispose();
    throw;
  }
  if (!IsAlive() || generation != generation_) {
    scope->Dispose();
    co_return;
  }
  OwnedContent = result;
  OwnedListA = result ? result->ListA : Definitions{};
  OwnedListB = result ? result->ListB : Definitions{};
  std::shared_ptr<Core::AssetLeaseScope> previous = std::exchange(ownedScope_, std::move(scope));
  if (previous) previous->Dispose();
}

Engine::Task<void> PlayerStateManager::IncrementRosterItemAsync(
    Engine::Ref<PlayerStateManager> manager, std::string itemId) {
  RosterItem* item = manager->FindRosterItem(itemId);
  if (item == nullptr) co_return;
  ++item->Count;
  co_await manager->RefreshOwnedContentAsync();
}

Engine::Task<void> PlayerStateManager::ApplyLoadoutAsync(Engine::Ref<PlayerStateManager> manager,
                                                         LoadoutChange change) {
  co_await PlayerStateServices::Current().ApplyLoadout(manager->Loadout(), std::move(change));
}

void PlayerStateManager::SetEntries(std::optional<Profiles> profiles) {
  std::shared_ptr<Core::AssetLeaseScope> scope =
      profiles ? PlayerStateServices::Current().CreateProfileLeases(*profiles) : nullptr;
  entries_ = std::move(profiles);
  std::shared_ptr<Core::AssetLeaseScope> previous = std::exchange(entriesScope_, std::move(scope));
  if (previous) previous->Dispose();
}

void PlayerStateManager::RefreshFrom(const Profiles* profiles) {
  if (profiles == nullptr) throw Engine::NullReferenceError("PlayerStateManager: no profile list");
  SetEntries(*profiles);
}

PlayerStateManager::Profiles PlayerStateManager::GetEntriesCopy() const {
  return entries_.value_or(Profiles{});
}

PlayerStateManager::Definitions PlayerStateManager::GetCombinedEntries() const {
  if (!OwnedListA || !OwnedListB) {
    throw Engine::ArgumentError("PlayerStateManager: no owned content has been applied yet");
  }
  Definitions combined = *OwnedListA;
  combined.insert(combined.end(), OwnedListB->begin(), OwnedListB->end());
  return combined;
}

void PlayerStateManager::DropOwnedContent() {
  ++generation_;
  ReleaseOwnedContent();
}

void PlayerStateManager::ReleaseOwnedContent() {
  OwnedContent.reset();
  std::shared_ptr<Core::AssetLeaseScope> previous = std::exchange(ownedScope_, nullptr);
  if (previous) previous->Dispose();
}

// ---- roster

const std::vector<RosterItem>* PlayerStateManager::GetRosterItems(std::string_view entryId) const {
  for (const auto& entry : RequirePart(Roster, "roster")) {
    if (entry && entry->Id == entryId) return &entry->Items;
  }
  return nullptr;
}

RosterItem* PlayerStateManager::FindRosterItem(std::string_view itemId) {
  if (!Roster) throw Engine::NullReferenceError("PlayerStateManager: no roster");
  for (const auto& entry : *Roster) {
    if (!entry) continue;
    for (RosterItem& item : entry->Items) {
      if (item.Id == itemId) return &item;
    }
  }
  return nullptr;
}

void PlayerStateManager::AddRosterEntry(std::shared_ptr<RosterEntry> entry) {
  if (!Roster) throw Engine::NullReferenceError("PlayerStateManager: no roster");
  Roster->push_back(std::move(entry));
}

void PlayerStateManager::RemoveRosterEntry(std::string_view entryId) {
  if (!Roster) throw Engine::NullReferenceError("PlayerStateManager: no roster");
  auto found = std::find_if(Roster->begin(), Roster->end(),
                            [&](const auto& entry) { return entry && entry->Id == entryId; });
  if (found != Roster->end()) Roster->erase(found);
}

void PlayerStateManager::ReplaceRosterItems(std::string_view entryId, const RosterEntry& entry) {
  if (!Roster) throw Engine::NullReferenceError("PlayerStateManager: no roster");
  for (const auto& held : *Roster) {
    if (held && held->Id == entryId) {
      held->Items = entry.Items;
      return;
    }
  }
}

// ---- profile, inventory and loadout

void PlayerStateManager::SetProfileName(std::string name) {
  PlayerProfile& profile = RequireProfile();
  profile.TextA = name;
  Core::TypeEventBus::Publish(ProfileNameChanged{std::move(name)});
}

void PlayerStateManager::SetSelectedParts(std::optional<std::string> a,
                                          std::optional<std::string> b,
                                          std::optional<std::string> c) {
  RequireProfile().SetSelections(std::move(a), std::move(b), std::move(c));
  Require(Inventory, "inventory").ClearCaches();
}

void PlayerStateManager::SetSelectionsAndResetTimers(std::optional<std::string> a,
                                                     std::optional<std::string> b,
                                                     std::optional<std::string> c) {
  RequireProfile().SetSelections(std::move(a), std::move(b), std::move(c));
  Require(Inventory, "inventory").ResetTimers();
}

bool PlayerStateManager::IsOwned(std::string_view id) const {
  return Require(Inventory, "inventory").GetUnlock(std::string(id)) != nullptr;
}

void PlayerStateManager::MarkOwned(std::string_view id) {
  Require(Inventory, "inventory").Unlock(std::string(id));
}

void PlayerStateManager::SetLoadoutIds(std::vector<std::string> ids) {
  Require(loadout_, "loadout").IdList = std::move(ids);
}

PlayerProfile& PlayerStateManager::RequireProfile() const { return Require(Profile, "profile"); }

// ---- wallet values

std::int64_t PlayerStateManager::WalletValueA() const { return RequireProfile().WalletA; }
std::int64_t PlayerStateManager::WalletValueB() const { return RequireProfile().WalletB; }
std::int64_t PlayerStateManager::WalletValueC() const { return RequireProfile().WalletC; }
std::int64_t PlayerStateManager::WalletValueD() const { return RequireProfile().WalletD; }
std::int64_t PlayerStateManager::WalletValueE() const { return RequireProfile().WalletE; }
std::int64_t PlayerStateManager::WalletValueF() const { return RequireProfile().ValueG; }
std::int64_t PlayerStateManager::WalletValueG() const { return RequireProfile().ValueJ; }

void PlayerStateManager::AddWalletValueA(std::int64_t delta) {
  PlayerProfile& profile = RequireProfile();
  profile.WalletA = Wrap(profile.WalletA, delta);
  Core::TypeEventBus::Publish(WalletValueAChanged{WalletValueA()});
}

void PlayerStateManager::SetWalletValueA(std::int64_t value) {
  RequireProfile().WalletA = value;
  Core::TypeEventBus::Publish(WalletValueAChanged{WalletValueA()});
}

void PlayerStateManager::AddWalletValueAPercent(std::int64_t percent) {
  PlayerProfile& profile = RequireProfile();
  const std::int64_t product = static_cast<std::int64_t>(
      static_cast<std::uint64_t>(profile.WalletA) * static_cast<std::uint64_t>(percent));
  // Truncation is the ceiling for negative quotients; a positive remainder rounds up.
  std::int64_t delta = product / 100;
  if (product % 100 > 0) ++delta;
  profile.WalletA = Wrap(profile.WalletA, delta);
  Core::TypeEventBus::Publish(WalletValueAChanged{WalletValueA()});
}

void PlayerStateManager::AddWalletValueB(std::int64_t delta) {
  std::int64_t& amount = RequireProfile().WalletB;
  amount = Wrap(amount, delta);
  Core::TypeEventBus::Publish(WalletValueBChanged{WalletValueB()});
}

void PlayerStateManager::AddWalletValueC(std::int64_t delta) {
  std::int64_t& amount = RequireProfile().WalletC;
  amount = Wrap(amount, delta);
}

void PlayerStateManager::AddWalletValueD(std::int64_t delta) {
  std::int64_t& amount = RequireProfile().WalletD;
  amount = Wrap(amount, delta);
  Core::TypeEventBus::Publish(WalletValueDChanged{WalletValueD()});
}

void PlayerStateManager::SetWalletValueE(std::int64_t value) {
  RequireProfile().WalletE = value;
  SessionValues::SetProfileValue(value);
  Core::TypeEventBus::Publish(WalletValueEChanged{WalletValueE()});
}

void PlayerStateManager::AddWalletValueF(std::int64_t delta) {
  std::int64_t& amount = RequireProfile().ValueG;
  amount = Wrap(amount, delta);
  Core::TypeEventBus::Publish(WalletValueFChanged{WalletValueF()});
}

void PlayerStateManager::AddWalletValueG(std::int32_t delta) {
  PlayerProfile& profile = RequireProfile();
  profile.ValueJ = Wrap(profile.ValueJ, static_cast<std::int64_t>(delta));
}

// ---- pick list

void PlayerStateManager::AddPickedId(std::int64_t id) {
  const auto& current = RequirePart(PickList, "pick list");
  if (current.size() == 2) return;
  std::vector<std::int64_t> next = current;
  next.push_back(id);
  PickList = std::move(next);
  Core::TypeEventBus::Publish(PickListChanged{});
}

std::string PlayerStateManager::GetPickLabel(std::int64_t id) const {
  const auto& current = RequirePart(PickList, "pick list");
  if (current.size() == 2) return std::string(ManagerTexts::kPickListFull);
  if (std::find(current.begin(), current.end(), id) != current.end()) {
    return std::string(ManagerTexts::kPickListPicked);
  }
  return {};
}

void PlayerStateManager::ResetList() {
  PickList = std::vector<std::int64_t>{};
  SetEntries(std::nullopt);
  Core::TypeEventBus::Publish(PickListChanged{});
}

// ---- engine messages

void PlayerStateManager::OnEnable() {
  // The player state outlives every scene. The boot scene's instance is marked so; the one made
  // on demand after a sign-out (the session reset destroys the old one) must be too, or the
  // entry selection would load the state into an object that goes with its scene, and the hub
  // the next sign-in opens would have none. Marked here, before the on-demand creation asks.
  SetPersistent(true);
  Core::TypeEventBus::Subscribe<SessionResetEvent>(
      Core::TypeEventBus::Handler<SessionResetEvent>::Bind(this,
                                                           &PlayerStateManager::OnSessionReset));
}

void PlayerStateManager::OnDisable() {
  Core::TypeEventBus::Unsubscribe<SessionResetEvent>(
      Core::TypeEventBus::Handler<SessionResetEvent>::Bind(this,
                                                           &PlayerStateManager::OnSessionReset));
}

void PlayerStateManager::OnSessionReset(const SessionResetEvent&) {
  SessionValues::Store().Invalidate();
  Engine::Ref<Engine::GameObject> object = GetGameObject();
  if (object) Engine::Object::Destroy(object);
}

void PlayerStateManager::OnDestroy() {
  SetEntries(std::nullopt);
  if (loadout_) SetLoadout(nullptr);
  ++generation_;
  ReleaseOwnedContent();
  Core::SingletonBehaviour<PlayerStateManager>::OnDestroy();
}

// ---- ticker

void PlayerStateManager::StartTicker() {
  // One ticker per manager: a reload replaces the running one instead of adding another.
  if (ticker_.IsRunning()) StopCoroutine(ticker_);
  ticker_ = StartCoroutine(CounterTicker());
}

Engine::Coroutine PlayerStateManager::CounterTicker() {
  Engine::Ref<PlayerStateManager> instance = Instance();
  std::shared_ptr<PlayerInventory> inventory = instance ? instance->Inventory : nullptr;
  while (true) {
    if (inventory) {
      PlayerInventory::TickTimersAsync(inventory).Forget();
      inventory->RefreshCountersAsync().Forget();
    }
    co_yield Engine::WaitForSeconds(1.0f);
  }
}

// ---- inventory rebuilt from a keyed value table

Engine::Task<void> PlayerStateManager::RebuildFromMapAsync(PlayerInventory::TimerValues values) {
  Engine::Ref<PlayerStateManager> self(this);
  std::shared_ptr<PlayerInventory> inventory = Inventory;
  if (!inventory) co_return;
  const std::size_t count = values.size();
  Engine::Task<void> rebuild = inventory->SetTimersAsync(std::move(values));
  co_await std::move(rebuild);
  if (!self) co_return;
  Core::TypeEventBus::Publish(InventoryRebuiltFromMap{count});
}

// ---- the active roster entry

void PlayerStateManager::SetRosterKey(std::optional<std::string> key) {
  rosterKey_ = std::move(key);
  Core::TypeEventBus::Publish(RosterKeyChanged{rosterKey_});
}

void PlayerStateManager::SetPartIds(std::optional<std::string> a, std::optional<std::string> b,
                                    std::optional<std::string> c) {
  SetSelectedParts(std::move(a), std::move(b), std::move(c));
}

void PlayerStateManager::SetTitleId(std::string id) {
  Require(loadout_, "loadout").SetLabelA(std::move(id));
  Core::TypeEventBus::Publish(TitleChanged{});
}

void PlayerStateManager::SetNameColour(std::string colour) {
  Require(loadout_, "loadout").SetLabelB(std::move(colour));
  Core::TypeEventBus::Publish(NameColourChanged{});
}

}  // namespace Tarv::Managers

/*
 * Turns the backend's roster answer into shared entries and edits those entries in place
 * afterwards. RunLoad empties the list, awaits the answer, then lets BuildEntryAsync pair each
 * record with its definition and keeps what came back non-null. EnsureLoaded wraps that run in a
 * completion source so that several callers can await one load, while LoadAsync starts a run of
 * its own. The later changes go through Find or walk the list, and count on every listed entry
 * being non-null with a definition, which the load ensures.
 */
#include "Tarv.UI/Character/Roster/RosterStore.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.UI/Character/Roster/RosterTexts.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Debug.h"

namespace Tarv::UI {
namespace {

namespace Texts = RosterTexts;

// The record's values that a reload and an activation both bring.
void CopyValues(RosterUnitEntry& entry, const Dto::DataModel& record) {
  // The entry's Name comes from the record's Variant, while the entry's own Variant comes from
  // VisualVariant in BuildEntryAsync. An absent value becomes an empty name, which makes
  // DisplayName fall back to the definition's.
  entry.Name = record.Variant.value_or(std::string());
  entry.Level = record.Level;
  entry.Progress = record.Progress;
  entry.ProgressMax = record.ProgressMax;
  entry.ValueA = record.ValueA;
  entry.ValueB = record.ValueB;
  entry.ValueC = record.ValueC;
  entry.ValueC2 = record.ValueC2;
  entry.ValueD = record.ValueD;
  entry.ValueD2 = record.ValueD2;
  entry.Active = record.Selected;
}

// Hands the load's end to every caller that holds the shared task.
Engine::Task<void> Settle(Engine::Task<void> run, Engine::TaskCompletionSource<void> done) {
  try {
    co_await std::move(run);
    done.TrySetResult();
  } catch (...) {
    // The run is started with Forget, so nobody awaits Settle itself; without this catch the
    // waiters would never learn that the load failed.
    done.TrySetException(std::current_exception());
  }
}

}  // namespace

Engine::Task<Engine::Ref<RosterDefinition>> RosterStore::GetDefinition12378Async(std::string key) {
  return Core::AssetCache::LoadAsync<RosterDefinition>(std::string(Texts::kDefinitionPrefix) + key +
                                                       std::string(Texts::kDefinitionSuffix));
}

std::vector<std::string> RosterStore::TextsOf(const Dto::TextArray& list) {
  std::vector<std::string> texts;
  if (!list) return texts;
  texts.reserve(list->size());
  for (const std::optional<std::string>& text : *list) {
    // Absent texts are skipped, so positions can shift: "a", none, "b" gives two texts with "b" at
    // index 1.
    if (text) texts.push_back(*text);
  }
  return texts;
}

Engine::Task<void> RosterStore::EnsureLoaded() {
  if (loadTask_ && !loadTask_->GetTask().IsCompleted()) return loadTask_->GetTask();
  Engine::TaskCompletionSource<void> source;
  // The source is stored before the load is started, so a call that arrives during the load finds
  // it and gets the same task.
  loadTask_ = source;
  Engine::Task<void> load = RunLoad(Engine::Ref<RosterStore>(this));
  Settle(std::move(load), source).Forget();
  return source.GetTask();
}

Engine::Task<void> RosterStore::LoadAsync() { return RunLoad(Engine::Ref<RosterStore>(this)); }

Engine::Task<void> RosterStore::RunLoad(Engine::Ref<RosterStore> self) {
  // Every definition this load brings in is leased to the store's object.
  std::shared_ptr<Core::AssetLeaseScope> scope =
      Core::AssetLeaseScope::ForGameObject(self->GetGameObject());
  Core::LeaseScopeRestorer entered = scope->Enter();
  // While a load is in flight the roster reads as empty.
  self->entries_.clear();
  Engine::Task<std::shared_ptr<Dto::BattleFlowRecord1097>> get = Http::BattleFlowApi::Get1097();
  std::shared_ptr<Dto::BattleFlowRecord1097> answer = co_await std::move(get);
  // The store can be gone after an await, so self is tested again before any member is touched.
  if (!self) co_return;
  if (!answer || !answer->States) {
    // The list was already cleared, so the roster stays empty here and the load still ends without
    // an exception.
    Engine::Debug::LogWarning(Texts::kNoListLog, self.Get());
    co_return;
  }
  std::vector<Engine::Task<Entry>> builds;
  builds.reserve(answer->States->size());
  for (const std::shared_ptr<Dto::DataModel>& record : *answer->States) {
    builds.push_back(BuildEntryAsync(record));
  }
  // The builds are awaited together and the list is filled only afterwards; if one throws, no
  // entry of this load is added.
  Engine::Task<std::vector<Entry>> all = Engine::WhenAll(std::move(builds));
  std::vector<Entry> built = co_await std::move(all);
  if (!self) co_return;
  for (Entry& entry : built) {
    // Dropping the null results here is what lets Find and the other methods dereference entries
    // unchecked.
    if (entry) self->entries_.push_back(std::move(entry));
  }
}

Engine::Task<RosterStore::Entry> RosterStore::BuildEntryAsync(
    std::shared_ptr<const Dto::DataModel> record) {
  if (!record || !record->Id) {
    Engine::Debug::LogWarning(Texts::kNullRecordLog);
    // A null result instead of an exception leaves out this one record and lets the others load.
    co_return nullptr;
  }
  Engine::Task<Engine::Ref<RosterDefinition>> load = GetDefinition12378Async(*record->Id);
  Engine::Ref<RosterDefinition> definition = co_await std::move(load);
  if (!definition) {
    Engine::Debug::LogWarning(Engine::Format(Texts::kMissingDefinitionLog, *record->Id));
    co_return nullptr;
  }
  auto entry = std::make_shared<RosterUnitEntry>();
  entry->Definition = definition;
  CopyValues(*entry, *record);
  entry->Variant = record->VisualVariant.value_or(std::string());
  entry->Skills = TextsOf(record->ListA);
  entry->Tags = TextsOf(record->ListB);
  co_return entry;
}

RosterStore::Entry RosterStore::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    // The caller shares the listed object, so a change made through the result shows in the list
    // too.
    if (entry->Key() == key) return entry;
  }
  return nullptr;
}

void RosterStore::SetActiveKey(const std::optional<std::string>& key) {
  // One pass sets and clears: with keys A, B and C, passing B leaves only B active. No key, or one
  // not in the list, leaves none active.
  for (const Entry& entry : entries_) entry->Active = key && entry->Key() == *key;
}

RosterStore::Entry RosterStore::ClearActive(std::string_view key) {
  Entry entry = Find(key);
  if (entry) entry->Active = false;
  return entry;
}

void RosterStore::Remove(std::string_view key) {
  // Drops every entry of the key, unlike the methods built on Find, which touch the first only. A
  // screen still holding the entry keeps it alive.
  std::erase_if(entries_, [key](const Entry& entry) { return entry->Key() == key; });
}

void RosterStore::Rename(std::string_view key, std::string name) {
  if (Entry entry = Find(key)) entry->Name = std::move(name);
}

RosterStore::Entry RosterStore::SetSkills(std::string_view key,
                                          const std::optional<std::vector<std::string>>& skills) {
  Entry entry = Find(key);
  if (entry) entry->Skills = skills.value_or(std::vector<std::string>());
  return entry;
}

RosterStore::Entry RosterStore::ReplaceFromRecord(const Dto::DataModel& record) {
  if (!record.Id) return nullptr;
  Entry entry = Find(*record.Id);
  // An unknown key adds nothing; new entries come only from a load.
  if (!entry) return nullptr;
  CopyValues(*entry, record);
  return SetSkills(*record.Id, TextsOf(record.ListA));
}

}  // namespace Tarv::UI

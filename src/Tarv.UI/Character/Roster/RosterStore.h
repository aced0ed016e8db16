#pragma once
// RosterStore: the client's copy of the player's roster. It loads the whole roster with one
// GET, builds one entry per record whose definition loads (in the answer's order), and is then
// kept equal to the backend's roster by the screens, which change it in place after each
// successful call instead of loading again. Loads started through EnsureLoaded share the one
// in flight; a completed load is never reused.
// Owned by: its single-instance GameObject. Thread: main thread.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.Core/Singletons/SingletonBehaviour.h"
#include "Tarv.Dto/Endpoints/DataModel.h"
#include "Tarv.UI/Character/Roster/RosterDefinition.h"
#include "Tarv.UI/Character/Roster/RosterUnitEntry.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Ref.h"

namespace Tarv::UI {

class RosterStore final : public Core::SingletonBehaviour<RosterStore> {
  ENGINE_COMPONENT(RosterStore, Core::SingletonBehaviour<RosterStore>)

 public:
  using Entry = std::shared_ptr<RosterUnitEntry>;
  using EntryList = std::vector<Entry>;

  RosterStore() = default;

  // The definition of an entry key through the asset cache (Roster/<key>.def); none when
  // missing.
  static Engine::Task<Engine::Ref<RosterDefinition>> GetDefinition12378Async(std::string key);

  // The one list: emptied by every load, never replaced.
  const EntryList& Entries() const { return entries_; }

  // The load in flight when there is one, else a new one.
  Engine::Task<void> EnsureLoaded();
  // A new load, whatever runs.
  Engine::Task<void> LoadAsync();
  // The entry of a record, or none when the record or its definition is missing.
  static Engine::Task<Entry> BuildEntryAsync(std::shared_ptr<const Dto::DataModel> record);

  // ---- Changes after a successful call (keys compared ordinally)
  void SetActiveKey(const std::optional<std::string>& key);
  Entry ClearActive(std::string_view key);
  void Remove(std::string_view key);
  void Rename(std::string_view key, std::string name);
  // The first entry of the key gets a copy of the list (none: an empty list).
  Entry SetSkills(std::string_view key, const std::optional<std::vector<std::string>>& skills);
  // The record's values onto the first entry of its key; its variant and tags stay.
  Entry ReplaceFromRecord(const Dto::DataModel& record);
  Entry Find(std::string_view key) const;

  // Copies of a record's text list (an absent list or entry: left out).
  static std::vector<std::string> TextsOf(const Dto::TextArray& list);

 private:
  static Engine::Task<void> RunLoad(Engine::Ref<RosterStore> self);

  EntryList entries_;
  std::optional<Engine::TaskCompletionSource<void>> loadTask_;
};

}  // namespace Tarv::UI

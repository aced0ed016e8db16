#pragma once
// The loadout family's tests: loadout content whose every load waits until the test completes
// it (in any order), items made in code, and a player state with an inventory, a profile and a
// loadout.
// Owned by: the test (a fixture member). Thread: the test's thread.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Core/Content/AssetLeaseScope.h"
#include "Tarv.Managers/PlayerState/PlayerInventory.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.UI/Character/Loadout/LoadoutContent.h"
#include "engine/content/ScriptableObject.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Task.h"

namespace Tarv::UI::DataScreens::LoadoutTests {

using Id = std::optional<std::string>;

template <class T>
std::shared_ptr<T> MakeItem(std::string id, std::int64_t level = 0) {
  std::shared_ptr<T> item = Engine::ScriptableObject::CreateInstance<T>();
  item->Id = std::move(id);
  item->RequiredLevel = level;
  return item;
}

class HandLoads {
 public:
  struct Call {
    std::string what;  // "slot<k>", "stackable", "item", "part<k>"
    std::string id;
    std::string category;
    LoadoutContent::WaitCallback onWait;
    std::shared_ptr<Core::AssetLeaseScope> ambient;  // the lease scope the call ran in
    std::shared_ptr<Engine::TaskCompletionSource<LoadoutContent::Definition>> definition;
    std::shared_ptr<Engine::TaskCompletionSource<LoadoutContent::Item>> item;
    std::shared_ptr<Engine::TaskCompletionSource<LoadoutContent::Prefab>> prefab;
  };

  HandLoads() {
    LoadoutContent& content = LoadoutContent::Current();
    content.LoadSlotDefinition = [this](std::int32_t slot, Id id) {
      Call& call = Add("slot" + std::to_string(slot + 1), id);
      call.definition = std::make_shared<Engine::TaskCompletionSource<LoadoutContent::Definition>>();
      return call.definition->GetTask();
    };
    content.LoadStackable = [this](Id id) {
      Call& call = Add("stackable", id);
      call.definition = std::make_shared<Engine::TaskCompletionSource<LoadoutContent::Definition>>();
      return call.definition->GetTask();
    };
    content.GetItem = [this](Id category, Id id) {
      Call& call = Add("item", id);
      call.category = category.value_or("");
      call.item = std::make_shared<Engine::TaskCompletionSource<LoadoutContent::Item>>();
      return call.item->GetTask();
    };
    content.LoadPart = [this](std::int32_t family, Id id, LoadoutContent::WaitCallback onWait) {
      Call& call = Add("part" + std::to_string(family), id);
      call.onWait = std::move(onWait);
      call.prefab = std::make_shared<Engine::TaskCompletionSource<LoadoutContent::Prefab>>();
      return call.prefab->GetTask();
    };
  }
  ~HandLoads() { LoadoutContent::Current() = LoadoutContent::Defaults(); }
  HandLoads(const HandLoads&) = delete;
  HandLoads& operator=(const HandLoads&) = delete;

  // The index-th call of that kind and id (any id when empty); null when there is none.
  Call* Find(const std::string& what, const std::string& id = "", std::size_t index = 0) {
    for (Call& call : calls) {
      if (call.what != what || (!id.empty() && call.id != id)) continue;
      if (index-- == 0) return &call;
    }
    return nullptr;
  }
  std::size_t Count(const std::string& what) const {
    std::size_t n = 0;
    for (const Call& call : calls) n += call.what == what ? 1 : 0;
    return n;
  }
  // Completes every pending definition load with the item of its id from the pool (none when
  // the pool has none), and every pending item load likewise.
  void CompleteAll(const std::vector<std::shared_ptr<Data::DataDefinition>>& pool) {
    for (std::size_t i = 0; i < calls.size(); ++i) {
      Call& call = calls[i];
      std::shared_ptr<Data::DataDefinition> found;
      for (const auto& item : pool) {
        if (item->Id == call.id) found = item;
      }
      if (call.definition) {
        call.definition->TrySetResult(LoadoutContent::Definition(found.get()));
      } else if (call.item) {
        call.item->TrySetResult(found);
      }
    }
  }

  // A deque: loads that a completion starts add calls while the test holds earlier ones.
  std::deque<Call> calls;

 private:
  Call& Add(std::string what, const Id& id) {
    calls.push_back(Call{std::move(what), id.value_or("<none>"), {}, {},
                         Core::AssetCache::AmbientScope(), {}, {}, {}});
    return calls.back();
  }
};

inline Managers::InventoryEntryPtr Entry(std::string id, std::optional<std::string> time = {},
                                         std::int64_t amount = 1) {
  auto entry = std::make_shared<Managers::InventoryEntry>();
  entry->Id = std::move(id);
  entry->Amount = amount;
  // Read as the inventory reads a backend time.
  entry->TimeText = time;
  entry->Time = Managers::PlayerInventory::ParseTime(time);
  return entry;
}

inline Managers::InventoryArray Entries(std::vector<Managers::InventoryEntryPtr> entries) {
  return std::make_shared<const Managers::InventoryEntries>(std::move(entries));
}

// A player state with an empty inventory, a profile of that level and an empty loadout.
inline Engine::Ref<Managers::PlayerStateManager> MakePlayerState(std::int64_t level = 10) {
  Engine::Ref<Managers::PlayerStateManager> state = Managers::PlayerStateManager::Instance();
  state->Profile = std::make_shared<Managers::PlayerProfile>();
  state->Profile->WalletE = level;
  state->Inventory = std::make_shared<Managers::PlayerInventory>();
  const Dto::InventoryPartRecord empty;
  state->Inventory->LoadFrom(&empty);
  state->SetLoadout(std::make_shared<Managers::UnitLoadout>());
  return state;
}

}  // namespace Tarv::UI::DataScreens::LoadoutTests

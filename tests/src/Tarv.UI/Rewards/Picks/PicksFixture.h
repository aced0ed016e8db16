#pragma once
// What the pick and track screen tests share: the screen session fixture with served stackable
// items ("s1", "s2", and "token", the item of grant kind C), the pick popups registered as a scene
// registers them, the shipped documents instantiated, JSON for granted entries, and the reward
// dialog's read-backs. Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Tarv.UI/Kit/Popups/PickPopupEntries.h"
#include "Tarv.UI/Rewards/Picks/PickTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Testing {

inline std::string PlayerPath(std::string_view sub) {
  return "player/" + std::string(PickTexts::kTrackId) + "/" + std::string(sub);
}

// One granted entry of the wire's granted-entry record.
inline std::string Granted(std::string_view kind, std::string_view id, int amount) {
  return R"({"kind751":")" + std::string(kind) + R"(","id751":")" + std::string(id) +
         R"(","amount751":)" + std::to_string(amount) + "}";
}

inline std::string JsonList(const std::vector<std::string>& items) {
  std::string json = "[";
  for (std::size_t i = 0; i < items.size(); ++i) json += (i ? "," : "") + items[i];
  return json + "]";
}

class PicksFixture : public SessionScreenFixture {
 protected:
  PicksFixture() {
    ServeStackableItems(source_, {{"s1", "Potion"}, {"s2", "Elixir"}, {"token", "Token"}});
    StartSession();
    AddPickPopupEntries(*registry_);
  }

  template <class T>
  Engine::Ref<T> Instantiate(std::string_view path) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    if (!prefab) return {};
    return Engine::Object::Instantiate(prefab)->GetComponent<T>();
  }

  Engine::Ref<RewardListDialog> RewardDialog() {
    return registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
  }
  bool RewardDialogOpen() {
    Engine::Ref<RewardListDialog> dialog = RewardDialog();
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  std::size_t RewardLines() {
    Engine::Ref<RewardListDialog> dialog = RewardDialog();
    return dialog && dialog->GetGameObject()->ActiveSelf() ? dialog->Spawned().size() : 0;
  }
  std::int64_t Held(std::string_view id) const {
    return state_->Inventory->GetAmount(std::string(id));
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

}  // namespace Tarv::UI::Testing

#pragma once
// What the stage series screen tests share: the screen session fixture with two served items
// ("s1", "s2"), the series popups registered as a scene registers them, the shipped documents
// instantiated, the series state and enter answers as the wire carries them, and the
// navigator's scene requests read back.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "Tarv.UI/Kit/Popups/SeriesPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/content/Resources.h"
#include "engine/scene/Object.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI::Panels::Testing {

struct StateJson {
  int step = 1;
  std::string end = "2099-01-01T00:00:00Z";
  bool lockA = false, lockB = false, allCleared = false, inProgress = false;
  int cleared = 0;
  std::string course;

  std::string Json() const {
    auto b = [](bool v) { return v ? "true" : "false"; };
    return R"({"id1067":)" + std::to_string(step) + R"(,"ref1067":")" + end + R"(","flagA1067":)" +
           b(lockA) + R"(,"flagB1067":)" + b(lockB) + R"(,"flagC1067":)" + b(allCleared) +
           R"(,"flagD1067":)" + b(inProgress) + R"(,"number1067":)" + std::to_string(cleared) +
           R"(,"refB1067":")" + course + "\"}";
  }
};

inline std::string Opponent(std::string_view id, int hp) {
  return R"({"opponentId742":")" + std::string(id) + R"(","value2_742":)" + std::to_string(hp) +
         "}";
}
inline std::string EnterJson(std::string_view run, std::string_view content,
                             std::string opponents = "[]") {
  return R"({"runId742":")" + std::string(run) + R"(","contentKey742":")" + std::string(content) +
         R"(","opponents742":)" + opponents + "}";
}
inline std::string Granted(std::string_view kind, std::string_view id, int amount) {
  return R"({"kind751":")" + std::string(kind) + R"(","id751":")" + std::string(id) +
         R"(","amount751":)" + std::to_string(amount) + "}";
}

class SeriesFixture : public UI::Testing::SessionScreenFixture {
 protected:
  SeriesFixture() {
    UI::Testing::ServeStackableItems(source_, {{"s1", "Potion"}, {"s2", "Elixir"}});
    StartSession();
    AddSeriesPopupEntries(*registry_);
  }

  template <class T>
  Engine::Ref<T> Instantiate(std::string_view path) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(path);
    EXPECT_TRUE(prefab) << path;
    if (!prefab) return {};
    return Engine::Object::Instantiate(prefab)->GetComponent<T>();
  }

  // The panel from its document over the given state answer, its load ended.
  template <class T>
  Engine::Ref<T> OpenPanel(std::string_view document, std::string_view statePath,
                           const StateJson& state) {
    session_.Route("GET", std::string(statePath), TestSupport::SessionAnswer::Json(state.Json()));
    Engine::Ref<T> panel = Instantiate<T>(document);
    world_.Step();
    Settle();
    return panel;
  }

  Engine::Ref<MessageDialog> Dialog() {
    return registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
  }
  bool DialogOpen() {
    Engine::Ref<MessageDialog> dialog = Dialog();
    return dialog && dialog->GetGameObject()->ActiveSelf();
  }
  Engine::Ref<RewardListDialog> RewardDialog() {
    return registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
  }
  std::size_t RewardLines() {
    Engine::Ref<RewardListDialog> dialog = RewardDialog();
    return dialog && dialog->GetGameObject()->ActiveSelf() ? dialog->Spawned().size() : 0;
  }
  // Whether the navigator was asked for this scene (none of the series' battle scenes is
  // registered here, so the request ends in the load's error line).
  bool Opened(std::string_view scene) {
    world_.StepFrames(10);
    const bool asked = world_.Logged(Engine::LogType::Error, "Scene '" + std::string(scene) + "'");
    world_.ClearLog();
    return asked;
  }
  std::string LastBody(std::string_view method, std::string_view path) const {
    const auto requests = session_.Requests(method, path);
    return requests.empty() ? std::string() : requests.back().Json;
  }
  std::int64_t Held(std::string_view id) const {
    return state_->Inventory->GetAmount(std::string(id));
  }

  std::shared_ptr<Engine::MemoryContentSource> source_ =
      std::make_shared<Engine::MemoryContentSource>();
};

}  // namespace Tarv::UI::Panels::Testing

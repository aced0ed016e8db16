#pragma once
// The roster screens' tests against the demo account over loopback: the session, the first
// entry signed in with its wallet, balance and roster holdings (tests/support/demo's
// AddHubRosterHoldings) as the hub loads them, the companions' definitions served from the
// content folder, the registry with the kit's and the hub's popups, and an event system.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Core/Content/AssetCache.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Http/Endpoints/BattleFlowApi.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "Tarv.UI/Character/Roster/RosterScreen.h"
#include "Tarv.UI/Character/Roster/RosterStore.h"
#include "engine/content/Addressables.h"
#include "engine/content/ContentPackager.h"
#include "engine/content/ContentSource.h"
#include "tests/src/Tarv.Core/Content/ContentFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {

constexpr const char* kRosterEventsJson = R"({"objects": [{"name": "Events",
  "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})";

class RosterDemoFixture : public SessionScreenFixture {
 protected:
  void Enter(TestSupport::DemoAccountSettings settings = {}) {
    ServeRosterContent();
    settings.RosterMaterials = true;
    demo_.emplace(session_, settings);
    Http::ApiClient::SetAuthToken("");
    StartSession();
    AddHubPopupEntries(*registry_);
    world_.InstantiateJson(kRosterEventsJson);
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    const auto& entry = TestSupport::DemoTexts::kEntries[0];
    auto signIn = Await(Http::AccountApi::PostSignIn(entry.id));
    ASSERT_TRUE(signIn && signIn->Token);
    Http::ApiClient::SetAuthToken(*signIn->Token);
    // The entry's wallet, balance and roster holdings as the hub loads them.
    state_->AddWalletValueB(entry.walletB);
    account_->SetBalance(demo_->Balance());
    state_->Inventory->AddStackable(std::string(Config::KeyTexts::kRenameItemId), 6);
    const std::int64_t materials[] = {6, 4, 2, 0, 0};
    for (std::size_t n = 0; n < Config::KeyTexts::kSkillMaterialIds.size(); ++n) {
      if (materials[n] > 0) {
        state_->Inventory->AddStackable(std::string(Config::KeyTexts::kSkillMaterialIds[n]), materials[n]);
      }
    }
    world_.ClearLog();
  }

  // The companions' definitions and skill cells as the content ships them.
  void ServeRosterContent() {
    auto source = std::make_shared<Engine::MemoryContentSource>();
    Engine::Addressables::SetContentSource(source);
    Core::AssetCache::RegisterSceneHook();
    Engine::ContentPackager packager;
    packager.AddBundle("roster");
    packager.AddFile("roster", ContentFixtures::Image("w_guard.png", "Unlocks/Icons/w_guard"));
    packager.AddFile("roster", ContentFixtures::Image("w_strike.png", "Unlocks/Icons/w_strike"));
    const auto add = [&](const std::string& file, const std::string& address) {
      std::ifstream in(std::string(ORLITH_CONTENT_SOURCE_DIR) + "/UI/Roster/" + file);
      std::stringstream text;
      text << in.rdbuf();
      packager.AddTextFile("roster", file, text.str(), address);
    };
    for (int n = 1; n <= 3; ++n) {
      add("skill_" + std::to_string(n) + ".asset.json", "Roster/Skills/" + std::to_string(n));
    }
    for (const char* key : {"ember", "tide", "grove", "flint"}) {
      add(std::string(key) + ".asset.json", std::string("Roster/") + key + ".def");
    }
    Engine::ContentPackager::PutInto(packager.Build("1.0.0"), *source);
  }

  // The screen from the registry, opened as the hub opens it, with its load ended.
  Engine::Ref<RosterScreen> Open() {
    Engine::Ref<RosterScreen> screen =
        registry_->GetByName<RosterScreen>(PopupNames::kRosterScreen);
    EXPECT_TRUE(screen);
    if (!screen) return screen;
    screen->Open();
    Quiet();
    return screen;
  }
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }
  void Quiet() {
    ASSERT_TRUE(world_.RunUntilRealTime([] { return !OverlayOpen(); }, 20));
    ASSERT_TRUE(world_.RunForSettled(0.5));
  }
  static std::string Path(const std::string& below) { return "RosterScreen(Clone)/" + below; }
  // The confirmation the action asked, confirmed.
  void ConfirmDialog() {
    Engine::Ref<MessageDialog> dialog = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    ASSERT_TRUE(dialog && dialog->GetGameObject()->ActiveSelf());
    dialog->Confirm();
    Quiet();
  }
  std::vector<std::string> CellNames(const Engine::Ref<RosterScreen>& screen) const {
    std::vector<std::string> names;
    for (const auto& cell : screen->Cells()) {
      if (cell->GetGameObject()->ActiveSelf()) names.push_back(cell->NameText()->GetText());
    }
    return names;
  }
  // The backend's roster as a fresh read answers it: key and active flag.
  std::vector<std::pair<std::string, bool>> ReRead() {
    auto answer = Await(Http::BattleFlowApi::Get1097());
    std::vector<std::pair<std::string, bool>> rows;
    if (!answer || !answer->States) return rows;
    for (const auto& state : *answer->States) rows.emplace_back(state->Id.value_or(""), state->Selected);
    return rows;
  }
  std::vector<std::pair<std::string, bool>> Local() const {
    std::vector<std::pair<std::string, bool>> rows;
    for (const auto& entry : RosterStore::Instance()->Entries()) rows.emplace_back(entry->Key(), entry->Active);
    return rows;
  }

  std::optional<TestSupport::DemoAccount> demo_;
};

}  // namespace Tarv::UI::Testing

#pragma once
// The hub prize popups' tests against the demo account over loopback: the session, the first
// entry signed in with the demo's balance, the two stackable items its prizes name served as
// content, and the registry with the kit's and the hub's popups.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "engine/content/Addressables.h"
#include "engine/content/Resources.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {

class HubPrizeDemoFixture : public SessionScreenFixture {
 protected:
  void Enter(TestSupport::DemoAccountSettings settings = {}) {
    auto source = std::make_shared<Engine::MemoryContentSource>();
    ServeStackableItems(source, {{"material_shard", "Shard"}, {"material_core", "Core"}});
    demo_.emplace(session_, settings);
    Http::ApiClient::SetAuthToken("");
    StartSession();
    AddHubPopupEntries(*registry_);
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    const auto& entry = TestSupport::DemoTexts::kEntries[0];
    auto signIn = Await(Http::AccountApi::PostSignIn(entry.id));
    ASSERT_TRUE(signIn && signIn->Token);
    Http::ApiClient::SetAuthToken(*signIn->Token);
    account_->SetBalance(demo_->Balance());
    world_.ClearLog();
  }
  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }
  // A document instantiated as its scene places it.
  template <class T>
  Engine::Ref<T> Place(const std::string& address) {
    auto prefab = Engine::Resources::Load<Engine::GameObject>(address);
    EXPECT_TRUE(prefab) << address;
    if (!prefab) return {};
    placed_ = Engine::Object::Instantiate(prefab);
    placed_->SetName(prefab->Name());
    return placed_->template GetComponentInChildren<T>(true);
  }

  std::optional<TestSupport::DemoAccount> demo_;
  Engine::Ref<Engine::GameObject> placed_;
};

}  // namespace Tarv::UI::Testing

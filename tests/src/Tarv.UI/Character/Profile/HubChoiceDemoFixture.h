#pragma once
// The hub's choice screens' tests against the demo account over loopback: the first entry
// signed in (with the rename tickets), the client's player state loaded from the entry's own
// state answer, the registry with the kit's and the hub's popups, and a re-read of the entry.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.UI/Kit/Popups/HubPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupWindow.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {

class HubChoiceDemoFixture : public SessionScreenFixture {
 protected:
  ~HubChoiceDemoFixture() override { Http::ApiClient::SetAuthToken(""); }

  void Enter(TestSupport::DemoAccountSettings settings = {}) {
    auto source = std::make_shared<Engine::MemoryContentSource>();
    ServeStackableItems(source, {{Config::KeyTexts::kPartChangeItemId, "Rename ticket"}});
    settings.RosterMaterials = true;  // the entry's rename tickets
    demo_.emplace(session_, std::move(settings));
    StartSession();
    AddHubPopupEntries(*registry_);
    // The pointer the tests click with.
    world_.InstantiateJson(R"({"objects": [{"name": "Events",
      "components": [{"type": "EventSystem"}, {"type": "StandaloneInputModule"}]}]})");
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Await(Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id));
    ASSERT_TRUE(signIn && signIn->Token);
    Http::ApiClient::SetAuthToken(*signIn->Token);
    account_->SetBalance(demo_->Balance());
    std::shared_ptr<Dto::StateRecord> state = ReRead();
    ASSERT_TRUE(state);
    state_->LoadFromState(state.get());
    world_.ClearLog();
  }
  // Lets a window's pop-in end: a click aimed while the panel still grows would land where
  // the button is about to be, not where it is.
  void AwaitPopIn() { ASSERT_TRUE(world_.RunForSettled(kPopInSeconds + 0.1)); }
  // The entry's state as the backend keeps it now.
  std::shared_ptr<Dto::StateRecord> ReRead() { return Await(Http::AccountApi::GetState()); }

  template <class T>
  T Await(Engine::Task<T> task) {
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return task.IsCompleted(); }, 20));
    return std::move(task).Result();
  }
  template <class T>
  Engine::Ref<T> Named(std::string_view name) {
    Engine::Ref<T> screen = registry_->GetByName<T>(name);
    EXPECT_TRUE(screen) << name;
    return screen;
  }

  std::optional<TestSupport::DemoAccount> demo_;
};

}  // namespace Tarv::UI::Testing

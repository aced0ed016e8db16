#pragma once
// What the flow, mode, result panel and slot picker tests share: the screen session fixture
// over the loopback backend with the demo account signed in to its first entry, the live
// stores back at their start before and after each test, and the virtual clock read-back.
// Owned by: each test. Thread: main thread.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Live/ModeStore.h"
#include "Tarv.UI/Live/SessionTraceSettings.h"
#include "engine/runtime/Dispatcher.h"
#include "tests/src/Tarv.UI/Popups/SessionScreenFixture.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {

class FlowFixture : public SessionScreenFixture {
 public:
  static void ResetStores() {
    ModeStore::ResetStatics();
    SessionTraceSettings::SetTrace(false);
    SessionTraceSettings::SetWaitLimit(0.0f);
    Managers::ScreenStateStore::Reset();
  }

 protected:
  explicit FlowFixture(TestSupport::DemoAccountSettings settings = {}) {
    ResetStores();
    StartSession();
    demo_ = std::make_unique<TestSupport::DemoAccount>(session_, std::move(settings));
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
    EXPECT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
    auto answer = std::move(signIn).Result();
    EXPECT_TRUE(answer && answer->Token);
    if (answer && answer->Token) Http::ApiClient::SetAuthToken(*answer->Token);
    world_.ClearLog();
    session_.ClearJournal();
  }
  ~FlowFixture() override {
    Http::ApiClient::SetAuthToken("");
    ResetStores();
  }

  static double Now() { return Engine::Dispatcher::Now(); }

  std::unique_ptr<TestSupport::DemoAccount> demo_;
};

}  // namespace Tarv::UI::Testing

#pragma once
// What the stage run and challenge scene tests add to the battle-mode fixture: a stage script
// whose one step starts nothing (the battle stays set up until the host reports), the demo
// account signed in with its first entry, and the read-back of a content scene the navigator
// was asked for.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.DataGame/StageScripts/ChoiceScript.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"
#include "tests/support/session/SessionBackend.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::BattleModes::Testing {

class StageModeWaitingScript final : public DataGame::ChoiceScript {
  ENGINE_COMPONENT(StageModeWaitingScript, DataGame::ChoiceScript)

 public:
  void Init(DataGame::ChoiceSink* sink) override {
    ChoiceScript::Init(sink);
    Handlers.push_back({[] {}});
  }
};

// A fresh demo account on the backend, signed in with its first entry (the entry token set).
inline std::unique_ptr<TestSupport::DemoAccount> SignedInDemo(Orlith::Testing::TestWorld& world,
                                                              TestSupport::SessionBackend& backend) {
  auto demo = std::make_unique<TestSupport::DemoAccount>(backend, TestSupport::DemoAccountSettings());
  Http::ApiClient::SetAuthToken(demo->AccountToken());
  auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
  EXPECT_TRUE(world.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 10));
  auto answer = std::move(signIn).Result();
  EXPECT_TRUE(answer && answer->Token);
  if (answer && answer->Token) Http::ApiClient::SetAuthToken(*answer->Token);
  return demo;
}

// Runs a few frames and answers whether the navigator was asked for the content scene (the
// tests serve none: the navigator's line names it); the log is cleared, the overlay hidden.
inline bool ContentSceneOpened(Orlith::Testing::TestWorld& world, std::string_view scene) {
  world.StepFrames(10);
  const std::string fragment = "'" + std::string(scene) + "'";
  bool asked = false;
  for (const auto& entry : world.Logs()) {
    if (entry.text.find("ScreenNavigator") != std::string::npos &&
        entry.text.find(fragment) != std::string::npos) {
      asked = true;
    }
  }
  if (auto overlay = Core::LoadingOverlay::TryGetInstance()) overlay->Hide();
  world.ClearLog();
  return asked;
}

}  // namespace Tarv::UI::BattleModes::Testing

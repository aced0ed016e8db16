// The screen shortcuts: the context reset that opens the guided first battle, the stale-context
// error it recognises, and the gated entry (level, then the profile flag, then the scene).

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Tarv.Core/Content/LoadingOverlay.h"
#include "Tarv.Http/ApiException.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.Managers/PlayerStateManager.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.Managers/SessionValues.h"
#include "Tarv.UI/Kit/Scenes/SessionShortcuts.h"
#include "Tarv.UI/Battle/Guide/GuidedBattleLink.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/AlertPopup.h"
#include "Tarv.UI/Kit/Popups/PopupRegistry.h"
#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI {
namespace {

std::exception_ptr ApiFailure(std::optional<std::string> code) {
  std::optional<Http::ApiErrorBody> body;
  if (code) body = Http::ApiErrorBody{std::move(code), std::string("m")};
  return std::make_exception_ptr(Http::ApiException(400, "u", "r", body, std::nullopt));
}

class ScreenShortcutsTest : public ::testing::Test {
 public:
  ScreenShortcutsTest() {
    Testing::UseKitResources();
    state_ = Managers::PlayerStateManager::Instance();
    state_->Profile = std::make_shared<Managers::PlayerProfile>();
  }

  // The navigator set out to open the scene: the tests serve no content, so the opening ends
  // in one of its lines naming it.
  bool SceneRequested(const std::string& scene) const {
    for (const auto& entry : world_.Logs()) {
      if (entry.text.find("ScreenNavigator") != std::string::npos &&
          entry.text.find("'" + scene + "'") != std::string::npos)
        return true;
    }
    return false;
  }

  Orlith::Testing::TestWorld world_;
  Engine::Ref<Managers::PlayerStateManager> state_;
};

TEST_F(ScreenShortcutsTest, TheResetWritesTheGuidedContextAndOpensItsBattleScene) {
  Managers::ScreenStateStore::SectionText = "catalogue_entry_3";
  Managers::ScreenStateStore::SectionNumber = 7;
  Managers::SessionValues::SetSelectionNumber(9);
  ScreenShortcuts::ResetStateAndOpen();
  EXPECT_EQ(Managers::ScreenStateStore::SectionText, ScreenShortcuts::kResetContextKey);
  // A count, not a true flag: readers compare it with 1.
  EXPECT_EQ(Managers::ScreenStateStore::SectionNumber, 1);
  EXPECT_EQ(Managers::SessionValues::SelectionKey(), ScreenShortcuts::kResetContextKey);
  EXPECT_EQ(Managers::SessionValues::SelectionNumber(), 1);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return SceneRequested("ReloadTarget"); }, 20));
  // The guided battle's own failures are shown, never turned into another reset.
  EXPECT_FALSE(ScreenShortcuts::IsStateResetError(ApiFailure(
      std::string(ScreenShortcuts::kStateResetErrorCode))));
}

// The hub's way in: a guide finished in an earlier run must not leave the new battle's
// opponent unguarded.
TEST_F(ScreenShortcutsTest, TheGuidedBattleLinkArmsTheGuideBeforeTheReset) {
  Managers::SessionValues::SetGuidedFinish(true);
  world_.CreateWith<Panels::GuidedBattleLink>("Link")->Open();
  EXPECT_TRUE(Managers::SessionValues::GuidedBattle());
  EXPECT_FALSE(Managers::SessionValues::GuidedFinish());
  EXPECT_EQ(Managers::ScreenStateStore::SectionText, ScreenShortcuts::kResetContextKey);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return SceneRequested("ReloadTarget"); }, 20));
}

TEST_F(ScreenShortcutsTest, OnlyABackendFailureWithTheResetCodeIsAStateResetError) {
  struct Case {
    const char* name;
    std::exception_ptr error;
    bool expected;
  };
  const Case cases[] = {
      {"the reset code", ApiFailure(std::string(ScreenShortcuts::kStateResetErrorCode)), true},
      {"another code", ApiFailure(std::string("expired")), false},
      {"a record without a code", ApiFailure(std::nullopt), false},
      {"no parsed record",
       std::make_exception_ptr(Http::ApiException(500, "u", "<html>", std::nullopt, std::nullopt)),
       false},
      {"not a backend failure",
       std::make_exception_ptr(std::runtime_error(std::string(ScreenShortcuts::kStateResetErrorCode))),
       false},
      {"not an exception at all", std::make_exception_ptr(42), false},
      {"none", nullptr, false},
  };
  Managers::ScreenStateStore::SectionText = "catalogue_entry_3";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScreenShortcuts::IsStateResetError(c.error), c.expected);
  }
}

TEST_F(ScreenShortcutsTest, TheGatedEntryExplainsTheFirstMissingConditionOrOpensTheScene) {
  struct Case {
    const char* name;
    std::int64_t level;
    std::optional<bool> flag;  // none: the profile has no first flag record
    bool enters;
    std::string title;
    std::string message;
  };
  const Case cases[] = {
      // The level is tested first: its alert comes even when the flag is missing too.
      {"level 19", 19, std::nullopt, false, std::string(ScreenShortcuts::kLockedTitle),
       Engine::Format(ScreenShortcuts::kLevelFormat, 20)},
      {"level 25 without the record", 25, std::nullopt, false,
       std::string(ScreenShortcuts::kFlagTitle), std::string(ScreenShortcuts::kFlagMessage)},
      {"level 20 with the flag clear", 20, false, false, std::string(ScreenShortcuts::kFlagTitle),
       std::string(ScreenShortcuts::kFlagMessage)},
      {"level 20 with the flag", 20, true, true, "", ""},
  };
  Engine::Ref<PopupRegistry> registry = Testing::MakeKitRegistry(world_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_->Profile->WalletE = c.level;
    state_->Profile->FlagsA =
        c.flag ? std::make_shared<Managers::ProfileFlags>(Managers::ProfileFlags{true, true, *c.flag})
               : nullptr;
    auto alert = registry->GetByName<AlertPopup>(PopupNames::kAlertPopup);
    ASSERT_TRUE(alert);
    alert->Close();
    EXPECT_EQ(ScreenShortcuts::CanEnter(), c.enters);
    EXPECT_EQ(ScreenShortcuts::TryEnter(), c.enters);
    EXPECT_EQ(alert->GetGameObject()->ActiveSelf(), !c.enters);
    if (!c.enters) {
      EXPECT_EQ(alert->TitleText()->GetText(), c.title);
      EXPECT_EQ(alert->MessageText()->GetText(), c.message);
      EXPECT_FALSE(SceneRequested("EntryChecked"));
    } else {
      auto overlay = Core::LoadingOverlay::TryGetInstance();
      EXPECT_TRUE(overlay && overlay->IsOpen());
      ASSERT_TRUE(world_.RunUntilRealTime([&] { return SceneRequested("EntryChecked"); }, 20));
    }
  }
}

}  // namespace
}  // namespace Tarv::UI

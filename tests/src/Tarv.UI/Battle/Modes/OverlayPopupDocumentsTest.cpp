/*
 * Drives the info and notice popups through the object paths of their documents. The fixture
 * builds a fresh registry for each test, the tests take popups from it, and the helpers find the
 * title, message and buttons by path under the popup, so renaming such an object in a document
 * fails here. After a show the tests step two frames before they read texts, and hiding is waited
 * for with a time limit, because the panel may stay up while the popup closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "Tarv.UI/Kit/Popups/OverlayPopupEntries.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/OverlayPopups.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Battle/Modes/ModeLobbyFixture.h"
#include "tests/src/Tarv.UI/Kit/Popups/KitTestSupport.h"
#include "tests/support/world/TestWorld.h"

namespace Tarv::UI::Testing {
namespace {

using Engine::Ref;

// The notice and info popups as their prefab documents make them through the registry.
class OverlayPopupDocumentsTest : public testing::Test {
 protected:
  OverlayPopupDocumentsTest() {
    UseKitResources();
    registry_ = MakeKitRegistry(world_);
    AddOverlayPopupEntries(*registry_);
    // Cleared last, so the failure and warning counts in the tests cover what making and using the
    // popups writes, not the set-up.
    world_.ClearLog();
  }
  // A missing part is reported with its path by EXPECT, since gtest's fatal assertions cannot be
  // used in a function that returns a value.
  Ref<Engine::Transform> Part(const Ref<Engine::Behaviour>& popup, const char* path) {
    Ref<Engine::Transform> part = popup->GetTransform()->Find(path);
    EXPECT_TRUE(part) << path;
    return part;
  }
  std::string TextAt(const Ref<Engine::Behaviour>& popup, const char* path) {
    return Part(popup, path)->GetComponent<Engine::Text>()->GetText();
  }
  // Fires the click event directly, without pointer input, so a press reaches the listeners even
  // while the popup is closing.
  void Press(const Ref<Engine::Behaviour>& popup, const char* path) {
    Part(popup, path)->GetComponent<Engine::Button>()->OnClick().Invoke();
  }
  // ActiveInHierarchy counts the parents too, so a hidden popup object hides its panel even if the
  // panel itself is active.
  bool PanelShown(const Ref<Engine::Behaviour>& popup) {
    return Part(popup, "Panel")->GetGameObject()->ActiveInHierarchy();
  }

  Orlith::Testing::TestWorld world_;
  Ref<PopupRegistry> registry_;
};

TEST_F(OverlayPopupDocumentsTest, BothAreFoundByTypeAndByNameAndMadeHidden) {
  Ref<InfoPopup> info = registry_->Get<InfoPopup>();
  Ref<NoticePopup> notice = registry_->Get<NoticePopup>();
  ASSERT_TRUE(info);
  ASSERT_TRUE(notice);
  // The raw pointers are compared: both lookups must answer the same instance, not two equal ones.
  EXPECT_EQ(registry_->GetByName<InfoPopup>(PopupNames::kInfoPopup).Get(), info.Get());
  EXPECT_EQ(registry_->GetByName<NoticePopup>(PopupNames::kNoticePopup).Get(), notice.Get());
  EXPECT_FALSE(info->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(notice->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(info->OwnCanvas());
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
  EXPECT_EQ(world_.LogCount(Engine::LogType::Warning), 0u);
}

TEST_F(OverlayPopupDocumentsTest, TheInfoPopupShowsItsTextsAndItsCloseButtonHidesIt) {
  Ref<InfoPopup> info = registry_->Get<InfoPopup>();
  info->Show("Entries full", "You already have every entry.");
  world_.StepFrames(2);
  EXPECT_TRUE(PanelShown(info));
  EXPECT_EQ(TextAt(info, "Panel/Title"), "Entries full");
  EXPECT_EQ(TextAt(info, "Panel/Message"), "You already have every entry.");
  Press(info, "Panel/CloseButton");
  EXPECT_TRUE(world_.RunUntil([&] { return !PanelShown(info); }, 2.0));
  EXPECT_EQ(FailuresBesideFonts(world_), 0u);
}

TEST_F(OverlayPopupDocumentsTest, TheNoticeConfirmButtonRunsTheCallbackOnceAndHides) {
  Ref<NoticePopup> notice = registry_->Get<NoticePopup>();
  int confirmed = 0;
  notice->ShowWithCallback("Refill 8 entries for 30?", [&confirmed] { ++confirmed; })
      .SetTitle("Refill");
  world_.StepFrames(2);
  EXPECT_TRUE(PanelShown(notice));
  EXPECT_EQ(TextAt(notice, "Panel/Title"), "Refill");
  EXPECT_EQ(TextAt(notice, "Panel/Message"), "Refill 8 entries for 30?");
  EXPECT_EQ(TextAt(notice, "Panel/ConfirmButton/Label"), NoticePopup::kDefaultButton);
  // Two presses with no frame between them: the second arrives before the popup has closed and
  // must not run the callback again.
  Press(notice, "Panel/ConfirmButton");
  Press(notice, "Panel/ConfirmButton");
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(world_.RunUntil([&] { return !PanelShown(notice); }, 2.0));

  // The same popup is shown again without title or callback, so neither may be left over: the
  // title is the default again and the count stays 1.
  notice->Show("Plain");
  world_.StepFrames(2);
  EXPECT_EQ(TextAt(notice, "Panel/Title"), NoticePopup::kDefaultTitle);
  Press(notice, "Panel/ConfirmButton");
  EXPECT_EQ(confirmed, 1);
  EXPECT_TRUE(world_.RunUntil([&] { return !PanelShown(notice); }, 2.0));
}

}  // namespace
}  // namespace Tarv::UI::Testing

// The info screens from their shipped documents: the tabbed info screen's tabs and titles,
// the way other screens bring it up on its second tab (in place, or through the pending flag
// across the scene change, consumed once), and the profile summary: status, kind, numbers,
// and the avatar, which appears when its load completes (the newest load winning).

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Tarv.Config/BattleKeys.h"
#include "Tarv.DataGame/Figures/AppearancePart.h"
#include "Tarv.Managers/PlayerState/UnitLoadout.h"
#include "Tarv.UI/Character/Profile/InfoTexts.h"
#include "Tarv.UI/Character/Profile/PlayerProfileSummary.h"
#include "Tarv.UI/Character/Profile/TabbedInfoScreen.h"
#include "Tarv.UI/Kit/Popups/LinkPopups.h"
#include "engine/runtime/Task.h"
#include "tests/src/Tarv.UI/Rewards/Activities/ActivityFixture.h"

namespace Tarv::UI::Panels {
namespace {

namespace Texts = InfoTexts;

class InfoPanelsTest : public Testing::ActivityFixture {
 protected:
  InfoPanelsTest() {
    TabbedInfoScreen::ClearPending();
    PlayerProfileSummary::Loader() = [this](std::optional<std::string> id) {
      requested_.push_back(id.value_or(""));
      loads_.emplace_back();
      return loads_.back().GetTask();
    };
    avatarPrefab_ = world_.CreateObject("AvatarPrefab");
    avatarPrefab_->AddComponent<DataGame::AppearancePart>();
    avatarPrefab_->SetActive(false);
    auto loadout = std::make_shared<Managers::UnitLoadout>();
    loadout->TextA = "avatar_1";
    loadout->LabelC = "#ff0000";
    state_->SetLoadout(loadout);
    state_->Profile->TextA = "Mira";
    state_->Profile->ValueH = 4242;
  }

  // Which tab's content is shown: "A", "B", "C", "" for none, "AB"... for several.
  std::string ShownTabs(const Engine::Ref<TabbedInfoScreen>& screen) {
    std::string shown;
    if (screen->TabAContent()->ActiveSelf()) shown += "A";
    if (screen->TabBContent()->ActiveSelf()) shown += "B";
    if (screen->TabCContent()->ActiveSelf()) shown += "C";
    return shown;
  }
  static Engine::Ref<PlayerProfileSummary> SummaryIn(const Engine::Ref<ProfileSummaryPopup>& popup) {
    return popup->GetGameObject()->GetComponentInChildren<PlayerProfileSummary>(true);
  }
  static std::string TextAt(const Engine::Ref<ProfileSummaryPopup>& popup, const char* path) {
    auto child = popup->GetTransform()->Find(path);
    return child ? child->GetGameObject()->GetComponent<Engine::Text>()->GetText() : "<none>";
  }
  static bool ActiveAt(const Engine::Ref<ProfileSummaryPopup>& popup, const char* path) {
    auto child = popup->GetTransform()->Find(path);
    return child && child->GetGameObject()->ActiveSelf();
  }

  std::vector<std::string> requested_;
  std::vector<Engine::TaskCompletionSource<Engine::Ref<Engine::GameObject>>> loads_;
  Engine::Ref<Engine::GameObject> avatarPrefab_;
};

TEST_F(InfoPanelsTest, TabsSwitchContentAndTitleOneAtATime) {
  auto screen = Instantiate<TabbedInfoScreen>("UI/Panels/Info/TabbedInfoScreen");
  ASSERT_TRUE(screen);
  world_.Step();
  EXPECT_EQ(ShownTabs(screen), "A");
  EXPECT_EQ(screen->TitleText()->GetText(), Texts::kTabTitleA);
  struct Case {
    void (TabbedInfoScreen::*show)();
    const char* shown;
    std::string_view title;
  };
  const std::vector<Case> cases = {{&TabbedInfoScreen::ShowTabC, "C", Texts::kTabTitleC},
                                   {&TabbedInfoScreen::ShowTabB, "B", Texts::kTabTitleB},
                                   {&TabbedInfoScreen::ShowTabA, "A", Texts::kTabTitleA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    (screen.Get()->*c.show)();
    EXPECT_EQ(ShownTabs(screen), c.shown);
    EXPECT_EQ(screen->TitleText()->GetText(), c.title);
  }
  screen->SelectTab("unknown");
  EXPECT_EQ(ShownTabs(screen), "");
}

TEST_F(InfoPanelsTest, FocusOrOpenSwitchesInPlaceOrOpensOnTheSecondTabOnce) {
  // Not loaded: the request waits in the pending flag while the scene opens.
  TabbedInfoScreen::FocusOrOpen();
  EXPECT_TRUE(TabbedInfoScreen::Pending());
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(3);
  auto screen = Instantiate<TabbedInfoScreen>("UI/Panels/Info/TabbedInfoScreen");
  world_.Step();
  EXPECT_EQ(ShownTabs(screen), "B");
  EXPECT_EQ(screen->TitleText()->GetText(), Texts::kTabTitleB);
  EXPECT_FALSE(TabbedInfoScreen::Pending());
  // The screen's start took the opening's overlay down.
  EXPECT_FALSE(OverlayOpen());

  // Enabled again: the first tab.
  screen->GetGameObject()->SetActive(false);
  screen->GetGameObject()->SetActive(true);
  EXPECT_EQ(ShownTabs(screen), "A");

  // Shown: the tab switches in place; no flag, no overlay. The screen link popups' action is
  // the same shortcut.
  const std::function<void()> saved = ScreenLinkPopup::FocusOrOpen();
  TabbedInfoScreen::InstallAsScreenLink();
  ScreenLinkPopup::FocusOrOpen()();
  ScreenLinkPopup::FocusOrOpen() = saved;
  EXPECT_EQ(ShownTabs(screen), "B");
  EXPECT_FALSE(TabbedInfoScreen::Pending());
  EXPECT_FALSE(OverlayOpen());
}

TEST_F(InfoPanelsTest, SummaryShowsStatusKindAndNumbers) {
  struct Case {
    const char* name;
    bool statusA;
    std::int32_t kind;
    std::string_view label;
    const char* switcherChild;  // the kind badge's child that is shown
    std::string_view statusText;
  };
  const std::vector<Case> cases = {
      {"status A, kind 3", true, 3, Texts::kKindLabels[2], "Kind3", Texts::kStatusTextS1},
      {"no status, kind 8", false, 8, Texts::kKindLabels[7], "Kind8", Texts::kStatusTextS0},
      {"kind beyond the table", false, 12, Texts::kKindLabelDefault, "Kind0", Texts::kStatusTextS0},
      {"kind 0", true, 0, Texts::kKindLabelDefault, "Kind0", Texts::kStatusTextS1},
  };
  account_->SetBalance(640);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.statusA) {
      account_->SetStatusA();
    } else {
      account_->Status.clear();
    }
    state_->Profile->NumberA = c.kind;
    auto popup = Instantiate<ProfileSummaryPopup>("UI/Panels/Info/ProfileSummaryPopup");
    ASSERT_TRUE(popup);
    popup->Open();
    world_.Step();
    const char* panel = "Window/Panel/";
    EXPECT_EQ(TextAt(popup, (std::string(panel) + "Name").c_str()), "Mira");
    EXPECT_EQ(TextAt(popup, (std::string(panel) + "Number").c_str()), "4242");
    EXPECT_EQ(TextAt(popup, (std::string(panel) + "Balance").c_str()), "640");
    EXPECT_EQ(TextAt(popup, (std::string(panel) + "KindLabel").c_str()), c.label);
    EXPECT_EQ(TextAt(popup, (std::string(panel) + "StatusLabel").c_str()), c.statusText);
    EXPECT_EQ(ActiveAt(popup, (std::string(panel) + "Status").c_str()), c.statusA);
    EXPECT_EQ(ActiveAt(popup, (std::string(panel) + "NoStatus").c_str()), !c.statusA);
    EXPECT_TRUE(ActiveAt(popup, (std::string(panel) + "KindBadge/" + c.switcherChild).c_str()));
    Engine::Object::Destroy(popup->GetGameObject());
    world_.Step();
  }
}

TEST_F(InfoPanelsTest, TheAvatarAppearsWhenItsLoadCompletesAndTheNewestLoadWins) {
  for (const bool variantB : {false, true}) {
    SCOPED_TRACE(variantB ? "variant B" : "other variant");
    loads_.clear();
    state_->Profile->VariantText =
        variantB ? std::optional<std::string>(std::string(Config::BattleKeys::VariantB)) : std::nullopt;
    auto popup = Instantiate<ProfileSummaryPopup>("UI/Panels/Info/ProfileSummaryPopup");
    popup->Open();
    world_.Step();
    const Engine::Ref<PlayerProfileSummary> summary = SummaryIn(popup);
    ASSERT_EQ(loads_.size(), 1u);
    EXPECT_EQ(requested_.back(), "avatar_1");
    // Nothing is shown before the prefab is there, but the variant's root already is.
    EXPECT_FALSE(summary->AvatarInstance());
    EXPECT_TRUE(ActiveAt(popup, variantB ? "Window/Panel/AvatarRootB" : "Window/Panel/AvatarRoot"));

    // A second load overtakes the first: the first's late answer shows nothing.
    summary->LoadAvatarPrefab().Forget();
    ASSERT_EQ(loads_.size(), 2u);
    loads_[0].TrySetResult(avatarPrefab_);
    world_.Step();
    EXPECT_FALSE(summary->AvatarInstance());
    loads_[1].TrySetResult(avatarPrefab_);
    world_.Step();
    ASSERT_TRUE(summary->AvatarInstance());
    const char* parent = variantB ? "Window/Panel/AvatarRootB/AvatarParentB"
                                  : "Window/Panel/AvatarRoot/AvatarParent";
    EXPECT_EQ(summary->AvatarInstance()->GetTransform()->Parent(),
              popup->GetTransform()->Find(parent));
    EXPECT_TRUE(ActiveAt(popup, variantB ? "Window/Panel/AvatarRootB" : "Window/Panel/AvatarRoot"));
    EXPECT_FALSE(ActiveAt(popup, variantB ? "Window/Panel/AvatarRoot" : "Window/Panel/AvatarRootB"));

    // Reloading destroys the model it replaces; a failed load leaves none and says nothing.
    const Engine::Ref<Engine::GameObject> first = summary->AvatarInstance();
    summary->LoadAvatarPrefab().Forget();
    world_.Step();
    EXPECT_FALSE(first);
    loads_.back().TrySetException(std::make_exception_ptr(std::runtime_error("no such prefab")));
    world_.Step();
    EXPECT_FALSE(summary->AvatarInstance());
    EXPECT_FALSE(world_.Logged(Engine::LogType::Error, "prefab"));
    Engine::Object::Destroy(popup->GetGameObject());
    world_.Step();
  }
}

}  // namespace
}  // namespace Tarv::UI::Panels

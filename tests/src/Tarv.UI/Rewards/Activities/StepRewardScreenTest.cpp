// The step reward screen from its document over the loopback backend with the demo account: the
// track's places and colours for a step and its claimed state, the cells of every reward kind,
// the read under the overlay until the pop-in, the claim of each kind credited once and shown
// in one dialog line at order 20, the level-up panel after that dialog, the refused second
// claim, and the failures (a read or claim of 500, a step the track does not have) that leave
// the overlay down and credit nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Http/ApiClient.h"
#include "Tarv.Http/Endpoints/AccountApi.h"
#include "Tarv.Managers/PlayerState/PlayerProfile.h"
#include "Tarv.UI/Rewards/Activities/StatResultPanel.h"
#include "Tarv.UI/Kit/Popups/DataScreenPopupEntries.h"
#include "Tarv.UI/Rewards/Activities/StepRewardScreen.h"
#include "Tarv.UI/Rewards/Activities/StepRewardTexts.h"
#include "Tarv.UI/Kit/Popups/PopupNames.h"
#include "Tarv.UI/Kit/Popups/PopupSorting.h"
#include "Tarv.UI/Kit/Popups/RewardListDialog.h"
#include "engine/content/ContentSource.h"
#include "engine/runtime/Errors.h"
#include "engine/scene/Math/ColorUtility.h"
#include "engine/ui/RectTransform.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"
#include "tests/src/Tarv.UI/Kit/Widgets/EquipmentSources.h"
#include "tests/support/demo/DemoAccount.h"
#include "tests/support/demo/DemoAccountTexts.h"

namespace Tarv::UI::Testing {
namespace {

namespace Keys = Config::KeyTexts;
namespace Texts = DataScreens::StepRewardTexts;
using DataScreens::StepRewardCell;
using DataScreens::StepRewardEntry;
using DataScreens::StepRewardScreen;
using DataScreens::StepRewardTrack;
using Fault = TestSupport::DemoAccountSettings::StepRewardFault;

constexpr const char* kReadPath = "account/400";

std::shared_ptr<StepRewardEntry> Entry(std::int32_t step, std::string_view kind, std::string_view id,
                                       std::int32_t amount) {
  auto entry = std::make_shared<StepRewardEntry>();
  entry->Step = step;
  entry->Kind = std::string(kind);
  if (!id.empty()) entry->Id = std::string(id);
  entry->Amount = amount;
  return entry;
}

Engine::Color Html(std::string_view text) { return *Engine::ColorUtility::ParseHtmlString(text); }

class StepRewardScreenTest : public SessionScreenFixture {
 protected:
  void Begin(TestSupport::DemoAccountSettings settings = {}) {
    auto source = std::make_shared<Engine::MemoryContentSource>();
    ServeStackableItems(source, {{Keys::kFeeItemId, "Rename ticket"}});
    demo_.emplace(session_, std::move(settings));
    Http::ApiClient::SetAuthToken("");
    StartSession();
    DataScreens::AddDataScreenPopupEntries(*registry_);
    Http::ApiClient::SetAuthToken(demo_->AccountToken());
    auto signIn = Http::AccountApi::PostSignIn(TestSupport::DemoTexts::kEntries[0].id);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return signIn.IsCompleted(); }, 20));
    auto answer = std::move(signIn).Result();
    ASSERT_TRUE(answer && answer->Token);
    Http::ApiClient::SetAuthToken(*answer->Token);
    screen_ = registry_->GetByName<StepRewardScreen>(PopupNames::kStepRewardScreen);
    ASSERT_TRUE(screen_);
    world_.ClearLog();
  }
  ~StepRewardScreenTest() override { Http::ApiClient::SetAuthToken(""); }

  // Opens and waits for the pop-in to take the overlay down.
  void OpenAndSettle() {
    screen_->Open();
    Settle();
    world_.StepFrames(40);
  }
  void ClaimAndSettle() {
    screen_->Claim();
    Settle();
  }
  // The track as the screen's document holds it, woken (its object is the screen's).
  Engine::Ref<StepRewardTrack> Track() {
    screen_->GetGameObject()->SetActive(true);
    return screen_->Track();
  }
  Engine::Ref<RewardListDialog> Dialog() {
    return registry_->GetByName<RewardListDialog>(PopupNames::kRewardListDialog);
  }
  bool DialogOpen() { return Dialog() && Dialog()->GetGameObject()->ActiveSelf(); }
  bool LevelUpShown() {
    Engine::Ref<StatResultPanel> panel = StatResultPanel::TryGetInstance();
    return panel && panel->GetGameObject()->ActiveInHierarchy() && panel->Root() &&
           panel->Root()->ActiveInHierarchy();
  }

  std::optional<TestSupport::DemoAccount> demo_;
  Engine::Ref<StepRewardScreen> screen_;
};

// ---- the track -----------------------------------------------------------------------------------

TEST_F(StepRewardScreenTest, StepOneMarksOneAndPlacesThePointerStepFiveClaimedMarksAll) {
  Begin();
  Engine::Ref<StepRewardTrack> track = Track();
  ASSERT_TRUE(track);
  EXPECT_FALSE(track->Pointer()->ActiveSelf());
  EXPECT_FALSE(track->ClaimedIndicator()->ActiveSelf());

  track->SetStep(1, false);
  EXPECT_TRUE(track->Pointer()->ActiveSelf());
  EXPECT_FALSE(track->ClaimedIndicator()->ActiveSelf());
  const Engine::Vector2 at = track->Pointer()->GetComponent<Engine::RectTransform>()->AnchoredPosition();
  EXPECT_FLOAT_EQ(at.x, -564.0f);
  EXPECT_FLOAT_EQ(at.y, -506.0f);
  for (std::int64_t step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(track->MarkerOf(step)->MarkerObject()->ActiveSelf(), step == 1);
    EXPECT_EQ(track->CellOf(step)->Highlight()->ActiveSelf(), step == 1);
  }
  EXPECT_EQ(track->CellOf(1)->PartColour(0), Html(Texts::kReachedColours[0]));

  track->SetStep(5, true);
  EXPECT_FALSE(track->Pointer()->ActiveSelf());
  EXPECT_TRUE(track->ClaimedIndicator()->ActiveSelf());
  for (std::int64_t step = 1; step <= 5; ++step) {
    SCOPED_TRACE(step);
    EXPECT_TRUE(track->MarkerOf(step)->MarkerObject()->ActiveSelf());
    EXPECT_FALSE(track->CellOf(step)->Highlight()->ActiveSelf());
    for (int part = 0; part < 3; ++part) {
      EXPECT_EQ(track->CellOf(step)->PartColour(part), Html(Texts::kReachedColours[part]));
    }
  }
}

TEST_F(StepRewardScreenTest, AStepOutsideTheTrackIsRefusedBeforeAnythingChanges) {
  Begin();
  Engine::Ref<StepRewardTrack> track = Track();
  ASSERT_TRUE(track);
  track->SetStep(2, false);
  for (std::int64_t step : {0, 6, -1}) {
    SCOPED_TRACE(step);
    EXPECT_THROW(track->SetStep(step, true), Engine::ArgumentOutOfRangeError);
    EXPECT_TRUE(track->Pointer()->ActiveSelf());
    EXPECT_FALSE(track->ClaimedIndicator()->ActiveSelf());
    EXPECT_FALSE(track->MarkerOf(3)->MarkerObject()->ActiveSelf());
  }
}

TEST_F(StepRewardScreenTest, EachKindOfRewardShowsItsCell) {
  Begin();
  Engine::Ref<StepRewardTrack> track = Track();
  ASSERT_TRUE(track);
  auto shown = track->ShowEntriesAsync({
      Entry(1, Keys::kGrantBalance, "", 100),
      Entry(2, Keys::kGrantWalletB, "", 20),
      Entry(3, Keys::kStepRewardPercentKind, "", 5),
      Entry(4, "stackable", Keys::kFeeItemId, 2),
      Entry(5, "stackable", "", 3),
      Entry(6, Keys::kGrantBalance, "", 9),
      nullptr,
  });
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return shown.IsCompleted(); }, 10));
  std::move(shown).Result();

  const struct {
    std::int64_t step;
    const char* label;  // "" for a hidden label
    bool icon;
    std::string_view part0;
  } cases[] = {
      {1, "100", true, Texts::kFeaturedColours[0]},
      {2, "20", true, Texts::kPendingColours[0]},
      {3, "5%", true, Texts::kPendingColours[0]},
      {4, "", true, Texts::kPendingColours[0]},
      // An item that names no id keeps its amount and shows no icon (not a white box).
      {5, "3", false, Texts::kPendingColours[0]},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    Engine::Ref<StepRewardCell> cell = track->CellOf(c.step);
    const bool labelShown = cell->AmountLabel()->GetGameObject()->ActiveSelf();
    EXPECT_EQ(labelShown, *c.label != '\0');
    if (labelShown) {
      EXPECT_EQ(cell->AmountLabel()->GetText(), c.label);
    }
    EXPECT_EQ(static_cast<bool>(cell->Icon()->Sprite()), c.icon);
    EXPECT_EQ(cell->Icon()->Enabled(), c.icon);
    EXPECT_EQ(cell->PartColour(0), Html(c.part0));
  }
  // Step 6 has no cell and the missing entry nothing to show: both skipped with a warning.
  std::size_t warnings = 0;
  for (const Engine::LogEntry& entry : world_.Logs()) {
    if (entry.type == Engine::LogType::Warning && entry.text.find("StepRewardTrack") != std::string::npos) {
      ++warnings;
    }
  }
  EXPECT_EQ(warnings, 2u);
}

// ---- opening and claiming ------------------------------------------------------------------------

TEST_F(StepRewardScreenTest, OpenReadsUnderTheOverlayUntilThePopIn) {
  Begin();
  screen_->Open();
  EXPECT_TRUE(OverlayOpen());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return screen_->GetGameObject()->ActiveSelf(); }, 20));
  // Shown, and the overlay stays until the pop-in half a second later.
  EXPECT_TRUE(OverlayOpen());
  EXPECT_EQ(screen_->Step(), 2);
  EXPECT_FALSE(screen_->Claimed());
  EXPECT_TRUE(screen_->Track()->Pointer()->ActiveSelf());
  EXPECT_EQ(screen_->Track()->CellOf(2)->AmountLabel()->GetText(), "20");
  world_.StepFrames(40);
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Sent("GET", kReadPath), 1u);
}

struct CurrencyCase {
  const char* name;
  std::int64_t step;
  std::int64_t balance;
  std::int64_t walletB;
  std::int64_t experience;  // from 150
};
const CurrencyCase kCurrencyCases[] = {
    {"balance", 1, 100, 0, 150},
    {"walletB", 2, 0, 20, 150},
    // 50 % of 150, rounded up.
    {"percent", 3, 0, 0, 225},
};

class StepRewardCurrencyTest : public StepRewardScreenTest,
                               public testing::WithParamInterface<CurrencyCase> {};

TEST_P(StepRewardCurrencyTest, TheKindIsCreditedOnceAndShownInOneLine) {
  const CurrencyCase& c = GetParam();
  TestSupport::DemoAccountSettings settings;
  settings.StepRewardStartStep = c.step;
  Begin(settings);
  account_->SetBalance(0);
  state_->Profile->WalletB = 0;
  state_->Profile->WalletA = 150;
  OpenAndSettle();
  ClaimAndSettle();
  EXPECT_TRUE(screen_->Claimed());
  EXPECT_FALSE(screen_->Track()->Pointer()->ActiveSelf());
  EXPECT_TRUE(screen_->Track()->ClaimedIndicator()->ActiveSelf());
  EXPECT_EQ(account_->Balance, c.balance);
  EXPECT_EQ(state_->Profile->WalletB, c.walletB);
  EXPECT_EQ(state_->Profile->WalletA, c.experience);
  ASSERT_TRUE(DialogOpen());
  EXPECT_EQ(Dialog()->Spawned().size(), 1u);
  // The claim ran to its end: the dialog drew the line from its kind rather than looking up
  // an item the kind does not name.
  for (const Engine::LogEntry& entry : world_.Logs()) {
    EXPECT_EQ(entry.text.find("step reward claim"), std::string::npos) << entry.text;
  }
  EXPECT_EQ(NoticeA(), 0);
  // Exactly the reward order 20, unless the screen that opened it already draws at or above
  // it: then two above that screen, so the reward is never hidden under its own screen.
  const Engine::Ref<Engine::Canvas> screenCanvas = PopupSorting::SortingCanvasOf(*screen_->GetTransform());
  ASSERT_TRUE(screenCanvas);
  const std::int32_t expectedOrder = screenCanvas->SortingOrder() >= 20
                                         ? screenCanvas->SortingOrder() + PopupSorting::kStep
                                         : 20;
  EXPECT_EQ(Dialog()->DialogCanvas()->SortingOrder(), expectedOrder);
  EXPECT_FALSE(OverlayOpen());

  // The second claim reaches the backend, which refuses it: nothing more is credited.
  Dialog()->Close();
  ClaimAndSettle();
  EXPECT_EQ(Sent("POST", kReadPath), 2u);
  EXPECT_EQ(account_->Balance, c.balance);
  EXPECT_EQ(state_->Profile->WalletB, c.walletB);
  EXPECT_FALSE(OverlayOpen());
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepRewardCurrencyTest, testing::ValuesIn(kCurrencyCases),
                         [](const testing::TestParamInfo<CurrencyCase>& info) { return std::string(info.param.name); });

TEST_F(StepRewardScreenTest, TheLevelUpShowsOnlyAfterTheDialogCloses) {
  TestSupport::DemoAccountSettings settings;
  settings.StepRewardStartStep = 3;
  Begin(settings);
  OpenAndSettle();
  ClaimAndSettle();
  ASSERT_TRUE(DialogOpen());
  EXPECT_TRUE(screen_->HasPendingAction());
  EXPECT_FALSE(LevelUpShown());

  Dialog()->Close();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return LevelUpShown(); }, 10));
  Engine::Ref<StatResultPanel> panel = StatResultPanel::TryGetInstance();
  const std::int64_t level = state_->Profile->WalletE;
  EXPECT_EQ(level, TestSupport::DemoTexts::kEntries[0].value1 + 1);
  // No attributes and no equipment: the formulas' bases at the new level.
  const std::string expected[] = {std::to_string(level), std::to_string(40 * level + 60),
                                  std::to_string(40 * level + 60), std::to_string(level + 10)};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->ValueText(i)->GetText(), expected[i]) << i;
  EXPECT_EQ(panel->PanelCanvas()->SortingOrder(), 20);
}

// With equipment, the level-up shows the stats the player's unit takes into its next battle:
// maximum HP, maximum energy and speed, each with its equipped source.
TEST_F(StepRewardScreenTest, TheLevelUpCountsTheEquipmentAsTheBattleDoes) {
  TestSupport::DemoAccountSettings settings;
  settings.StepRewardStartStep = 3;
  Begin(settings);
  state_->Attributes = std::make_shared<Managers::AttributeRecord>();
  Orlith::Testing::EquipmentSources equipment(*state_);
  OpenAndSettle();
  ClaimAndSettle();
  ASSERT_TRUE(DialogOpen());
  Dialog()->Close();
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return LevelUpShown(); }, 10));
  const std::int64_t level = state_->Profile->WalletE;
  Engine::Task<std::shared_ptr<Managers::UnitProfile>> unit =
      Game::BattlePrep::BattlePrep::BuildPlayerUnitAsync(equipment.Loaders());
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return unit.IsCompleted(); }, 10));
  const std::shared_ptr<Managers::UnitProfile> profile = std::move(unit).Result();
  ASSERT_EQ(profile->MaxHp, 40 * level + 60 + 100);
  const std::string expected[] = {std::to_string(level), std::to_string(profile->MaxHp),
                                  std::to_string(profile->MaxEnergy), std::to_string(profile->Speed)};
  EXPECT_EQ(profile->MaxEnergy, 40 * level + 60 + 7);
  EXPECT_EQ(profile->Speed, level + 10 + 5);
  Engine::Ref<StatResultPanel> panel = StatResultPanel::TryGetInstance();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(panel->ValueText(i)->GetText(), expected[i]) << i;
}

TEST_F(StepRewardScreenTest, AnItemRewardIsShownNotAddedAndAClaimedTrackHidesThePointer) {
  TestSupport::DemoAccountSettings settings;
  settings.StepRewardStartStep = 4;
  Begin(settings);
  OpenAndSettle();
  ClaimAndSettle();
  ASSERT_TRUE(DialogOpen());
  EXPECT_EQ(Dialog()->Spawned().size(), 1u);
  EXPECT_FALSE(screen_->HasPendingAction());
  EXPECT_EQ(state_->Inventory->GetAmount(std::string(Keys::kFeeItemId)), 0);
  Dialog()->Close();

  // Opened again, the track is claimed: no pointer, the indicator.
  screen_->Close();
  OpenAndSettle();
  EXPECT_TRUE(screen_->Claimed());
  EXPECT_FALSE(screen_->Track()->Pointer()->ActiveSelf());
  EXPECT_TRUE(screen_->Track()->ClaimedIndicator()->ActiveSelf());
}

struct FailureCase {
  const char* name;
  Fault fault;
  bool opens;
};
const FailureCase kFailureCases[] = {
    {"ReadServerError", Fault::ReadServerError, false},
    {"StepSix", Fault::StepOutOfRange, false},
    {"ClaimServerError", Fault::ClaimServerError, true},
};

class StepRewardFailureTest : public StepRewardScreenTest,
                              public testing::WithParamInterface<FailureCase> {};

TEST_P(StepRewardFailureTest, TheOverlayGoesDownAndNothingIsCredited) {
  const FailureCase& c = GetParam();
  TestSupport::DemoAccountSettings settings;
  settings.StepRewardFaults = c.fault;
  Begin(settings);
  state_->Profile->WalletB = 0;
  OpenAndSettle();
  EXPECT_EQ(screen_->GetGameObject()->ActiveSelf(), c.opens);
  EXPECT_FALSE(OverlayOpen());
  if (c.opens) {
    ClaimAndSettle();
    EXPECT_FALSE(OverlayOpen());
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(screen_->HasPendingAction());
  }
  EXPECT_EQ(state_->Profile->WalletB, 0);
  EXPECT_GE(FailuresBesideFonts(world_), 1u);
}

INSTANTIATE_TEST_SUITE_P(Faults, StepRewardFailureTest, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tarv::UI::Testing

// The track popups over the loopback backend: the next level's cost from the fixed table and
// the button enabled only when wallet D covers it, the level values as integer percentages of
// wallet E, the upgrade sent once with the track's id and key and then applied locally, and
// the popup closing itself at the last level.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Tarv.Core/Hubs/TypeEventBus.h"
#include "Tarv.Http/Endpoints/WidgetEndpoints.h"
#include "Tarv.Managers/ManagerEvents.h"
#include "Tarv.UI/Rewards/Activities/TrackPopupTexts.h"
#include "Tarv.UI/Rewards/Activities/TrackPopups.h"
#include "Tarv.UI/Kit/Popups/MessageDialog.h"
#include "tests/src/Tarv.UI/Character/Profile/ActionPopupFixture.h"

namespace Tarv::UI {
namespace {

namespace Texts = TrackPopupTexts;
namespace Paths = Http::WidgetPaths;
using Standins::TrackProgress;
using Standins::TrackRecord;
using TestSupport::SessionAnswer;

// Builds a track whose levels run from 1 to `levels`, with no entry for 0 or past the end; the
// tests use both gaps. Each entry holds its number, then percent B (10 times the level), then
// percent A (15, but 0 at level 2), so level 3 gives 30 and 15.
std::shared_ptr<TrackRecord> MakeTrack(int levels) {
  auto track = std::make_shared<TrackRecord>();
  track->key = "trk_fire";
  track->title = "Fire";
  track->info = "Burns";
  track->number = 7;
  track->name = "ember_PATH";
  for (int level = 1; level <= levels; ++level) {
    track->levels.push_back({level,
                             10 * level,
                             level == 2 ? 0 : 15,
                             {{"burn", level, 2 * level, 1.5, std::string("hot")}}});
  }
  return track;
}

// Shares one pair of registry popups and a recorder of wallet D events. Progress lives in the
// static TrackProgress::Levels() map, not in the fixture, so a test sets its track's entry before
// showing a popup.
class TrackPopupsTest : public Testing::ActionPopupFixture {
 protected:
  TrackPopupsTest() {
    upgrade_ = registry_->GetByName<TrackUpgradePopup>(PopupNames::kTrackUpgradePopup);
    complete_ = registry_->GetByName<TrackCompletePopup>(PopupNames::kTrackCompletePopup);
    session_.Route("POST", std::string(Paths::kTrackUpgrade), SessionAnswer::Empty());
    // With a round 1000, 15 % reads as 150 and 10 % as 100.
    state_->Profile->WalletE = 1000;
    Core::TypeEventBus::Subscribe(walletHandler_);
  }
  // The handler captures `this`, so it leaves the bus here, while walletEvents_ still exists to
  // receive an event.
  ~TrackPopupsTest() override { Core::TypeEventBus::Unsubscribe(walletHandler_); }

  Engine::Ref<TrackUpgradePopup> upgrade_;
  Engine::Ref<TrackCompletePopup> complete_;
  std::vector<std::int64_t> walletEvents_;
  Core::TypeEventBus::Handler<Managers::WalletValueDChanged> walletHandler_{
      [this](const Managers::WalletValueDChanged& e) { walletEvents_.push_back(e.value); }};
};

TEST_F(TrackPopupsTest, TheNextLevelCostsItsTableEntryAndIsAffordableOnlyWithEnoughWalletD) {
  struct Case {
    int level;  // reached
    std::int64_t walletD;
    std::string cost;
    bool enabled;
  };
  // The price belongs to the level after the reached one, and the limit is inclusive: at level 0 a
  // wallet of exactly 5 enables the button, while at level 1 a wallet of 9 is one short of 10.
  // After level 10 no balance helps, because there is no price for level 11.
  const std::vector<Case> cases = {
      {0, 5, "Cost: 5 crystals", true},
      {1, 9, "Cost: 10 crystals", false},
      {2, 25, "Cost: 25 crystals", true},
      {3, 24, "Cost: 50 crystals", false},
      {3, 50, "Cost: 50 crystals", true},
      {4, 100, "Cost: 100 crystals", true},
      {5, 200, "Cost: 200 crystals", true},
      {6, 300, "Cost: 300 crystals", true},
      {7, 450, "Cost: 450 crystals", true},
      {8, 600, "Cost: 600 crystals", true},
      {9, 799, "Cost: 800 crystals", false},
      {10, 100000, std::string(Texts::kTrackNoFurtherLevel), false},
  };
  // Twelve levels keep the track longer than the cost table, so the last case runs out of prices
  // and not of track levels.
  auto track = MakeTrack(12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    TrackProgress::Levels()[track->key] = c.level;
    state_->Profile->WalletD = c.walletD;
    upgrade_->Show("id-1", track, nullptr);
    EXPECT_EQ(upgrade_->NextLevel(), c.level + 1);
    EXPECT_EQ(upgrade_->CostText()->GetText(), c.cost);
    EXPECT_EQ(upgrade_->UpgradeButton()->Interactable(), c.enabled);
  }
}

TEST_F(TrackPopupsTest, LevelValuesArePercentagesOfWalletEWithIntegerDivision) {
  auto track = MakeTrack(5);
  // Level 1 makes entry 1 the current side and entry 2, the one with percent A of 0, the next
  // side.
  TrackProgress::Levels()[track->key] = 1;
  state_->Profile->WalletE = 1000;
  upgrade_->Show("id-1", track, nullptr);
  const TrackLevelTexts current = upgrade_->Current();
  EXPECT_EQ(current.label->GetText(), "Level 1");
  EXPECT_EQ(current.valueA->GetText(), "150 (1000 x 15%)");  // 1000 at 15 %
  EXPECT_EQ(current.valueB->GetText(), "100 (1000 x 10%)");
  EXPECT_EQ(current.number->GetText(), "7");
  EXPECT_EQ(current.description->GetText(), "burn @1 = 150");
  const TrackLevelTexts next = upgrade_->Next();
  EXPECT_EQ(next.label->GetText(), "Next level 2");
  EXPECT_EQ(next.valueA->GetText(), Texts::kTrackPlaceholder);  // percent A 0
  // The name comes from the track's `name`, "ember_PATH", and not from its `title`, "Fire".
  EXPECT_EQ(upgrade_->NameText()->GetText(), "Ember Path track");
  state_->Profile->WalletE = 999;
  // 999 x 15 / 100 is 149.85, and the fraction is dropped, not rounded up to 150.
  upgrade_->Show("id-1", track, nullptr);
  EXPECT_EQ(upgrade_->Current().valueA->GetText(), "149 (999 x 15%)");
  TrackProgress::Levels()[track->key] = 0;  // no level-0 entry: the current texts are cleared
  // The previous Show left "149 (999 x 15%)" in these texts, so empty strings prove that they were
  // cleared and not merely never filled.
  upgrade_->Show("id-1", track, nullptr);
  EXPECT_EQ(upgrade_->Current().valueA->GetText(), "");
  EXPECT_EQ(upgrade_->Current().description->GetText(), "");
}

TEST_F(TrackPopupsTest, FormatNameTitleCasesAndBlankGivesEmpty) {
  struct Case {
    std::string in, out;
  };
  // An underscore separates words as a space does, and letters after a word's first become lower
  // case.
  for (const Case& c :
       std::vector<Case>{{"", ""}, {"   ", ""}, {"STONE_wall", "Stone Wall"}, {"a b", "A B"}}) {
    EXPECT_EQ(TrackUpgradePopup::FormatName(c.in), c.out) << c.in;
  }
}

TEST_F(TrackPopupsTest, AConfirmedUpgradeIsSentOnceAndAppliedLocally) {
  struct Case {
    const char* name;
    int level;
    std::int64_t walletBefore;
    SessionAnswer answer;
    int levelAfter;
    std::int64_t walletAfter;
    std::vector<std::int64_t> events;
    int upgraded;
    bool open;
    int noticeA;
  };
  // Level 4 costs 50, so 70 leaves 20; level 5 costs 100, so 130 leaves 30 and, being the track's
  // last, closes the popup. A refusal keeps the level, the wallet and the open popup, and runs no
  // callback.
  const std::vector<Case> cases = {
      {"to level 4 of 5", 3, 70, SessionAnswer::Empty(), 4, 20, {20, 20}, 1, true, 0},
      {"to the last level", 4, 130, SessionAnswer::Empty(), 5, 30, {30, 30}, 1, false, 0},
      {"refused", 3, 70, SessionAnswer::Error(400, "BOOM", "x"), 3, 70, {}, 0, true, 1},
  };
  auto track = MakeTrack(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Notices and the alert outlive a case, so they are cleared before the next one.
    HideNotices();
    CloseAlert();
    session_.Route("POST", std::string(Paths::kTrackUpgrade), c.answer);
    TrackProgress::Levels()[track->key] = c.level;
    state_->Profile->WalletD = c.walletBefore;
    walletEvents_.clear();
    int upgraded = 0;
    const int notices = NoticeA();
    // The session keeps counting requests across the cases, so only the difference from this count
    // belongs to the current one.
    const std::size_t before = Sent("POST", Paths::kTrackUpgrade);
    upgrade_->Show("track-id-9", track, [&upgraded] { ++upgraded; });
    // The button only opens the confirmation dialog; the upgrade goes on from Confirm.
    upgrade_->OnUpgradeButton();
    auto dialog = registry_->GetByName<MessageDialog>(PopupNames::kMessageDialog);
    ASSERT_TRUE(dialog->GetGameObject()->ActiveSelf());
    dialog->Confirm();
    Settle();
    // This must be an ASSERT: with no request recorded, back() below would read an empty list.
    ASSERT_EQ(Sent("POST", Paths::kTrackUpgrade) - before, 1u);
    const std::string body = session_.Requests("POST", Paths::kTrackUpgrade).back().Json;
    EXPECT_NE(body.find("track-id-9"), std::string::npos) << body;
    EXPECT_NE(body.find("trk_fire"), std::string::npos) << body;
    EXPECT_EQ(*TrackProgress::Find(track->key), c.levelAfter);
    EXPECT_EQ(state_->WalletValueD(), c.walletAfter);
    EXPECT_EQ(walletEvents_, c.events);  // the wallet's event and the popup's second one
    EXPECT_EQ(upgraded, c.upgraded);
    EXPECT_EQ(upgrade_->GetGameObject()->ActiveSelf(), c.open);
    EXPECT_EQ(NoticeA() - notices, c.noticeA);
    EXPECT_FALSE(OverlayOpen());
    // Only the first case gets here: the popup stayed open and now shows level 4 as current, with
    // the price of level 5.
    if (c.open && c.upgraded) {
      EXPECT_EQ(upgrade_->Current().label->GetText(), "Level 4");
      EXPECT_EQ(upgrade_->CostText()->GetText(), "Cost: 100 crystals");
    }
  }
}

TEST_F(TrackPopupsTest, TheCompletionPopupShowsTheReachedLevelAndTheWindowCloses) {
  auto track = MakeTrack(3);
  TrackProgress::Levels()[track->key] = 3;
  complete_->Show(track);
  EXPECT_EQ(complete_->ValueAText()->GetText(), "150 (1000 x 15%)");
  EXPECT_EQ(complete_->DescriptionText()->GetText(), "burn @3 = 150");
  complete_->Window()->Hide();
  EXPECT_FALSE(complete_->GetGameObject()->ActiveSelf());
  TrackProgress::Levels()[track->key] = 9;  // no such level entry
  // Unlike the upgrade popup, which blanks its current texts when the level has no entry, this one
  // throws.
  EXPECT_THROW(complete_->Show(track), Engine::NullReferenceError);
  TrackProgress::Levels().clear();  // no progress record
  EXPECT_THROW(complete_->Show(track), Engine::NullReferenceError);
}

}  // namespace
}  // namespace Tarv::UI

// The ranking screen over the loopback backend, made from its document: opening loads the first
// tab; choosing the current tab loads nothing, the other tab loads it; the own row carries the
// profile's name; the season tab counts down and stops without a season (its text kept) or at
// a season already over; disabling destroys the rows. The reward tiers' range texts and cells.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Config/TimeFormat.h"
#include "Tarv.UI/Kit/Cells/RewardCellView.h"
#include "Tarv.UI/Kit/Lists/PooledListTexts.h"
#include "Tarv.UI/Social/Ranking/RankingScreen.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "tests/src/Tarv.UI/Shop/Lists/PooledShopFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace Keys = Config::KeyTexts;

constexpr const char* kTabAPath = "pooled-list-a/994";
constexpr const char* kTabBPath = "pooled-list-a/995";
// Tab A has two entries and an own entry. One entry carries an empty image key and the others
// none, so both forms go through the reading and the filling of rows.
constexpr const char* kTabA =
    R"({"ranking994":{"entries994":[{"name994":"Aria","rank994":1,"score994":9820},)"
    R"({"name994":"Bren","rank994":2,"score994":9410,"imageKey994":""}],)"
    R"("own994":{"name994":"You","rank994":23,"score994":4210}}})";
// This answer lacks both the season and the own entry, so it serves the case where the countdown
// has nothing to count to.
constexpr const char* kTabBWithoutSeason =
    R"({"ranking995":{"entries995":[{"name994":"Cato","rank994":1,"score994":2410}]}})";
constexpr const char* kTabBPastSeason =
    R"({"ranking995":{"season995":{"end995":"2001-05-01T00:00:00Z"},"entries995":[]}})";

// A season ending two days and two hours from now.
std::string TabBWithSeason() {
  // The two extra hours keep the remaining time above two full days while the test runs, so the
  // countdown text still begins with "2" when it is read.
  const Engine::DateTime end = Engine::Clock::UtcNow() + Engine::TimeSpan::FromDays(2) + Engine::TimeSpan::FromHours(2);
  return R"({"ranking995":{"season995":{"end995":")" + end.ToString("o") +
         R"("},"entries995":[{"name994":"Cato","rank994":1,"score994":2410}]}})";
}

// Both tabs are routed before a screen exists, because opening sends the first request at once. A
// test that needs another answer routes the same path again before it reloads.
class RankingScreenTest : public Testing::PooledShopFixture {
 protected:
  RankingScreenTest() {
    session_.Route("GET", kTabAPath, SessionAnswer::Json(kTabA));
    session_.Route("GET", kTabBPath, SessionAnswer::Json(TabBWithSeason()));
  }

  Engine::Ref<RankingScreen> Open() {
    Engine::Ref<RankingScreen> screen = Make<RankingScreen>("UI/PooledLists/RankingScreen");
    // Open has to work on an inactive screen and activate it; the first test checks that it is
    // active in the hierarchy afterwards.
    screen->GetGameObject()->SetActive(false);  // as the hub places it
    screen->Open();
    Settle();
    world_.Step();
    return screen;
  }
  std::string TextAt(const Engine::Ref<RankingScreen>& screen, const char* path) {
    Engine::Ref<Engine::Transform> found = screen->GetTransform()->Find(path);
    // A missing path gives "(none)", which fails a comparison with a readable message. An object
    // that is found must carry a Text, since the component is used without a check.
    return found ? found->GetGameObject()->GetComponent<Engine::Text>()->GetText() : std::string("(none)");
  }
  std::int32_t Rows(const Engine::Ref<RankingScreen>& screen, const char* list) {
    // The count includes inactive children, so 0 means that the rows are gone and not merely
    // hidden.
    return screen->GetTransform()->Find(list)->ChildCount();
  }
  // The tab is chosen through the toggle group, so the tests also cover the link from the group's
  // selection to the screen's loading.
  void Choose(const Engine::Ref<RankingScreen>& screen, std::string_view key) {
    screen->GetTransform()->Find("Panel/Tabs")->GetGameObject()
        ->GetComponent<KeyedToggles::KeyedToggleGroup>()->SelectByKey(std::string(key));
    Settle();
    world_.Step();
  }
};

TEST_F(RankingScreenTest, OpeningShowsTheFirstTabWithTheOwnRowUnderTheProfileName) {
  // The profile name is set before opening because the own row is filled when the answer arrives.
  // The answer itself says "You", so seeing "Mira" proves that the profile's name took its place.
  state_->Profile->TextA = "Mira";
  Engine::Ref<RankingScreen> screen = Open();
  EXPECT_TRUE(screen->GetGameObject()->ActiveInHierarchy());
  // The key is optional and is dereferenced on the next line, so an unset key must end the test
  // here.
  ASSERT_TRUE(screen->CurrentKey());
  EXPECT_EQ(*screen->CurrentKey(), Keys::kRankingTabA);
  EXPECT_EQ(Sent("GET", kTabAPath), 1u);
  EXPECT_EQ(Sent("GET", kTabBPath), 0u);
  EXPECT_TRUE(screen->GetTransform()->Find("Panel/TabA")->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(screen->GetTransform()->Find("Panel/TabB")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Rows(screen, "Panel/TabA/List"), 2);
  EXPECT_EQ(TextAt(screen, "Panel/TabA/List/Row0/Rank"), "1");
  EXPECT_EQ(TextAt(screen, "Panel/TabA/List/Row0/Name"), "Aria");
  EXPECT_EQ(TextAt(screen, "Panel/TabA/List/Row1/Score"), "9410");
  EXPECT_EQ(TextAt(screen, "Panel/TabA/OwnRow/Name"), "Mira");
  EXPECT_EQ(TextAt(screen, "Panel/TabA/OwnRow/Rank"), "23");
  EXPECT_FALSE(OverlayOpen());
  EXPECT_EQ(Testing::FailuresBesideFonts(world_), 0u) << "the document builds and fills cleanly";
}

TEST_F(RankingScreenTest, TheOwnRowKeepsTheAnswersNameWhenTheProfileHasNone) {
  // A name that is absent and one that is empty are treated alike: neither replaces the name from
  // the answer.
  for (const std::optional<std::string>& name : {std::optional<std::string>(), std::optional<std::string>("")}) {
    state_->Profile->TextA = name;
    Dto::PooledListRecord994Entry own{std::string("You"), 23, 4210, std::nullopt};
    EXPECT_EQ(RankingScreen::MakeOwnRow(own).name, "You");
  }
}

// A tab's answer is not kept for later. The count for tab A stays at 1 when it is chosen while
// current and rises to 2 when it is chosen again after tab B.
TEST_F(RankingScreenTest, TheCurrentTabIsNotLoadedAgainAndTheOtherOneIs) {
  Engine::Ref<RankingScreen> screen = Open();
  Choose(screen, Keys::kRankingTabA);
  EXPECT_EQ(Sent("GET", kTabAPath), 1u) << "the current tab again loads nothing";
  Choose(screen, Keys::kRankingTabB);
  EXPECT_EQ(Sent("GET", kTabBPath), 1u);
  EXPECT_TRUE(screen->GetTransform()->Find("Panel/TabB")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(TextAt(screen, "Panel/TabB/List/Row0/Name"), "Cato");
  EXPECT_FALSE(screen->GetTransform()->Find("Panel/TabB/OwnRow")->GetGameObject()->ActiveSelf())
      << "no own entry: the own row is hidden";
  Choose(screen, Keys::kRankingTabA);
  EXPECT_EQ(Sent("GET", kTabAPath), 2u);
}

// One screen goes through three answers for tab B: a running season, no season and a season
// already over. Reload asks again for the current tab, so the tab need not be chosen again between
// them.
TEST_F(RankingScreenTest, TheSeasonCountdownRunsOnRealTimeAndStopsWithoutASeason) {
  Engine::Ref<RankingScreen> screen = Open();
  Choose(screen, Keys::kRankingTabB);
  const std::string running = TextAt(screen, "Panel/TabB/Countdown");
  EXPECT_EQ(running.substr(0, 1), "2") << running;  // two days and some hours left
  Engine::Ref<RankingSeasonCountdown> countdown = screen->GetComponent<RankingSeasonCountdown>();
  EXPECT_TRUE(countdown->Ticking());

  session_.Route("GET", kTabBPath, SessionAnswer::Json(kTabBWithoutSeason));
  screen->Reload();
  Settle();
  EXPECT_FALSE(countdown->Ticking());
  EXPECT_EQ(TextAt(screen, "Panel/TabB/Countdown"), running) << "the text keeps its last value";

  session_.Route("GET", kTabBPath, SessionAnswer::Json(kTabBPastSeason));
  screen->Reload();
  Settle();
  EXPECT_FALSE(countdown->Ticking()) << "a season already over starts no repeat";
  // The remaining time stops at zero instead of going negative, and the text is written once even
  // though no repeat starts. That differs from the case without a season, where the text is left
  // alone.
  EXPECT_EQ(TextAt(screen, "Panel/TabB/Countdown"), Config::TimeFormat::FormatDhms(Engine::TimeSpan::Zero));
}

TEST_F(RankingScreenTest, DisablingDestroysTheRowsAndOpeningAgainLoadsTheFirstTab) {
  Engine::Ref<RankingScreen> screen = Open();
  Choose(screen, Keys::kRankingTabB);
  screen->GetGameObject()->SetActive(false);
  // The rows are counted after a frame has passed, so their destruction has taken effect by then.
  world_.Step();
  EXPECT_EQ(Rows(screen, "Panel/TabA/List"), 0);
  EXPECT_EQ(Rows(screen, "Panel/TabB/List"), 0);
  EXPECT_FALSE(screen->GetComponent<RankingSeasonCountdown>()->Ticking());
  screen->Open();
  Settle();
  // The first opening and this one make two loads of tab A. Tab B was current when the screen was
  // disabled, so the choice is not carried over to the next opening.
  EXPECT_EQ(Sent("GET", kTabAPath), 2u);
}

TEST_F(RankingScreenTest, TierRangesHaveTheirKnownAnswers) {
  struct Case {
    std::int32_t lower, upper;
    const char* text;
  };
  // An upper bound of zero or below counts as no bound, so 7..0 reads "7" and 3..-2 reads "3".
  // Reversed bounds are put in order, so 10..4 reads "4 - 10"; the rank reward table's own range
  // text differs here, showing the start alone and using no spaces.
  for (const Case& c : {Case{1, 1, "1"}, Case{4, 10, "4 - 10"}, Case{7, 0, "7"}, Case{10, 4, "4 - 10"},
                        Case{3, -2, "3"}}) {
    RankingRewardTier tier{c.lower, c.upper, {}};
    EXPECT_EQ(RewardTierRow::FormatRange(&tier), c.text) << c.lower << ".." << c.upper;
  }
  EXPECT_EQ(RewardTierRow::FormatRange(nullptr), "");
}

// A balance reward is drawn by its icon without a lookup; a reward whose definition is missing
// is left out with an error line instead of reaching the cell with none.
TEST_F(RankingScreenTest, TheTierPopupDrawsCurrencyRewardsAndLeavesOutMissingItems) {
  Engine::Ref<RankingScreen> screen = Open();
  // The missing item stands between two rewards that can be drawn, so the test shows that leaving
  // it out does not stop the ones after it: three rewards give two cells.
  screen->SetRewardTiers({RankingRewardTier{1, 1,
                                            {{std::string(Keys::kGrantBalance), 500, {}},
                                             {"item", 1, "no_such_item"},
                                             {std::string(Keys::kGrantWalletB), 50, {}}}},
                          RankingRewardTier{4, 10, {{std::string(Keys::kGrantBalance), 100, {}}}}});
  screen->ShowRewardTiers();
  Settle();
  world_.Step();
  Engine::Ref<RewardTierPopup> popup = registry_->GetByName<RewardTierPopup>(PopupNames::kRewardTierPopup);
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->GetGameObject()->ActiveSelf());
  Engine::Ref<Engine::Transform> content = popup->GetTransform()->Find("Panel/Content");
  // There is one row per tier, in the order given, which lets the checks below pick the rows by
  // index.
  ASSERT_EQ(content->ChildCount(), 2);
  Engine::Ref<Engine::Transform> first = content->GetChild(0);
  EXPECT_EQ(first->Find("Range")->GetGameObject()->GetComponent<Engine::Text>()->GetText(), "1");
  EXPECT_EQ(first->Find("Cells")->ChildCount(), 2) << "the missing item is left out";
  // The error line is expected here, which is why this test does not end with a check that there
  // were no failures.
  EXPECT_TRUE(world_.Logged(Engine::LogType::Error, "no definition for the reward item no_such_item"));
  EXPECT_EQ(content->GetChild(1)->Find("Range")->GetGameObject()->GetComponent<Engine::Text>()->GetText(),
            "4 - 10");
}

}  // namespace
}  // namespace Tarv::UI

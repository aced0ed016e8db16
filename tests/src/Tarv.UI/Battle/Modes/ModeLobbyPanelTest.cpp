// The mode lobby over the loopback backend (real session envelopes), on its built document:
// the first load (standing, pips, ranking rows, the overlay going 0.3 s after the status),
// one ranking loop however often the lobby opens or refreshes, a ranking answer or failure
// after the lobby is gone, the instant run (points added, the reward popup showing what the
// run gained, the cooldown alert instead when the answer carries one), the refusals without
// attempts or on cooldown, the attempt purchase (tickets before the balance, wallet B in the
// second variant, nothing at the maximum), and the cooldown and countdown texts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tarv.Config/KeyTexts.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord502.h"
#include "Tarv.Dto/Endpoints/MenuPanelRecord503.h"
#include "Tarv.Managers/ScreenStateStore.h"
#include "Tarv.UI/Battle/Modes/AttemptPurchasePopup.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyPanelTexts.h"
#include "Tarv.UI/Kit/Popups/MenuPopupEntries.h"
#include "Tarv.UI/Battle/Modes/ModeLobbyPanel.h"
#include "Tarv.UI/Kit/Popups/RewardPopup.h"
#include "engine/content/Resources.h"
#include "engine/records/Record.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "tests/src/Tarv.UI/Kit/Popups/SessionScreenFixture.h"

namespace Tarv::UI {
namespace {

using TestSupport::SessionAnswer;
namespace Keys = Config::KeyTexts;
namespace Texts = ModeLobbyPanelTexts;

constexpr const char* kStatus = "menu-panel/502";
constexpr const char* kRanking = "menu-panel/503";
constexpr const char* kBuy = "menu-panel/504";
constexpr const char* kInstant = "menu-panel/505";

Dto::MenuPanelRecord502 Standing(std::int32_t score, std::int32_t remaining, std::string cooldown = "") {
  Dto::MenuPanelRecord502 record;
  record.name = "Demo Player";
  record.score = score;
  record.remaining = remaining;
  record.counterB = 2;
  record.position = 3;
  record.counterA = 1;
  record.cooldownEnd = std::move(cooldown);
  return record;
}

SessionAnswer Json(const Dto::MenuPanelRecord502& record) {
  return SessionAnswer::Json(Engine::ToJson(record));
}

class ModeLobbyPanelTest : public Testing::SessionScreenFixture {
 protected:
  ModeLobbyPanelTest() {
    // 10:00 local, a fixed day: cooldowns are measured from it.
    Engine::Clock::SetTimeZone("UTC");
    Engine::Clock::SetSource([] { return Engine::DateTime(2030, 5, 6, 10, 0, 0, Engine::DateTimeKind::Utc); });
    StartSession();
    AddMenuPopupEntries(*registry_);
    Managers::ScreenStateStore::ModeText = std::string(Keys::kModeKeyFirst);
    session_.Route("POST", kStatus, Json(Standing(100, 3)));
    Dto::MenuPanelRecord503 ranking;
    ranking.rows.emplace();
    ranking.rows->push_back({1, "Ash Runner", 420});
    ranking.rows->push_back({2, "Mira Vale", 260});
    ranking.rows->push_back({3, "Demo Player", 100});
    session_.Route("POST", kRanking, SessionAnswer::Json(Engine::ToJson(ranking)));
  }
  ~ModeLobbyPanelTest() override { Managers::ScreenStateStore::ModeText.reset(); }

  // The built lobby, started: its first status and ranking answered and applied.
  void Open() {
    auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/MenuScreens/ModeLobbyPanel");
    ASSERT_TRUE(prefab);
    object_ = Engine::Object::Instantiate(prefab);
    panel_ = object_->GetComponent<ModeLobbyPanel>();
    ASSERT_TRUE(panel_);
    world_.StepFrames(1);
    ASSERT_TRUE(world_.RunUntilRealTime([&] { return panel_->Status().has_value(); }, 20));
    Settle();
  }
  std::string Label(const char* path) {
    auto found = object_->GetTransform()->Find(path);
    if (!found) return "<none>";
    auto text = found->GetGameObject()->GetComponent<Engine::Text>();
    return text ? text->GetText() : "<no text>";
  }
  bool Active(const char* path) {
    auto found = object_->GetTransform()->Find(path);
    return found && found->GetGameObject()->ActiveSelf();
  }
  int ActivePips() {
    int count = 0;
    for (int i = 0; i < 10; ++i) {
      const std::string path = "Standing/Pips/Pip" + std::to_string(i);
      if (Active(path.c_str())) ++count;
    }
    return count;
  }
  Engine::Ref<AttemptPurchasePopup> Purchase() {
    return registry_->GetByName<AttemptPurchasePopup>(PopupNames::kAttemptPurchasePopup);
  }
  void Held(const char* id, std::int64_t amount) {
    state_->Inventory->AddStackable(std::string(id), amount - state_->Inventory->GetAmount(std::string(id)));
  }

  Engine::Ref<Engine::GameObject> object_;
  Engine::Ref<ModeLobbyPanel> panel_;
};

// The first load: the standing in the own row, one pip per attempt, the first variant's titles
// and counter line, the balance, the ranking rows in the answer's order; the overlay stays up
// 0.3 s after the status arrived, then goes.
TEST_F(ModeLobbyPanelTest, TheFirstLoadShowsTheStandingAndTheRanking) {
  account_->SetBalance(250);
  auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/MenuScreens/ModeLobbyPanel");
  object_ = Engine::Object::Instantiate(prefab);
  panel_ = object_->GetComponent<ModeLobbyPanel>();
  EXPECT_TRUE(OverlayOpen());
  world_.StepFrames(1);
  ASSERT_TRUE(world_.RunUntilRealTime([&] { return panel_->Status().has_value(); }, 20));
  EXPECT_TRUE(OverlayOpen());
  world_.RunForSettled(0.35);
  EXPECT_FALSE(OverlayOpen());

  EXPECT_EQ(Label("Title"), Texts::kLobbyTitleFirst);
  EXPECT_EQ(Label("Standing/OwnRow/Name"), "Demo Player");
  EXPECT_EQ(Label("Standing/OwnRow/Score"), "100");
  EXPECT_EQ(Label("Standing/OwnRow/Position"), "3");
  EXPECT_EQ(ActivePips(), 3);
  EXPECT_TRUE(Active("Standing/CounterA"));
  EXPECT_EQ(Label("Standing/CounterA/Label"), "Bonus runs: 1");
  EXPECT_TRUE(Active("Standing/Balance"));
  EXPECT_FALSE(Active("Standing/WalletB"));
  EXPECT_EQ(Label("Standing/Balance/Value"), "250");
  // 10:00:00 counts down to the half hour.
  EXPECT_EQ(Label("Standing/Info"), "Next round in 30:00");

  auto rows = panel_->RowsContainer()->GetTransform();
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < rows->ChildCount(); ++i) {
    names.push_back(rows->GetChild(i)->Find("Name")->GetGameObject()->GetComponent<Engine::Text>()->GetText());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Ash Runner", "Mira Vale", "Demo Player"}));
}

// The ranking reloads every 5 s of scaled time, and only one loop runs: reopening and
// refreshing replace the held loop instead of adding one (each used to add a request every
// 5 s). Rebuilding keeps one row per answer row.
TEST_F(ModeLobbyPanelTest, OneRankingLoopRunsHoweverOftenTheLobbyRefreshes) {
  Open();
  // The first load asks once; the loop's own requests follow every 5 s.
  const std::size_t first = Sent("POST", kRanking);
  EXPECT_EQ(first, 1u);
  world_.RunForSettled(5.0);
  EXPECT_EQ(Sent("POST", kRanking), first + 1);

  panel_->Refresh();
  panel_->Refresh();
  world_.RunForSettled(0.1);
  const std::size_t afterRefresh = Sent("POST", kRanking);
  world_.RunForSettled(5.0);
  EXPECT_EQ(Sent("POST", kRanking), afterRefresh + 1);
  EXPECT_TRUE(panel_->RefreshRunning());
  world_.StepFrames(1);
  EXPECT_EQ(panel_->RowsContainer()->GetTransform()->ChildCount(), 3);

  // Disabled, the loop stops; nothing more is asked.
  panel_->SetEnabled(false);
  EXPECT_FALSE(panel_->RefreshRunning());
  const std::size_t stopped = Sent("POST", kRanking);
  world_.RunForSettled(6.0);
  EXPECT_EQ(Sent("POST", kRanking), stopped);
}

// A ranking that fails, or answers, after the lobby was left changes nothing and tells nobody.
TEST_F(ModeLobbyPanelTest, ARankingAnswerAfterTheLobbyIsGoneIsDropped) {
  session_.Route("POST", kRanking, SessionAnswer::Error(500, "SERVER_ERROR", "down"));
  auto prefab = Engine::Resources::Load<Engine::GameObject>("UI/MenuScreens/ModeLobbyPanel");
  object_ = Engine::Object::Instantiate(prefab);
  world_.StepFrames(1);
  Engine::Object::DestroyImmediate(Engine::Ref<Engine::Object>(object_));
  world_.RunForSettled(1.0);
  EXPECT_EQ(NoticeA(), 0);

  // While the lobby lives, the same failure is reported once (after the call's retries).
  Open();
  world_.RunForSettled(2.0);
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
}

// An instant run adds the points gained to the score (none gained keeps it) and shows them
// in the reward popup; one whose answer carries a cooldown shows the cooldown alert instead.
TEST_F(ModeLobbyPanelTest, AnInstantRunAddsItsPointsAndShowsThem) {
  Open();
  session_.Route("POST", kInstant, {Json(Standing(7, 2)), Json(Standing(0, 1))});
  panel_->InstantRun();
  Settle();
  EXPECT_EQ(panel_->Status()->Score, 107);
  EXPECT_EQ(Label("Standing/OwnRow/Score"), "107");
  EXPECT_EQ(ActivePips(), 2);
  EXPECT_TRUE(Active("RewardPopup/Panel"));
  EXPECT_TRUE(Active("RewardPopup/Panel/Window/Points"));
  EXPECT_EQ(Label("RewardPopup/Panel/Window/Points/Amount"), "7");
  RewardPopup::TryGetInstance()->Continue();
  EXPECT_FALSE(Active("RewardPopup/Panel"));

  panel_->InstantRun();
  Settle();
  EXPECT_EQ(panel_->Status()->Score, 107);
  EXPECT_EQ(Label("RewardPopup/Panel/Window/Points/Amount"), "0");
  RewardPopup::TryGetInstance()->Continue();

  // 10:45 is 45 minutes off: the alert, not the popup, and the buttons locked.
  session_.Route("POST", kInstant, Json(Standing(5, 0, "2030-05-06T10:45:00Z")));
  panel_->InstantRun();
  Settle();
  EXPECT_FALSE(Active("RewardPopup/Panel"));
  EXPECT_EQ(AlertMessage(), "You can play again in 45 min 00 s.");
  EXPECT_TRUE(panel_->IsLocked());
  CloseAlert();

  // Locked: start and instant run only alert again.
  const std::size_t sent = Sent("POST", kInstant);
  panel_->InstantRun();
  EXPECT_EQ(AlertMessage(), "You can play again in 45 min 00 s.");
  EXPECT_EQ(Sent("POST", kInstant), sent);
}

// Without attempts start and instant run show the no-attempts alert and send nothing; a
// cooldown the answer does not write as a date-time locks nothing (a warning is logged).
TEST_F(ModeLobbyPanelTest, WithoutAttemptsNothingStarts) {
  session_.Route("POST", kStatus, Json(Standing(10, 0, "soon")));
  Open();
  EXPECT_EQ(ActivePips(), 0);
  EXPECT_FALSE(panel_->IsLocked());
  EXPECT_TRUE(world_.Logged(Engine::LogType::Warning, "soon"));
  panel_->InstantRun();
  EXPECT_EQ(AlertMessage(), Texts::kNoAttemptsMessage);
  CloseAlert();
  panel_->StartRun();
  EXPECT_EQ(AlertMessage(), Texts::kNoAttemptsMessage);
  EXPECT_EQ(Sent("POST", kInstant), 0u);
}

// Buying an attempt in the first variant uses the first ticket, then the second, then 30 of
// the balance; the confirmation shows the price. At the maximum (5 here) nothing opens.
TEST_F(ModeLobbyPanelTest, AnAttemptIsPaidWithATicketBeforeTheBalance) {
  session_.Route("POST", kBuy, Json(Standing(100, 4)));
  Open();
  account_->SetBalance(100);
  Held("arena_ticket", 1);
  Held("arena_ticket_old", 2);

  struct Step {
    std::int64_t first, second, balance;
  };
  for (const Step expected : {Step{0, 2, 100}, Step{0, 1, 100}, Step{0, 0, 100}, Step{0, 0, 70}}) {
    panel_->OnBuyAttemptClicked();
    ASSERT_TRUE(Purchase()->IsOpen());
    EXPECT_EQ(Purchase()->MessageText()->GetText(), "Buy one more attempt for 30 coins?");
    Purchase()->Confirm();
    Settle();
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("arena_ticket")), expected.first);
    EXPECT_EQ(state_->Inventory->GetAmount(std::string("arena_ticket_old")), expected.second);
    EXPECT_EQ(account_->Balance, expected.balance);
  }
  EXPECT_EQ(Label("Standing/Balance/Value"), "70");
  EXPECT_EQ(ActivePips(), 4);

  session_.Route("POST", kStatus, Json(Standing(100, 5)));
  panel_->Refresh();
  Settle();
  panel_->OnBuyAttemptClicked();
  EXPECT_FALSE(Purchase()->IsOpen());
  EXPECT_EQ(Sent("POST", kBuy), 4u);
}

// The second variant: its titles, wallet B instead of the balance, counter B's line, 25000 of
// wallet B per attempt whatever the balance; a failed purchase takes nothing.
TEST_F(ModeLobbyPanelTest, TheSecondVariantPaysWithWalletB) {
  Managers::ScreenStateStore::ModeText = std::string(Keys::kModeKeySecond);
  state_->Profile->WalletB = 30000;
  account_->SetBalance(40);
  session_.Route("POST", kBuy, {Json(Standing(100, 4)), SessionAnswer::Error(500, "SERVER_ERROR", "down")});
  Open();
  EXPECT_EQ(Label("Title"), Texts::kLobbyTitleSecond);
  EXPECT_TRUE(Active("Standing/WalletB"));
  EXPECT_FALSE(Active("Standing/Balance"));
  EXPECT_EQ(Label("Standing/Info"), "Attempts you can still buy: 2");
  EXPECT_TRUE(Active("Standing/BuyAttemptButton"));

  panel_->OnBuyAttemptClicked();
  Purchase()->Confirm();
  Settle();
  EXPECT_EQ(state_->Profile->WalletB, 5000);
  EXPECT_EQ(account_->Balance, 40);
  EXPECT_EQ(Label("Standing/WalletB/Value"), "5000");

  panel_->OnBuyAttemptClicked();
  Purchase()->Confirm();
  Settle();
  EXPECT_EQ(state_->Profile->WalletB, 5000);
  EXPECT_EQ(NoticeA(), 1);
  EXPECT_FALSE(OverlayOpen());
}

// The fixed arithmetic: cooldowns from 60 minutes up in hours and minutes, below in minutes
// and seconds; the first variant's countdown to the next half or full hour; an instant run's
// score (a gain of 0 keeps the previous one).
TEST(ModeLobbyTexts, CooldownCountdownAndScoreKnownAnswers) {
  using Engine::DateTime;
  const DateTime ten(2030, 5, 6, 10, 0, 0);
  EXPECT_EQ(ModeLobbyPanel::CooldownText(DateTime(2030, 5, 6, 11, 0, 0), ten), "1 h 00 min");
  EXPECT_EQ(ModeLobbyPanel::CooldownText(DateTime(2030, 5, 6, 10, 59, 30), ten), "59 min 30 s");
  EXPECT_EQ(ModeLobbyPanel::CooldownText(DateTime(2030, 5, 6, 12, 5, 0), ten), "2 h 05 min");

  struct Countdown {
    int hour, minute, second;
    const char* shown;
  };
  for (const Countdown c : {Countdown{10, 29, 50, "Next round in 00:10"},
                            Countdown{10, 30, 0, "Next round in 30:00"},
                            Countdown{10, 45, 30, "Next round in 14:30"},
                            Countdown{23, 59, 59, "Next round in 00:01"}}) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(ModeLobbyPanel::HalfHourCountdownText(DateTime(2030, 5, 6, c.hour, c.minute, c.second)),
              c.shown);
  }

  EXPECT_EQ(ModeLobbyPanel::ScoreAfterInstantRun(100, 0), 100);
  EXPECT_EQ(ModeLobbyPanel::ScoreAfterInstantRun(100, 7), 107);
  EXPECT_EQ(ModeLobbyPanel::ScoreAfterInstantRun(100, -3), 100);
}

}  // namespace
}  // namespace Tarv::UI
